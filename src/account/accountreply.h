#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

// Keys and values of the maker's account API. Requests are JSON objects;
// every reply is {"code": {"error": <code>, "msg": <text>}, "data": {...}}.
namespace AccountKeys {
inline constexpr char kCode[] = "code";
inline constexpr char kError[] = "error";
inline constexpr char kMsg[] = "msg";
inline constexpr char kData[] = "data";
inline constexpr char kToken[] = "token";
inline constexpr char kEmail[] = "email";
inline constexpr char kPassword[] = "password";
inline constexpr char kNewPassword[] = "new_password";
inline constexpr char kSite[] = "site";
inline constexpr char kProduct[] = "product";
inline constexpr char kPlatform[] = "platform";
inline constexpr char kEncryptionKey[] = "encryption_key";
inline constexpr char kAction[] = "action";
inline constexpr char kUsername[] = "username";
inline constexpr char kLastname[] = "lastname";
inline constexpr char kId[] = "id";
inline constexpr char kPwdNotice[] = "pwd_notice";

// Outcome code of a request the server carried out.
inline constexpr char kSuccess[] = "00000";
// E-mail check actions: the address is to be newly taken, or must already
// belong to an account.
inline constexpr char kActionStore[] = "store";
inline constexpr char kActionReset[] = "reset";
// Password notice asking for a new password.
inline constexpr char kNoticeReset[] = "reset";
inline constexpr char kNoticeNone[] = "none";
} // namespace AccountKeys

// One reply of the account API. A body that is not a JSON object is a
// transport failure (parsed false), never a refusal; a missing code reads as
// empty text and so counts as a refusal.
struct AccountReply
{
    bool parsed = false;
    QString code;
    QString message;
    QJsonObject data;

    bool isSuccess() const { return parsed && code == QLatin1String(AccountKeys::kSuccess); }
    bool isRefusal() const { return parsed && code != QLatin1String(AccountKeys::kSuccess); }
    QString token() const;
};

AccountReply parseAccountReply(const QString &body);
// The same for a reply of the engine bridge's web request: a failed transfer
// (httperror) reads as not parsed.
AccountReply parseBridgeReply(int httperror, const QString &body);

// {"a": "text", "b": 8 }: the members in the given order, each value written
// as JSON requires, one blank before the closing brace.
using JsonMembers = QList<QPair<QString, QJsonValue>>;
QString oneLineJson(const JsonMembers &members);

// The text for the debug log: a JSON object with its passwords, tokens and
// keys replaced, anything else only by its size.
QString redactedForLog(const QString &jsonText);

// Body of the account login request (the account service and the login
// dialog send the same): email, encryption_key, password, platform, product
// and site as an indented JSON document.
QString accountLoginBody(const QString &email, const QString &password);
