/*
 * Parses text as UTF-8 JSON and hands back the object or array only when parsing succeeds and the
 * value is of the asked-for kind.
 */
#include "common/jsonparse.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {
bool parseDocument(const QString &text, QJsonDocument &document)
{
    QByteArray bytes = text.toUtf8();
    // Bytes from the first NUL onward are cut off before parsing.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QJsonParseError error;
    document = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError;
}
} // namespace

int parseJsonObject(QString text, QJsonObject &out)
{
    QJsonDocument document;
    if (!parseDocument(text, document) || !document.isObject())
        return -1;
    out = document.object();
    return 0;
}

int parseJsonArray(QString text, QJsonArray &out)
{
    QJsonDocument document;
    if (!parseDocument(text, document) || !document.isArray())
        return -1;
    out = document.array();
    return 0;
}
