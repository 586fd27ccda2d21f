#pragma once

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QNetworkCookie>
#include <QString>
#include <QUrl>

// The browser context's copy of the profile cookie store, kept in step with
// the store's added/removed notices. Readers may be on any thread (engine
// requests ask for site cookies from their own threads), so every access goes
// through the lock. Cookie values never go to the log from here.
class CefCookieCopy
{
public:
    // Replaces a cookie with the same name, domain and path.
    void add(const QNetworkCookie &cookie);
    void remove(const QNetworkCookie &cookie);
    void clear();
    int size() const;
    QList<QNetworkCookie> all() const;

    // What a browser would send to url: domain and path match, secure cookies
    // only over https, expired ones left out; longer paths first.
    QList<QNetworkCookie> cookiesForUrl(const QUrl &url,
                                        const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    // Cookies of a domain and its sub-domains; leading dots of key are ignored,
    // so ".example.com" and "example.com" both cover "www.example.com".
    QList<QNetworkCookie> cookiesForDomain(const QString &key,
                                           const QDateTime &now = QDateTime::currentDateTimeUtc()) const;

    // "name=value; name2=value2", the form of a Cookie request header.
    static QString cookieText(const QList<QNetworkCookie> &cookies);

private:
    mutable QMutex m_mutex;
    QList<QNetworkCookie> m_cookies;
};
