// Next pages, the automatic loading of batch mode, and the routing of error
// replies of a results page.
#include "classic/search/searchpage.h"

#include "app/appinfo.h"
#include "app/brandnames.h"
#include "classic/library/downloadbaselistwidget.h"
#include "classic/search/requestloginwd.h"
#include "classic/search/searchloadingwd.h"
#include "classic/search/searchnofoundbase.h"
#include "classic/search/searchpageform.h"
#include "classic/search/searchreply.h"
#include "classic/search/searchresultlist.h"
#include "classic/search/searchtitlewd.h"
#include "classic/search/searchtypes.h"
#include "classic/searchheader/batchtitlewd.h"
#include "classic/searchheader/filterlist.h"
#include "classic/searchheader/searchtitleswd.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "common/urlutils.h"
#include "engine/search.h"
#include "web/cefcookiesmanage.h"
#include "widgets/stdlabel.h"
#include "widgets/stdloading.h"

#include <QTimer>

namespace {
// The brand whose login page titles follow the searched page.
constexpr const char *kTitledLoginBrand = kBrandSapphel;
// The audio site whose searches need a new search after the login.
const char kMixcloudDomain[] = "mixcloud.com";
}

// Starting runs and shows the spinner, disables batch download and hides the show-all button.
// Stopping hides the spinner and resets m_requestId to -1. Either way, the Search singleton's
// searching flag takes the new state.
void SearchPage::setAutoLoading(bool loading)
{
    m_autoLoading = loading;
    if (loading) {
        m_form->loading->start();
        m_form->loading->show();
    } else {
        m_form->loading->stop();
        m_form->loading->hide();
    }
    m_form->batchTitleWd->setDownloadEnabled(!loading);
    Search::instance()->setSearching(loading);
    if (!loading)
        m_requestId = -1;
    else
        m_form->showAll->hide();
}

// The id the engine returns replaces m_requestId, so the page records only its newest next-page
// request.
void SearchPage::sendNextPageRequest(const QString &nextPage, const QString &searchType)
{
    const int id = Search::instance()->searchUrl(nextPage, true, m_isSearchKeyword, m_filterList->isFilterActive(),
                                                 m_siteType, searchType, true);
    m_requestId = id;
}

// With no link left, or no current list, this ends auto loading; otherwise it starts loading and
// sends the request at once or after delayMs.
void SearchPage::loadNextPage(int delayMs)
{
    QString nextPage;
    QString searchType;
    {
        // Both strings are copied under m_pageMutex, so a request sent later from the timer never
        // reads m_currentList itself.
        QMutexLocker lock(&m_pageMutex);
        if (m_currentList) {
            nextPage = m_currentList->nextPage;
            searchType = m_currentList->searchType;
        }
    }
    if (nextPage.isEmpty()) {
        setAutoLoading(false);
        m_requestId = -1;
        return;
    }
    setAutoLoading(true);
    if (delayMs <= 0) {
        sendNextPageRequest(nextPage, searchType);
        return;
    }
    // A timer rather than a loop of event passes: nothing runs nested here.
    // Closing batch mode meanwhile ends the loading, and the request is dropped.
    QTimer::singleShot(delayMs, this, [this, nextPage, searchType] {
        if (m_autoLoading)
            sendNextPageRequest(nextPage, searchType);
    });
}

// Each successful reply that has more to come sends the next request straight away. The pages keep
// chaining until a failure, an empty page, the last page or the hold-back limit ends the loop.
void SearchPage::handleNextPageResult(const QString &replyText, const QString &searchType)
{
    const SearchReply reply = SearchReply::parse(replyText);
    // A reply that does not succeed stops loading and shows the error widget.
    if (!reply.isSuccess()) {
        setAutoLoading(false);
        m_form->loadingErrorWd->show();
        return;
    }
    if (reply.items.isEmpty() || !m_currentList) {
        // Nothing more came: the source has no further page to give.
        qCInfo(lcClassic) << "[SearchPage] automatic loading ended on an empty page";
        setAutoLoading(false);
        m_form->showAll->hide();
        m_form->loadingErrorWd->hide();
        return;
    }
    // The link is updated before the items are stored, so the request sent at the end uses the
    // page this reply points to.
    m_currentList->nextPage = reply.nextPage;
    const QJsonObject context{{QStringLiteral("searchType"), searchType},
                              {QStringLiteral("playlistTitle"), playlistTitleFor(reply.root, searchType)}};
    // Each stored item gets a context holding the search type and a playlist title taken from the
    // reply root.
    storeResultItems(reply.items, !m_currentList->isShowAll(), context);
    updateSelectionCount();
    if (!reply.isNextPage) {
        setAutoLoading(false);
        m_form->showAll->hide();
        m_form->loadingErrorWd->hide();
        return;
    }
    // Outside show-all, once the list holds kHoldBackLimit items or more, the loop stops and the
    // show-all button is offered instead of the next request.
    if (!m_currentList->isShowAll() && m_currentList->itemCount() >= SearchResultList::kHoldBackLimit) {
        setAutoLoading(false);
        m_form->showAll->show();
        return;
    }
    sendNextPageRequest(m_currentList->nextPage, m_currentList->searchType);
}

// Picks the title widget's batch button (1 for playlists, 2 for YouTube channel tabs, 0 for
// anything else) and enables it only when a current list holds at least one item.
void SearchPage::updateBatchButton(const QString &searchType)
{
    int page = 0;
    if (searchType == QLatin1String(searchtypes::kPlaylist))
        page = 1;
    else if (searchtypes::isYouTubeChannelTab(searchType))
        page = 2;
    m_form->searchTitleWd2->setBatchDownloadEnabled(page, m_currentList && m_currentList->itemCount() > 0);
}

int SearchPage::switchBatchState(bool on)
{
    // Instagram pages and pages in photo layout get the photo batch header; all other pages get
    // the plain batch header.
    const int kind = (m_siteType == SiteInstagram || m_photoLayout) ? HeaderPhotoBatch : HeaderBatch;
    emit changeBatchState(on);
    return kind;
}

// Returns true when the login or no-access page takes over the error, and false when the caller
// should go on with its own handling; the title widget is hidden in every case.
bool SearchPage::routeSearchError(int datetime, int searchSiteType, int requestId, const QString &replyText,
                                  const QString &searchUrl, const QString &searchType)
{
    m_form->searchTitleWd->hide();
    const SearchReply reply = SearchReply::parse(replyText);
    const QString &code = reply.error;
    RequestLoginWd *login = m_form->requestLoginWd;
    if (engineresult::isLoginCode(code)) {
        const QString loginUrl = reply.redirectUrl;
        const QString sourceUrl = reply.sourceUrl;
        QString cookies;
        // If the cookie store already holds a login for the redirect URL, the login widget is
        // hidden and false leaves the error to the caller.
        const bool loggedIn = CefCookiesManage::instance()->getSiteLoginCookies(loginUrl, cookies);
        // The hint follows the searched URL and is set before the cookie check, so it is set even
        // when no login page is shown.
        login->setMixcloudHintVisible(searchUrl.contains(QLatin1String(kMixcloudDomain)));
        if (loggedIn) {
            login->hide();
            return false;
        }
        // Hides the result list, the overlay and both not-found widgets so only the login page
        // remains, and stops waiting for results.
        m_form->listWidgetContainer->hide();
        m_resultsAwaited = false;
        m_loadingOverlay->hide();
        m_form->searchNoFound->hide();
        m_form->searchNoFoundUrl->hide();
        login->show();
        login->showLoginPage(true);
        // Titles change only for this brand; a plain-text search outside TikTok favorites and
        // /search keeps the widget's current title.
        if (AppInfo::instance()->appName() == QLatin1String(kTitledLoginBrand)) {
            const bool account = code == QLatin1String(searchreply::kLoginNeededLong);
            if (searchType == QLatin1String(searchtypes::kTikTokAccountFavorites)
                || searchUrl.contains(QLatin1String("/search")))
                login->setLoginTitle(account ? tr("Log into your TikTok Account to Search")
                                             : tr("Download requires login to the source site."));
            else if (isUrl(searchUrl))
                login->setLoginTitle(account ? tr("This content is private or unavailable")
                                             : tr("Download requires login to the source site."));
        }
        // Only the latest failed search is repeated after the login.
        disconnect(login, &RequestLoginWd::sLogin, nullptr, nullptr);
        // The values are captured by copy, so a login click later still sends this failed search's
        // id, time and site type as parameters to the web login.
        connect(login, &RequestLoginWd::sLogin, this, [this, requestId, datetime, searchSiteType, loginUrl, sourceUrl] {
            QString params;
            CefCookiesManage::appendParamNumber(requestId, params);
            CefCookiesManage::appendParamNumber(datetime, params);
            CefCookiesManage::appendParamNumber(searchSiteType, params);
            CefCookiesManage::instance()->requestWebLogin(loginUrl, sourceUrl, params, CookiesManageBase::SpindralSearch,
                                                         -1);
            // The overlay is sized to the whole page and raised above it while the login result is
            // awaited.
            m_resultsAwaited = true;
            m_loadingOverlay->setGeometry(rect());
            m_loadingOverlay->show();
            m_loadingOverlay->raise();
            m_form->requestLoginWd->hide();
        });
        // Auto loading ends whether or not the user ever logs in.
        endRoutedAutoLoading();
        return true;
    }
    // Both no-access codes show the login widget in its non-login mode and end auto loading before
    // any text is chosen.
    if (code == QLatin1String(searchreply::kNoAccess) || code == QLatin1String(searchreply::kNoAccessTikTok)) {
        m_resultsAwaited = false;
        m_loadingOverlay->hide();
        login->show();
        login->showLoginPage(false);
        endRoutedAutoLoading();
        if (code == QLatin1String(searchreply::kNoAccess))
            return true;
        // TikTok no-access shows authorization texts for every search type except account
        // favorites, which get the brand texts and return false so the caller still handles the
        // error.
        if (searchType != QLatin1String(searchtypes::kTikTokAccountFavorites)) {
            login->setNoAccessTexts(tr("Authorize TikTok to enable in-app search and unlock"),
                                    tr("of Favorites, Liked, and private videos."));
            return true;
        }
        login->applyBrandTexts();
        return false;
    }
    // Any other code hides the login widget and leaves the error to the caller.
    login->hide();
    return false;
}

// The guard keeps a page that is not auto loading from clearing its request id and switching off
// the Search singleton's searching flag.
void SearchPage::endRoutedAutoLoading()
{
    // A page that needs a login or may not be read ends the automatic loading.
    if (m_autoLoading)
        setAutoLoading(false);
}

// The keyword or URL failure event is always sent. YouTube keyword searches of the videos, music
// or shorts type also send their own event, and other types send nothing more.
void SearchPage::reportSearchFailed(int searchSiteType, const QString &searchType, bool isSearchKeyword)
{
    GAnalytics *analytics = GAnalytics::instance();
    analytics->sendEventByName(isSearchKeyword ? QStringLiteral("search_keywords_failed")
                                               : QStringLiteral("search_url_failed"));
    if (!isSearchKeyword || searchSiteType != SiteYouTube)
        return;
    if (searchType == QLatin1String(kSearchTypeVideos))
        analytics->sendEventByName(QStringLiteral("search_keywords_YT_Videos_failed"));
    else if (searchType == QLatin1String(kSearchTypeMusic))
        analytics->sendEventByName(QStringLiteral("search_keywords_YT_Music_failed"));
    else if (searchType == QLatin1String(kSearchTypeShorts))
        analytics->sendEventByName(QStringLiteral("search_keywords_YT_Shorts_failed"));
}
