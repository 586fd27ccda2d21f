/*
 * Wraps OpenSSL's EVP interface for AES in ECB or CBC mode, with the padding handled here rather
 * than by OpenSSL. encode pads the text and then runs the cipher; decode accepts only whole blocks
 * and runs the cipher without stripping anything; removePadding is a separate step for callers
 * that want it. Level, mode and padding are fixed at construction, and run fits every key to the
 * level's length.
 */
#include "aes/qaesencryption.h"

#include "common/logging.h"

#include <openssl/evp.h>

#include <memory>

namespace {
// Maps the level and mode to an EVP cipher; it returns null only for a level outside the enum.
const EVP_CIPHER *cipherFor(QAESEncryption::Level level, QAESEncryption::Mode mode)
{
    const bool cbc = mode == QAESEncryption::CBC;
    switch (level) {
    case QAESEncryption::AES_128:
        return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case QAESEncryption::AES_192:
        return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case QAESEncryption::AES_256:
        return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    }
    return nullptr;
}

// Lets unique_ptr free the cipher context on every return path of run.
struct CtxDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
} // namespace

QAESEncryption::QAESEncryption(Level level, Mode mode, Padding padding)
    : m_level(level), m_mode(mode), m_padding(padding)
{
}

int QAESEncryption::keyLength() const
{
    switch (m_level) {
    case AES_128:
        return 16;
    case AES_192:
        return 24;
    case AES_256:
        return 32;
    }
    return 16;
}

// For a 20-byte text, rest is 4. ZERO adds 12 zero bytes, PKCS7 adds 12 bytes of value 12, and ISO
// adds 0x80 plus 11 zeros. For an aligned 32-byte text only PKCS7 adds a block: 16 bytes of value
// 16, giving 48.
QByteArray QAESEncryption::pad(const QByteArray &rawText) const
{
    const int rest = rawText.size() % kBlockSize;
    switch (m_padding) {
    case ZERO:
        return rest ? rawText + QByteArray(kBlockSize - rest, '\0') : rawText;
    case PKCS7: {
        const int n = kBlockSize - rest;
        return rawText + QByteArray(n, char(n));
    }
    case ISO:
        if (!rest)
            return rawText;
        return rawText + char(0x80) + QByteArray(kBlockSize - rest - 1, '\0');
    }
    return rawText;
}

QByteArray QAESEncryption::removePadding(const QByteArray &rawText) const
{
    if (rawText.isEmpty())
        return rawText;
    switch (m_padding) {
    case ZERO: {
        int end = rawText.size();
        // Strips every trailing zero, including zeros that belonged to the plain text.
        while (end > 0 && rawText.at(end - 1) == '\0')
            --end;
        return rawText.left(end);
    }
    case PKCS7: {
        // Lenient on purpose: a count outside 1..size leaves the text as it is
        // and damaged input is caught by whoever parses the plain text.
        const int n = static_cast<signed char>(rawText.at(rawText.size() - 1));
        if (n >= 1 && n <= rawText.size())
            return rawText.left(rawText.size() - n);
        return rawText;
    }
    case ISO: {
        // Trailing zeros are cut only when a 0x80 marker ends up before them; without the marker
        // the text is returned whole.
        int end = rawText.size();
        while (end > 0 && rawText.at(end - 1) == '\0')
            --end;
        if (end > 0 && static_cast<unsigned char>(rawText.at(end - 1)) == 0x80)
            return rawText.left(end - 1);
        return rawText;
    }
    }
    return rawText;
}

QByteArray QAESEncryption::encode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv) const
{
    return run(true, pad(rawText), key, iv);
}

QByteArray QAESEncryption::decode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv) const
{
    // Padding is turned off in run, so a partial block would make EVP_CipherFinal_ex fail; it is
    // refused here with a warning instead.
    if (rawText.size() % kBlockSize != 0) {
        qCWarning(lcPlatform) << "QAESEncryption: cipher text is not made of whole blocks";
        return {};
    }
    return run(false, rawText, key, iv);
}

QByteArray QAESEncryption::run(bool encrypt, const QByteArray &data, const QByteArray &key, const QByteArray &iv) const
{
    // An empty input gives an empty output. With ZERO or ISO padding, encode of an empty text also
    // ends here, while PKCS7 always adds a block.
    if (data.isEmpty())
        return {};
    // In ECB the IV is ignored, whatever its size.
    if (m_mode == CBC && iv.size() != kBlockSize) {
        qCWarning(lcPlatform) << "QAESEncryption: CBC needs a 16-byte IV";
        return {};
    }
    // Example: a 20-byte key at AES_128 keeps its first 16 bytes; a 10-byte key at AES_256 gets 22
    // zero bytes appended.
    QByteArray fullKey = key.left(keyLength());
    if (fullKey.size() < keyLength())
        fullKey.append(QByteArray(keyLength() - fullKey.size(), '\0'));

    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return {};
    const auto *k = reinterpret_cast<const unsigned char *>(fullKey.constData());
    const auto *v = m_mode == CBC ? reinterpret_cast<const unsigned char *>(iv.constData()) : nullptr;
    if (EVP_CipherInit_ex(ctx.get(), cipherFor(m_level, m_mode), nullptr, k, v, encrypt ? 1 : 0) != 1)
        return {};
    // Padding is ours; OpenSSL sees whole blocks only.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);

    // One spare block of room covers what EVP_CipherUpdate may write beyond the input size; the
    // buffer is cut to the real count afterwards.
    QByteArray out(data.size() + kBlockSize, Qt::Uninitialized);
    int written = 0;
    int tail = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char *>(data.constData()),
                         data.size()) != 1
        || EVP_CipherFinal_ex(ctx.get(), o + written, &tail) != 1)
        return {};
    // With padding off and whole blocks in, tail is 0 and written equals the input size.
    out.truncate(written + tail);
    return out;
}
