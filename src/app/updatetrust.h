#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

// What the update channel trusts: the Ed25519 public key every installer
// must be signed with, and certificate authorities its https hosts may chain
// to besides the system's (a private mirror). Both are deployment values
// (the deployment file's "updatePublicKey" and "updateCaFile"); a served
// configuration never reaches them.

// Base64 of the raw 32-byte public key built into this build. Its private
// half is not kept with the sources: a deployment names the maker's release
// key, as it names the maker's hosts.
inline constexpr char kBuiltInUpdatePublicKey[] = "piBDUZZIBkNrh0U32wp/KOQLebBN9Mqyjc4ZcU1s8hc=";
inline constexpr int kUpdatePublicKeyBytes = 32;
// A CA file larger than this is refused, not cut.
inline constexpr qint64 kUpdateCaFileMaxBytes = 256 * 1024;

namespace UpdateTrust {

// The raw 32-byte key in force.
QByteArray publicKey();
// Base64 of a raw 32-byte key; anything else is refused (false) and the key
// in force stays. An empty text restores the built-in key.
bool setPublicKey(const QString &base64);

// Certificates added to the system's for the update hosts; empty by default.
QList<QSslCertificate> extraCaCertificates();
// A PEM file of one or more CA certificates, named by an absolute path. A
// missing, oversized or certificate-less file is refused (false) and the
// certificates in force stay. An empty path clears them.
bool setCaFile(const QString &path);

} // namespace UpdateTrust
