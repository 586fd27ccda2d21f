/*
 * Makes throwaway key material with OpenSSL for tests and hands it over in Qt or raw-byte form.
 * SigningKey holds an Ed25519 key in a shared_ptr with EVP_PKEY_free as deleter, so copies share
 * one key; it yields the raw public key and detached signatures. TlsIdentity::make builds a fresh
 * P-256 CA and a leaf certificate signed by it. Both certificates pass through PEM into
 * QSslCertificate and QSslKey, and the OpenSSL objects are freed before returning.
 */
#include "testcrypto.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <utility>

namespace testcrypto {

namespace {
std::shared_ptr<EVP_PKEY> keyOf(EVP_PKEY *key)
{
    return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free);
}

// The memory BIO's data pointer refers to the BIO's own buffer, so the bytes are copied into the
// QByteArray before BIO_free.
QByteArray pemOf(X509 *certificate)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificate);
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    const QByteArray pem(data, int(size));
    BIO_free(bio);
    return pem;
}

QByteArray pemOf(EVP_PKEY *key)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    const QByteArray pem(data, int(size));
    BIO_free(bio);
    return pem;
}

void addExtension(X509 *certificate, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The issuer must be in the context so that authorityKeyIdentifier "keyid" can copy the
    // issuer's subject key identifier; "hash" derives the subject key identifier from the
    // certificate's public key.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for `key`, signed by issuerKey as issuer (itself when null).
X509 *makeCertificate(EVP_PKEY *key, const char *commonName, X509 *issuer, EVP_PKEY *issuerKey, long serial)
{
    X509 *certificate = X509_new();
    // The version field is zero-based, so 2 means X.509 v3, which is needed to carry extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
    // Valid from an hour ago, to absorb clock skew, until seven days ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 7 * 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME *name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName), -1,
                               -1, 0);
    // With no issuer the certificate names and signs itself, which makes it a self-signed root.
    X509 *signer = issuer ? issuer : certificate;
    X509_set_issuer_name(certificate, X509_get_subject_name(signer));
    addExtension(certificate, signer, NID_subject_key_identifier, "hash");
    if (issuer) {
        addExtension(certificate, signer, NID_authority_key_identifier, "keyid");
        addExtension(certificate, signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(certificate, signer, NID_key_usage, "critical,digitalSignature");
        addExtension(certificate, signer, NID_ext_key_usage, "serverAuth");
        addExtension(certificate, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    } else {
        addExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // The leaf is signed with the CA's private key and the root with its own; SHA-256 is the
    // digest.
    X509_sign(certificate, issuer ? issuerKey : key, EVP_sha256());
    return certificate;
}
} // namespace

// Each default-constructed key is newly random, so signatures from one run only verify against
// that run's publicKey().
SigningKey::SigningKey()
    : m_key(keyOf(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")))
{
}

SigningKey::SigningKey(std::shared_ptr<EVP_PKEY> key)
    : m_key(std::move(key))
{
}

SigningKey SigningKey::testBuiltIn()
{
    // Only test builds trust this seed; it is no secret.
    const QByteArray seed = QByteArray::fromHex("2c7a88eefd3e22cead705acbd51e0a48546de6ed871c747a34b7cf6632a41671");
    // Builds the key from a fixed 32-byte seed, so its public half is the same on every run.
    return SigningKey(keyOf(EVP_PKEY_new_raw_private_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(seed.constData()), size_t(seed.size()))));
}

QByteArray SigningKey::publicKey() const
{
    // 32 bytes is the Ed25519 public key length; the buffer is then trimmed to whatever size
    // OpenSSL reports.
    QByteArray raw(32, '\0');
    size_t size = size_t(raw.size());
    EVP_PKEY_get_raw_public_key(m_key.get(), reinterpret_cast<unsigned char *>(raw.data()), &size);
    raw.resize(int(size));
    return raw;
}

QString SigningKey::publicKeyBase64() const
{
    return QString::fromLatin1(publicKey().toBase64());
}

QByteArray SigningKey::sign(const QByteArray &data) const
{
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    // Ed25519 signatures are 64 bytes. Ed25519 takes no separate digest, hence the null digest and
    // the single one-shot EVP_DigestSign call.
    QByteArray signature(64, '\0');
    size_t size = size_t(signature.size());
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key.get());
    EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
                   reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
    EVP_MD_CTX_free(context);
    signature.resize(int(size));
    return signature;
}

TlsIdentity TlsIdentity::make()
{
    // Both keys are P-256, which is why the server key is loaded below as QSsl::Ec. The CA gets
    // serial 1 and the leaf serial 2.
    const auto caKey = keyOf(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const auto serverKey = keyOf(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    X509 *ca = makeCertificate(caKey.get(), "Zintra test CA", nullptr, nullptr, 1);
    X509 *server = makeCertificate(serverKey.get(), "127.0.0.1", ca, caKey.get(), 2);
    TlsIdentity identity;
    identity.caPem = pemOf(ca);
    // Qt's objects are parsed from the PEM bytes rather than from the X509 pointers, so freeing
    // those pointers below leaves them intact.
    identity.ca = QSslCertificate(identity.caPem, QSsl::Pem);
    identity.certificate = QSslCertificate(pemOf(server), QSsl::Pem);
    identity.key = QSslKey(pemOf(serverKey.get()), QSsl::Ec, QSsl::Pem);
    X509_free(server);
    X509_free(ca);
    return identity;
}

} // namespace testcrypto
