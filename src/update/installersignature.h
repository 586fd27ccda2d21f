#pragma once

#include <QByteArray>
#include <QString>

// Detached Ed25519 signatures of update files: the signature file holds the
// 64 raw bytes that `openssl pkeyutl -sign -rawin` writes for the whole file.
inline constexpr int kInstallerSignatureBytes = 64;

namespace InstallerSignature {

// Whether `signature` signs the whole file at `path` under the raw 32-byte
// Ed25519 `publicKey`. A file that cannot be read, or a key or signature of
// another size, gives false. Reads the file whole; safe on any thread.
bool verifyFile(const QString &path, const QByteArray &signature, const QByteArray &publicKey);

} // namespace InstallerSignature
