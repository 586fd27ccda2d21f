/*
 * Drives one site's search result page: it reacts to the search service's signals, keeps one
 * result list per search type and shows one of them at a time, and picks which header, empty page
 * or footer is visible. A search announces itself through onToSource, which records the request id
 * and shows the loading overlay over an empty list. Its reply comes to onSearchResult, which drops
 * replies for other sites or older request ids and sends the rest to error routing, next-page
 * handling or handleFirstPage. m_pageMutex orders reply handling against switchToResultList, and
 * handleFirstPage releases it through SearchPageLock before calling code that may re-enter the
 * page.
 */
#include "classic/search/searchpage.h"

#include "app/appinfo.h"
#include "app/appsource.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "classic/library/downloadbaselistwidget.h"
#include "classic/search/howtodownloadforsearch.h"
#include "classic/search/requestloginwd.h"
#include "classic/search/searchlistnextwd.h"
#include "classic/search/searchloadingwd.h"
#include "classic/search/searchnofoundbase.h"
#include "classic/search/searchpageform.h"
#include "classic/search/searchphotosaver.h"
#include "classic/search/searchreply.h"
#include "classic/search/searchresultlist.h"
#include "classic/search/searchtitlewd.h"
#include "classic/search/searchtypes.h"
#include "classic/search/sourcelist.h"
#include "classic/searchheader/basesearchitemobject.h"
#include "classic/searchheader/batchtitlewd.h"
#include "classic/searchheader/filterlist.h"
#include "classic/searchheader/searchitemsharedstate.h"
#include "classic/searchheader/searchtitleswd.h"
#include "classic/searchrows/searchlistitemwd.h"
#include "common/pagekinds.h"
#include "common/urlutils.h"
#include "data/datamanage.h"
#include "engine/search.h"
#include "shell/ad.h"
#include "web/cefbridge.h"
#include "widgets/stdlabel.h"
#include "widgets/stdloading.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {
// Delay in ms before a newly shown list is laid out and before a failed music search falls back to
// videos; setDelays changes it.
int g_layoutDelayMs = 50;
// Delay in ms between a first page of results and the how-to-download tip appearing over its first
// row.
int g_tipDelayMs = 2000;
const char kAccent[] = "rgba(90, 72, 243, 1)";
// The photo site's host: a URL search there keeps its header.
const char kInstagramHost[] = "instagram.com";
}

// The timers read these values when they are scheduled, so a call changes only the delays of
// timers started after it.
void SearchPage::setDelays(int layoutMs, int tipMs)
{
    g_layoutDelayMs = layoutMs;
    g_tipDelayMs = tipMs;
}

// Returns a reference to a function-local static, so callers read and advance the one counter in
// place; it starts at 1.
int &SearchPage::nextItemUuid()
{
    static int counter = 1;
    return counter;
}

// A second counter of the same kind, starting at -2 and kept apart from the item counter.
int &SearchPage::nextParsedUuid()
{
    static int counter = -2;
    return counter;
}

// setupUi has to run first, because everything below reaches the form's child widgets through
// m_form.
SearchPage::SearchPage(QWidget *parent) : QFrame(parent), m_form(new SearchPageForm)
{
    m_form->setupUi(this);
    m_form->searchNoFound->hide();
    m_form->searchNoFoundUrl->hide();

    m_loadingOverlay = new SearchLoadingWd(this);
    m_loadingOverlay->hide();
    m_sourceList = new SourceList(this);
    m_sourceList->setMinimumWidth(160);
    m_sourceList->move(24, 44);
    m_sourceList->hide();
    connect(m_sourceList, &SourceList::sUseSource, this, &SearchPage::sUseSource);
    m_filterList = new FilterList(this);
    m_filterList->setGeometry(132, 44, 215, 349);
    m_filterList->hide();
    // Lets eventFilter lay out the current list again whenever its container is resized.
    m_form->listWidgetContainer->installEventFilter(this);
    m_form->searchTitleWd->hide();
    m_form->loading->setDotCount(8);
    m_form->loading->setMaxDotDiameter(4);
    m_form->loading->setMinDotDiameter(2);
    m_form->loading->hide();
    m_form->loadingErrorWd->hide();
    m_form->showAll->hide();
    m_form->showAll->setStyleSheet(QStringLiteral("color:%1;font-size: 12px;").arg(QLatin1String(kAccent)));
    m_form->nomoreLabel->hide();
    m_form->nomoreLabel->setStyleSheet(QStringLiteral("color:rgba(121, 121, 121, 1);"));
    // Starts with every header panel hidden; a header appears only once a reply is handled.
    setHeaderMode(HeaderNone);
    // Without the user area the filter list sits at x 32 instead of 132 and keeps its y.
    if (AppInfo::instance()->hideUser())
        m_filterList->move(32, m_filterList->y());

    connect(DataManage::instance(), &DataManage::sUpdateRepeatDownState, this, &SearchPage::onUpdateRepeatDownState);
    connect(m_filterList, &FilterList::sUseDurationAndDate, this, &SearchPage::onUseDurationAndDate);
    connect(m_form->searchTitleWd, &SearchTitleWd::sShowSourceList, this, &SearchPage::onShowSourceList);
    connect(m_form->searchTitleWd, &SearchTitleWd::sShowFilterList, this, &SearchPage::onShowFilterList);
    connect(m_form->searchTitleWd2, &SearchTitlesWd::sShowBatchList, this, &SearchPage::onShowBatchList);
    connect(m_form->searchTitleWd2, &SearchTitlesWd::sShowFilterWd, this, &SearchPage::onShowFilterWd);
    connect(m_form->searchTitleWd2, &SearchTitlesWd::sFilterLeave, this, &SearchPage::onFilterLeave);
    connect(m_form->searchTitleWd2, &SearchTitlesWd::sChannelSearchTypeChange, this,
            &SearchPage::onChannelSearchTypeChange);
    connect(m_form->showAll, &StdLabel::sClicked, this, &SearchPage::onShowAllPage);
    connect(m_form->batch_title_all_btn, &QPushButton::clicked, this, &SearchPage::onBatchAllBtnClicked);
    connect(m_form->batchTitleWd, &BatchTitleWd::sClose, this, &SearchPage::onBatchClose);
    connect(m_form->batchTitleWd, &BatchTitleWd::sDownload, this, &SearchPage::onBatchDownload);
    connect(m_form->batchTitleWd, &BatchTitleWd::sUpdateRepeatDownState, this, &SearchPage::sUpdateRepeatDownState);
    connect(m_form->trayAgain, &StdLabel::sClicked, this, &SearchPage::onTryAgainAutoLoading);
    // Every page connects to the one search service; onToSource hides this page for another site
    // type, and the reply, clear and type-change handlers ignore such signals.
    Search *search = Search::instance();
    connect(search, &Search::sToSource, this, &SearchPage::onToSource);
    connect(search, &Search::sSearchResult, this, &SearchPage::onSearchResult);
    connect(search, &Search::sClearFilter, this, &SearchPage::resetFilter);
    connect(search, &Search::sClearAllList, this, &SearchPage::onClearAllList);
    // Bound to the page, so no call reaches a page that is gone.
    connect(search, &Search::sChangeSearchType, this,
            [this](int searchSiteType, QString searchType) { switchToResultList(searchSiteType, searchType); });
    connect(m_form->nextSearchWd, &SearchListNextWd::sRetry, this, &SearchPage::onNextPage);

    m_siteType = 0;
    m_resultsAwaited = false;
    resetFilter();
    m_downloadTip = new HowToDownloadForSearch(this);
    m_downloadTip->hide();
    connect(m_downloadTip, &HowToDownloadForSearch::sOpenSettings, this, &SearchPage::onShowSettings);
    m_checkedIcon = QIcon(QStringLiteral(":/image/batch_checked@2x_%1.png").arg(QLatin1String(kBrandKey)));
    m_partialIcon = QIcon(QStringLiteral(":/image/batch_select@2x_%1.png").arg(QLatin1String(kBrandKey)));
    m_uncheckedIcon = QIcon(QStringLiteral(":/image/batch_chackable@2x.png"));
    m_photoSaver = new SearchPhotoSaver(this);
}

// The overlay and tip are deleted by hand before the form; deleting a child also removes it from
// the page's child list, so Qt does not delete it a second time.
SearchPage::~SearchPage()
{
    delete m_loadingOverlay;
    delete m_downloadTip;
    // The preview container is shared by every page: never deleted with one.
    if (m_sharedState && m_sharedState->playerWidget && isAncestorOf(m_sharedState->playerWidget))
        m_sharedState->playerWidget->setParent(nullptr);
    // Rows are children of the page; they go before their lists' item data.
    for (SearchResultList *list : qAsConst(m_resultLists))
        delete list;
    delete m_form;
}

// Must come before initSourceLists with the same site type: switchToResultList ignores any type
// other than m_siteType, so otherwise no list would become current.
void SearchPage::setSiteType(int siteType, QSharedPointer<SearchItemSharedState> sharedState)
{
    m_siteType = siteType;
    m_sharedState = sharedState;
}

// Makes one hidden list per search type, keyword types first and URL types after, each parented to
// the container and wired for scroll paging, then shows the first one; with no search types no
// list becomes current.
void SearchPage::initSourceLists(int siteType)
{
    const QJsonArray sites = AppSource::instance();
    QString checkedKey;
    auto pairs = AppSource::keywordSearchItems(sites, siteType, checkedKey);
    pairs += AppSource::urlSearchItems(sites, siteType);
    for (const auto &pair : qAsConst(pairs)) {
        auto *list = new SearchResultList(pair.first, siteType);
        list->listWidget->setParent(m_form->listWidgetContainer);
        list->listWidget->hide();
        connect(list->listWidget, &DownloadBaseListWidget::sScrollBarMax, this, &SearchPage::onListWidgetScrollBarMax);
        connect(list->listWidget, &DownloadBaseListWidget::sScrollBarMin, this, &SearchPage::onListWidgetScrollBarMin);
        connect(list->listWidget, &DownloadBaseListWidget::sValueChanged, this, &SearchPage::onListWidgetValueChange);
        m_resultLists.append(list);
    }
    if (!pairs.isEmpty())
        switchToResultList(siteType, pairs.first().first);
}

void SearchPage::initSearchTypeTabs(int siteType)
{
    m_form->searchTitleWd2->setSearchTypeTabs(siteType);
}

// Linear scan in which the first list matching both site and type wins; null means initSourceLists
// never created that type.
SearchResultList *SearchPage::findResultList(int siteType, const QString &searchType) const
{
    for (SearchResultList *list : m_resultLists) {
        if (list->searchType == searchType && list->siteType == siteType)
            return list;
    }
    return nullptr;
}

void SearchPage::showForSite(int siteType)
{
    setVisible(siteType == m_siteType);
}

// Closes any open player and download panel among the current list's rows before another list is
// shown; rows that are not BaseSearchItemObject are skipped, and with no current list nothing
// happens.
void SearchPage::closeActiveRows()
{
    if (!m_currentListWidget)
        return;
    for (int i = 0; i < m_currentListWidget->count(); ++i) {
        auto *row = qobject_cast<BaseSearchItemObject *>(m_currentListWidget->itemWidget(m_currentListWidget->item(i)));
        if (!row)
            continue;
        if (row->isPlayerShown())
            row->closePlayer();
        if (row->isLoadingShown())
            row->closeDownloadPanel();
    }
}

// Shows only the given list; the layout runs on a timer bound to the page, so it is dropped if the
// page is destroyed first.
void SearchPage::makeCurrent(SearchResultList *list)
{
    m_currentList = list;
    m_currentListWidget = list->listWidget;
    m_form->listWidgetContainer->show();
    QTimer::singleShot(g_layoutDelayMs, this, &SearchPage::layoutList);
    for (SearchResultList *each : qAsConst(m_resultLists))
        each->listWidget->setVisible(each == list);
}

// Makes the list for this type current and decides whether to search again. Example: with the
// search text "cats", switching to an empty videos list calls startSearch; switching to a filled
// list, or to a collection, account or hashtag type, only shows it and sets m_requestId to -1, so
// a reply still in flight is dropped.
void SearchPage::switchToResultList(int siteType, const QString &searchType)
{
    if (siteType != m_siteType)
        return;
    bool searchAgain = false;
    {
        QMutexLocker lock(&m_pageMutex);
        m_form->nomoreLabel->hide();
        m_resultsAwaited = false;
        m_loadingOverlay->hide();
        SearchResultList *list = findResultList(siteType, searchType);
        // An unknown type leaves the current list as it was, but the footer label and the overlay
        // are already hidden.
        if (!list)
            return;
        closeActiveRows();
        makeCurrent(list);
        // With no search text yet, the list is shown and the search service is not touched.
        if (Search::instance()->searchText().isEmpty())
            return;
        Search::instance()->setSearchType(searchType);
        m_form->nextSearchWd->showRetry();
        m_form->nextSearchWd->hide();
        m_form->searchNoFound->hide();
        m_form->searchNoFoundUrl->hide();
        updateBatchButton(searchType);
        searchAgain = m_currentListWidget->count() == 0 && !searchtypes::isCollectionSearchType(searchType)
                      && !searchtypes::isAccountSearchType(searchType) && !searchtypes::isHashtagSearchType(searchType);
        if (!searchAgain)
            m_requestId = -1;
    }
    // Outside the lock: the search announces itself to this page at once.
    if (searchAgain) {
        // The headers stay hidden until the first reply of the new search is handled.
        setHeaderMode(HeaderNone);
        Search::instance()->startSearch(Search::instance()->searchText(), siteType, searchType);
    }
}

// Clears every list of this page, not only the current one, and the header's avatars too.
void SearchPage::onClearAllList(int searchSiteType)
{
    if (searchSiteType != m_siteType)
        return;
    m_form->searchTitleWd2->clearAvatars();
    for (SearchResultList *list : qAsConst(m_resultLists))
        list->clear();
}

// Takes the shared player widget back as a hidden child of this page and forgets the panel and
// player rows, because the rows that held them are about to be cleared along with the current
// list.
void SearchPage::startFreshList()
{
    setHeaderMode(HeaderNone);
    if (m_sharedState) {
        if (m_sharedState->playerWidget) {
            m_sharedState->playerWidget->setParent(this);
            m_sharedState->playerWidget->hide();
        }
        m_sharedState->panelRow = nullptr;
        m_sharedState->playerRow = nullptr;
    }
    if (m_currentList)
        m_currentList->clear();
}

// Starts this page's side of a search: pages of other sites hide, while this one shows, clears its
// current list on a new or filtered search and puts up the overlay when that list is empty.
void SearchPage::onToSource(SiteType sourceSite, bool isClear, bool isSearchKeyword, bool isFromFilter,
                            QString searchType, int requestId)
{
    Q_UNUSED(searchType)
    if (int(sourceSite) != m_siteType) {
        hide();
        return;
    }
    // Stored before the isSearching check, so the reply is matched even when the rest of this
    // method is skipped.
    m_requestId = requestId;
    if (Search::instance()->isSearching())
        return;
    m_form->requestLoginWd->hide();
    m_form->listWidgetContainer->show();
    m_isSearchKeyword = isSearchKeyword;
    showForSite(sourceSite);
    if (isClear && !isFromFilter)
        startFreshList();
    m_form->nomoreLabel->hide();
    // A filter change clears the list even when isClear is false.
    if (isFromFilter)
        startFreshList();
    if (isClear) {
        if (CefBridge *bridge = CefBridge::instance())
            bridge->setVideoData(QString());
    }
    // The filter button is offered only for YouTube keyword searches; the source button is hidden
    // for Instagram, photo layouts and URL searches.
    m_form->searchTitleWd->setFilterBtnVisible(m_siteType == SiteYouTube && isSearchKeyword);
    m_form->searchTitleWd->setSourceBtnVisible(m_siteType != SiteInstagram && !m_photoLayout && isSearchKeyword);
    m_form->searchNoFound->hide();
    m_form->searchNoFoundUrl->hide();
    // While the list still has rows, the overlay stays hidden.
    if (m_currentListWidget && m_currentListWidget->count() == 0) {
        onBeginSearch();
        setHeaderMode(HeaderNone);
        m_form->nextSearchWd->setNoMore(false);
    }
}

// The overlay covers the whole page, and the header tabs stay disabled until handleFirstPage
// enables them again.
void SearchPage::onBeginSearch()
{
    m_loadingOverlay->setGeometry(rect());
    m_loadingOverlay->show();
    m_loadingOverlay->raise();
    m_form->searchTitleWd2->setEnabled(false);
    m_downloadTip->setGeometry(rect());
    m_downloadTip->hide();
}

// True when the reply data's kFit array has entries; a missing key gives an empty array and so
// false.
bool SearchPage::hasSiteFilters(const QString &reply)
{
    return !SearchReply::parse(reply).data.value(QLatin1String(searchreply::kFit)).toArray().isEmpty();
}

// The lock covers only the match check; replies for another site type or an older request id are
// dropped here.
void SearchPage::onSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode,
                                QString response, QString searchType, QString searchUrl, int requestId)
{
    {
        QMutexLocker lock(&m_pageMutex);
        if (searchSiteType != m_siteType || requestId != m_requestId)
            return;
    }
    // The routing and the automatic loader show panels and send requests;
    // they run without the page lock.
    if (routeSearchError(datetime, searchSiteType, requestId, response, searchUrl, searchType))
        return;
    // While the service reports a search in progress, the reply is handled as a further page.
    if (Search::instance()->isSearching()) {
        handleNextPageResult(response, searchType);
        return;
    }
    // Held into handleFirstPage, which may release it early; the destructor unlocks only if the
    // lock is still held.
    SearchPageLock lock(m_pageMutex);
    handleFirstPage(isSearchKeyword, datetime, searchSiteType, httpcode, response, searchType, searchUrl, lock);
}

// searchType is a copy because parseCollectionHeader takes it by reference and may change it, and
// the changed value drives the rest. Three outcomes follow: rows for a successful reply with
// items, the parsed-URL view for a success that carries an info object, and handleFailure for
// everything else.
void SearchPage::handleFirstPage(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode,
                                 const QString &response, QString searchType, const QString &searchUrl,
                                 SearchPageLock &pageLock)
{
    // The rows name their banner events by it; the banner service is not
    // started for it.
    if (Ad::exists())
        Ad::instance()->isSearchKeyword = isSearchKeyword;
    parseCollectionHeader(response, searchSiteType, searchType, searchUrl, pageLock);
    show();
    // Only YouTube replies that carry filters replace m_filterSource, so an earlier filter set
    // survives replies that have none.
    if (searchSiteType == SiteYouTube && hasSiteFilters(response))
        m_filterSource = response;
    m_resultsAwaited = false;
    m_loadingOverlay->hide();
    m_form->searchTitleWd2->setEnabled(true);
    // Undoes the disabling that handleFailure applies for TikTok account types.
    m_form->searchTitleWd2->setBatchDownloadEnabled(3, true);
    m_form->searchTitleWd2->setFilterBarVisible(searchSiteType == SiteYouTube
                                                && searchType == QLatin1String(kSearchTypeVideos) && isSearchKeyword);

    const SearchReply reply = SearchReply::parse(response);
    // Success needs both HTTP 200 and a successful reply body.
    const bool success = httpcode == 200 && reply.isSuccess();
    if (success && !reply.items.isEmpty()) {
        m_photoLayout = reply.cateId == searchreply::kPhotoCategory;
        m_form->nextSearchWd->hide();
        // Only a first page (datetime 0) of a non-collection type switches the header to results.
        if (datetime == 0 && !searchtypes::isCollectionSearchType(searchType))
            setHeaderMode(HeaderResults);
        if (m_currentList)
            m_currentList->nextPage = reply.nextPage;
        m_form->searchNoFound->hide();
        m_form->searchNoFoundUrl->hide();
        if (!reply.isNextPage) {
            m_form->loadingErrorWd->hide();
            m_form->showAll->hide();
        }
        // The container stays hidden while rows are appended and is shown again afterwards.
        m_form->listWidgetContainer->hide();
        // Instagram always gets photo rows; other sites get them only when the reply's category is
        // the photo one.
        const bool photoRows = m_siteType == SiteInstagram || m_photoLayout;
        if (m_currentList)
            m_currentList->setPhotoLayout(photoRows);
        appendResultItems(photoRows, reply.items, reply.root, searchType);
        m_form->listWidgetContainer->show();
        refreshSelectionCount();
        m_form->nextSearchWd->setNoMore(false);
        m_form->batchTitleWd->setVideoExists(reply.data.value(QLatin1String("is_video_exists")).toBool());
        m_form->batchTitleWd->setAudioExists(reply.data.value(QLatin1String("is_audio_exists")).toBool());
        // No event pass here: handlers it would run may take the page lock.
        pageLock.release();
        showDownloadTip(m_siteType);
        updateBatchButton(searchType);
        showResultHeader(isSearchKeyword, searchSiteType, searchType, searchUrl, reply.error, reply.items.size());
        return;
    }
    // For a success without items the next-page token is dropped, so the footer offers no further
    // page.
    if (success) {
        if (m_currentList)
            m_currentList->nextPage.clear();
        if (reply.data.contains(QLatin1String(searchreply::kInfo))) {
            pageLock.release();
            showParsedUrlResult(response);
            showDownloadTip(m_siteType);
            return;
        }
    }
    // Every other reply is a failure and is handled without the lock.
    pageLock.release();
    handleFailure(isSearchKeyword, datetime, searchSiteType, httpcode, reply.root, searchType, searchUrl);
    updateBatchButton(searchType);
}

// A first page (datetime below 1) is reported as failed and gets an empty page chosen by the kind
// of search. A later page only sets the footer: hidden in either batch mode, shown for an HTTP or
// reply error, and otherwise shown only while a next-page token remains.
void SearchPage::handleFailure(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode,
                               const QJsonObject &root, const QString &searchType, const QString &searchUrl)
{
    // The reply is rebuilt from the root object that handleFirstPage already parsed.
    const SearchReply reply = SearchReply::fromObject(root);
    if (datetime < 1) {
        reportSearchFailed(searchSiteType, searchType, isSearchKeyword);
        if (isSearchKeyword && searchType != QLatin1String(kSearchTypeMusic)) {
            m_form->searchNoFound->show();
            m_form->searchNoFoundUrl->hide();
        } else if (isSearchKeyword) {
            // No music found: the same text is searched among the videos.
            QTimer::singleShot(g_layoutDelayMs, this, [searchSiteType] {
                // Emitted through the service, so every page receives it, but switchToResultList
                // acts only on the page of this site type.
                emit Search::instance()->sChangeSearchType(searchSiteType, QLatin1String(kSearchTypeVideos));
            });
        } else {
            SearchNoFoundUrl *page = m_form->searchNoFoundUrl;
            page->show();
            m_form->searchNoFound->hide();
            // YouTube channel tabs and the TikTok account types hide the contact line; the TikTok
            // account videos, liked and favorites types also disable batch download.
            if (searchtypes::isYouTubeChannelTab(searchType)) {
                page->setContactVisible(false);
            } else if (searchType == QLatin1String(searchtypes::kTikTokAccountVideos)
                       || searchType == QLatin1String(searchtypes::kTikTokAccountLiked)) {
                m_form->searchTitleWd2->setBatchDownloadEnabled(3, false);
                page->setContactVisible(false);
            } else if (searchType == QLatin1String(searchtypes::kTikTokAccountFavorites)) {
                m_form->searchTitleWd2->setBatchDownloadEnabled(3, false);
                page->setContactVisible(false);
                // The no-access page stands instead.
                if (reply.error == QLatin1String(searchreply::kNoAccessTikTok))
                    page->hide();
            } else {
                page->setContactVisible(true);
            }
            page->setSearchType(searchType);
        }
        m_form->listWidgetContainer->hide();
        setHeaderMode(HeaderResults);
        showResultHeader(isSearchKeyword, searchSiteType, searchType, searchUrl, reply.error, 0);
        return;
    }
    // HeaderBatch is 2 and HeaderPhotoBatch is 4, so both batch modes take this branch.
    if (m_headerMode >= HeaderBatch) {
        m_form->nextSearchWd->hide();
    } else if (httpcode != 200 || reply.error != QLatin1String(searchreply::kSuccess)) {
        m_form->nextSearchWd->show();
    } else {
        m_form->nextSearchWd->setVisible(m_currentList && !m_currentList->nextPage.isEmpty());
    }
    m_form->nextSearchWd->showRetry();
}

// isHidden reflects only an explicit hide of the batch header, not whether an ancestor is hidden.
bool SearchPage::isBatchHeaderShown() const
{
    return !m_form->batchTitleWd->isHidden();
}

// HeaderResults shows the tabs, HeaderBatch and HeaderPhotoBatch show the batch header, and any
// other value hides every header panel; the mode is stored in all cases.
void SearchPage::setHeaderMode(int mode)
{
    if (mode == HeaderResults) {
        m_form->showAll->hide();
        m_form->loadingErrorWd->hide();
        m_form->batchTitleWd->hide();
        m_form->allSelectWd->hide();
        m_form->nextSearchWd->hide();
        m_form->searchTitleWd2->show();
        m_form->batchTitleWd->syncFormatWithSettings();
        // While results are awaited and the list is within 30 steps of its bottom, the footer is
        // shown. Example: with a maximum of 500, a value of 480 shows it and a value of 460 does
        // not.
        if (m_resultsAwaited && m_currentListWidget) {
            QScrollBar *bar = m_currentListWidget->verticalScrollBar();
            if (bar->value() > bar->maximum() - 30)
                m_form->nextSearchWd->show();
        }
    } else if (mode == HeaderBatch || mode == HeaderPhotoBatch) {
        m_form->searchTitleWd2->hide();
        m_form->allSelectWd->show();
        m_form->batchTitleWd->show();
        m_form->batchTitleWd->notifyBatchShown();
        m_form->batchTitleWd->setImageMode(mode == HeaderPhotoBatch);
        // The plain batch header is 141 high and the photo one is 113.
        m_form->batchTitleWd->setFixedHeight(mode == HeaderBatch ? 141 : 113);
        m_form->nextSearchWd->hide();
        // Set before updateSelectionCount so that it sees the new mode.
        m_headerMode = mode;
        updateSelectionCount();
    } else {
        m_form->allSelectWd->hide();
        m_form->nextSearchWd->hide();
        m_form->batchTitleWd->hide();
        m_form->searchTitleWd2->hide();
    }
    m_headerMode = mode;
}

// Picks the header page for the search type and hides the header for URL searches that found
// nothing or failed; when the batch header is shown, only the tabs are touched.
void SearchPage::showResultHeader(bool isSearchKeyword, int searchSiteType, const QString &searchType,
                                  const QString &searchUrl, const QString &errorCode, int itemCount)
{
    Q_UNUSED(searchSiteType)
    SearchTitlesWd *header = m_form->searchTitleWd2;
    header->setSearchTypeTabsVisible(isSearchKeyword);
    if (isBatchHeaderShown())
        return;
    // A URL search with no items hides the header unless it is a collection or account type or an
    // Instagram link.
    if (!isSearchKeyword && !searchtypes::isCollectionSearchType(searchType)
        && !searchUrl.contains(QLatin1String(kInstagramHost)) && itemCount == 0
        && !searchtypes::isAccountSearchType(searchType)) {
        header->hide();
        return;
    }
    if (searchType == QLatin1String(searchtypes::kChannelVideos)) {
        header->setHeaderPage(2);
        header->setChannelTab(0);
    } else if (searchType == QLatin1String(searchtypes::kChannelShorts)) {
        header->setHeaderPage(2);
        header->setChannelTab(1);
    } else if (searchType == QLatin1String(searchtypes::kChannelStreams)) {
        header->setHeaderPage(2);
        header->setChannelTab(2);
    } else if (searchType == QLatin1String(searchtypes::kPlaylist)
               || searchType == QLatin1String(searchtypes::kTikTokTag)) {
        header->setHeaderPage(1);
    } else if (searchType == QLatin1String(searchtypes::kTikTokAccountVideos)
               || searchType == QLatin1String(searchtypes::kTikTokAccountLiked)
               || searchType == QLatin1String(searchtypes::kTikTokAccountFavorites)) {
        header->setHeaderPage(3);
    } else {
        header->setHeaderPage(0);
    }
    if (errorCode == QLatin1String(searchreply::kSuccess)) {
        header->show();
        return;
    }
    // A playlist link, or a channel link on a non-collection type, counts as a playlist. Example:
    // an error reply for a URL search whose link contains "playlist?" hides the header.
    QString effective = searchType;
    if (searchUrl.contains(QLatin1String("playlist?")) || searchUrl.contains(QLatin1String("playlist/"))
        || (!searchtypes::isCollectionSearchType(searchType) && searchUrl.contains(QLatin1String("channel"))))
        effective = QLatin1String(searchtypes::kPlaylist);
    if (!isSearchKeyword && !searchtypes::isAccountSearchType(effective) && !isYouTubeChannelPage(effective)) {
        if (effective == QLatin1String(searchtypes::kPlaylist) || isUrl(searchUrl))
            header->hide();
    }
}

// The overlay and the tip always cover the whole page.
void SearchPage::resizeEvent(QResizeEvent *event)
{
    m_loadingOverlay->setGeometry(rect());
    m_downloadTip->setGeometry(rect());
    layoutList();
    QFrame::resizeEvent(event);
}

void SearchPage::changeEvent(QEvent *event)
{
    // A language change is consumed here and never reaches QFrame::changeEvent.
    if (event->type() == QEvent::LanguageChange) {
        m_form->label->setText(tr("Selected"));
        m_form->retranslateUi(this);
        retranslateViewsLines();
        return;
    }
    QFrame::changeEvent(event);
}

// The event is still passed on; the filter only adds a new layout pass.
bool SearchPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form->listWidgetContainer && event->type() == QEvent::Resize)
        layoutList();
    return QFrame::eventFilter(watched, event);
}

// Shown only while the first-time flag is set, and never for Instagram or photo layouts;
// sHideAssociate is emitted even when the list turns out to be empty.
void SearchPage::showDownloadTip(int siteType)
{
    if (!Config::instance()->isFirstTimeShowSearchHowToDownloadTooltip() || siteType == SiteInstagram
        || m_photoLayout)
        return;
    // The search suggestions would lie over the tip.
    emit sHideAssociate();
    if (!m_currentListWidget || m_currentListWidget->count() == 0)
        return;
    // By the time the delay ends the list may have been cleared, so it is checked again; a first
    // row that is not a SearchListItemWd gets no tip.
    QTimer::singleShot(g_tipDelayMs, this, [this] {
        if (!m_currentListWidget || m_currentListWidget->count() == 0)
            return;
        auto *row = qobject_cast<SearchListItemWd *>(m_currentListWidget->itemWidget(m_currentListWidget->item(0)));
        if (!row)
            return;
        m_downloadTip->setGeometry(rect());
        // The tip sits 68 to the right of and 73 above the first row's anchor, mapped into page
        // coordinates.
        m_downloadTip->moveTip(mapFromGlobal(row->tipAnchorPos()) + QPoint(68, -73));
        m_downloadTip->show();
        m_downloadTip->raise();
    });
}
