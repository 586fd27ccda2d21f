#pragma once

#include "os/systemtrust.h"

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <sys/types.h>

// What the update channel trusts: the Ed25519 public key every installer
// must be signed with, and certificate authorities its https hosts may chain
// to besides the system's (a private mirror). Only root sets them, in the
// system file (os/systemtrust.h) that the root helper reads too, so the
// program never checks an installer against a key root would not take. The
// user's deployment file and a served configuration never reach them.

// Base64 of the raw 32-byte public key built into this build.
inline constexpr char kBuiltInUpdatePublicKey[] = ZINTRA_BUILT_IN_UPDATE_KEY;
inline constexpr int kUpdatePublicKeyBytes = ZINTRA_UPDATE_KEY_BYTES;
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

// The system file in force: ZINTRA_SYSTEM_DEPLOYMENT_FILE under the root
// folder, and the owner it and its folders must have. Root's /etc by
// default; only test builds move it, to a folder of the test's own.
QString systemFile();
void setSystemRoot(const QString &root, uid_t owner);

// Takes the key and the CA file the system file names; a file, key or CA
// file that is not root's alone is ignored with a warning, and the built-in
// key stands. Returns whether the system file named a key that is now in
// force.
bool loadSystemTrust();

} // namespace UpdateTrust
