/*
 * Declares the search page for one site and a lock helper for its mutex. SearchPageLock locks on
 * construction and unlocks at most once, on release() or on destruction, so a reply handler can
 * pass it down and a callee can give the lock up before calling code that may take it again.
 * SearchPage owns its result lists, its form and its overlay widgets. Callers set the site type
 * before building the lists, and every site-type check compares against that value.
 */
#pragma once

#include "engine/searchsites.h"

#include <QFrame>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

#include <functional>

class DownloadBaseListWidget;
class FilterList;
class HowToDownloadForSearch;
class QListWidgetItem;
class SearchLoadingWd;
class SearchPageForm;
class SearchPhotoSaver;
class SearchResultList;
class SourceList;
class filterWd;
struct SearchItemSharedState;

// The page lock as a reply handler holds it; a callee may let it go early.
class SearchPageLock
{
public:
    // Locks at once, and m_held starts true, so the destructor has a hold to let go of.
    explicit SearchPageLock(QMutex &mutex) : m_mutex(mutex) { m_mutex.lock(); }
    ~SearchPageLock() { release(); }
    // Idempotent: a second call, or the destructor after an early call, does nothing.
    void release()
    {
        if (m_held) {
            m_held = false;
            m_mutex.unlock();
        }
    }
    // Lets a callee check whether it still holds the lock.
    bool isHeld() const { return m_held; }

    // Not copyable, so only one object can ever unlock this hold.
    SearchPageLock(const SearchPageLock &) = delete;
    SearchPageLock &operator=(const SearchPageLock &) = delete;

private:
    // A reference, so the mutex must outlive the lock.
    QMutex &m_mutex;
    bool m_held = true;
};

// The results of searches on one site: one result list per search type of
// the site, the reply handling of the search service, paging, batch
// selection and download, and the state panels (overlay, empty pages, login
// page, footer). The per-site stack holds one page per site type.
//
// GUI thread only. The page lock orders the reply handler against list
// switches; nothing that may re-enter the page runs while it is held.
class SearchPage : public QFrame
{
    Q_OBJECT
public:
    // Header modes.
    enum HeaderMode { HeaderNone = 0, HeaderResults = 1, HeaderBatch = 2, HeaderPhotoBatch = 4 };

    explicit SearchPage(QWidget *parent = nullptr);
    ~SearchPage() override;

    // Must come before initSourceLists with the same site type; the shared state's player widget
    // may be parented to this page.
    void setSiteType(int siteType, QSharedPointer<SearchItemSharedState> sharedState);
    // Each call appends a new set of lists; nothing is removed first.
    void initSourceLists(int siteType);
    void initSearchTypeTabs(int siteType);

    int siteType() const { return m_siteType; }
    QSharedPointer<SearchItemSharedState> sharedState() const { return m_sharedState; }
    // -1 after a list switch that started no search.
    int requestId() const { return m_requestId; }
    int headerMode() const { return m_headerMode; }
    bool isResultsAwaited() const { return m_resultsAwaited; }
    bool isPhotoLayout() const { return m_photoLayout; }
    bool isSearchKeyword() const { return m_isSearchKeyword; }
    QString filterSource() const { return m_filterSource; }
    SearchResultList *currentList() const { return m_currentList; }
    DownloadBaseListWidget *currentListWidget() const { return m_currentListWidget; }
    const QVector<SearchResultList *> &resultLists() const { return m_resultLists; }
    SearchPageForm *form() const { return m_form; }
    SearchLoadingWd *loadingOverlay() const { return m_loadingOverlay; }
    FilterList *filterList() const { return m_filterList; }
    SourceList *sourceList() const { return m_sourceList; }
    HowToDownloadForSearch *downloadTip() const { return m_downloadTip; }

    void setHeaderMode(int mode);
    void showResultHeader(bool isSearchKeyword, int searchSiteType, const QString &searchType,
                          const QString &searchUrl, const QString &errorCode, int itemCount);
    void showForSite(int siteType);
    void updateSelectionCount();
    void refreshSelectionCount();
    SearchResultList *findResultList(int siteType, const QString &searchType) const;
    void switchToResultList(int siteType, const QString &searchType);
    // Static, as it reads only the reply text.
    static bool hasSiteFilters(const QString &reply);
    void showDownloadTip(int siteType);

    // Collection headers and result items.
    bool parseCollectionHeader(const QString &reply, int searchSiteType, QString &searchType,
                               const QString &searchUrl, SearchPageLock &pageLock);
    void showCollectionHeader(const QJsonObject &reply, bool isPlaylist, const QString &searchType);
    void showAccountHeader(const QJsonObject &reply, const QString &searchType);
    void appendResultItems(bool isPhotoLayout, const QJsonArray &items, const QJsonObject &reply,
                           const QString &searchType);
    void storeResultItems(const QJsonArray &items, bool holdBackAllowed, const QJsonObject &context);
    QListWidgetItem *addResultRow(const QJsonObject &item, bool append);
    QListWidgetItem *addPhotoResultRow(const QJsonObject &item, bool append);
    void showParsedUrlResult(const QString &reply);
    void layoutList();
    QString playlistTitleFor(const QJsonObject &reply, const QString &searchType) const;
    static QString viewsLine(const QString &creator, const QString &viewCount, const QString &publishedAt);
    // The rows' views lines in the language now in use.
    void retranslateViewsLines();

    // Paging, failures and login routing.
    void loadNextPage(int delayMs);
    void setAutoLoading(bool loading);
    bool isAutoLoading() const { return m_autoLoading; }
    void handleNextPageResult(const QString &reply, const QString &searchType);
    void updateBatchButton(const QString &searchType);
    int switchBatchState(bool on);
    bool routeSearchError(int datetime, int searchSiteType, int requestId, const QString &reply,
                          const QString &searchUrl, const QString &searchType);
    void reportSearchFailed(int searchSiteType, const QString &searchType, bool isSearchKeyword);

    // The process-wide uuid counters, shared by every page and list.
    static int &nextItemUuid();
    static int &nextParsedUuid();

    // Test seams: the delays of list layout and type fall-back (50 ms) and of
    // the download tip (2000 ms).
    static void setDelays(int layoutMs, int tipMs);

signals:
    void changeBatchState(bool isBatchState);
    // Re-emitted from the source list's choice.
    void sUseSource(QString source);
    // Re-emitted from the batch header.
    void sUpdateRepeatDownState(QString format);
    // The window's search suggestions are to close (they would cover a tip).
    void sHideAssociate();

public slots:
    void onToSource(SiteType sourceSite, bool isClear, bool isSearchKeyword, bool isFromFilter,
                    QString searchType, int requestId);
    void onSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode, QString response,
                        QString searchType, QString searchUrl, int requestId);
    void onClearAllList(int searchSiteType);
    void resetFilter();
    void onBeginSearch();
    void onShowSourceList(bool bShow);
    void onShowFilterList(bool bShow);
    void onShowBatchList(bool bAutoLoad);
    void onShowFilterWd();
    void onFilterLeave();
    void onChannelSearchTypeChange(QString searchType, QString url);
    void onUseSource(SiteType sourceSite, int filterIndex);
    void onUseDurationAndDate(int durIndex, int dateIndex);
    void onNextPage();
    void onListWidgetScrollBarMax();
    void onListWidgetScrollBarMin();
    void onListWidgetValueChange(int value);
    void onBatchClose();
    void onBatchDownload(int type, QString quality, QString path);
    void onBatchTitleDownloadBtnClicked();
    void onBatchAllBtnClicked(bool isChecked);
    void onItemCheckStateChanged(bool ischeck);
    void onShowAllPage();
    void onTryAgainAutoLoading();
    void onUpdateRepeatDownState();
    void onShowSettings();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startFreshList();
    void endRoutedAutoLoading();
    void closeActiveRows();
    void makeCurrent(SearchResultList *list);
    void buildRow(const QJsonObject &item, bool append);
    void sendNextPageRequest(const QString &nextPage, const QString &searchType);
    void connectItemData(int uuid);
    bool isBatchHeaderShown() const;
    QString currentDownloadFormat() const;
    void showToast(const QString &message, bool failure);
    void handleFirstPage(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode,
                         const QString &response, QString searchType, const QString &searchUrl,
                         SearchPageLock &pageLock);
    void handleFailure(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode,
                       const QJsonObject &reply, const QString &searchType, const QString &searchUrl);

    // Owned; deleted in the destructor after the result lists.
    SearchPageForm *m_form;
    // An owned child deleted by hand in the destructor; it is shown over the whole page during a
    // search.
    SearchLoadingWd *m_loadingOverlay = nullptr;
    FilterList *m_filterList = nullptr;
    SourceList *m_sourceList = nullptr;
    // Its player widget may be parented to this page, and the destructor detaches that widget
    // instead of deleting it.
    QSharedPointer<SearchItemSharedState> m_sharedState;
    // Whether the latest search started from keywords rather than a URL; set in onToSource.
    bool m_isSearchKeyword = true;
    // One of the HeaderMode values; a comparison with >= HeaderBatch means either batch mode.
    int m_headerMode = HeaderNone;
    // Signals carrying another site type are ignored, or they hide the page.
    int m_siteType = 0;
    // List switches and first pages clear it; setHeaderMode reads it to decide on the footer.
    bool m_resultsAwaited = false;
    // Set from the reply's category on each page that has items; while set, it keeps the tip and
    // the source button away.
    bool m_photoLayout = false;
    int m_durIndex = 0;
    int m_dateIndex = 0;
    QIcon m_checkedIcon;
    QIcon m_partialIcon;
    QIcon m_uncheckedIcon;
    HowToDownloadForSearch *m_downloadTip = nullptr;
    // Owned and deleted in the destructor; each list's widget lives in the form's container.
    QVector<SearchResultList *> m_resultLists;
    // Points into m_resultLists; null until the first successful switch.
    SearchResultList *m_currentList = nullptr;
    // Not recursive, so code that runs while it is held must not reach a method that locks it
    // again.
    QMutex m_pageMutex;
    // The widget of m_currentList once a list is current.
    DownloadBaseListWidget *m_currentListWidget = nullptr;
    // A QPointer, so it reads as null once the popup is destroyed.
    QPointer<filterWd> m_filterPopup;
    // The last YouTube reply that carried filters.
    QString m_filterSource;
    // The id of the search this page waits for; replies with any other id are dropped.
    int m_requestId = -1;
    bool m_autoLoading = false;
    SearchPhotoSaver *m_photoSaver = nullptr;
};
