#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Readers never report an error: text that does not hold the asked-for kind of
// JSON value gives an empty value, and callers test for emptiness.
QJsonObject stringToJsonObject(QString text);
QJsonArray stringToJsonArray(QString text);

// Indented (four blanks per level, one member per line, final line break).
QString jsonObjectToString(QJsonObject object);
// Compact: no blanks, no line breaks.
QString jsonArrayToString(QJsonArray array);
// Indented text of the object held by `text`; empty for an empty object,
// invalid JSON or an array.
QString reformatJsonObjectText(QString text);
QString jsonObjectToUtf8String(QJsonObject object);

// Standard Base64 of the UTF-8 bytes, and back (characters outside the
// alphabet are skipped).
QString textToBase64(QString text);
QString base64ToText(QString base64);
