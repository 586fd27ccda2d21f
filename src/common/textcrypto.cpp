/*
 * Encrypts and decrypts stored texts with AES-128 in ECB mode through QAESEncryption, wrapping the
 * cipher in Base64 on both sides, and hashes text with MD5. Encryption always passes the key
 * through derivedKey; decryption does so only when asked.
 */
#include "common/textcrypto.h"

#include "aes/qaesencryption.h"

#include <QCryptographicHash>

namespace {
constexpr int kAes128KeyLength = 16;

QByteArray derivedKey(const QByteArray &key)
{
    // A key of exactly 16 bytes is used unchanged; a key of any other length is hashed, so a
    // 20-byte key becomes the first 16 bytes of its SHA-256.
    if (key.size() == kAes128KeyLength)
        return key;
    return QCryptographicHash::hash(key, QCryptographicHash::Sha256).left(kAes128KeyLength);
}
} // namespace

QString aesEncryptText(QString text, QByteArray key)
{
    if (text.isEmpty())
        return {};
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
    const QByteArray cipher = aes.encode(text.toUtf8().toBase64(), derivedKey(key));
    return QString::fromLatin1(cipher.toBase64());
}

QString aesDecryptText(QString text, QByteArray key, bool hashKey)
{
    if (text.isEmpty())
        return {};
    if (hashKey)
        key = derivedKey(key);
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
    const QByteArray padded = aes.decode(QByteArray::fromBase64(text.toUtf8()), key);
    // The padding bytes (0x80, 0x00) lie outside the Base64 alphabet, so the
    // lenient decoder drops them.
    const QByteArray plain = QByteArray::fromBase64(padded);
    // qstrnlen stops at the first zero byte, so nothing after one reaches the returned text.
    return QString::fromUtf8(plain.constData(), int(qstrnlen(plain.constData(), uint(plain.size()))));
}

QString md5Hex(QString text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}
