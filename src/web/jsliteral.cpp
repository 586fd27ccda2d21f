#include "web/jsliteral.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

QString jsStringLiteral(const QString &text)
{
    // A one-element array gives the JSON string; its brackets are cut off.
    const QByteArray array = QJsonDocument(QJsonArray{QJsonValue(text)}).toJson(QJsonDocument::Compact);
    QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
    // JSON leaves these raw; escaped, the literal is valid in any script
    // context (older parsers end a line at U+2028, HTML ends a script at "</").
    literal.replace(QChar(0x2028), QLatin1String("\\u2028"));
    literal.replace(QChar(0x2029), QLatin1String("\\u2029"));
    literal.replace(QLatin1String("</"), QLatin1String("<\\/"));
    return literal;
}

QString jsJsonExpression(const QString &json)
{
    QJsonParseError error;
    QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return QString();
    return QStringLiteral("JSON.parse(%1)").arg(jsStringLiteral(json));
}
