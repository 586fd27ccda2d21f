#include "update/updatetrust.h"

#include "common/logging.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {
struct Trust
{
    QByteArray publicKey = QByteArray::fromBase64(kBuiltInUpdatePublicKey);
    QList<QSslCertificate> caCertificates;
    // Empty: root's own /etc, owned by root.
    QString systemRoot;
    uid_t systemOwner = 0;
};

Trust &trust()
{
    static Trust value;
    return value;
}

bool takeCaCertificates(QFile &file, const QString &path)
{
    const QByteArray pem = file.read(kUpdateCaFileMaxBytes + 1);
    if (pem.size() > kUpdateCaFileMaxBytes) {
        qCWarning(lcUpdate) << "[UpdateTrust] CA file larger than" << kUpdateCaFileMaxBytes << "bytes:" << path;
        return false;
    }
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(pem);
    if (certificates.isEmpty()) {
        qCWarning(lcUpdate) << "[UpdateTrust] no PEM certificate in" << path;
        return false;
    }
    trust().caCertificates = certificates;
    return true;
}
} // namespace

namespace UpdateTrust {

QByteArray publicKey()
{
    return trust().publicKey;
}

bool setPublicKey(const QString &base64)
{
    if (base64.isEmpty()) {
        trust().publicKey = QByteArray::fromBase64(kBuiltInUpdatePublicKey);
        return true;
    }
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != kUpdatePublicKeyBytes) {
        qCWarning(lcUpdate) << "[UpdateTrust] the update key is not base64 of" << kUpdatePublicKeyBytes << "bytes";
        return false;
    }
    trust().publicKey = decoded.decoded;
    return true;
}

QList<QSslCertificate> extraCaCertificates()
{
    return trust().caCertificates;
}

bool setCaFile(const QString &path)
{
    if (path.isEmpty()) {
        trust().caCertificates.clear();
        return true;
    }
    QFile file(path);
    if (!QDir::isAbsolutePath(path) || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcUpdate) << "[UpdateTrust] cannot read the CA file" << path;
        return false;
    }
    return takeCaCertificates(file, path);
}

QString systemFile()
{
    return trust().systemRoot + QLatin1String(ZINTRA_SYSTEM_DEPLOYMENT_FILE);
}

void setSystemRoot(const QString &root, uid_t owner)
{
    trust().systemRoot = root;
    trust().systemOwner = owner;
}

bool loadSystemTrust()
{
    const QByteArray path = QFile::encodeName(systemFile());
    const QByteArray top = trust().systemRoot.isEmpty() ? QByteArray("/") : QFile::encodeName(trust().systemRoot);
    const uid_t owner = trust().systemOwner;
    ZintraSystemTrust system{};
    const ZintraSystemTrustStatus status = zintra_read_system_trust(path.constData(), top.constData(), owner, &system);
    if (system.problem[0])
        qCWarning(lcUpdate) << "[UpdateTrust] the system's update trust is not taken:" << system.problem;
    if (status != kSystemTrustRead)
        return false;
    if (system.hasCaFile) {
        // The CA file is held to the same rule as the file that names it.
        char problem[ZINTRA_SYSTEM_PROBLEM_MAX] = {};
        const int fd = zintra_open_owned_file(system.caFile, top.constData(), owner, problem, sizeof problem);
        QFile file;
        if (fd < 0)
            qCWarning(lcUpdate) << "[UpdateTrust] the CA file is not taken:" << problem;
        else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            ::close(fd);
        else
            takeCaCertificates(file, QFile::decodeName(system.caFile));
    }
    if (!system.hasPublicKey)
        return false;
    trust().publicKey = QByteArray(reinterpret_cast<const char *>(system.publicKey), kUpdatePublicKeyBytes);
    qCInfo(lcUpdate) << "[UpdateTrust] update key from" << systemFile();
    return true;
}

} // namespace UpdateTrust
