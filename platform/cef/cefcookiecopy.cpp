/*
 * Keeps a lock-guarded list of cookies that add, remove and clear keep in step with the store,
 * matched by name, domain and path. cookiesForUrl applies the browser rules for domain, path,
 * secure flag and expiry and orders the result by path length. cookiesForDomain selects by domain
 * alone. cookieText joins either result into header form. Every read of the list holds the mutex,
 * and cookiesForUrl sorts its copy after releasing it.
 */
#include "cef/cefcookiecopy.h"

#include <QMutexLocker>

#include <algorithm>

namespace {
// Lowercases the domain and strips every leading dot: "..Example.COM" becomes "example.com".
QString bareDomain(const QString &domain)
{
    QString d = domain.toLower();
    while (d.startsWith(QLatin1Char('.')))
        d.remove(0, 1);
    return d;
}

// Session cookies and cookies without a valid expiry never count as expired; a cookie that expires
// exactly at now does.
bool expired(const QNetworkCookie &cookie, const QDateTime &now)
{
    return !cookie.isSessionCookie() && cookie.expirationDate().isValid() && cookie.expirationDate() <= now;
}

bool domainMatches(const QNetworkCookie &cookie, const QString &host)
{
    const QString domain = cookie.domain().toLower();
    if (domain.isEmpty())
        return false;
    if (!domain.startsWith(QLatin1Char('.')))
        return host == domain;   // host-only cookie
    const QString bare = domain.mid(1);
    return host == bare || host.endsWith(domain);
}

// Path "/docs" matches "/docs" and "/docs/a" but not "/docsx"; "/docs/" matches "/docs/a" through
// its trailing slash. The index at path.size() exists because the request starts with the path and
// is not equal to it.
bool pathMatches(const QNetworkCookie &cookie, const QString &requestPath)
{
    QString path = cookie.path();
    if (path.isEmpty())
        path = QStringLiteral("/");
    const QString request = requestPath.isEmpty() ? QStringLiteral("/") : requestPath;
    if (request == path)
        return true;
    if (!request.startsWith(path))
        return false;
    return path.endsWith(QLatin1Char('/')) || request.at(path.size()) == QLatin1Char('/');
}
}

// Linear search; a replaced cookie keeps its place in the list.
void CefCookieCopy::add(const QNetworkCookie &cookie)
{
    QMutexLocker lock(&m_mutex);
    for (QNetworkCookie &c : m_cookies) {
        if (c.hasSameIdentifier(cookie)) {
            c = cookie;
            return;
        }
    }
    m_cookies.append(cookie);
}

// Removes every entry with the same name, domain and path.
void CefCookieCopy::remove(const QNetworkCookie &cookie)
{
    QMutexLocker lock(&m_mutex);
    m_cookies.erase(std::remove_if(m_cookies.begin(), m_cookies.end(),
                                   [&](const QNetworkCookie &c) { return c.hasSameIdentifier(cookie); }),
                    m_cookies.end());
}

void CefCookieCopy::clear()
{
    QMutexLocker lock(&m_mutex);
    m_cookies.clear();
}

int CefCookieCopy::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_cookies.size();
}

QList<QNetworkCookie> CefCookieCopy::cookiesForUrl(const QUrl &url, const QDateTime &now) const
{
    QList<QNetworkCookie> out;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return out;
    // Secure cookies are sent only over https or wss.
    const bool secureChannel = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("wss");
    const QString path = url.path();
    {
        QMutexLocker lock(&m_mutex);
        for (const QNetworkCookie &c : m_cookies) {
            if (expired(c, now) || (c.isSecure() && !secureChannel))
                continue;
            if (domainMatches(c, host) && pathMatches(c, path))
                out.append(c);
        }
    }
    // Longer paths come first, as in a browser's Cookie header; stable_sort keeps store order
    // among cookies with equal path lengths.
    std::stable_sort(out.begin(), out.end(), [](const QNetworkCookie &a, const QNetworkCookie &b) {
        return a.path().size() > b.path().size();
    });
    return out;
}

QList<QNetworkCookie> CefCookieCopy::all() const
{
    QMutexLocker lock(&m_mutex);
    return m_cookies;
}

QList<QNetworkCookie> CefCookieCopy::cookiesForDomain(const QString &key, const QDateTime &now) const
{
    QList<QNetworkCookie> out;
    const QString bare = bareDomain(key);
    if (bare.isEmpty())
        return out;
    const QString suffix = QLatin1Char('.') + bare;
    QMutexLocker lock(&m_mutex);
    for (const QNetworkCookie &c : m_cookies) {
        if (expired(c, now))
            continue;
        const QString domain = bareDomain(c.domain());
        if (domain == bare || domain.endsWith(suffix))
            out.append(c);
    }
    return out;
}

// A cookie with an empty name contributes its value alone.
QString CefCookieCopy::cookieText(const QList<QNetworkCookie> &cookies)
{
    QStringList pairs;
    for (const QNetworkCookie &c : cookies) {
        const QString value = QString::fromUtf8(c.value());
        pairs << (c.name().isEmpty() ? value : QString::fromUtf8(c.name()) + QLatin1Char('=') + value);
    }
    return pairs.join(QStringLiteral("; "));
}
