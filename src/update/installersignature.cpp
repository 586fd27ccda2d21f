/*
 * Checks a downloaded installer against its detached Ed25519 signature with OpenSSL and returns
 * the SHA-256 of exactly the bytes that verified, or an empty array on any failure. verifiedSha256
 * turns away a signature or key of the wrong length, an unreadable file and one above the size
 * cap, then reads the file once into memory and hands that one buffer to both the signature check
 * and the hash.
 */
#include "update/installersignature.h"

#include "update/updatetrust.h"
#include "common/logging.h"

#include <QCryptographicHash>
#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace {
// Deleters that let unique_ptr free the OpenSSL key and context on every return.
struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

bool verify(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey)
{
    const std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const uchar *>(publicKey.constData()), size_t(publicKey.size())));
    const std::unique_ptr<EVP_MD_CTX, MdCtxFree> context(EVP_MD_CTX_new());
    // A null key or context, or a failed init, counts as not verified; Ed25519 takes no separate
    // digest, hence the null digest arguments.
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // A file of zero bytes still passes a non-null pointer, with length zero.
    static const uchar kNothing = 0;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const uchar *>(signature.constData()),
                            size_t(signature.size()),
                            data.isEmpty() ? &kNothing : reinterpret_cast<const uchar *>(data.constData()),
                            size_t(data.size()))
           == 1;
}
} // namespace

namespace InstallerSignature {

QByteArray verifiedSha256(const QString &path, const QByteArray &signature, const QByteArray &publicKey)
{
    if (signature.size() != kInstallerSignatureBytes || publicKey.size() != kUpdatePublicKeyBytes)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcUpdate) << "[Signature] cannot read" << path << file.errorString();
        return {};
    }
    const qint64 size = file.size();
    if (size > kMaxInstallerBytes) {
        qCWarning(lcUpdate) << "[Signature] refused: more than" << kMaxInstallerBytes << "bytes in" << path;
        return {};
    }
    // Ed25519 signs the message whole. One private copy, not a mapping:
    // bytes written into the file while it is checked must not make the
    // verified bytes and the digested ones differ.
    QByteArray data(int(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        // Short reads are summed; a read of zero or an error ends the loop early.
        const qint64 got = file.read(data.data() + done, size - done);
        if (got <= 0)
            break;
        done += got;
    }
    char more = 0;
    // A short total catches a file that shrank after size() was taken; one more readable byte
    // catches one that grew.
    if (done != size || file.read(&more, 1) != 0) {
        qCWarning(lcUpdate) << "[Signature] refused: the file changed its size while it was read:" << path;
        return {};
    }
    if (!verify(data, signature, publicKey))
        return {};
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

} // namespace InstallerSignature
