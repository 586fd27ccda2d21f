/*
 * Reads account API replies and builds request bodies and log text. A reply counts as parsed as
 * soon as its body is a JSON object, even with no code or data. The log redaction walks objects
 * and arrays, so a secret key is hidden at any depth.
 */
#include "account/accountreply.h"

#include "account/accountnet.h"
#include "app/appurl.h"
#include "app/config.h"
#include "common/jsonparse.h"
#include "common/jsonutils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {
constexpr char kHidden[] = "<hidden>";

const QSet<QString> &secretKeys()
{
    static const QSet<QString> keys{
        QLatin1String(AccountKeys::kPassword), QLatin1String(AccountKeys::kNewPassword),
        QLatin1String(AccountKeys::kToken), QLatin1String(AccountKeys::kEncryptionKey),
        QStringLiteral("pwd"),
    };
    return keys;
}

QJsonValue redacted(const QJsonValue &value);

QJsonObject redactedObject(const QJsonObject &object)
{
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A matching key hides its whole value, an object or array included.
        if (secretKeys().contains(it.key()))
            out.insert(it.key(), QLatin1String(kHidden));
        else
            out.insert(it.key(), redacted(it.value()));
    }
    return out;
}

QJsonValue redacted(const QJsonValue &value)
{
    if (value.isObject())
        return redactedObject(value.toObject());
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &item : value.toArray())
            out.append(redacted(item));
        return out;
    }
    return value;
}
} // namespace

QString AccountReply::token() const
{
    return data.value(QLatin1String(AccountKeys::kToken)).toString();
}

AccountReply parseAccountReply(const QString &body)
{
    AccountReply reply;
    QJsonObject object;
    // A nonzero result is a parse failure, and the reply is returned with parsed false.
    if (parseJsonObject(body, object) != 0)
        return reply;
    reply.parsed = true;
    // A missing or non-object code gives an empty object, so code is empty text and isRefusal
    // holds.
    const QJsonObject code = object.value(QLatin1String(AccountKeys::kCode)).toObject();
    reply.code = code.value(QLatin1String(AccountKeys::kError)).toString();
    reply.message = code.value(QLatin1String(AccountKeys::kMsg)).toString();
    reply.data = object.value(QLatin1String(AccountKeys::kData)).toObject();
    return reply;
}

AccountReply parseBridgeReply(int httperror, const QString &body)
{
    return accountnet::isDelivered(httperror) ? parseAccountReply(body) : AccountReply();
}

QString oneLineJson(const JsonMembers &members)
{
    QStringList parts;
    for (const auto &member : members) {
        // A one-element array is the shortest way to have Qt escape a value.
        const QByteArray key = QJsonDocument(QJsonArray{member.first}).toJson(QJsonDocument::Compact);
        const QByteArray value = QJsonDocument(QJsonArray{member.second}).toJson(QJsonDocument::Compact);
        parts << QString::fromUtf8(key.mid(1, key.size() - 2)) + QStringLiteral(": ")
                + QString::fromUtf8(value.mid(1, value.size() - 2));
    }
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QStringLiteral(" }");
}

QString redactedForLog(const QString &jsonText)
{
    QJsonObject object;
    if (parseJsonObject(jsonText, object) != 0)
        return QStringLiteral("<%1 characters, not a JSON object>").arg(jsonText.size());
    return QString::fromUtf8(QJsonDocument(redactedObject(object)).toJson(QJsonDocument::Compact));
}

QString accountLoginBody(const QString &email, const QString &password)
{
    AppUrl *urls = AppUrl::instance();
    const QJsonObject body{
        {QLatin1String(AccountKeys::kEmail), email},
        {QLatin1String(AccountKeys::kPassword), password},
        {QLatin1String(AccountKeys::kSite), urls->argSite()},
        {QLatin1String(AccountKeys::kProduct), urls->argProduct()},
        {QLatin1String(AccountKeys::kPlatform), urls->argPlatform()},
        {QLatin1String(AccountKeys::kEncryptionKey), Config::instance()->accountApiKey()},
    };
    // The body carries the password and the API key; both keys are in secretKeys, so
    // redactedForLog hides them.
    return jsonObjectToString(body);
}
