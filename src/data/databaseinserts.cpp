// Keys handed out at once, library rows written later by the insert worker.
#include "data/database.h"

#include "common/logging.h"
#include "data/libraryconnection.h"
#include "data/sqltransaction.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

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
// Longest wait of a row change for its queued row.
constexpr int kQueuedRowWaitMs = 10000;

void bindInsert(QSqlQuery &query, const PendingLibraryInsert &r)
{
    query.bindValue(QStringLiteral(":snapshot"), storedValue(r.snapshot));
    query.bindValue(QStringLiteral(":favicon"), storedValue(r.favicon));
    query.bindValue(QStringLiteral(":quality"), storedValue(r.quality));
    query.bindValue(QStringLiteral(":spec_quality"), storedValue(r.quality));
    query.bindValue(QStringLiteral(":has_cc"), storedValue(r.has_cc));
    query.bindValue(QStringLiteral(":title"), storedValue(r.title));
    query.bindValue(QStringLiteral(":filesize"), storedValue(r.filesize));
    query.bindValue(QStringLiteral(":format"), storedValue(r.format));
    query.bindValue(QStringLiteral(":medialocation"), storedValue(r.medialocation));
    query.bindValue(QStringLiteral(":locationId"), storedValue(r.locationId));
    query.bindValue(QStringLiteral(":relativepath"), storedValue(r.relativepath));
    query.bindValue(QStringLiteral(":duration"), storedValue(r.duration));
    query.bindValue(QStringLiteral(":show_snapshot"), r.noSnapshot == 0 ? 1 : 0);
    query.bindValue(QStringLiteral(":downloadUrl"), encryptStoredUrl(r.downloadUrl));
    query.bindValue(QStringLiteral(":sourceUrl"), storedValue(r.sourceUrl));
    query.bindValue(QStringLiteral(":is_batch"), storedValue(r.is_batch));
    query.bindValue(QStringLiteral(":state"), storedValue(r.state));
    query.bindValue(QStringLiteral(":meta"), storedValue(r.meta));
    query.bindValue(QStringLiteral(":playlist_head"), storedValue(r.playlist_head));
    query.bindValue(QStringLiteral(":insert_time"), storedValue(r.insert_time));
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
    enqueueInsert(r);
    return r.insert_time;
}

void Database::enqueueInsert(const PendingLibraryInsert &record)
{
    {
        QMutexLocker lock(&m_pendingMutex);
        if (m_workerRunning) {
            m_pendingInserts.append(record);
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
    while (!m_pendingInserts.isEmpty() || m_writingCount > 0) {
        if (!m_pendingChanged.wait(&m_pendingMutex, deadline))
            return m_pendingInserts.isEmpty() && m_writingCount == 0;
    }
    return true;
}

void Database::waitForQueuedRows(const QVector<int> &keys)
{
    // A key is handed out before its row is written; a change made to the
    // key meanwhile would find no row and be lost.
    QMutexLocker lock(&m_pendingMutex);
    bool queued = m_writingCount > 0;
    for (int i = 0; !queued && i < m_pendingInserts.size(); ++i)
        queued = keys.contains(m_pendingInserts.at(i).insert_time);
    if (!queued)
        return;
    QDeadlineTimer deadline(kQueuedRowWaitMs);
    while (!m_pendingInserts.isEmpty() || m_writingCount > 0) {
        if (!m_pendingChanged.wait(&m_pendingMutex, deadline))
            return;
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
    acquireConnection();
    for (;;) {
        QList<PendingLibraryInsert> batch;
        {
            QMutexLocker lock(&m_pendingMutex);
            while (m_pendingInserts.isEmpty() && !m_stopWorker)
                m_pendingChanged.wait(&m_pendingMutex);
            if (m_pendingInserts.isEmpty()) {
                // Stopping with nothing left; later rows are written by their callers.
                m_workerRunning = false;
                break;
            }
            const int n = qMin(kInsertBatch, m_pendingInserts.size());
            batch = m_pendingInserts.mid(0, n);
            m_pendingInserts.erase(m_pendingInserts.begin(), m_pendingInserts.begin() + n);
            m_writingCount = n;
        }
        const int failed = writePendingBatch(batch);
        {
            QMutexLocker lock(&m_pendingMutex);
            // Rows to try again go back to the front, in their order.
            for (int i = batch.size() - 1; i >= 0; --i)
                m_pendingInserts.prepend(batch.at(i));
            m_writingCount = 0;
            m_pendingChanged.wakeAll();
            if (failed > 0)
                m_pendingChanged.wait(&m_pendingMutex, kRetryDelayMs);
        }
    }
    releaseThreadConnection();
}

int Database::writePendingBatch(QList<PendingLibraryInsert> &batch)
{
    // On return `batch` holds the rows to try again.
    QList<PendingLibraryInsert> failed;
    {
        SqlTransaction tx(this);
        QSqlQuery query(acquireConnection());
        if (query.prepare(QLatin1String(kInsertSql))) {
            for (const PendingLibraryInsert &r : qAsConst(batch)) {
                bindInsert(query, r);
                if (!query.exec())
                    failed.append(r);
            }
        } else {
            failed = batch;
        }
        if (!failed.isEmpty()) {
            qCDebug(lcData) << kInsertSql;
            qCWarning(lcData) << "Database::libraryWithSnapshotInsert SQL exec Error:" << query.lastError().text()
                     << failed.size() << "of" << batch.size() << "rows";
        }
        query.finish();
        // Without a transaction each row was committed on its own.
        if (tx.isActive() && !tx.commit())
            failed = batch;
    }
    batch.clear();
    for (PendingLibraryInsert r : qAsConst(failed)) {
        if (++r.attempts < kMaxInsertAttempts)
            batch.append(r);
        else
            qCWarning(lcData) << "Library row given up after" << r.attempts << "attempts; key" << r.insert_time;
    }
    return failed.size();
}

bool Database::writeInsert(const PendingLibraryInsert &record)
{
    QSqlQuery query(acquireConnection());
    if (query.prepare(QLatin1String(kInsertSql))) {
        bindInsert(query, record);
        if (query.exec())
            return true;
    }
    qCDebug(lcData) << kInsertSql;
    qCWarning(lcData) << "Database::libraryWithSnapshotInsert SQL exec Error:" << query.lastError().text();
    return false;
}
