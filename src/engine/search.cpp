/*
 * Runs the search side of the search pages. search turns a link into an encoded address, reporting
 * it to the online-search endpoint, or turns a keyword into a site search address. searchUrl asks
 * the engine for that address and records it as its site's pending search. onSearchResult forwards
 * only answers matching the pending id and then drops the entry, except when a login is needed and
 * no login cookies exist. Only m_pending is guarded, by m_searchMutex.
 */
#include "engine/search.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "common/jsonparse.h"
#include "common/logging.h"
#include "common/systeminfo.h"
#include "common/urlutils.h"
#include "engine/engineresult.h"
#include "engine/spindralutil.h"
#include "web/cefcookiesmanage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
// Transfer timeout of the report post, 30 s.
const int kReportTimeoutMs = 30000;

// Percent-encodes the UTF-8 bytes of everything except unreserved characters, for a form body; "a
// b&c" gives "a%20b%26c".
QString formValue(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
} // namespace

Search *Search::instance()
{
    // Never deleted: engine callbacks may reach it until the process ends.
    static Search *search = new Search;
    return search;
}

// Registers SiteType for queued signal arguments. The brand's site picks the default search type:
// SiteTikTok and SiteAdult get their own, and other sites keep the member default.
Search::Search()
{
    qRegisterMetaType<SiteType>("SiteType");
    m_network = new QNetworkAccessManager(this);
    m_siteType = searchsites::brandSearchSite(AppInfo::instance()->appName());
    if (m_siteType == SiteTikTok)
        m_searchType = QLatin1String(kSearchTypeTikTokVideos);
    else if (m_siteType == SiteAdult)
        m_searchType = QLatin1String(kSearchTypePornhub);
    Spindralutil *engine = Spindralutil::instance();
    connect(engine, &Spindralutil::sSearchResult, this, &Search::onSearchResult);
    connect(engine, &Spindralutil::sDownloadBegin, this, &Search::onDownloadBegin);
    connect(engine, &Spindralutil::sDownloadDone, this, &Search::onDownloadDone);
    connect(engine, &Spindralutil::sDownloadOperateState, this, &Search::onDownloadOperateState);
}

Search::~Search()
{
    stop();
}

void Search::setSearchType(const QString &searchType)
{
    m_searchType = searchType;
    emit sSearchTypeChange(searchType);
}

void Search::startSearch(const QString &text, int siteType, const QString &searchType)
{
    // Clears every site's pending search, so an answer to an older search of any site is no longer
    // delivered.
    emit sClearFilter();
    emit sSearchKeyword(text);
    {
        QMutexLocker lock(&m_searchMutex);
        m_pending.clear();
    }
    m_durationFilter = 0;
    m_dateFilter = 0;
    m_filterUrl.clear();
    m_searchType = searchType;
    m_siteType = siteType;
    search(text, siteType, false);
}

int Search::searchAgain(int siteType)
{
    return search(m_searchText, siteType, false);
}

int Search::searchWithDurationAndDate(int siteType, int duration, int date)
{
    m_durationFilter = duration;
    m_dateFilter = date;
    return search(m_searchText, siteType, true);
}

int Search::searchWithFilterUrl(int siteType, const QString &filterUrl)
{
    m_filterUrl = filterUrl;
    return search(m_searchText, siteType, true);
}

int Search::search(const QString &text, int siteType, bool fromFilter)
{
    if (text.isEmpty())
        return -1;
    QString url;
    bool isSearchKeyword = false;
    // A link goes through markedLink, is reported with its raw text, then re-encoded tolerantly; a
    // space in it becomes %20.
    if (isUrl(text)) {
        url = searchsites::markedLink(text);
        reportSearchUrl(text);
        url = QUrl(url, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
    } else {
        url = buildSearchUrl(text, siteType, m_filterUrl);
        isSearchKeyword = true;
        if (url.isEmpty()) {
            // A site without a keyword search: nothing the engine could fetch.
            qCWarning(lcEngine) << "[Search] no keyword search on site" << siteType;
            return -1;
        }
    }
    // The text is kept only once an address was built, so searchAgain and the filter searches
    // reuse the last searchable text.
    m_searchText = text;
    return searchUrl(url, false, isSearchKeyword, fromFilter, siteType, m_searchType, false);
}

QString Search::buildSearchUrl(const QString &keyword, int siteType, const QString &filterUrl)
{
    m_siteType = siteType;
    return searchsites::buildSearchUrl(keyword, siteType, m_searchType, filterUrl,
                                       QDateTime::currentMSecsSinceEpoch());
}

int Search::searchUrl(const QString &url, bool newDatetime, bool isSearchKeyword, bool fromFilter,
                      int requestedSiteType, const QString &searchType, bool force)
{
    if (url.isEmpty())
        return -1;
    const SiteType site = searchsites::detectSite(url);
    m_siteType = site;
    {
        QMutexLocker lock(&m_searchMutex);
        const auto found = m_pending.find(site);
        if (found != m_pending.end()) {
            // The same URL for the site without force returns kAlreadySearching and starts
            // nothing. A different URL, or force, drops the old entry, so its answer will be
            // ignored.
            if (!force && found.value()->url == url)
                return kAlreadySearching;
            m_pending.erase(found);
        }
    }
    // The engine call runs outside the lock. The new entry is keyed by the site detected from the
    // URL, not by requestedSiteType.
    const int id = Spindralutil::instance()->search(url, site, newDatetime);
    {
        QMutexLocker lock(&m_searchMutex);
        auto pending = QSharedPointer<PendingSearch>::create();
        pending->url = url;
        pending->isSearchKeyword = isSearchKeyword;
        pending->searchIndxId = id;
        m_pending.insert(site, pending);
    }
    m_searchType = searchType;
    // isClear only for a search without newDatetime when YouTube was the requested site.
    const bool isClear = !newDatetime && requestedSiteType == SiteYouTube;
    emit sToSource(site, isClear, isSearchKeyword, fromFilter, searchType, id);
    return id;
}

void Search::reportSearchUrl(const QString &text)
{
    AppUrl *urls = AppUrl::instance();
    const QString endpoint = urls->getOnlineSearch();
    const QString body = QStringLiteral("product=") + formValue(urls->argProductName()) + QStringLiteral("&url=")
                       + formValue(text) + QStringLiteral("&system=") + formValue(windowsVersionText())
                       + QStringLiteral("&application=") + formValue(AppInfo::instance()->version());
    qCDebug(lcEngine).noquote() << "search url is " + endpoint + "?" + body;
    const QUrl target(endpoint);
    // Nothing is posted when the configured endpoint is not a valid URL; the reply deletes itself
    // when finished and its answer is not read.
    if (!target.isValid() || !isUrl(endpoint))
        return;
    m_network->clearAccessCache();
    m_network->clearConnectionCache();
    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(kReportTimeoutMs);
    QNetworkReply *reply = m_network->post(request, body.toUtf8());
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void Search::onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response)
{
    QSharedPointer<PendingSearch> pending;
    {
        QMutexLocker lock(&m_searchMutex);
        pending = m_pending.value(searchSiteType);
    }
    // Answers for a site with no pending search, or with an id other than the pending one, are
    // dropped.
    if (!pending || pending->searchIndxId != searchIndxId)
        return;
    qCDebug(lcEngine) << "[Search result]" << response.left(2000);

    QJsonObject root;
    // Checked only for HTTP 200 with a body that parses as a JSON object. A login code with no
    // login cookies for the redirect URL forwards the answer but keeps the entry.
    const bool loginNeeded = httpcode == 200 && parseJsonObject(response, root) == 0
                          && engineresult::isLoginNeeded(root);
    if (loginNeeded) {
        QString cookies;
        if (!CefCookiesManage::instance()->getSiteLoginCookies(engineresult::redirectUrl(root), cookies)) {
            // Kept: the same search repeated after the sign-in answers
            // under this id.
            emit sSearchResult(pending->isSearchKeyword, datetime, searchSiteType, httpcode, response, m_searchType,
                               pending->url, pending->searchIndxId);
            return;
        }
    }
    {
        QMutexLocker lock(&m_searchMutex);
        // Removed only if the entry is still this one; a newer search stored for the site in the
        // meantime stays.
        if (m_pending.value(searchSiteType) == pending)
            m_pending.remove(searchSiteType);
    }
    emit sSearchResult(pending->isSearchKeyword, datetime, searchSiteType, httpcode, response, m_searchType,
                       pending->url, pending->searchIndxId);
}
