#include "web/cookiesmanage.h"

#include "common/logging.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Pages of the audio site never complete a pending operation.
const char kAudioSiteDomain[] = "soundcloud.com";

// host_key is a cookie's domain: "site.com", ".site.com" or a sub-domain.
bool hostKeyOfDomain(QString hostKey, const QString &domain)
{
    hostKey = hostKey.toLower();
    while (hostKey.startsWith(QLatin1Char('.')))
        hostKey.remove(0, 1);
    return hostKey == domain || hostKey.endsWith(QLatin1Char('.') + domain);
}
} // namespace

CookiesManage *CookiesManage::instance()
{
    static CookiesManage *manager = new CookiesManage;
    return manager;
}

CookiesManage::CookiesManage() = default;

bool CookiesManage::getSiteLoginCookies(const QString &url, QString &cookies)
{
    const QString host = siteHost(url);
    // Without a host the file would answer with every site's cookies.
    if (host.isEmpty()) {
        cookies.clear();
        return false;
    }
    QSharedPointer<CookieInfo> record = getCookieInfo(host);
    QString text;
    if (record->cookieString(text) && record->hasLoginTag()) {
        cookies = text;
        return true;
    }
    cookies.clear();

    // The pattern narrows the read; rows are then kept only when their host
    // is the site's domain or one of its sub-domains ("notsite.com" and
    // "site.com.evil" are other sites).
    const QString domain = record->domain;
    QStringList pairs;
    const bool read = readCookieFile([&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT name,value,host_key from cookies where host_key like ?;"));
        query.addBindValue(QLatin1Char('%') + domain + QLatin1Char('%'));
        if (!query.exec()) {
            qCWarning(lcWeb) << "[CookiesManage] cookie file:" << query.lastError().text();
            return;
        }
        while (query.next()) {
            if (!hostKeyOfDomain(query.value(2).toString(), domain))
                continue;
            const QString name = query.value(0).toString();
            const QString value = query.value(1).toString();
            record->pushCookies(name, value);
            pairs << name + QLatin1Char('=') + value;
        }
    });
    if (!read || !record->hasLoginTag())
        return false;
    cookies = pairs.join(QLatin1Char(';'));
    return true;
}

void CookiesManage::onDownloadComplete(const QString &url)
{
    QSharedPointer<CookieInfo> record = getCookieInfo(completionSite(url));
    if (url.contains(QLatin1String(kAudioSiteDomain)))
        return;
    if (!record->hasLoginTag() || !record->hasPendingOperation())
        return;
    // The record of the operation's own page is not given this table: when
    // that page is on another domain it keeps that site's cookies, and on
    // this domain it is this very record.
    QString cookies;
    record->cookieString(cookies);
    scheduleCompletion(record, cookies);
}

QString CookiesManage::ownCookieText(const QString &url)
{
    QString cookies;
    getCookieInfo(url)->cookieString(cookies);
    return cookies;
}
