/*
 * Encrypts a buffer with AES-128 in CBC mode through OpenSSL's EVP calls, with EVP's default
 * padding adding 1 to 16 bytes, which is why the output starts 16 bytes longer than the clear
 * text.
 */
#include "hlsencryption.h"

#include <openssl/evp.h>

QByteArray aes128Cbc(const QByteArray &clear, const QByteArray &key, const QByteArray &iv)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    QByteArray out(clear.size() + 16, '\0');
    int length = 0;
    int tail = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                       reinterpret_cast<const unsigned char *>(iv.constData()));
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &length,
                      reinterpret_cast<const unsigned char *>(clear.constData()), clear.size());
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + length, &tail);
    EVP_CIPHER_CTX_free(ctx);
    // Keeps only what Update and Final wrote; for example, 204805 clear bytes come out as 204816.
    out.resize(length + tail);
    return out;
}
