#pragma once

#include <QByteArray>

// AES-128-CBC with PKCS#7 padding, as a server encrypts HLS segments.
QByteArray aes128Cbc(const QByteArray &clear, const QByteArray &key, const QByteArray &iv);
