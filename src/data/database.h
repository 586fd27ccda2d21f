#pragma once

#include "common/stdthread.h"
#include "common/threadrunclass.h"
#include "data/libraryitem.h"
#include "data/pendinglibraryinsert.h"
#include "data/playlistmusic.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QThreadStorage>
#include <QVariant>
#include <QVector>
#include <QWaitCondition>

#include <deque>
#include <functional>

class QObject;
class QSqlQuery;
class SqliteStatement;

// A named value bound into a prepared statement.
struct SqlValue
{
    QString name;
    QVariant value;
};
using SqlValues = QVector<SqlValue>;
// The value as it is bound: null text becomes empty text.
QVariant storedValue(const QVariant &value);

// The library database: one SQLite file holding the media library, the save
// locations, the play queues, the settings table and a few small lists.
//
// Every thread that calls it gets a connection of its own ("Connection_N"),
// opened on its first call and closed when the thread ends: Qt connections
// must stay on the thread that created them. Values are always bound, never
// pasted into statement text.
class Database : public threadRunClass
{
public:
    static constexpr int CURRENT_DB_VERSION = 16;
    // Keys generated at a time; more follow when a run uses them all.
    static constexpr int kKeyBatch = 100000;

    static Database *instance();

    Database();
    ~Database();

    // Opens (creating or upgrading) the file and starts the insert worker.
    void init(const QString &path);
    QString databaseFile() const { return m_path; }

    // The calling thread's connection, opened on first use (invalid when the
    // open failed; statements on it fail and are logged).
    QSqlDatabase acquireConnection();
    bool exec(const QString &sql, const SqlValues &values = {});
    // The new row id, 0 when the insert failed.
    int sqlInsertAndGetLastId(const QString &sql, const SqlValues &values = {});
    // Write transaction on the calling thread's connection; nests.
    bool transaction();
    bool commit();
    void rollback();
    // 0 at exit: the insert worker writes what is queued and ends; later
    // inserts are written at once by their caller.
    void setRunFlag(int flag);
    // Writes what is queued and closes the calling thread's connection; for
    // the end of the program.
    void shutdown();

    // The location the start-up restores is made current by the storage-path
    // service; a test may install its own applier (or none, with nullptr).
    using LocationApplier = std::function<void(int id, const QString &path)>;
    static void setLocationApplier(LocationApplier applier);
    // Brand display name (from the brand configuration at init); one brand
    // keeps stored thumbnails when a row is refreshed.
    void setBrandName(const QString &name);

    // Insert queue and item keys.
    int libraryWithSnapshotInsert(const QString &snapshot, const QString &favicon, int quality, int has_cc,
                                  int noSnapshot, const QString &title, qint64 filesize, const QString &format,
                                  const QString &meta, int medialocation, int locationId,
                                  const QString &relativepath, const QString &duration, const QString &downloadUrl,
                                  const QString &sourceUrl, int is_batch, int state, const QString &playlist_head);
    void enqueueInsert(PendingLibraryInsert record);
    // Drops the queued rows with the changes waiting for them.
    void clearPendingInserts();
    // Rows queued or being written.
    int pendingInsertCount();
    // Blocks until the queue, and the changes waiting for its rows, are
    // written or the time is up. For exit and tests; never on the GUI thread
    // while the program runs.
    bool waitForPendingInserts(int timeoutMs);
    int takeNextIndex();
    void pushNextIndex();
    void initIndexFromQueue();
    void run() override;
    void onThreadExit() override {}

    // Locations and settings.
    int getLocationId(const QString &path);
    int insertLocation(const QString &path);
    int useLocation(const QString &path);
    QString getLocationPath(int id);
    // Every stored save folder, in id order.
    QVector<QString> getLocationPaths();
    int initDefaultLocation();
    int getLibraryLastIndex();
    bool hasConfigParam(const QString &param);
    QString getConfigValue(const QString &param);
    void setConfigValue(const QString &param, const QString &value);
    int getDbVersion();
    int getDownloadTipShowNum();
    void setDownloadTipShowNum(int count);
    int getShowSitesDownloadTip();
    void setShowSitesDownloadTip(int value);

    // Row writes, state changes and counts; rows are found by key. A change
    // to a row still queued for the insert worker is not waited for: it is
    // queued behind the row and made by the worker right after its insert.
    void updateFileState(int fileId, int state);
    void updateLibrary(int fileId, const QString &duration, const QString &downloadUrl, const QString &title,
                       qint64 filesize, const QString &snapshot, const QString &favicon, int quality, int has_cc,
                       int show_snapshot, int medialocation, const QString &meta);
    void updateDurationAndUrl(int fileId, const QString &duration, const QString &downloadUrl, int medialocation);
    // Whether a change was written: false when the library was locked by
    // another writer past the busy wait, the disk full, or the row gone.
    using ChangeOutcome = std::function<void(bool written)>;
    void updateArchivedFile(int fileId, qint64 filesize, int medialocation, const QString &relativepath,
                            const QString &duration);
    // As above; `done` learns whether the row was written: at once, on the
    // calling thread, when the row exists; otherwise later on `receiver`'s
    // thread, once the change queued behind its row's insert was made,
    // failed or was dropped with the row. A queued outcome has to go through
    // a receiver's event loop, so there is no form without one; it is not
    // called when the receiver is gone by then. Nothing waits for the queue.
    void updateArchivedFile(int fileId, qint64 filesize, int medialocation, const QString &relativepath,
                            const QString &duration, QObject &receiver, ChangeOutcome done);
    void updateFileSize(int fileId, qint64 filesize);
    void updateLocationId(int fileId, int locationId);
    void markDeleted(int fileId);
    void markDeletedBatch(const QVector<int> &fileIds);
    void markDownloadingDeleted();
    // Writes the row at once, with a fresh key; returns the key (0 on failure).
    int libraryInsert(const QString &title, qint64 filesize, const QString &format, const QString &meta,
                      int medialocation, int locationId, const QString &relativepath, const QString &duration,
                      int quality, const QString &downloadUrl, const QString &sourceUrl, int state);
    int librarysCount(const QString &sql);
    QVector<int> findInsertTimesByTitle(const QString &text);

    // Reads. Items come from listed rows (state 1 or 3) with a location.
    LibraryItemPtr getLibraryItem(int fileId);
    LibraryItemPtr getLibraryItemByDownloadUrl(const QString &downloadUrl);
    LibraryItemPtr getSubtitleItemOf(int fileId);
    LibraryItemPtr getLibraryItemBySourceUrl(const QString &sourceUrl);
    // Caller-built SELECTs (the library select head plus a fixed tail).
    LibraryItemPtr queryLibraryItem(const QString &sql, const SqlValues &values = {});
    QVector<LibraryItemPtr> queryLibraryItems(const QString &sql, const SqlValues &values = {});
    QVector<int> searchLibraryFileIds(const QString &keyword, int type);
    QVector<LibraryItemPtr> searchLibraryItems(const QString &keyword, int type);
    QVector<QString> getLibraryFilePaths(const QVector<int> &fileIds);
    int getLastInsertTime();
    int getMaxInsertTime();
    static LibraryItemPtr queryToLibraryItemPtr(LibraryItemPtr item, const QSqlQuery &query);

    // Play-queue tables.
    int insertPlaylistMusic(int fileId, int categoryId, const QString &path, const QString &title,
                            const QString &duration);
    void insertPlaylistMusics(const QVector<PlaylistMusicPtr> &musics);
    void insertPlaylistItems(const QVector<LibraryItemPtr> &items, int categoryId);
    void clearDefaultPlaylist();
    void clearPlaylistCategory(int categoryId);
    void removePlaylistFile(int fileId);
    void removePlaylistRow(int id);
    int getPlaylistId(int fileId, int categoryId);
    QVector<int> getPlaylistIdsOfFile(int fileId);
    int getPlaylistFileId(int id);
    int getPlaylistIdAt(int index, int categoryId);
    int getPlaylistIndex(int categoryId, int id);
    QVector<PlaylistMusicPtr> getPlaylistMusics(int categoryId);
    PlaylistMusicPtr getPlaylistMusic(int id);
    int insertPlaylistCategory(const QString &title);
    void renamePlaylistCategory(const QString &oldTitle, const QString &newTitle);
    void setPlaylistFileOpened(int id);

    // Search history, sign-in e-mails and downloaded subtitles.
    // sealedPwd: empty, or sealed by the settings store's secret store;
    // anything else is not stored.
    void saveLoginEmail(const QString &email, const QString &sealedPwd);
    QStringList getLoginEmails();
    QVector<QString> searchLoginEmails(const QString &text);
    void removeLoginEmail(const QString &email);
    void insertDownloadedSubtitle(int fileId, const QString &path);
    QVector<QString> getDownloadedSubtitles(int fileId);
    // Changes only the row of that subtitle file.
    void updateDownloadedSubtitle(int fileId, const QString &oldPath, const QString &newPath);
    void removeDownloadedSubtitles(int fileId);
    void addSearchHistory(const QString &keyword);
    QVector<QString> searchHistoryKeywords(const QString &text);

private:
    struct ThreadConnection;
    friend class SqlTransaction;

    ThreadConnection *threadConnection();
    void releaseThreadConnection();
    // Statements and write transactions of threads other than the insert
    // worker's (false on the worker). One waits for a batch being written
    // and is woken as soon as it is done; while any runs, the worker starts
    // no new batch. So a long queue never starves them of the write lock,
    // and SQLite's busy wait, which sleeps ever longer, is left for other
    // processes.
    bool beginOtherStatement();
    void endOtherStatement();
    bool beginWrite();
    bool endWrite(bool commitIt);
    // One statement on the calling thread's connection.
    bool prepareAndExec(QSqlQuery &query, const QString &sql, const SqlValues &values);
    int queryInt(const QString &sql, const SqlValues &values, int fallback);
    // One column of every row, in row order; empty when the statement fails.
    QVector<int> queryInts(const QString &sql, const SqlValues &values, int column = 0);
    QVector<QString> queryTexts(const QString &sql, const SqlValues &values, int column = 0);
    // SQLite allows a limited number of bound values in one statement.
    static constexpr int kKeysPerStatement = 500;
    // Placeholders ":k0,:k1,..." for keys[from, from + count), bound into values.
    static QString keyList(const QVector<int> &keys, int from, int count, SqlValues &values);

    // Schema.
    bool hasTable(const QString &table);
    QStringList tableColumns(const QString &table);
    void createSchema();
    void restoreCurrentLocation();
    void upgradeSchema(int storedVersion);
    void ensureSchema();
    void applyLocation(int id, const QString &path);

    // Insert worker.
    void seedKeys();
    void startInsertWorker();
    void stopInsertWorker();
    // A change of one row; true when it was made.
    using RowChange = std::function<bool()>;
    using KeyedChanges = QVector<QPair<int, QVector<RowChange>>>;
    // Makes the change now, or queues it behind the row when the row is not
    // written yet. `done` as for updateArchivedFile.
    void changeRow(int key, RowChange change);
    void changeRow(int key, RowChange change, QObject &receiver, ChangeOutcome done);
    bool isUnwritten(int key) const; // under m_pendingMutex
    bool markRowsDeleted(const QVector<int> &keys);
    // Writes `batch` in one transaction; rows to try again go to `retry`,
    // the keys of rows given up to `givenUp`. Returns the number of rows
    // that failed.
    int writePendingBatch(const QVector<PendingLibraryInsert> &batch, SqliteStatement &insert,
                          QVector<PendingLibraryInsert> &retry, QVector<int> &givenUp);
    // Under m_pendingMutex, once a batch is done: the keys written leave the
    // queue, and the changes waiting for them are handed out.
    KeyedChanges settleBatch(const QVector<PendingLibraryInsert> &batch, const QVector<PendingLibraryInsert> &retry,
                             const QVector<int> &givenUp);
    // Makes the changes, then those that came for the same rows meanwhile.
    void applyQueuedChanges(KeyedChanges changes);
    bool writeInsert(const PendingLibraryInsert &record);

    QString m_path;
    QThreadStorage<ThreadConnection *> m_connections;
    Stdthread m_insertThread;

    QMutex m_pendingMutex;
    QWaitCondition m_pendingChanged;
    // Taken from the front in batches.
    std::deque<PendingLibraryInsert> m_pendingInserts;
    // Keys of rows queued or being written; changes to them wait in
    // m_rowChanges, in call order, until the row is written.
    QSet<int> m_unwrittenKeys;
    QHash<int, QVector<RowChange>> m_rowChanges;
    // Rows whose waiting changes the worker is making; a change that comes
    // meanwhile queues behind them so that order holds.
    QSet<int> m_applyingKeys;
    // Rows taken by the worker and not yet settled, changes included.
    int m_writingCount = 0;
    // The worker's batch transaction is open; others wait for m_batchDone.
    bool m_batchWriting = false;
    QWaitCondition m_batchDone;
    int m_otherStatements = 0;
    bool m_workerRunning = false;
    bool m_stopWorker = false;

    QMutex m_indexMutex;
    int m_lastInsertTime = 0;
    QList<int> m_indexQueue;

    int m_runFlag = 1;
    QString m_brandName;
};
