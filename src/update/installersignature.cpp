#include "update/installersignature.h"

#include "app/updatetrust.h"
#include "common/logging.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace {
struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

bool verify(const uchar *data, size_t size, const QByteArray &signature, const QByteArray &publicKey)
{
    const std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const uchar *>(publicKey.constData()), size_t(publicKey.size())));
    const std::unique_ptr<EVP_MD_CTX, MdCtxFree> context(EVP_MD_CTX_new());
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    static const uchar kNothing = 0;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const uchar *>(signature.constData()),
                            size_t(signature.size()), size ? data : &kNothing, size)
           == 1;
}
} // namespace

namespace InstallerSignature {

bool verifyFile(const QString &path, const QByteArray &signature, const QByteArray &publicKey)
{
    if (signature.size() != kInstallerSignatureBytes || publicKey.size() != kUpdatePublicKeyBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcUpdate) << "[Signature] cannot read" << path << file.errorString();
        return false;
    }
    const qint64 size = file.size();
    if (size == 0)
        return verify(nullptr, 0, signature, publicKey);
    // Ed25519 signs the message whole; mapping spares a copy of the installer.
    const uchar *data = file.map(0, size);
    if (!data) {
        qCWarning(lcUpdate) << "[Signature] cannot map" << path << file.errorString();
        return false;
    }
    const bool good = verify(data, size_t(size), signature, publicKey);
    file.unmap(const_cast<uchar *>(data));
    return good;
}

} // namespace InstallerSignature
