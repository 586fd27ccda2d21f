/*
 * Encrypts secret settings values with AES-256-CBC and authenticates them with an HMAC-SHA256 over
 * the IV and ciphertext, marking the results with a prefix so that unsealed older text passes
 * through unchanged. Both keys come from one 64-byte key file: the first 32 bytes encrypt and the
 * last 32 authenticate. ensureKey loads them lazily under the mutex on the first seal or open,
 * reading the file, else creating it atomically, else keeping random keys for this process only.
 * The key is set up once per object.
 */
#include "app/secretstore.h"

#include "aes/qaesencryption.h"
#include "common/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kKeyFileName[] = ".settings.key";
// Marks sealed values; the digit leaves room for another format.
constexpr char kSealPrefix[] = "zsec1:";
constexpr int kKeyBytes = 32;
constexpr int kIvBytes = 16;
constexpr int kMacBytes = 32;

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    // fillRange writes whole 32-bit words, count / 4 of them, so count must be a multiple of 4; 16
    // and 64 are.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), count / 4);
    return bytes;
}

QByteArray mac(const QByteArray &data, const QByteArray &key)
{
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Every byte is compared without stopping at the first difference, so the time taken does not
    // depend on where two MACs differ.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

const QAESEncryption &cipher()
{
    static const QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return aes;
}
} // namespace

SecretStore::SecretStore(const QString &keyFile) : m_keyFile(keyFile.isEmpty() ? defaultKeyFile() : keyFile) {}

QString SecretStore::defaultKeyFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/')
        + QLatin1String(kKeyFileName);
}

bool SecretStore::isSealed(const QString &stored)
{
    return stored.startsWith(QLatin1String(kSealPrefix));
}

QString SecretStore::seal(const QString &plain)
{
    if (plain.isEmpty())
        return plain;
    QMutexLocker lock(&m_mutex);
    if (!ensureKey())
        return QString();
    const QByteArray iv = randomBytes(kIvBytes);
    // Layout before Base64: 16-byte IV, ciphertext, then a 32-byte MAC over IV plus ciphertext, so
    // open can reject damage before decrypting.
    const QByteArray body = iv + cipher().encode(plain.toUtf8(), m_cipherKey, iv);
    return QLatin1String(kSealPrefix) + QString::fromLatin1((body + mac(body, m_macKey)).toBase64());
}

QString SecretStore::open(const QString &stored)
{
    if (!isSealed(stored))
        return stored;
    QMutexLocker lock(&m_mutex);
    if (!ensureKey())
        return QString();
    const QByteArray raw = QByteArray::fromBase64(stored.mid(int(qstrlen(kSealPrefix))).toLatin1());
    // The shortest valid input is the IV, at least one cipher block (PKCS7 always adds padding)
    // and the MAC.
    if (raw.size() < kIvBytes + QAESEncryption::kBlockSize + kMacBytes)
        return QString();
    const QByteArray body = raw.left(raw.size() - kMacBytes);
    // The MAC is checked before any decryption; a wrong key or any altered byte gives empty text.
    if (!sameBytes(mac(body, m_macKey), raw.right(kMacBytes)))
        return QString();
    const QByteArray plain = cipher().decode(body.mid(kIvBytes), m_cipherKey, body.left(kIvBytes));
    return QString::fromUtf8(cipher().removePadding(plain));
}

bool SecretStore::ensureKey()
{
    if (!m_cipherKey.isEmpty())
        return true;
    if (m_keyTried)
        return false;
    m_keyTried = true;
    if (readKeyFile() || createKeyFile())
        return true;
    // Without a key file secrets still work for this run; they cannot be read
    // after a restart, which only means signing in again.
    qCWarning(lcApp) << "[SecretStore] no usable key file at" << m_keyFile << "; secrets last for this run only";
    // Fallback keys are a fresh random 64 bytes, split the same way as the file's.
    const QByteArray key = randomBytes(2 * kKeyBytes);
    m_cipherKey = key.left(kKeyBytes);
    m_macKey = key.mid(kKeyBytes);
    return true;
}

bool SecretStore::readKeyFile()
{
    QFile file(m_keyFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Reading one byte past the expected 64 lets a longer file be told apart from an exact one and
    // refused.
    const QByteArray key = file.read(2 * kKeyBytes + 1);
    file.close();
    if (key.size() != 2 * kKeyBytes) {
        qCWarning(lcApp) << "[SecretStore] key file damaged, making a new one";
        return false;
    }
    // A copy restored from a backup may have lost its mode.
    const QByteArray path = QFile::encodeName(m_keyFile);
    struct stat info;
    // Any group or other permission bit present is cleared, leaving owner read and write only.
    if (::stat(path.constData(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(path.constData(), S_IRUSR | S_IWUSR);
    m_cipherKey = key.left(kKeyBytes);
    m_macKey = key.mid(kKeyBytes);
    return true;
}

bool SecretStore::createKeyFile()
{
    QDir().mkpath(QFileInfo(m_keyFile).absolutePath());
    const QByteArray key = randomBytes(2 * kKeyBytes);
    // Written beside the target with mode 0600 from the start, then moved
    // over it, so the key is never readable by others, not even briefly.
    const QByteArray target = QFile::encodeName(m_keyFile);
    const QByteArray temp = target + ".new";
    ::unlink(temp.constData());
    // O_EXCL refuses an existing file, hence the removal of any leftover temp file just before.
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    bool written = ::write(fd, key.constData(), size_t(key.size())) == key.size();
    // The data is flushed to disk before the rename, so a crash after the rename does not leave a
    // short or empty key file behind.
    written = ::fsync(fd) == 0 && written;
    ::close(fd);
    // On any failure the temp file is removed, and ensureKey falls back to keys for this run only.
    if (!written || ::rename(temp.constData(), target.constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    m_cipherKey = key.left(kKeyBytes);
    m_macKey = key.mid(kKeyBytes);
    return true;
}
