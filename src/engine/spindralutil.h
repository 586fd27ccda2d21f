#pragma once

#include "engine/highspeedregistry.h"
#include "engine/spindralutilcache.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
struct SpindralExports;

// The program's own mark on a link the playlist loader searches (Instagram
// pages, TikTok photo pages); the engine takes it off before any fetch.
inline constexpr char kQuillarSearchMark[] = "&QuillarSearch=1";

// A pending parse of a page link; reset values are -1 and an empty url.
struct ParseRequest
{
    int page = -1;
    int downloadIdx = -1;
    int callbackId = -1;
    QString url;

    void reset();
};

// The newest engine search behind one search index id.
struct SearchRequest
{
    int searchIndxId = -1;
    int datetime = -1;
    int callbackId = -1;
    int searchSiteType = -1;

    void reset();
};

// The one object through which the program talks to the companion engine
// library: it loads the library from the program folder, resolves its
// exports, registers its callbacks and re-emits them as signals, and keeps
// the tables that route each result to its requester. Engine callbacks come
// on engine threads; signals are emitted there and reach receivers on other
// threads through their event loops.
class Spindralutil : public QObject
{
    Q_OBJECT
public:
    static Spindralutil *instance();

    // Where the request operations get a site's login cookies; the site-login
    // cookie manager installs itself here. Without a source the cookie text
    // is empty and requests go on without it.
    using SiteCookieSource = std::function<QString(const QString &url)>;
    void setSiteCookieSource(SiteCookieSource source);

    bool isLoaded() const;
    bool isLoginCookiesTagMatched(QString domain, QString cookieName);
    QString cachedFormatUrls(QString pageUrl, int kind, int formatNumber);

    // Transfers.
    int downloadFile(QString url, QString filePath, QString extra, bool option, int flags, int quality);
    void pauseDownload(int callbackId);
    void goonDownload(int callbackId);
    void cancelDownoad(int callbackId);
    int stopDownload(int callbackId);
    void terminationAll();
    void setDownloadTask(int n);
    // More parallel connections for one download, also while it runs.
    void setHightSpeedDownload(int callbackId, bool on);
    // The process-wide high-speed mode (off at start): running downloads
    // follow a switch at once, downloads started later when they start.
    void setHighSpeedMode(bool on);
    bool isHighSpeedMode() const;
    const HighSpeedRegistry &highSpeedDownloads() const { return m_highSpeed; }

    // Parsing and page requests.
    int parseUtubedlUrl(QString url, int page, int downloadIdx);
    int parseUrl(int type, QString url, int quality, QString subtitleFormat, QString subtitleLanguage, QString folder,
                 bool flag, QString taskText);
    int requestFromRemoteWwebServer(QString url);
    void clearBatchParse();

    // Search and keywords.
    int search(QString url, int searchSiteType, bool newDatetime);
    int associate(QString keyword);
    int associateHistory();
    void saveAssociateHistory(QString keyword);
    void eraseAssociateHistory(QString keyword);
    void clearSearchIds();

    // Engine set-up.
    void checkUpdateYoutbueDl(QString path);
    void unzipfile(QString path);
    void setProxyServer(QString proxy, QString credentials);

    // Queries and media.
    bool isSearchlistUrl(QString url);
    bool isSearchMixedUlr(QString url);
    bool isUrlInSupportedSites(QString url);
    int getMediaDuration(QString filePath);
    bool setMediaMetadatas(QString filePath, QString metadata);
    int convertSubtitleToLyrics(QString filePath);
    int convertVideoToMp3(QString filePath, int first, int second);
    QString rsaEncrypt(QString text);
    QString rsaDecrypt(QString text);

    // JSON web request on the bridge's own network manager. A reply longer
    // than kMaxRemoteReplyBytes is cut off and reported as a failed transfer.
    int performRemoteUrl(QString url, QString body, bool post);
    static constexpr qint64 kMaxRemoteReplyBytes = 1024 * 1024;

    // Pure helpers of the callback relay and the request operations.
    static int threadBitsOf(int threadIdx);
    static void splitBeginCode(int code, int *httpCode, bool *isHttpLive);
    static QString rewriteShortLink(const QString &url);
    static QString urlWithoutQualityMarker(const QString &url);

    // Test seam: the transfer time-out of performRemoteUrl (30000 ms).
    void setRemoteTimeoutMs(int ms) { m_remoteTimeoutMs = ms; }

    // Entry points of the registered C callbacks.
    void relayDownloading(int callbackId, int threadIdx, qint64 total, qint64 block, qint64 done, int speed);
    void relayBegin(int callbackId, int code, qint64 total);
    void relayDone(int callbackId, int threadIdx);
    void relayOperateState(int callbackId, int code);
    void relayParseResult(int callbackId, int httpCode, const QString &text);
    void relaySearchResult(int callbackId, int httpCode, const QString &text);

public slots:
    // Repeats an operation after a site login; op is a SpindralOperate value
    // of the site-login cookie manager (1 search, 2 and 8 parse, 4 page
    // request with download, 16 re-parse of a download item).
    void onToSpindralOpearate(QString webUrl, QString cookies, int op, QString param, int oldCallbackId);

signals:
    void sDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                      qlonglong downloadedSize, int downloadSpeed);
    void sDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void sDownloadDone(int callbackId, int threadIdx);
    void sDownloadOperateState(int callbackId, int operatecode);
    void sParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void sRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);
    void sSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);
    void sConvertProgress(int callbackId, int filetype, int progress);
    void sAssociate(int callbackId, QString arrayJson);
    void sAssociateHistory(int callbackId, QString historyArrayJson);
    void sPerformRemoteUrl(int callbackId, int httperror, QString response);
    void sConvertSubtitleToLyric(int callbackId, QString resultLyricFile);
    void sConvertVideoToMp3(int callbackId, QString resultMp3File);
    void sSitesLoginUrlInfo(QString json);
    void sReparseDownloadItem(int fileId);
    void sReparseAllItems();
    void sResetParseCallbackIdChange(int newId, int oldId);

private:
    Spindralutil();
    ~Spindralutil() override;

    void loadLibrary();
    QString siteCookies(const QString &url);
    // Calls the search export and records the request under one lock, so
    // a result that arrives at once still finds it.
    int startSearch(const QString &url, const QString &cookies, int searchIndxId, int datetime, int searchSiteType);
    int startParse(const QString &url, const QString &cookies, int page, int downloadIdx);
    int drawCounter(int *counter);
    void forgetReusedTransfer(int callbackId);
    void sendRemote(int id, QString url, QString body, bool post);
    void onRemoteFinished(QNetworkReply *reply);

    QNetworkAccessManager *m_network = nullptr;

    QMutex m_urlMutex;
    QHash<QString, int> m_urlIds;      // download URL -> id of a reused transfer
    QHash<int, QString> m_idUrls;      // and back, to drop it once the transfer ended

    QMutex m_counterMutex;
    int m_searchIndexCounter = 0;
    int m_datetimeCounter = 0;

    QMutex m_parseMutex;
    QMap<int, QSharedPointer<ParseRequest>> m_parseRequests;

    // Lock order: m_searchMutex before m_searchIdMutex.
    QMutex m_searchMutex;
    QMap<int, QSharedPointer<SearchRequest>> m_searchByEngineId;
    QMap<int, QSharedPointer<SearchRequest>> m_searchByIndexId;

    ParseResultCache m_cache;
    HighSpeedRegistry m_highSpeed;

    QMutex m_searchIdMutex;
    QSet<int> m_searchIds;

    QMutex m_cookieMutex;
    SiteCookieSource m_cookieSource;

    std::atomic<int> m_remoteCounter{0};
    int m_remoteTimeoutMs = 30000;

    void *m_library = nullptr;
    std::unique_ptr<SpindralExports> m_exports;
};
