#pragma once

#include "engine/searchsites.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QThread>
#include <QWaitCondition>

class QNetworkAccessManager;

// The newest engine search of one site.
struct PendingSearch
{
    QString url;
    bool isSearchKeyword = false;
    int searchIndxId = -1;
};

// One thumbnail wanted by a result row.
struct ThumbnailRequest
{
    QString url;
    QString filePath;
    int attempts = 0;
    int requestId = -1;
};

// Keyword and link searches of the search pages and the thumbnails of their
// rows. A keyword becomes the search page of the chosen site, a pasted link
// is searched as it is; at most one engine search per site is pending and
// only its answer reaches the pages. Thumbnails are fetched by the engine
// into a picture cache on disk, queued and started by this object's own
// thread, retried a bounded number of times.
//
// The object lives on the GUI thread; its slots run there. The thread only
// reads the cache, emits the image signals of cache hits and starts
// transfers.
class Search : public QThread
{
    Q_OBJECT
public:
    // Created on the first call (GUI thread), no parent; lives until exit.
    static Search *instance();
    ~Search() override;

    // Transfers a thumbnail may take before it is given up.
    static constexpr int kMaxImageAttempts = 10;
    // Returned by searchUrl for a repeat of the pending search of a site.
    static constexpr int kAlreadySearching = -100;

    void startSearch(const QString &text, int siteType, const QString &searchType);
    int searchAgain(int siteType);
    int searchWithDurationAndDate(int siteType, int duration, int date);
    int searchWithFilterUrl(int siteType, const QString &filterUrl);
    // The id of the engine search, or -1 when the text gives nothing to
    // search (empty, or a keyword on a site without a keyword search).
    int search(const QString &text, int siteType, bool fromFilter);
    int searchUrl(const QString &url, bool newDatetime, bool isSearchKeyword, bool fromFilter, int requestedSiteType,
                  const QString &searchType, bool force);
    QString buildSearchUrl(const QString &keyword, int siteType, const QString &filterUrl);
    void reportSearchUrl(const QString &text);

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text) { m_searchText = text; }
    QString searchType() const { return m_searchType; }
    void setSearchType(const QString &searchType);
    int siteType() const { return m_siteType; }
    int durationFilter() const { return m_durationFilter; }
    int dateFilter() const { return m_dateFilter; }
    QString filterUrl() const { return m_filterUrl; }
    bool isSearching() const { return m_searching; }
    void setSearching(bool searching) { m_searching = searching; }

    // Queues a thumbnail; its pictures come with the returned id.
    int requestImage(const QString &url);
    // Ends the thumbnail thread and waits for it; a later requestImage
    // starts it again.
    void stop();

    static bool isTikTokWebUrl(const QString &url) { return searchsites::isTikTokWebUrl(url); }
    static void appendVideosPath(QString &url) { searchsites::appendVideosPath(url); }

    // Test seam: the wait between a finished thumbnail and its reading (1000 ms).
    void setImageReadDelay(int ms) { m_imageReadDelayMs = ms; }

signals:
    void sSearchKeyword(QString keyword);
    void sBeginSearch();
    void sMainSearchKeyword(QString keyword);
    void sSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode, QString response,
                       QString searchType, QString searchUrl, int requestId);
    void sToSource(SiteType source, bool isClear, bool isSearchKeyword, bool isFromFilter, QString searchType,
                   int requestId);
    void sNewSearch(SiteType source);
    void sAllNewSearch();
    void sUpdateImage(int callbackId, QImage img);
    void sUpdateImageV2(int callbackId, QString filePath);
    void sClearFilter();
    void sClearAllList(int searchSiteType);
    void sChangeSearchType(int searchSiteType, QString searchType);
    void sSearchTypeChange(QString searchType);

public slots:
    void onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadOperateState(int callbackId, int operatecode);

protected:
    void run() override;

private:
    Search();

    // The in-flight request of a transfer, taken out of the table.
    QSharedPointer<ThumbnailRequest> takeInFlight(int callbackId);
    // A failed transfer: queued again, or given up after the last attempt.
    void retryImage(const QSharedPointer<ThumbnailRequest> &request);
    void deliverImage(const QSharedPointer<ThumbnailRequest> &request);

    QString m_searchText;
    int m_durationFilter = 0;
    int m_dateFilter = 0;
    QNetworkAccessManager *m_network = nullptr;

    QMutex m_imageMutex;
    QWaitCondition m_imageWake;
    QMap<int, QSharedPointer<ThumbnailRequest>> m_inFlight;
    int m_lastImageId = -1;
    bool m_running = false;
    QList<QSharedPointer<ThumbnailRequest>> m_imageQueue;
    int m_imageReadDelayMs = 1000;

    QMutex m_searchMutex;
    QMap<int, QSharedPointer<PendingSearch>> m_pending;

    int m_siteType = SiteYouTube;
    QString m_searchType = QLatin1String(kSearchTypeMusic);
    QString m_filterUrl;
    bool m_searching = false;
};
