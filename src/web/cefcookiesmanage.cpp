/*
 * Answers site-login questions from the embedded browser's cookie cache. A site is turned into a
 * dot-prefixed domain key and its cookie text is fetched from the browser context; the text counts
 * as a login when one cookie name matches the engine's login tags. The context's URL-cookie
 * completion signal reaches onDownloadComplete, which hands a site showing a login to the base
 * class's delayed completion.
 */
#include "web/cefcookiesmanage.h"

#include "cef/qcefcontext.h"
#include "common/logging.h"
#include "engine/spindralutil.h"

CefCookiesManage *CefCookiesManage::instance()
{
    // Never deleted: engine threads may ask for cookies until the process ends.
    static CefCookiesManage *manager = new CefCookiesManage;
    return manager;
}

CefCookiesManage::CefCookiesManage()
{
    // The engine bridge may make this manager before start-up makes the
    // browser context, or after.
    QCefContext::attachEach(this, [this](QCefContext *context) {
        connect(context, &QCefContext::sGetUrlCookiesComplete, this, &CefCookiesManage::onGetUrlCookiesComplete);
        connect(context, &QCefContext::sGetAllCookiesComplete, this, &CefCookiesManage::onGetAllCookiesComplete);
    });
}

QString CefCookiesManage::getCefCookiesInfo(const QString &site)
{
    qCDebug(lcWeb) << "getCefCookiesInfo: " << site;
    QString key = domainKey(site);
    if (key.isEmpty())
        return QString();
    // The key is asked for with a leading dot: "site.com" becomes ".site.com", and ".site.com"
    // stays as it is.
    if (!key.startsWith(QLatin1Char('.')))
        key.prepend(QLatin1Char('.'));
    QCefContext *context = QCefContext::instance();
    // Without a browser context there is no cookie text, so no site reads as logged in.
    return context ? context->getUrlCookiesCache(key) : QString();
}

bool CefCookiesManage::getSiteLoginCookies(const QString &url, QString &cookies)
{
    QString site = siteHost(url);
    if (site.isEmpty())
        return false;
    const QString text = getCefCookiesInfo(site);
    Spindralutil *engine = Spindralutil::instance();
    const QStringList parts = text.split(QLatin1Char(';'));
    for (const QString &part : parts) {
        const int equals = part.indexOf(QLatin1Char('='));
        // A part with no '=' (index -1) or with nothing before it (index 0) is skipped.
        if (equals < 1)
            continue;
        const QString name = part.left(equals).trimmed();
        if (engine->isLoginCookiesTagMatched(site, name)) {
            // The whole cookie text is handed back, not just the matching cookie.
            cookies = text;
            return true;
        }
    }
    return false;
}

bool CefCookiesManage::visitAllCookies()
{
    QCefContext *context = QCefContext::instance();
    return context && context->VisitAllCookies();
}

void CefCookiesManage::onGetUrlCookiesComplete(const QString &url, const QString &Cookies)
{
    // The cookie text stays out of the log: it holds the user's logins.
    qCDebug(lcWeb) << "::" << url << "::" << Cookies.count(QLatin1Char('=')) << "cookies";
    onDownloadComplete(url);
}

void CefCookiesManage::onDownloadComplete(const QString &url)
{
    // A sign-in page is answered as the video site, so that site's pending operation is the one
    // completed.
    const QString site = completionSite(url);
    QString cookies;
    if (!getSiteLoginCookies(site, cookies))
        return;
    // The pending operation is not checked here; the delayed completion sends whatever the record
    // holds.
    scheduleCompletion(getCookieInfo(site), cookies);
}

void CefCookiesManage::onGetAllCookiesComplete()
{
    // Set only once a full visit reports back; it is never cleared.
    m_allCookiesVisited = true;
}

QString CefCookiesManage::ownCookieText(const QString &url)
{
    QString cookies;
    return getSiteLoginCookies(url, cookies) ? cookies : QString();
}
