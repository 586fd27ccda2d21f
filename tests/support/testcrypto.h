#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <memory>

struct evp_pkey_st;

namespace testcrypto {

// An Ed25519 key pair made for one test run, for signing update files the
// way the maker's release step does.
class SigningKey
{
public:
    SigningKey();
    // The fixed pair whose public half the test build of the root helper
    // has built in (ZINTRA_TEST_BUILT_IN_UPDATE_KEY), as the maker's release
    // key is built into the shipped one.
    static SigningKey testBuiltIn();
    // The raw 32-byte public key, and its base64 (the deployment form).
    QByteArray publicKey() const;
    QString publicKeyBase64() const;
    // The 64-byte detached signature of data.
    QByteArray sign(const QByteArray &data) const;

private:
    explicit SigningKey(std::shared_ptr<evp_pkey_st> key);

    std::shared_ptr<evp_pkey_st> m_key;
};

// A certificate authority of its own and a server certificate it issued for
// 127.0.0.1 and localhost, made for one test run; the local test server
// speaks https with them.
struct TlsIdentity
{
    QSslCertificate ca;
    QByteArray caPem;
    QSslCertificate certificate;
    QSslKey key;

    static TlsIdentity make();
};

} // namespace testcrypto
