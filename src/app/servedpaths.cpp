#include "app/servedpaths.h"

#include "app/appurlkeys.h"
#include "common/logging.h"

#include <QUrl>

#include <cstring>
#include <iterator>

namespace {
const char *const kPathMembers[] = {
    UrlKeys::kAbout, UrlKeys::kProductPage, UrlKeys::kDownloadPageWin, UrlKeys::kDownloadFileUrlLinux,
    UrlKeys::kUpgradeJsonLinux, UrlKeys::kJsServerDirectory, UrlKeys::kGetAdvertisement,
    UrlKeys::kGetOnlineSearch, UrlKeys::kDownloadRecord, UrlKeys::kAddFeedback, UrlKeys::kHomeSitesData,
    UrlKeys::kRegisterUser, UrlKeys::kResetPassword, UrlKeys::kChangeEmail, UrlKeys::kCheckEmail,
    UrlKeys::kLogin, UrlKeys::kGetUserInfo, UrlKeys::kForgetPasswordEmail, UrlKeys::kSetPassword,
};
const char *const kWordMembers[] = {UrlKeys::kArgProductName, UrlKeys::kArgPlatformNameWin};

// Besides ASCII letters and digits: what a path segment may hold unencoded,
// the "/" between segments and the "%" of an encoded byte. No "?" or "#":
// a path carries no query or fragment of its own.
constexpr char kPathMarks[] = "-._~!$&'()*+,;=:@/%";
constexpr char kWordMarks[] = "-._~";
// Servers and proxies that decode again would see what one more round
// gives; past this many rounds the value is refused rather than followed.
constexpr int kMaxDecodeRounds = 4;
constexpr char kSlash = '/';
constexpr char kDotDot[] = "..";

bool isListed(const QString &key, const char *const *begin, const char *const *end)
{
    for (auto it = begin; it != end; ++it) {
        if (key == QLatin1String(*it))
            return true;
    }
    return false;
}

bool isAsciiAlphanumeric(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isMadeOf(const QString &text, const char *marks, QChar *offending)
{
    for (const QChar c : text) {
        const bool mark = c.unicode() > 0 && c.unicode() <= 0x7f && std::strchr(marks, char(c.unicode()));
        if (!isAsciiAlphanumeric(c) && !mark) {
            *offending = c;
            return false;
        }
    }
    return true;
}

// What a server or browser may read as a separator or a line end, or map
// to one: backslash, space, control and any non-ASCII character.
bool hasUnsafeCharacter(const QString &text, QChar *offending)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u <= 0x20 || u >= 0x7f || c == QLatin1Char('\\')) {
            *offending = c;
            return true;
        }
    }
    return false;
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool hasWellFormedEscapes(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('%'))
            continue;
        if (i + 2 >= text.size() || !isHexDigit(text.at(i + 1)) || !isHexDigit(text.at(i + 2)))
            return false;
        i += 2;
    }
    return true;
}

QString codePoint(QChar c)
{
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

// Why one form of a path (as served, or decoded) would leave the origin.
QString escapeRefusal(const QString &form)
{
    if (form.startsWith(QLatin1String("//")))
        return QStringLiteral("names a host (\"//\")");
    if (form.split(QLatin1Char(kSlash)).contains(QLatin1String(kDotDot)))
        return QStringLiteral("steps out with a \"..\" segment");
    return QString();
}
} // namespace

bool isServedPathMember(const QString &key)
{
    return isListed(key, std::begin(kPathMembers), std::end(kPathMembers));
}

bool isServedWordMember(const QString &key)
{
    return isListed(key, std::begin(kWordMembers), std::end(kWordMembers));
}

QString servedPathRefusal(const QJsonValue &value)
{
    if (!value.isString())
        return QStringLiteral("not a text");
    const QString path = value.toString();
    // No path: the bare origin, as the compiled-in configuration has it for
    // some pages.
    if (path.isEmpty())
        return QString();
    // Anything else before the first "/" would go on the origin's host or
    // port, or be a scheme of its own.
    if (!path.startsWith(QLatin1Char(kSlash)))
        return QStringLiteral("does not begin with \"/\"");
    QChar offending;
    if (!isMadeOf(path, kPathMarks, &offending))
        return QStringLiteral("holds %1, which a path may not hold").arg(codePoint(offending));
    if (!hasWellFormedEscapes(path))
        return QStringLiteral("holds a \"%\" that encodes nothing");
    QString form = path;
    for (int round = 0;; ++round) {
        const QString why = escapeRefusal(form);
        if (!why.isEmpty())
            return round == 0 ? why : QStringLiteral("%1 once decoded").arg(why);
        if (round > 0 && hasUnsafeCharacter(form, &offending))
            return QStringLiteral("holds %1 once decoded").arg(codePoint(offending));
        const QString next = QUrl::fromPercentEncoding(form.toLatin1());
        if (next == form)
            return QString();
        if (round == kMaxDecodeRounds)
            return QStringLiteral("encoded more than %1 times over").arg(kMaxDecodeRounds);
        form = next;
    }
}

QString servedWordRefusal(const QJsonValue &value)
{
    if (!value.isString())
        return QStringLiteral("not a text");
    QChar offending;
    if (!isMadeOf(value.toString(), kWordMarks, &offending))
        return QStringLiteral("holds %1, which a word sent in an address may not hold").arg(codePoint(offending));
    return QString();
}

QJsonObject checkServedPaths(const QJsonObject &served, const QJsonObject &trusted, QStringList *refused)
{
    QJsonObject checked = served;
    for (auto it = served.constBegin(); it != served.constEnd(); ++it) {
        QString why;
        if (isServedPathMember(it.key()))
            why = servedPathRefusal(it.value());
        else if (isServedWordMember(it.key()))
            why = servedWordRefusal(it.value());
        if (why.isEmpty())
            continue;
        // The value itself is not logged: it may carry private addresses.
        qCWarning(lcApp).noquote() << QStringLiteral("[RemoteConfig] served %1 refused: %2").arg(it.key(), why);
        if (trusted.contains(it.key()))
            checked.insert(it.key(), trusted.value(it.key()));
        else
            checked.remove(it.key());
        if (refused)
            refused->append(it.key());
    }
    return checked;
}
