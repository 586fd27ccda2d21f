#pragma once

#include "common/stdthread.h"
#include "common/threadrunclass.h"
#include "data/libraryitem.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QVector>
#include <QWaitCondition>

#include <atomic>

class QNetworkAccessManager;
class QWidget;

// A picture saved straight from a result row; the manager deletes it once
// its download has ended.
struct ImageDownloadRecord
{
    QString filePath;
    QString title;
    QString folder;
    QString relativePath;
    QString sourceUrl;
};

// The download and library manager: turns download requests into library
// items and engine tasks, follows each task through the engine's reports
// until its file is filed into the library, deletes items, and feeds the
// lists through its signals.
//
// Threads: the object lives on the application's thread, where its slots
// (engine reports, queued) run. The task loop runs on its own thread and
// creates and starts items from there, so the registries are touched only
// under their mutexes; no two of them are held at once and no signal is
// emitted under itemMutex.
class DataManage : public QObject, public threadRunClass
{
    Q_OBJECT
public:
    // Status of an item whose finished file could not be put in place (the
    // transfer error named "WRITE ERROR").
    static constexpr int kWriteErrorCode = 23;
    // Status of an item whose request was refused as malformed (the
    // transfer error named "BAD FUNCTION ARGUMENT").
    static constexpr int kRefusedRequestCode = 43;

    static DataManage *instance(QObject *parent = nullptr);
    static void releaseInstance();
    ~DataManage() override;

    // Registries and look-ups; any thread.
    LibraryItemPtr getLibraryItem(int fileId, bool cacheOnly);
    LibraryItemPtr itemByCallbackId(int callbackId);
    void cacheLibraryItem(const LibraryItemPtr &item);
    void registerReparseItem(int key, const LibraryItemPtr &item);
    int getLinkedCallbackId(int fileId);
    void setLinkedCallbackId(int fileId, int id);
    LibraryItemPtr getLibraryItemByDownloadUrl(const QString &downloadUrl);
    QVector<int> searchLibraryFileIds(const QString &keyword, int type);
    bool subtitleFileExists(int fileId);
    int activeItemCount();

    // Flags.
    int runFlag() const { return m_runFlag; }
    void setRunFlag(int flag) { m_runFlag = flag; }
    bool isBatchDownloading() const { return m_batchDownloading; }
    void setStopBatch(bool stop);
    bool isHoldQueue() const { return m_holdQueue; }
    void setHoldQueue(bool hold) { m_holdQueue = hold; }
    bool isAllPaused() const { return m_allPaused; }
    void setAllPaused(bool paused) { m_allPaused = paused; }
    void setMainWindow(QWidget *window) { m_mainWindow = window; }
    int preparedQueueSize();
    int batchQueueSize();
    // Wakes a task loop held between items.
    void wakeTaskLoop();

    // Library reader bridge.
    void loadAllLibrary();

    // Single downloads from parse results.
    void addDownloadTask(const QJsonObject &request, bool defaultAudioQuality);
    void postDownloadRecord(const QString &quality);

    // Batch downloads and the task loop.
    void batchDownload(const QJsonObject &request, bool showAnimation);
    void clearBatchQueue();
    void clearPreparedQueue();
    static QString buildPlaylistHead(const QJsonObject &entry);
    void postBatchDownloadRecords(const QStringList &qualities);
    void countBatchNewItems(const QJsonObject &request);
    static int audioQualityOfText(const QString &text);
    static int videoQualityOfText(const QString &text);
    // The quality number of a "checkedQuality" text for a media type.
    static int qualityNumber(const QString &text, const QString &type);
    // The remote request of an entry: source URL, fileId, audio track.
    static QString remoteRequestText(const LibraryItem &item, bool withAudioTrack);

    // Engine failures reported by whoever reads the page-request answers.
    void setCallbackItemFailed(int callbackId, int ignored, int status);
    void setItemFailedWithSource(int fileId, int status, const QString &redirectUrl);
    void setItemFailed(int fileId, int status);

    // Starting, pausing and re-parsing.
    void startDownload(const LibraryItemPtr &item);
    void pauseDownload(const LibraryItemPtr &item);
    void reparseItem(const LibraryItemPtr &item);
    void reparseFailedItem(const LibraryItemPtr &item);
    void removeReparseItem(int requestId);
    bool hasActiveDownloads();
    bool isInDownloadQueue(const QString &sourceUrl, const QString &downloadUrl, const QString &format, int quality);
    // Whether a download of the page in that format is still on its way,
    // whatever its quality; for front-ends that ask for no quality.
    bool isDownloadingInFormat(const QString &sourceUrl, const QString &format);
    bool isRepeatDownload(const QString &url, const QString &format);
    static int mediaKindOfFormat(const QString &format);
    static QString pageUrlOf(const QString &sourceUrl);

    // Old-store import and image files.
    void importOldStore();
    void importOldStoreFolders();
    void importOldStoreFolder(const QString &folder, int type);
    void downloadImageFile(const QString &folder, const QString &title, const QString &extension, const QString &url);
    // Takes over a picture download started by a result row.
    void addImageDownload(int callbackId, ImageDownloadRecord *record);

    // Forwarders.
    void changeFileState(int fileId, int fileState);
    void viewItemSourceLink(int fileId);
    void copyItemSourceLink(int fileId);
    void viewSourceLink(const QString &url);
    void browseAdultPage();
    void searchPlaylistUrl(const QString &url);
    void removeVirtualLibraryItem(const LibraryItemPtr &item);
    void updateDurationAndUrl(const LibraryItemPtr &item);
    void updateDurationAndUrl(int fileId, const QString &duration, const QString &downloadUrl, int mediaLocation);
    void updateLibrary(int fileId, const QString &duration, const QString &downloadUrl, const QString &title,
                       qint64 size, const QString &snapshot, const QString &favicon, int quality, int hasCc,
                       int showSnapshot, int mediaLocation, const QString &meta);

    // Library insertion and archiving.
    LibraryItemPtr insertLibrary(const QString &snapshot, const QString &favicon, int quality, int hasCc,
                                 int hideThumbnail, const QString &title, qint64 size, const QString &duration,
                                 const QString &downloadUrl, const QString &sourceUrl, const QString &format,
                                 const QString &folder, int mediaLocation, int isBatch, const QString &meta,
                                 bool clearCountOnInsert, const QString &playlistHead);
    LibraryItemPtr insertImageLibrary(const QString &filePath, const QString &favicon, const QString &title,
                                      const QString &downloadUrl, const QString &sourceUrl, const QString &format,
                                      const QString &folder, const QString &relativePath);
    LibraryItemPtr insertPlaylistLoadItem(const QString &url, bool showAnimation, QPoint point);
    // Files a finished download into the library. The item is announced
    // once its row names the new file; when the row cannot be written, the
    // file goes back and the item fails. For a row still queued behind its
    // insert, either comes later, on this object's thread.
    LibraryItemPtr ArchiveLibrary(int fileId);
    void checkLargeDownloadTip();
    // Where a finished item goes below its save location, without extension.
    static QString archiveRelativePath(const LibraryItem &item);
    // A save folder from a request with "/" separators and a trailing "/";
    // empty text (the current save location) when none is given.
    static QString requestFolder(const QString &folder);

    // Completion: final name, tags and the move. False when the file could
    // not be put in place; the work file is then kept and the item left as
    // it was. The subtitles follow once the library row names the new file.
    bool finishDownloadedFile(const LibraryItemPtr &item);

    // Deleting.
    void stopItemTask(const LibraryItemPtr &item);
    void removeLibraryItem(const LibraryItemPtr &item);
    void removeLibraryItemById(int fileId);
    void removeDownloadingItems(const QVector<int> &fileIds);
    void removeLibraryItems(const QVector<int> &fileIds, bool oneByOne);
    void removeMissingFiles(const QVector<LibraryItemPtr> &items);

    // Finished items for the repeat check.
    void addDownloadedItem(const LibraryItemPtr &item);
    void removeDownloadedItem(const LibraryItemPtr &item);
    void removeDownloadedItemById(int fileId);
    QMap<int, LibraryItemPtr> reloadDownloadedItems(bool keep);

    // threadRunClass: the task loop.
    void run() override;
    void onThreadExit() override {}

signals:
    void sChangeFileState(int nFileId, FILE_STATE fileState);
    void sInsertLibraryBatchItems(QVector<LibraryItemPtr> items);
    void sInsertLibraryItem(LibraryItemPtr item);
    void sArchivesLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItem(LibraryItemPtr item);
    void sRemoVevirtualLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItems(QVector<int> fileIds);
    void sUpdateLibraryItem(LibraryItemPtr item);
    void sViewSourceLink(QString url, bool bnew);
    void sBrowseAdultPage();
    void sDownloadComplete(LibraryItemPtr item);
    void sAllTaskComplete();
    void sDownloadedCountChange(int nCount);
    void sDownloaded10CountChange(int nCount);
    void sMusicCountChange(int nCount);
    void sVideoCountChange(int nCount);
    void sSubtitlesCountChange(int nCount);
    void sShowBallAnimation(QPoint point);
    void sShowBallAnimation();
    void sAllLibraryData(QVector<LibraryItemPtr> vec);
    void sLibraryDataInit();
    void sLibraryDataGetAllLibrary(QString sql);
    void sLibraryDataGetDownloaded(QString sql);
    void sSearchPlaylistUrl(QString url);
    void sShowSettingPage();
    void sBatchNewItemCount(int conut);
    void sUpdateBatchNewItemCount();
    void sUpdateRepeatDownState();
    void sReparseAllItems();
    void sPlayMusic(int fileId);
    void sShowLargeDownloadTip(bool visible);

public slots:
    void onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec);
    void onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> list);
    void onSDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onSDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                        qlonglong downloadedSize, int downloadSpeed);
    void onSDownloadDone(int callbackId, int threadIdx);
    void onSDownloadDoneByImgae(int callbackId, int threadIdx);
    void onSDownloadOperateState(int callbackId, int operatecode);
    void onConvertForWaiting(int fileId);
    void onConvertProgress(int fileId, int progress);
    void onConvertMusicProgress(int fileId, int progress);
    void onConvertFinish(int fileId, QString resultfile);
    void onConvertPause(int fileId);
    void onDovelConvertProgress(int callbackId, int filetype, int progress);
    void onReparseDownloadItem(int fileId);
    // The engine's answer to a page request of an item: failures go to the
    // item, a resolved page becomes its download.
    void onRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);

private:
    explicit DataManage(QObject *parent);

    // The steps of addDownloadTask.
    struct DownloadRequest;
    static DownloadRequest readDownloadRequest(const QJsonObject &request);
    static void readDownloadLinks(const QJsonObject &info, bool defaultAudioQuality, DownloadRequest &r);
    static void chooseMediaKind(DownloadRequest &r);
    bool refreshRequestedItem(const DownloadRequest &r);
    LibraryItemPtr insertRequestedItem(DownloadRequest &r);
    void downloadRequestSubtitles(const DownloadRequest &r, int fileId);

    void connectEngine();
    void failItem(const LibraryItemPtr &item, int status);
    // Sends a request for the item and registers it under the request id in
    // one step, so an answer cannot arrive before the item is found.
    void requestRemote(const LibraryItemPtr &item, const QString &text);
    void requestParse(const LibraryItemPtr &item, const QString &folder);
    // The steps of the task loop. Each returns false when the loop must
    // leave (stopped or ending); they have left it in order then.
    bool takeBatchRequest(QJsonObject &request);
    bool createBatchItems(const QJsonObject &request);
    // True when the item waits to be announced and resolved.
    bool createBatchItem(const QJsonObject &entry, bool allPause, const QString &defaultLocation,
                         QStringList &qualities);
    bool announcePreparedItems(bool allPause);
    void appendPreparedItem(const LibraryItemPtr &item);
    LibraryItemPtr takePreparedItem();
    // Drops the items not yet announced: out of the queue, the registry and
    // (their rows being written or not) the library.
    void dropPreparedItems(const LibraryItemPtr &taken = LibraryItemPtr());
    void waitForWake();
    // A stopped request's clean-up; a request queued meanwhile is taken
    // after it (endWindDown true) rather than waiting for the loop.
    void beginWindDown();
    bool endWindDown();
    // On the manager's thread.
    void startTaskThread();
    void onTaskThreadFinished();
    // Once the archived file's row is written, or has failed: announces the
    // item, or moves the file back and fails it.
    void settleArchiving(const LibraryItemPtr &item, bool written, int workLocation,
                         const QString &workRelativePath, const QString &workFile);
    // Undoes an archiving that could not complete and shows the write error.
    void failArchiving(const LibraryItemPtr &item, int workLocation, const QString &workRelativePath,
                       const QString &workFile);
    // Renames, or copies and then removes; false leaves the source in place.
    static bool moveFile(const QString &from, const QString &to);
    void postRecord(const QString &url, const QByteArray &body, const QByteArray &contentType);
    void sendAnalytics(const QString &eventName);
    void showAddAnimation();

    // The listed-rows query of the library.
    static QString allLibrarySql();
    // Removes the folder that held a deleted file when it is an emptied
    // playlist or channel folder.
    void removeEmptyCollectionFolder(const QString &folder, const QStringList &roots);
    void removeItemFiles(const LibraryItemPtr &item, const QStringList &roots);
    void removeWorkParts(const LibraryItemPtr &item, const QStringList &roots);

    QMutex m_itemMutex;
    QMap<int, LibraryItemPtr> m_taskItems;    // by engine task id
    QMap<int, LibraryItemPtr> m_reparseItems; // by pending request id
    QMap<int, LibraryItemPtr> m_activeItems;  // by fileId, until archived
    QMap<int, ImageDownloadRecord *> m_imageDownloads;
    QMutex m_linkedIdMutex;
    QMap<int, int> m_linkedCallbackIds;
    QMutex m_downloadedMutex;
    QMap<int, LibraryItemPtr> m_downloadedItems;
    QThreadPool m_importPool;
    QThread m_libraryDataThread;
    QNetworkAccessManager *m_recordManager = nullptr;
    std::atomic<bool> m_batchDownloading = false;
    std::atomic<bool> m_stopBatch = false;
    QMutex m_batchMutex;
    Stdthread m_taskThread;
    QList<QJsonObject> m_batchQueue;
    // Under m_batchMutex.
    bool m_loopActive = false;
    bool m_windingDown = false;
    bool m_requestWhileWindingDown = false;
    // On the manager's thread: start the task thread again once it has ended.
    bool m_startWhenThreadEnds = false;
    QMutex m_preparedMutex;
    QList<LibraryItemPtr> m_preparedQueue;
    QWidget *m_mainWindow = nullptr;
    std::atomic<int> m_runFlag = 0;
    std::atomic<bool> m_holdQueue = false;
    std::atomic<bool> m_allPaused = false;
    QMutex m_waitMutex;
    QWaitCondition m_waitCondition;
};
