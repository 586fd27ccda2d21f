/*
 * Holds the update channel's trust in one process-wide Trust value. The public key starts as the
 * decoded built-in key and the extra CA list starts empty. Each setter either replaces its part
 * whole, or leaves it untouched and returns false.
 */
#include "app/updatetrust.h"

#include "common/logging.h"

#include <QDir>
#include <QFile>

namespace {
struct Trust
{
    QByteArray publicKey = QByteArray::fromBase64(kBuiltInUpdatePublicKey);
    QList<QSslCertificate> caCertificates;
};

// The static is built on first use, so the built-in key is decoded once.
Trust &trust()
{
    static Trust value;
    return value;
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
    // AbortOnBase64DecodingErrors makes stray characters fail the decode instead of being skipped.
    // The size check then refuses a well-formed key of the wrong length, such as 31 or 33 bytes.
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != kUpdatePublicKeyBytes) {
        qCWarning(lcApp) << "[UpdateTrust] the update key is not base64 of" << kUpdatePublicKeyBytes << "bytes";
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
        qCWarning(lcApp) << "[UpdateTrust] cannot read the CA file" << path;
        return false;
    }
    // The size is checked before reading, so an oversized file is refused instead of being read
    // only up to the limit.
    if (file.size() > kUpdateCaFileMaxBytes) {
        qCWarning(lcApp) << "[UpdateTrust] CA file larger than" << kUpdateCaFileMaxBytes << "bytes:" << path;
        return false;
    }
    // fromData reads PEM by default, so a file with no PEM block gives an empty list.
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(file.read(kUpdateCaFileMaxBytes));
    if (certificates.isEmpty()) {
        qCWarning(lcApp) << "[UpdateTrust] no PEM certificate in" << path;
        return false;
    }
    trust().caCertificates = certificates;
    return true;
}

} // namespace UpdateTrust
