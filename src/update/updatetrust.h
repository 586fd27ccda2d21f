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

// The raw 32-byte key in force. Empty when the system file is there but
// refused, or names a key that is not usable: then no key is in force, every
// signature check fails and nothing installs, as root's helper installs
// nothing then either.
QByteArray publicKey();
// Base64 of a raw 32-byte key; anything else is refused (false) and the key
// in force stays. An empty text restores the built-in key. A key set so is
// not replaced by refreshSystemTrust.
bool setPublicKey(const QString &base64);

// Certificates added to the system's for the update hosts; empty by default.
QList<QSslCertificate> extraCaCertificates();
// A PEM file of one or more CA certificates, named by an absolute path. A
// missing, oversized or certificate-less file is refused (false) and the
// certificates in force stay. An empty path clears them.
bool setCaFile(const QString &path);

// The system file in force: ZINTRA_SYSTEM_DEPLOYMENT_FILE under the root
// folder, and the owner it and its folders must have. Root's /etc by
// default; only test builds move it, to a folder of the test's own. Setting
// it forgets which problems were warned about already.
QString systemFile();
void setSystemRoot(const QString &root, uid_t owner);

// Reads the system file anew and sets the key and the CA certificates in
// force from it, by the rule root's helper follows (os/systemtrust.h): no
// file, or one that names no key, leaves the built-in key; a usable file
// with a usable key, that key; a file that is there but refused, or whose
// key is not usable, no key at all (publicKey() is empty). The CA
// certificates are those of a usable CA file it names, else none. Each
// problem is warned about once a run, however often this is called. Returns
// whether a key is in force, the built-in one or the system's; false means
// nothing can install until the file is mended. GUI thread.
bool loadSystemTrust();

// The key in force as it stands now, where it is used: read anew from the
// system file when it came from there (loadSystemTrust), since an
// administrator may change it while the program runs; a key set directly
// (setPublicKey) stays. Returns whether a key is in force. GUI thread.
bool refreshSystemTrust();

} // namespace UpdateTrust
