#pragma once

#include <QObject>
#include <QString>

class QTimer;

// One picture of a list row (thumbnail or site icon): shown from the picture
// cache when it is there, else downloaded through the engine into the cache
// file named by the MD5 of its address. A failed download is asked again a
// few times with a growing pause, then given up. A finished picture is handed
// out again on a slow timer for a while, so a row that missed the first draw
// still gets it.
//
// GUI thread only. The engine reports of every download reach every loader;
// each acts only on its own transfer id.
class RowPictureLoader : public QObject
{
    Q_OBJECT
public:
    enum Kind { Thumbnail, SiteIcon };

    // Redraws handed out, shared by all loaders of one row class. A loader's
    // redraw timer stops once both counts are above kRedrawsPerKind.
    struct RedrawBudget
    {
        int thumbnails = 0;
        int icons = 0;
    };

    static constexpr int kMaxRetries = 3;
    static constexpr int kRedrawsPerKind = 3;
    static constexpr int kDefaultRetryDelayMs = 1000;
    static constexpr int kDefaultRedrawIntervalMs = 2000;

    RowPictureLoader(Kind kind, RedrawBudget *budget, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    // Appended to the cache name (the library keeps its site icons as ".png.ico").
    void setCacheSuffix(const QString &suffix) { m_cacheSuffix = suffix; }
    // Rows asking for the same address share one transfer.
    void setSharedTransfer(bool shared) { m_sharedTransfer = shared; }

    enum class Result {
        NotAnAddress, // nothing done
        FromCache,    // sPictureReady was emitted before load returned
        Downloading,  // a download was started
        AlreadyAsked, // the same address is loading, loaded or given up
    };

    // Shows the picture of url, from the cache or after a download. Asking
    // again for the same address starts nothing, so rows may ask on every
    // update of their item.
    Result load(const QString &url);

    QString cacheFile(const QString &url) const;
    // The cache file of the last finished download; empty before.
    QString loadedFile() const { return m_loadedFile; }
    bool isLoading() const { return m_state == State::Loading; }
    int transferId() const { return m_transferId; }

    static bool isPicture(const QString &path);

    // Test seams; the defaults stay the fixed values.
    static void setRetryDelayMs(int firstDelayMs);
    static void setRedrawIntervalMs(int intervalMs);

signals:
    void sPictureReady(const QString &path);
    void sGaveUp(const QString &url);

private slots:
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onRedrawTimeout();

private:
    enum class State { Idle, Loading, Loaded, GaveUp };

    void startTransfer();
    void failAttempt();
    void finish(bool ok);
    bool budgetSpent() const;

    Kind m_kind;
    RedrawBudget *m_budget;
    QString m_cacheSuffix;
    bool m_sharedTransfer = false;

    State m_state = State::Idle;
    QString m_url;
    QString m_target;
    QString m_loadedFile;
    int m_transferId = -1;
    int m_failures = 0;
    QTimer *m_retryTimer;
    QTimer *m_redrawTimer;
};
