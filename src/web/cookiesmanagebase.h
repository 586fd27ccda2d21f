#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QNetworkCookie>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <functional>

class QSqlDatabase;

struct CookieInfo;

// What the two site-login cookie managers share: the per-domain records with
// their pending operations, the parameter lists of engine operations, the
// login-URL table, the cookie list of a reporting cookie store and the
// delayed completion that has the engine bridge repeat an operation.
//
// A domain key is the registrable domain of a host ("b.co.uk" for
// "a.b.co.uk", never a public suffix such as "co.uk"), so one site's record
// and cookies are never another site's.
class CookiesManageBase : public QObject
{
    Q_OBJECT
public:
    // The engine operation repeated once a site login has delivered cookies.
    enum SpindralOperate : int {
        SpindralNone = 0,
        SpindralSearch = 1,
        SpindralParse = 2,
        SpindralParseUrl = 4,
        SpindralParsePanel = 8,
        SpindralReparseItem = 16,
    };
    Q_ENUM(SpindralOperate)

    // Fields of an operation's parameter list, joined by ";".
    static QString appendParam(const QString &text, QString &list);
    static QString appendParamNumber(int number, QString &list);

    // The host of a URL (or a bare domain) in lower case, a leading "www."
    // removed; empty when there is none.
    static QString siteHost(const QString &url);
    // The registrable domain of a URL's host or of a bare domain; an IP
    // address or a host that is itself a public suffix is its own key.
    static QString domainKey(const QString &site);

    QSharedPointer<CookieInfo> getCookieInfo(const QString &site);
    bool isSiteLoggedIn(const QString &url);
    bool hasCookie(const QNetworkCookie &cookie);
    // Deletes the sign-in provider's cookies from the browser's cookie file:
    // through the browser while it runs in this process, else in the file.
    void clearSignInCookies();
    // Records the operation on the domains of loginUrl and webUrl, then asks
    // for the login page.
    void requestWebLogin(const QString &loginUrl, const QString &webUrl, const QString &param, SpindralOperate op,
                         int oldCallbackId);
    QString siteLoginUrl(const QString &site) const;

    // Test seam: the delay between seeing a login and repeating (2000 ms).
    void setCompletionDelay(int ms) { m_completionDelayMs = ms; }

signals:
    void toWebLogin(const QString &url);
    void toPage(int page);
    void toSpindralOpearate(const QString &webUrl, const QString &cookies, CookiesManageBase::SpindralOperate op,
                            const QString &param, int oldCallbackId);
    void toDownloadingWindow(const QString &sourceUrl);

public slots:
    virtual void onDownloadComplete(const QString &url) = 0;
    void onSitesLoginUrlInfo(const QString &json);
    void onCookieAdded(const QNetworkCookie &cookie);
    void onCookieRemoved(const QNetworkCookie &cookie);

protected:
    explicit CookiesManageBase(QObject *parent = nullptr);

    // The video site stands for pages of its sign-in provider.
    static QString completionSite(const QString &url);
    // Has the bridge repeat record's operation after the delay, with cookies.
    void scheduleCompletion(const QSharedPointer<CookieInfo> &record, const QString &cookies);
    // The whole cookie text of a site, for an operation whose page is not on
    // the domain where the login was seen.
    virtual QString ownCookieText(const QString &url) = 0;
    // Runs a read on a private copy of the browser's cookie file. The browser
    // writes the file from its own copy of SQLite in this process, and POSIX
    // locks do not keep two SQLite libraries of one process apart: a
    // connection here would take the browser's unfinished write for a
    // crashed one and roll it back, and its cookies would be lost from disk.
    // False when no consistent copy can be had (too big, missing, or written
    // all the while).
    bool readCookieFile(const std::function<void(QSqlDatabase &db)> &work);

private:
    // Copies the cookie file (and the journal of a write in progress) to
    // copy, retrying while the browser writes; false when that fails.
    static bool snapshotCookieFile(const QString &path, const QString &copy);

    QMutex m_mutex;
    QMap<QString, QSharedPointer<CookieInfo>> m_domains;
    QMap<QString, QString> m_loginUrls;
    QList<QNetworkCookie> m_cookies;
    int m_completionDelayMs = 2000;
};

// One domain's record: the operation waiting for a login and the cookies
// seen for the domain. Shared; the cookie table has its own lock.
struct CookieInfo
{
    int oldCallbackId = -1;
    QString webUrl;
    QString param;
    CookiesManageBase::SpindralOperate op = CookiesManageBase::SpindralNone;
    QMap<QString, QString> cookies;
    QMutex mutex;
    QString domain;

    void pushCookies(const QString &name, const QString &value);
    void removeCookies(const QString &name);
    // "name=value;name2=value2" in name order; true when not empty.
    bool cookieString(QString &text);
    bool hasLoginTag();
    void takeCookies(CookieInfo &other);
    void setPendingOperation(const QString &url, const QString &parameters, CookiesManageBase::SpindralOperate operation,
                             int callbackId);
    void clearPendingOperation();
    bool hasPendingOperation() const;
};
