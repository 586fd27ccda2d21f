/*
 * A process-wide Trust holds the update key and the extra CA certificates for update downloads.
 * They are set directly through setPublicKey and setCaFile, or loaded from the system file, which
 * is read by zintra_read_update_key under a root directory and owner set with setSystemRoot.
 * refreshSystemTrust reads that file again only when the key in force came from it. Warnings about
 * the system file are told once per problem, until setSystemRoot clears the record.
 */
#include "update/updatetrust.h"

#include "common/logging.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <unistd.h>

namespace {
struct Trust
{
    // Until anything is set, the built-in key is in force.
    QByteArray publicKey = QByteArray::fromBase64(kBuiltInUpdatePublicKey);
    QList<QSslCertificate> caCertificates;
    // Empty: root's own /etc, owned by root.
    QString systemRoot;
    uid_t systemOwner = 0;
    // The key in force was read from the system file by its rule.
    bool fromSystem = false;
    // What loadSystemTrust has warned about in this run.
    QSet<QString> warned;
};

Trust &trust()
{
    static Trust value;
    return value;
}

// The certificates of a CA file, or why there are none.
QList<QSslCertificate> caCertificatesOf(QFile &file, const QString &path, QString *problem)
{
    // Reading one byte past the limit shows an oversized file without reading it all; exactly
    // kUpdateCaFileMaxBytes bytes still pass.
    const QByteArray pem = file.read(kUpdateCaFileMaxBytes + 1);
    if (pem.size() > kUpdateCaFileMaxBytes) {
        *problem = QStringLiteral("CA file larger than %1 bytes: %2").arg(kUpdateCaFileMaxBytes).arg(path);
        return {};
    }
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(pem);
    // The problem is set and the list stays empty, so callers test the problem, not the list.
    if (certificates.isEmpty())
        *problem = QStringLiteral("no PEM certificate in %1").arg(path);
    return certificates;
}

// The system file is read again and again; its faults are told once.
void warnOnce(const QString &problem)
{
    if (trust().warned.contains(problem))
        return;
    trust().warned.insert(problem);
    qCWarning(lcUpdate).noquote() << "[UpdateTrust]" << problem;
}

// The CA file the system file names, held to the same rule as that file.
QList<QSslCertificate> systemCaCertificates(const char *caFile, const QByteArray &top, uid_t owner)
{
    char problem[ZINTRA_SYSTEM_PROBLEM_MAX] = {};
    // A negative descriptor means the file was not taken under the top directory and owner given;
    // the reason is written to problem.
    const int fd = zintra_open_owned_file(caFile, top.constData(), owner, problem, sizeof problem);
    if (fd < 0) {
        warnOnce(QStringLiteral("the CA file is not taken: %1").arg(QString::fromLocal8Bit(problem)));
        return {};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        warnOnce(QStringLiteral("the CA file is not taken: cannot read %1").arg(QFile::decodeName(caFile)));
        return {};
    }
    QString why;
    const QList<QSslCertificate> certificates = caCertificatesOf(file, QFile::decodeName(caFile), &why);
    if (!why.isEmpty())
        warnOnce(why);
    return certificates;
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
        trust().fromSystem = false;
        return true;
    }
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Any base64 error or any size other than kUpdatePublicKeyBytes leaves the key in force
    // unchanged.
    if (!decoded || decoded.decoded.size() != kUpdatePublicKeyBytes) {
        qCWarning(lcUpdate) << "[UpdateTrust] the update key is not base64 of" << kUpdatePublicKeyBytes << "bytes";
        return false;
    }
    trust().publicKey = decoded.decoded;
    trust().fromSystem = false;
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
    // A relative path or an unreadable file leaves the earlier certificates in force, as do the
    // failures below.
    if (!QDir::isAbsolutePath(path) || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcUpdate) << "[UpdateTrust] cannot read the CA file" << path;
        return false;
    }
    QString problem;
    const QList<QSslCertificate> certificates = caCertificatesOf(file, path, &problem);
    if (!problem.isEmpty()) {
        qCWarning(lcUpdate).noquote() << "[UpdateTrust]" << problem;
        return false;
    }
    trust().caCertificates = certificates;
    return true;
}

QString systemFile()
{
    return trust().systemRoot + QLatin1String(ZINTRA_SYSTEM_DEPLOYMENT_FILE);
}

void setSystemRoot(const QString &root, uid_t owner)
{
    trust().systemRoot = root;
    trust().systemOwner = owner;
    trust().warned.clear();
}

bool loadSystemTrust()
{
    const QByteArray path = QFile::encodeName(systemFile());
    // An empty root means the real system, so the top directory is "/".
    const QByteArray top = trust().systemRoot.isEmpty() ? QByteArray("/") : QFile::encodeName(trust().systemRoot);
    const uid_t owner = trust().systemOwner;
    ZintraSystemTrust system{};
    const ZintraUpdateKeySource source = zintra_read_update_key(path.constData(), top.constData(), owner, &system);
    // Set whatever the outcome, so refreshSystemTrust reads the file again even after a failed
    // load.
    trust().fromSystem = true;
    const QString problem = QString::fromLocal8Bit(system.problem);
    // Replaced at each load: when the system file names no CA file, earlier extra certificates are
    // dropped.
    trust().caCertificates = system.hasCaFile ? systemCaCertificates(system.caFile, top, owner)
                                              : QList<QSslCertificate>();
    switch (source) {
    case kUpdateKeySystem:
        if (!problem.isEmpty())
            warnOnce(QStringLiteral("the system's update trust is not all taken: %1").arg(problem));
        trust().publicKey = QByteArray(reinterpret_cast<const char *>(system.publicKey), kUpdatePublicKeyBytes);
        qCInfo(lcUpdate) << "[UpdateTrust] update key from" << systemFile();
        return true;
    case kUpdateKeyBuiltIn:
        if (!problem.isEmpty())
            warnOnce(QStringLiteral("the system's update trust is not all taken: %1").arg(problem));
        trust().publicKey = QByteArray::fromBase64(kBuiltInUpdatePublicKey);
        return true;
    case kUpdateKeyNone:
        break;
    }
    warnOnce(QStringLiteral("no update key is in force, so no update installs, until %1 is mended: %2")
                 .arg(systemFile(), problem));
    // With the key cleared, refreshSystemTrust and publicKey report that no key is in force.
    trust().publicKey.clear();
    return false;
}

bool refreshSystemTrust()
{
    if (trust().fromSystem)
        return loadSystemTrust();
    // A key set by setPublicKey is not read again; the result only says whether any key is in
    // force.
    return !trust().publicKey.isEmpty();
}

} // namespace UpdateTrust
