#pragma once

#include <QByteArray>
#include <QString>

// Built-in key of the stored download addresses. Rows written by earlier
// versions can only be read back with it.
inline constexpr char kStoredUrlAesKey[] = "rovu3857!3869!$";

// Stored-text cipher: Base64 of the UTF-8 text, ISO/IEC 7816-4 padding (none
// when already aligned), AES-128-ECB, Base64 again. A key that is not 16 bytes
// is replaced by the first 16 bytes of its SHA-256. Empty text stays empty.
QString aesEncryptText(QString text, QByteArray key);
// With hashKey false the key is used as given (cut or zero-filled to 16
// bytes), which is how some older rows were written. A wrong key gives
// meaningless text, never an error; callers check the content.
QString aesDecryptText(QString text, QByteArray key, bool hashKey);

// 32 lower-case hex digits of the MD5 of the text's UTF-8 bytes.
QString md5Hex(QString text);
