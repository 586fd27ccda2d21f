#pragma once

#include <QByteArray>
#include <QString>

namespace spindral {

// RSA with a key pair of the user's own: 2048 bits, OAEP with SHA-256,
// texts longer than one block split into blocks. The private key is made
// on first use and kept as PEM in the per-user data folder, readable by the
// user only (mode 0600), like the program's secret-store key.
namespace rsakeypair {

QString keyFilePath();
// Base64 of the cipher blocks; false when there is no key or text is empty.
bool encrypt(const QByteArray &text, QByteArray *base64);
// The text of encrypt's output; false for anything encrypt did not make
// with this key.
bool decrypt(const QByteArray &base64, QByteArray *text);

} // namespace rsakeypair
} // namespace spindral
