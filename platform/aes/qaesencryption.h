#pragma once

#include <QByteArray>

// AES block cipher (FIPS-197) in ECB or CBC mode over OpenSSL's EVP layer.
// Padding is applied by encode() but never stripped by decode(): callers that
// want it gone call removePadding(), because the stored-text format strips it
// through its Base64 layer instead.
class QAESEncryption
{
public:
    enum Level { AES_128, AES_192, AES_256 };
    enum Mode { ECB, CBC };
    // ZERO: zero bytes up to the block size; none when already aligned.
    // PKCS7: n bytes of value n (1..16), always at least one.
    // ISO: ISO/IEC 7816-4, 0x80 then zero bytes; none when already aligned.
    enum Padding { ZERO, PKCS7, ISO };

    static constexpr int kBlockSize = 16;

    QAESEncryption(Level level, Mode mode, Padding padding = ISO);

    // A key of another length than the level's is cut or zero-filled to it.
    // CBC needs a 16-byte IV; with any other IV the result is empty.
    QByteArray encode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv = QByteArray()) const;
    // Only whole blocks can be deciphered: input that is not a multiple of 16
    // bytes gives an empty result.
    QByteArray decode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv = QByteArray()) const;
    QByteArray removePadding(const QByteArray &rawText) const;

    int keyLength() const;

private:
    QByteArray pad(const QByteArray &rawText) const;
    QByteArray run(bool encrypt, const QByteArray &data, const QByteArray &key, const QByteArray &iv) const;

    Level m_level;
    Mode m_mode;
    Padding m_padding;
};
