#pragma once

#include <QByteArray>
#include <QString>

// Detached Ed25519 signatures of update files: the signature file holds the
// 64 raw bytes that `openssl pkeyutl -sign -rawin` writes for the whole file.
inline constexpr int kInstallerSignatureBytes = 64;
// The signature lies beside the file it signs under the same name with this
// added, on the server and on disk.
inline constexpr char kSignatureSuffix[] = ".sig";

// Largest installer the update channel takes, whatever a manifest says.
inline constexpr qint64 kMaxInstallerBytes = 512LL * 1024 * 1024;

namespace InstallerSignature {

// The SHA-256 (32 raw bytes) of the file at `path` when `signature` signs
// it whole under the raw 32-byte Ed25519 `publicKey`; empty otherwise. The
// file is read once into memory and both the signature check and the digest
// are made over those same bytes, so whoever later checks the digest checks
// exactly what verified, however the file changes meanwhile. A file that
// cannot be read or holds more than kMaxInstallerBytes, or a key or
// signature of another size, gives empty. Safe on any thread.
QByteArray verifiedSha256(const QString &path, const QByteArray &signature, const QByteArray &publicKey);

} // namespace InstallerSignature
