// Keys handed out at once, library rows written later by the insert worker.
#include "data/database.h"

#include "common/logging.h"
#include "data/libraryconnection.h"
#include "data/rowchangereport.h"
#include "data/sqlitestatement.h"
#include "data/sqltransaction.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

namespace {
const char kInsertSql[] =
    "INSERT INTO library(snapshot, favicon, quality, spec_quality, has_cc, title, filesize, format, "
    "medialocation, locationId, relativepath, duration, show_snapshot, downloadUrl, sourceUrl, is_batch, state, "
    "meta,playlist_head,insert_time) values( :snapshot, :favicon, :quality, :spec_quality, :has_cc, :title, "
    ":filesize, :format, :medialocation, :locationId, :relativepath, :duration, :show_snapshot, :downloadUrl, "
    ":sourceUrl, :is_batch, :state, :meta,:playlist_head,:insert_time)";
// Rows written per transaction: large enough for bulk loads, small enough
// that other writers never wait long for the lock.
constexpr int kInsertBatch = 500;
// A row that still fails after this many tries is reported and given up.
constexpr int kMaxInsertAttempts = 5;
constexpr int kRetryDelayMs = 1000;
// Longest the worker lets other threads' statements go first before its
// next batch; a steady stream of them must not stop the queue.
constexpr int kOtherStatementsTurnMs = 1000;
// The commit that fills the WAL past SQLite's mark copies it into the file,
// with a wait for the disk. The worker keeps that work for itself, after
// its batch, where no other thread waits for it: it checkpoints every few
// batches and when the queue runs dry, so the WAL never reaches the mark
// another connection's commit would act on.
const char kNoAutoCheckpoint[] = "PRAGMA wal_autocheckpoint=0";
const char kCheckpoint[] = "PRAGMA wal_checkpoint(PASSIVE)";
constexpr int kBatchesPerCheckpoint = 8;

// Placeholders of kInsertSql, looked up once per prepared statement.
enum InsertParameter {
    SnapshotParameter, FaviconParameter, QualityParameter, SpecQualityParameter, HasCcParameter,
    TitleParameter, FileSizeParameter, FormatParameter, MediaLocationParameter, LocationIdParameter,
    RelativePathParameter, DurationParameter, ShowSnapshotParameter, DownloadUrlParameter, SourceUrlParameter,
    IsBatchParameter, StateParameter, MetaParameter, PlaylistHeadParameter, InsertTimeParameter,
    InsertParameterCount
};
const char *const kInsertParameterNames[] = {
    ":snapshot", ":favicon", ":quality", ":spec_quality", ":has_cc", ":title", ":filesize", ":format",
    ":medialocation", ":locationId", ":relativepath", ":duration", ":show_snapshot", ":downloadUrl", ":sourceUrl",
    ":is_batch", ":state", ":meta", ":playlist_head", ":insert_time",
};
static_assert(sizeof(kInsertParameterNames) / sizeof(kInsertParameterNames[0]) == InsertParameterCount,
              "one name per parameter");

using InsertParameters = std::array<int, InsertParameterCount>;

InsertParameters insertParameters(const SqliteStatement &insert)
{
    InsertParameters index;
    for (int p = 0; p < InsertParameterCount; ++p)
        index[p] = insert.parameterIndex(kInsertParameterNames[p]);
    return index;
}

// Texts go in as given (null text as empty text, for the NOT NULL columns).
void bindInsert(SqliteStatement &insert, const InsertParameters &index, const PendingLibraryInsert &r)
{
    insert.bindText(index[SnapshotParameter], r.snapshot);
    insert.bindText(index[FaviconParameter], r.favicon);
    insert.bindInteger(index[QualityParameter], r.quality);
    insert.bindInteger(index[SpecQualityParameter], r.quality);
    insert.bindInteger(index[HasCcParameter], r.has_cc);
    insert.bindText(index[TitleParameter], r.title);
    insert.bindInteger(index[FileSizeParameter], r.filesize);
    insert.bindText(index[FormatParameter], r.format);
    insert.bindInteger(index[MediaLocationParameter], r.medialocation);
    insert.bindInteger(index[LocationIdParameter], r.locationId);
    insert.bindText(index[RelativePathParameter], r.relativepath);
    insert.bindText(index[DurationParameter], r.duration);
    insert.bindInteger(index[ShowSnapshotParameter], r.noSnapshot == 0 ? 1 : 0);
    insert.bindText(index[DownloadUrlParameter], encryptStoredUrl(r.downloadUrl));
    insert.bindText(index[SourceUrlParameter], r.sourceUrl);
    insert.bindInteger(index[IsBatchParameter], r.is_batch);
    insert.bindInteger(index[StateParameter], r.state);
    insert.bindText(index[MetaParameter], r.meta);
    insert.bindText(index[PlaylistHeadParameter], r.playlist_head);
    insert.bindInteger(index[InsertTimeParameter], r.insert_time);
}

bool writeRow(SqliteStatement &insert, const InsertParameters &index, const PendingLibraryInsert &r)
{
    bindInsert(insert, index, r);
    return insert.exec();
}
} // namespace

int Database::libraryWithSnapshotInsert(const QString &snapshot, const QString &favicon, int quality, int has_cc,
                                        int noSnapshot, const QString &title, qint64 filesize,
                                        const QString &format, const QString &meta, int medialocation,
                                        int locationId, const QString &relativepath, const QString &duration,
                                        const QString &downloadUrl, const QString &sourceUrl, int is_batch,
                                        int state, const QString &playlist_head)
{
    PendingLibraryInsert r;
    r.insert_time = takeNextIndex();
    r.snapshot = snapshot.isEmpty() ? QStringLiteral(" ") : snapshot;
    r.favicon = favicon;
    r.quality = quality;
    r.has_cc = has_cc;
    r.noSnapshot = noSnapshot;
    r.title = title;
    r.filesize = filesize;
    r.format = format;
    r.meta = meta.isEmpty() ? QStringLiteral(" ") : meta;
    r.medialocation = medialocation;
    r.locationId = locationId;
    r.relativepath = relativepath;
    r.duration = duration;
    r.downloadUrl = downloadUrl;
    r.sourceUrl = sourceUrl;
    r.is_batch = is_batch;
    r.state = state;
    r.playlist_head = playlist_head;
    const int key = r.insert_time;
    enqueueInsert(std::move(r));
    return key;
}

void Database::enqueueInsert(PendingLibraryInsert record)
{
    {
        QMutexLocker lock(&m_pendingMutex);
        if (m_workerRunning) {
            m_unwrittenKeys.insert(record.insert_time);
            m_pendingInserts.push_back(std::move(record));
            m_pendingChanged.wakeAll();
            return;
        }
    }
    // No worker (not started yet, or ended at exit): write it now.
    if (!writeInsert(record))
        qCWarning(lcData) << "Library row not written; key" << record.insert_time;
}

void Database::clearPendingInserts()
{
    QMutexLocker lock(&m_pendingMutex);
    // Their rows are never written, so their changes have nothing to change.
    for (const PendingLibraryInsert &r : m_pendingInserts) {
        m_unwrittenKeys.remove(r.insert_time);
        m_rowChanges.remove(r.insert_time);
    }
    m_pendingInserts.clear();
    m_pendingChanged.wakeAll();
}

int Database::pendingInsertCount()
{
    QMutexLocker lock(&m_pendingMutex);
    return m_pendingInserts.size() + m_writingCount;
}

bool Database::waitForPendingInserts(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_pendingMutex);
    while (!m_pendingInserts.empty() || m_writingCount > 0) {
        if (!m_pendingChanged.wait(&m_pendingMutex, deadline))
            return m_pendingInserts.empty() && m_writingCount == 0;
    }
    return true;
}

bool Database::isUnwritten(int key) const
{
    return m_unwrittenKeys.contains(key) || m_applyingKeys.contains(key);
}

void Database::changeRow(int key, RowChange change)
{
    {
        // A key is handed out before its row is written: a change made to
        // it before then would find no row, and one made after its insert
        // must not overtake the changes queued before it.
        QMutexLocker lock(&m_pendingMutex);
        if (isUnwritten(key)) {
            m_rowChanges[key].append(std::move(change));
            return;
        }
    }
    change();
}

void Database::changeRow(int key, RowChange change, QObject &receiver, ChangeOutcome done)
{
    if (!done) {
        changeRow(key, std::move(change));
        return;
    }
    {
        QMutexLocker lock(&m_pendingMutex);
        if (isUnwritten(key)) {
            // The report goes with the change: made, failed or dropped with
            // its row, the receiver hears of it.
            const auto report = std::make_shared<RowChangeReport>(receiver, std::move(done));
            m_rowChanges[key].append([change = std::move(change), report] {
                const bool made = change();
                report->send(made);
                return made;
            });
            return;
        }
    }
    done(change());
}

Database::KeyedChanges Database::settleBatch(const QVector<PendingLibraryInsert> &batch,
                                             const QVector<PendingLibraryInsert> &retry,
                                             const QVector<int> &givenUp)
{
    QSet<int> retried;
    for (const PendingLibraryInsert &r : retry)
        retried.insert(r.insert_time);
    KeyedChanges changes;
    for (const PendingLibraryInsert &r : batch) {
        const int key = r.insert_time;
        if (retried.contains(key))
            continue;
        m_unwrittenKeys.remove(key);
        const auto found = m_rowChanges.find(key);
        if (found == m_rowChanges.end())
            continue;
        if (givenUp.contains(key)) {
            qCWarning(lcData) << "Library changes dropped with their row; key" << key << "changes" << found->size();
            m_rowChanges.erase(found);
            continue;
        }
        changes.append({key, std::move(found.value())});
        m_rowChanges.erase(found);
        m_applyingKeys.insert(key);
    }
    return changes;
}

void Database::applyQueuedChanges(KeyedChanges changes)
{
    while (!changes.isEmpty()) {
        for (const auto &keyed : qAsConst(changes)) {
            for (const RowChange &change : keyed.second) {
                if (!change())
                    qCWarning(lcData) << "Library change after its row's insert failed; key" << keyed.first;
            }
        }
        QMutexLocker lock(&m_pendingMutex);
        KeyedChanges later;
        for (const auto &keyed : qAsConst(changes)) {
            const auto found = m_rowChanges.find(keyed.first);
            if (found == m_rowChanges.end()) {
                m_applyingKeys.remove(keyed.first);
                continue;
            }
            later.append({keyed.first, std::move(found.value())});
            m_rowChanges.erase(found);
        }
        changes = std::move(later);
    }
}

int Database::takeNextIndex()
{
    QMutexLocker lock(&m_indexMutex);
    if (m_indexQueue.isEmpty()) {
        // All keys of this batch are used: go on from the last one handed out.
        for (int i = 0; i < kKeyBatch; ++i)
            m_indexQueue.append(++m_lastInsertTime);
    }
    return m_indexQueue.takeFirst();
}

void Database::pushNextIndex()
{
    QMutexLocker lock(&m_indexMutex);
    m_indexQueue.append(++m_lastInsertTime);
}

void Database::initIndexFromQueue()
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kKeyBatch; ++i)
        pushNextIndex();
    qCDebug(lcData) << "initIndexFromQueue" << timer.elapsed() << "ms"
             << "this" << static_cast<const void *>(this);
}

int Database::getMaxInsertTime()
{
    return queryInt(QStringLiteral("SELECT MAX(insert_time) FROM library"), {}, 0);
}

void Database::seedKeys()
{
    // The largest key ever stored, not the newest row's: a key must never be
    // handed out twice, whatever the clock did since.
    const int last = getMaxInsertTime();
    {
        QMutexLocker lock(&m_indexMutex);
        if (last >= m_lastInsertTime) {
            m_lastInsertTime = last + 1;
            qCDebug(lcData) << "getLastInsertTime" << m_lastInsertTime;
        }
    }
    initIndexFromQueue();
}

void Database::startInsertWorker()
{
    {
        QMutexLocker lock(&m_pendingMutex);
        m_stopWorker = false;
        m_workerRunning = true;
    }
    m_insertThread.setRunner(this);
    m_insertThread.start(QThread::InheritPriority);
}

void Database::stopInsertWorker()
{
    {
        QMutexLocker lock(&m_pendingMutex);
        m_stopWorker = true;
        m_pendingChanged.wakeAll();
    }
    m_insertThread.wait();
}

void Database::run()
{
    {
        // Prepared once and kept; the statement and the handle must be gone
        // before the connection closes.
        const QSqlDatabase db = acquireConnection();
        QSqlQuery checkpoint(db);
        if (!checkpoint.exec(QLatin1String(kNoAutoCheckpoint)))
            qCWarning(lcData) << "connection setting not made:" << kNoAutoCheckpoint << checkpoint.lastError().text();
        int batchesSinceCheckpoint = 0;
        std::unique_ptr<SqliteStatement> insert;
        QVector<PendingLibraryInsert> batch;
        QVector<PendingLibraryInsert> retry;
        for (;;) {
            {
                QMutexLocker lock(&m_pendingMutex);
                while (m_pendingInserts.empty() && !m_stopWorker)
                    m_pendingChanged.wait(&m_pendingMutex);
                if (m_pendingInserts.empty()) {
                    // Stopping with nothing left; later rows are written by their callers.
                    m_workerRunning = false;
                    break;
                }
                // SQLite hands its write lock to no one in turn: a statement
                // of another thread (the window's) that waits for it would
                // wait for the whole queue. It goes first, so it waits for
                // one batch at most.
                const QDeadlineTimer turn(kOtherStatementsTurnMs);
                while (m_otherStatements > 0 && !turn.hasExpired())
                    m_pendingChanged.wait(&m_pendingMutex, turn);
                if (m_pendingInserts.empty())
                    continue; // cleared meanwhile
                const int n = int(qMin<size_t>(kInsertBatch, m_pendingInserts.size()));
                const auto end = m_pendingInserts.begin() + n;
                batch.reserve(n);
                std::move(m_pendingInserts.begin(), end, std::back_inserter(batch));
                m_pendingInserts.erase(m_pendingInserts.begin(), end);
                m_writingCount = n;
                m_batchWriting = true;
            }
            // A statement that did not prepare (the table missing, the file
            // unreadable) is tried again with the next batch.
            if (!insert || !insert->isValid())
                insert = std::make_unique<SqliteStatement>(db, QLatin1String(kInsertSql));
            QVector<int> givenUp;
            const int failed = writePendingBatch(batch, *insert, retry, givenUp);
            KeyedChanges changes;
            {
                QMutexLocker lock(&m_pendingMutex);
                m_batchWriting = false;
                m_batchDone.wakeAll();
                changes = settleBatch(batch, retry, givenUp);
                // Rows to try again go back to the front, in their order.
                m_pendingInserts.insert(m_pendingInserts.begin(), std::make_move_iterator(retry.begin()),
                                        std::make_move_iterator(retry.end()));
            }
            applyQueuedChanges(std::move(changes));
            bool drained = false;
            {
                QMutexLocker lock(&m_pendingMutex);
                m_writingCount = 0;
                drained = m_pendingInserts.empty();
                m_pendingChanged.wakeAll();
                // A full pause even when woken (other threads' statements
                // wake the worker often), so the attempts are spread out.
                const QDeadlineTimer retryAt(failed > 0 ? kRetryDelayMs : 0);
                while (!m_stopWorker && !retryAt.hasExpired())
                    m_pendingChanged.wait(&m_pendingMutex, retryAt);
            }
            if (++batchesSinceCheckpoint >= kBatchesPerCheckpoint || drained) {
                checkpoint.exec(QLatin1String(kCheckpoint));
                checkpoint.finish();
                batchesSinceCheckpoint = 0;
            }
            batch.clear();
            retry.clear();
        }
    }
    releaseThreadConnection();
}

int Database::writePendingBatch(const QVector<PendingLibraryInsert> &batch, SqliteStatement &insert,
                                QVector<PendingLibraryInsert> &retry, QVector<int> &givenUp)
{
    // Rows that failed pay an attempt; when the whole batch is undone the
    // others go back as they were.
    QVector<bool> failed(batch.size(), false);
    int failedCount = 0;
    bool undone = false;
    {
        SqlTransaction tx(this);
        // The first failure's reason: later rows overwrite the connection's.
        QString error;
        if (insert.isValid()) {
            const InsertParameters index = insertParameters(insert);
            for (int i = 0; i < batch.size(); ++i) {
                if (writeRow(insert, index, batch.at(i)))
                    continue;
                if (failedCount++ == 0)
                    error = insert.errorText();
                failed[i] = true;
                // Some failures (a full disk, a rollback from a trigger) end
                // the transaction: the rows before are gone, and rows after
                // would each commit on their own, then again on the retry.
                if (tx.isActive() && !insert.inTransaction()) {
                    undone = true;
                    break;
                }
            }
        } else {
            error = insert.errorText();
            failed.fill(true);
            failedCount = batch.size();
        }
        if (failedCount > 0) {
            qCDebug(lcData) << kInsertSql;
            qCWarning(lcData) << "Database::libraryWithSnapshotInsert SQL exec Error:" << error << failedCount
                              << "of" << batch.size() << "rows";
        }
        // Without a transaction each row was committed on its own.
        if (!undone && tx.isActive() && !tx.commit()) {
            failed.fill(true);
            failedCount = batch.size();
        }
    }
    for (int i = 0; i < batch.size(); ++i) {
        if (!failed.at(i)) {
            if (undone)
                retry.append(batch.at(i));
            continue;
        }
        PendingLibraryInsert r = batch.at(i);
        if (++r.attempts < kMaxInsertAttempts) {
            retry.append(std::move(r));
        } else {
            qCWarning(lcData) << "Library row given up after" << r.attempts << "attempts; key" << r.insert_time;
            givenUp.append(r.insert_time);
        }
    }
    return failedCount;
}

bool Database::writeInsert(const PendingLibraryInsert &record)
{
    SqliteStatement insert(acquireConnection(), QLatin1String(kInsertSql));
    if (insert.isValid() && writeRow(insert, insertParameters(insert), record))
        return true;
    qCDebug(lcData) << kInsertSql;
    qCWarning(lcData) << "Database::libraryWithSnapshotInsert SQL exec Error:" << insert.errorText();
    return false;
}
