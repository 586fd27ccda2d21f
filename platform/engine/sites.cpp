/*
 * Answers questions about known sites from one fixed table that pairs a domain with its sign-in
 * page and the cookie names a sign-in sets. Lookups turn a URL or a bare domain into a lower-case
 * host with hostOf, then take the first table entry whose domain is that host or a parent of it.
 * The list checks apply fixed per-site rules to the host, path and query of a URL. withoutOwnMarks
 * strips the program's own query marks from a URL.
 */
#include "sites.h"

#include "parsedmedia.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace spindral {
namespace sites {

namespace {
struct Site
{
    const char *domain;
    const char *loginUrl;      // null: no sign-in the engine knows of
    const char *loginCookies;  // comma-separated names
};

// Entries with a null loginUrl still count as known sites for isSupported; only loginUrlInfoJson
// and loginUrlFor skip them.
const Site kSites[] = {
    {"youtube.com", "https://accounts.google.com/ServiceLogin?service=youtube", "SID,HSID,SSID,LOGIN_INFO,__Secure-1PSID,__Secure-3PSID"},
    {"youtu.be", nullptr, ""},
    {"instagram.com", "https://www.instagram.com/accounts/login/", "sessionid,ds_user_id"},
    {"tiktok.com", "https://www.tiktok.com/login", "sessionid,sessionid_ss,sid_tt"},
    {"soundcloud.com", "https://soundcloud.com/signin", "oauth_token"},
    {"facebook.com", "https://www.facebook.com/login", "c_user,xs"},
    {"twitter.com", "https://twitter.com/i/flow/login", "auth_token"},
    {"x.com", "https://x.com/i/flow/login", "auth_token"},
    {"vimeo.com", "https://vimeo.com/log_in", "vimeo"},
    {"bilibili.com", "https://passport.bilibili.com/login", "SESSDATA"},
    {"dailymotion.com", nullptr, ""},
    {"4shared.com", "https://www.4shared.com/web/login", "Login"},
    {"archive.org", "https://archive.org/account/login", "logged-in-user"},
    {"jamendo.com", nullptr, ""},
    {"pornhub.com", nullptr, ""},
    {"xvideos.com", nullptr, ""},
    {"xhamster.com", nullptr, ""},
    {"xnxx.com", nullptr, ""},
    {"youporn.com", nullptr, ""},
    {"redtube.com", nullptr, ""},
};

QString hostOf(const QString &text)
{
    // fromUserInput reads a bare "youtube.com" as an http URL. When it yields no host, the
    // lower-cased text itself is used.
    QString host = QUrl::fromUserInput(text).host().toLower();
    if (host.isEmpty())
        host = text.toLower();
    // Leading dots are dropped so that a cookie domain such as ".youtube.com" matches like the
    // plain name.
    while (host.startsWith(QLatin1Char('.')))
        host.remove(0, 1);
    return host;
}

bool hostIs(const QString &host, const char *domain)
{
    const QString d = QLatin1String(domain);
    // Matching happens at a label boundary: "m.youtube.com" matches youtube.com, while
    // "notyoutube.com" does not.
    return host == d || host.endsWith(QLatin1Char('.') + d);
}

const Site *siteOf(const QString &url)
{
    const QString host = hostOf(url);
    for (const Site &site : kSites) {
        if (hostIs(host, site.domain))
            return &site;
    }
    return nullptr;
}
} // namespace

QByteArray loginUrlInfoJson()
{
    QJsonArray pairs;
    for (const Site &site : kSites) {
        if (site.loginUrl)
            pairs.append(QJsonArray{QLatin1String(site.domain), QLatin1String(site.loginUrl)});
    }
    return QJsonDocument(pairs).toJson(QJsonDocument::Compact);
}

QString loginUrlFor(const QString &url)
{
    const Site *site = siteOf(url);
    return site && site->loginUrl ? QString::fromLatin1(site->loginUrl) : QString();
}

bool isLoginCookie(const QString &domain, const QString &cookieName)
{
    const Site *site = siteOf(domain);
    if (!site || cookieName.isEmpty())
        return false;
    // Names are compared with case after trimming spaces, e.g. "sessionid" is a sign-in cookie for
    // the domain ".instagram.com".
    return QString::fromLatin1(site->loginCookies).split(QLatin1Char(','), Qt::SkipEmptyParts).contains(cookieName.trimmed());
}

bool isSearchListUrl(const QString &url)
{
    const QUrl parsed = QUrl::fromUserInput(url);
    const QString host = hostOf(url);
    const QString path = parsed.path();
    const QString query = parsed.query();
    if (hostIs(host, "youtube.com")) {
        // YouTube search results, playlists, channels, user pages and feeds are lists.
        return path.startsWith(QLatin1String("/results")) || path.startsWith(QLatin1String("/playlist"))
            || path.startsWith(QLatin1String("/@")) || path.startsWith(QLatin1String("/channel/"))
            || path.startsWith(QLatin1String("/c/")) || path.startsWith(QLatin1String("/user/"))
            || path.startsWith(QLatin1String("/feed/")) || path.startsWith(QLatin1String("/search"));
    }
    if (hostIs(host, "soundcloud.com"))
        return path.startsWith(QLatin1String("/search")) || path.contains(QLatin1String("/sets/"));
    if (hostIs(host, "tiktok.com")) {
        // A TikTok profile such as "/@name" is a list; a single video such as "/@name/video/1" is
        // not.
        return path.startsWith(QLatin1String("/search")) || path.startsWith(QLatin1String("/tag/"))
            || (path.startsWith(QLatin1String("/@")) && !path.contains(QLatin1String("/video/")));
    }
    return path.contains(QLatin1String("/search")) && !query.isEmpty();
}

bool isMixedUrl(const QString &url)
{
    const QUrl parsed = QUrl::fromUserInput(url);
    const QString host = hostOf(url);
    if (hostIs(host, "youtube.com") || hostIs(host, "youtu.be"))
        return parsed.query().contains(QLatin1String("list=")) && !parsed.path().startsWith(QLatin1String("/playlist"));
    return false;
}

bool isSupported(const QString &url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    if (parsed.scheme() != QLatin1String("http") && parsed.scheme() != QLatin1String("https"))
        return false;
    // The scheme is checked first, so a known domain reached over any scheme other than http or
    // https is refused.
    return siteOf(url) != nullptr || linkKindOf(url) != LinkKind::Unknown;
}

QString withoutOwnMarks(const QString &url)
{
    // The pattern takes the leading '?' or '&' and the mark, in any letter case and with optional
    // spaces. It stops just before the next '&', the next '#' or the end of the text.
    static const QRegularExpression mark(QStringLiteral(R"([?&]\s*Quillar(?:Search|List)\s*=\s*1\s*(?=[&#]|$))"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString text = url;
    QRegularExpressionMatch m;
    // Matching restarts after each removal until no mark is left. For example,
    // "a?QuillarList=1&QuillarSearch=1" becomes "a?QuillarSearch=1" and then "a".
    while ((m = mark.match(text)).hasMatch()) {
        const int start = m.capturedStart();
        int end = m.capturedEnd();
        QString keep;
        if (text.at(start) == QLatin1Char('?') && end < text.size() && text.at(end) == QLatin1Char('&')) {
            ++end; // "?mark&a=1" becomes "?a=1"
            keep = QStringLiteral("?");
        }
        // A mark after '&' or at the end goes with its separator, e.g. "a?x=1&QuillarSearch=1"
        // becomes "a?x=1".
        text.replace(start, end - start, keep);
    }
    return text;
}

} // namespace sites
} // namespace spindral
