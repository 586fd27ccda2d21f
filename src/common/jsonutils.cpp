/*
 * Converts between JSON values and text, and between text and the Base64 of its UTF-8 bytes; text
 * that cannot be parsed gives an empty value.
 */
#include "common/jsonutils.h"

#include <QByteArray>
#include <QJsonDocument>

QJsonObject stringToJsonObject(QString text)
{
    if (text.isEmpty())
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    return doc.isObject() ? doc.object() : QJsonObject();
}

QJsonArray stringToJsonArray(QString text)
{
    if (text.isEmpty())
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    return doc.isArray() ? doc.array() : QJsonArray();
}

QString jsonObjectToString(QJsonObject object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString jsonArrayToString(QJsonArray array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString reformatJsonObjectText(QString text)
{
    if (text.isEmpty())
        return {};
    const QJsonObject object = stringToJsonObject(text);
    // An object that parses as empty gives empty text, so "{}" and bad input look the same to the
    // caller.
    if (object.isEmpty())
        return {};
    return jsonObjectToUtf8String(object);
}

QString jsonObjectToUtf8String(QJsonObject object)
{
    return QString::fromUtf8(jsonObjectToString(object).toUtf8());
}

QString textToBase64(QString text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString base64ToText(QString base64)
{
    return QString::fromUtf8(QByteArray::fromBase64(base64.toUtf8()));
}
