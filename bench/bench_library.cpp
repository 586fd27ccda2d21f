// One side of the library benchmark in a process of its own, so that its
// peak memory is its own: the insert queue or the reader thread, or the same
// work by plain sqlite3 calls with the same connection settings.
//
//   bench/librarybench [rows] [runs]      builds in Release, runs every side
//                                         in turns, prints medians and ratios
//   build-bench/bin/bench_library ROWS queue|plain-insert|reader|plain-load
//   build-bench/bin/bench_library ROWS stall
//
// It prints "<side> <ms> <cpu ms> <peak KiB>": the time of the work (the
// fastest of three for loads), the processor time all threads spent on it
// (for loads the three together) and the memory it added at its peak.
//
// "stall" prints "stall <queued ms> <reference ms> <drain ms> <changes>": the
// longest the window's thread was late (a 1 ms timer's worst lateness) while
// another thread queues ROWS rows and the window's thread keeps changing
// rows, written ones and queued ones, as the library pages do; then the same
// timer and changes for as long again with no queue, in the same run.
//
// Under callgrind the work shows as its own functions: benchQueueInsert (the
// callers) with Database::run (the worker), LibraryData::doLibraryGet (the
// reader), benchPlainInsert, benchPlainLoad and benchStall.

#include "data/database.h"
#include "data/libraryconnection.h"
#include "data/librarydata.h"
#include "data/librarymapping.h"
#include "engine/storagepath.h"
#include "support/testhome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>

namespace {
// Rows per transaction on the plain side, as the insert worker batches.
constexpr int kPlainBatch = 500;
constexpr int kLoadRounds = 3;

struct Row
{
    QString title;
    QString url;
    QString source;
    QString relativePath;
};

Row makeRow(int i)
{
    const QString n = QString::number(i);
    return {QStringLiteral("Track %1 – it's a song").arg(n),
            QStringLiteral("https://cdn.example/media/%1.mp3?sig=abcdef%1&exp=1700000000").arg(n),
            QStringLiteral("https://video.example/watch?v=%1").arg(n), QStringLiteral("music/Track %1.mp3").arg(n)};
}

// Peak resident memory since the last reset, from the kernel's own count.
qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

class PeakMemory
{
public:
    PeakMemory()
    {
        // "5" resets the high-water mark to the present size.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        m_startKiB = statusKiB("VmRSS:");
    }
    // Memory the phase added at its peak.
    qint64 addedKiB() const { return statusKiB("VmHWM:") - m_startKiB; }

private:
    qint64 m_startKiB;
};

// Loads the whole library the way the download manager does: one reader on
// a thread of its own for the whole run, answering queued requests.
class Loader : public QObject
{
    Q_OBJECT
public:
    Loader()
    {
        qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
        qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
        m_reader = new LibraryData;
        m_reader->moveToThread(&m_thread);
        connect(&m_thread, &QThread::finished, m_reader, &QObject::deleteLater);
        connect(this, &Loader::sInit, m_reader, &LibraryData::doInit);
        connect(this, &Loader::sGetAll, m_reader, &LibraryData::doLibraryGet);
        connect(m_reader, &LibraryData::sLibraryGet, this, &Loader::onLibrary);
        m_thread.start();
        emit sInit();
    }
    ~Loader() override
    {
        m_thread.quit();
        m_thread.wait();
    }

    Q_NEVER_INLINE qint64 load(int expected)
    {
        // Waits in an event loop, not a polling one that would compete with
        // the reader for the processor.
        QEventLoop wait;
        connect(m_reader, &LibraryData::sLibraryGet, &wait, &QEventLoop::quit, Qt::QueuedConnection);
        QElapsedTimer timer;
        timer.start();
        emit sGetAll(librarySelect(QStringLiteral("ORDER BY fileId DESC")));
        wait.exec();
        const qint64 ms = timer.elapsed();
        check(m_items, expected, "reader");
        // Freed after the timing, as the plain load frees its items.
        m_items.clear();
        return ms;
    }

    static void check(const QVector<LibraryItemPtr> &items, int expected, const char *who)
    {
        if (items.size() != expected) {
            std::fprintf(stderr, "%s returned %d rows, expected %d\n", who, int(items.size()), expected);
            return;
        }
        // Newest first, with the address deciphered.
        const Row last = makeRow(expected - 1);
        if (expected > 0 && (items.first()->title != last.title || items.first()->downloadUrl != last.url))
            std::fprintf(stderr, "%s read a wrong first row\n", who);
    }

signals:
    void sInit();
    void sGetAll(QString sql);

private slots:
    void onLibrary(QVector<LibraryItemPtr> vec) { m_items = vec; }

private:
    QThread m_thread;
    LibraryData *m_reader;
    QVector<LibraryItemPtr> m_items;
};

Q_NEVER_INLINE qint64 benchQueueInsert(Database &db, int rows)
{
    // Callers hand in texts they hold, as the download manager does.
    const QString snapshot = QStringLiteral("https://img.example/t.jpg");
    const QString favicon = QStringLiteral("https://video.example/favicon.ico");
    const QString format = QStringLiteral("mp3");
    const QString duration = QStringLiteral("03:21");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rows; ++i) {
        const Row r = makeRow(i);
        db.libraryWithSnapshotInsert(snapshot, favicon, 320, 0, 0, r.title, 4000000 + i, format, QString(),
                                     FILE_TYPE_MUSIC, 1, r.relativePath, duration, r.url, r.source, 0,
                                     FILE_STATE_NEW, QString());
    }
    db.waitForPendingInserts(-1);
    return timer.elapsed();
}

void run(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, error);
        sqlite3_free(error);
    }
}

void bindText(sqlite3_stmt *stmt, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(stmt, index, utf8.isNull() ? "" : utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt *stmt, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
}

// The same rows with the same transaction size, written by plain calls with
// the library's statement, every value bound as the library binds it.
Q_NEVER_INLINE qint64 benchPlainInsert(sqlite3 *db, int rows)
{
    const QString snapshot = QStringLiteral("https://img.example/t.jpg");
    const QString favicon = QStringLiteral("https://video.example/favicon.ico");
    const QString format = QStringLiteral("mp3");
    const QString duration = QStringLiteral("03:21");
    const QString blank = QStringLiteral(" ");
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO library(snapshot, favicon, quality, spec_quality, has_cc, title, filesize, "
                       "format, medialocation, locationId, relativepath, duration, show_snapshot, downloadUrl, "
                       "sourceUrl, is_batch, state, meta, playlist_head, insert_time) VALUES(?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &stmt, nullptr);
    for (int i = 0; i < rows; ++i) {
        if (i % kPlainBatch == 0)
            run(db, "BEGIN IMMEDIATE");
        const Row r = makeRow(i);
        bindText(stmt, 1, snapshot);
        bindText(stmt, 2, favicon);
        sqlite3_bind_int(stmt, 3, 320);
        sqlite3_bind_int(stmt, 4, 320);
        sqlite3_bind_int(stmt, 5, 0);
        bindText(stmt, 6, r.title);
        sqlite3_bind_int64(stmt, 7, 4000000 + i);
        bindText(stmt, 8, format);
        sqlite3_bind_int(stmt, 9, FILE_TYPE_MUSIC);
        sqlite3_bind_int(stmt, 10, 1);
        bindText(stmt, 11, r.relativePath);
        bindText(stmt, 12, duration);
        sqlite3_bind_int(stmt, 13, 1);
        bindText(stmt, 14, encryptStoredUrl(r.url));
        bindText(stmt, 15, r.source);
        sqlite3_bind_int(stmt, 16, 0);
        sqlite3_bind_int(stmt, 17, FILE_STATE_NEW);
        bindText(stmt, 18, blank);
        bindText(stmt, 19, QString());
        sqlite3_bind_int(stmt, 20, 1700000000 + i);
        if (sqlite3_step(stmt) != SQLITE_DONE)
            std::fprintf(stderr, "insert: %s\n", sqlite3_errmsg(db));
        sqlite3_reset(stmt);
        if (i % kPlainBatch == kPlainBatch - 1 || i == rows - 1)
            run(db, "COMMIT");
    }
    sqlite3_finalize(stmt);
    return timer.elapsed();
}

// The same select, each row copied into an item with its address deciphered.
Q_NEVER_INLINE qint64 benchPlainLoad(sqlite3 *db, int expected)
{
    QElapsedTimer timer;
    timer.start();
    QVector<LibraryItemPtr> items;
    sqlite3_stmt *stmt = nullptr;
    const QByteArray sql = librarySelect(QStringLiteral("ORDER BY fileId DESC")).toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        LibraryItemPtr item(new LibraryItem);
        item->fileId = sqlite3_column_int(stmt, 0);
        item->title = columnText(stmt, 1);
        item->mediaLocation = sqlite3_column_int(stmt, 6);
        item->setTotalSize(sqlite3_column_int64(stmt, 2));
        item->downloadUrl = decodeStoredUrl(columnText(stmt, 3));
        item->sourceUrl = columnText(stmt, 4);
        item->format = columnText(stmt, 5);
        item->locationId = sqlite3_column_int(stmt, 7);
        item->setDuration(columnText(stmt, 8));
        item->createTime = formatStoredCreateTime(columnText(stmt, 9));
        item->relativePath = columnText(stmt, 10);
        item->filePath = joinLocationPath(columnText(stmt, 11), item->relativePath);
        item->state = sqlite3_column_int(stmt, 12);
        item->snapshot = columnText(stmt, 13);
        item->favicon = columnText(stmt, 14);
        item->quality = sqlite3_column_int(stmt, 15);
        item->hasCc = sqlite3_column_int(stmt, 16);
        item->showSnapshot = sqlite3_column_int(stmt, 17);
        item->isBatch = sqlite3_column_int(stmt, 18);
        item->specQuality = sqlite3_column_int(stmt, 19);
        item->playlistHead = columnText(stmt, 21);
        items.append(item);
    }
    sqlite3_finalize(stmt);
    const qint64 ms = timer.elapsed();
    Loader::check(items, expected, "plain load");
    return ms;
}

// The window's thread: a 1 ms timer whose worst lateness is the longest
// stall, and a library change every few milliseconds.
class StallProbe : public QObject
{
public:
    StallProbe(Database &db, int writtenKey) : m_db(db), m_writtenKey(writtenKey)
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        connect(&m_tick, &QTimer::timeout, this, &StallProbe::onTick);
    }

    // Runs the event loop until done() or for `ms`; returns the worst
    // lateness in milliseconds.
    double run(const std::function<bool()> &done, qint64 ms, const std::function<int()> &queuedKey)
    {
        m_queuedKey = queuedKey;
        m_worstNs = 0;
        m_clock.start();
        m_lastNs = m_clock.nsecsElapsed();
        m_tick.start();
        QEventLoop loop;
        QTimer check;
        connect(&check, &QTimer::timeout, &loop, [&] {
            if ((done && done()) || (ms > 0 && m_clock.elapsed() >= ms))
                loop.quit();
        });
        check.start(5);
        loop.exec();
        m_tick.stop();
        // The last gap counts too: a stall may end the run.
        measureGap();
        return m_worstNs / 1e6;
    }
    qint64 elapsedMs() const { return m_clock.elapsed(); }
    int changes() const { return m_changes; }

private:
    void measureGap()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_worstNs = qMax(m_worstNs, now - m_lastNs - kTickNs);
        m_lastNs = now;
    }

    void onTick()
    {
        measureGap();
        if (++m_ticks % kTicksPerChange != 0)
            return;
        // A written row and, while there is one, a queued row.
        m_db.updateFileState(m_writtenKey, (m_changes % 2) ? FILE_STATE_OPENED : FILE_STATE_NEW);
        if (m_queuedKey) {
            const int key = m_queuedKey();
            if (key > 0)
                m_db.updateFileSize(key, 1000 + m_changes);
        }
        ++m_changes;
    }

    static constexpr qint64 kTickNs = 1000000;
    static constexpr int kTicksPerChange = 5;
    Database &m_db;
    int m_writtenKey;
    std::function<int()> m_queuedKey;
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_worstNs = 0;
    int m_ticks = 0;
    int m_changes = 0;
};

Q_NEVER_INLINE int benchStall(Database &db, int rows)
{
    const QString snapshot = QStringLiteral("https://img.example/t.jpg");
    const QString favicon = QStringLiteral("https://video.example/favicon.ico");
    const QString format = QStringLiteral("mp3");
    const QString duration = QStringLiteral("03:21");
    auto insert = [&](int i) {
        const Row r = makeRow(i);
        return db.libraryWithSnapshotInsert(snapshot, favicon, 320, 0, 0, r.title, 4000000 + i, format, QString(),
                                            FILE_TYPE_MUSIC, 1, r.relativePath, duration, r.url, r.source, 0,
                                            FILE_STATE_NEW, QString());
    };
    const int written = insert(-1);
    db.waitForPendingInserts(-1);
    StallProbe probe(db, written);

    // The download manager's task loop queues the rows from its own thread.
    QAtomicInt lastQueued(0);
    QThread *producer = QThread::create([&] {
        for (int i = 0; i < rows; ++i)
            lastQueued.storeRelease(insert(i));
    });
    producer->start();
    const double queued = probe.run([&] { return producer->isFinished() && db.pendingInsertCount() == 0; }, 0,
                                    [&] { return lastQueued.loadAcquire(); });
    const qint64 drainMs = probe.elapsedMs();
    const int changes = probe.changes();
    producer->wait();
    delete producer;
    db.waitForPendingInserts(-1);
    const double reference = probe.run({}, qMax<qint64>(drainMs, 1000), {});
    std::printf("stall %.2f %.2f %lld %d\n", queued, reference, static_cast<long long>(drainMs), changes);
    return 0;
}

sqlite3 *openPlain(const QString &path)
{
    sqlite3 *plain = nullptr;
    sqlite3_open(path.toUtf8().constData(), &plain);
    sqlite3_busy_timeout(plain, kLibraryBusyTimeoutMs);
    for (const char *pragma : kLibraryConnectionPragmas)
        run(plain, pragma);
    return plain;
}
} // namespace

int main(int argc, char *argv[])
{
    TestHome home; // private folders: the bench never touches a real library
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    const QByteArray side = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    const bool load = side == "reader" || side == "plain-load";
    if (rows <= 0 || (!load && side != "queue" && side != "plain-insert" && side != "stall")) {
        std::fprintf(stderr, "usage: bench_library ROWS queue|plain-insert|reader|plain-load|stall\n");
        return 2;
    }

    // Every side starts from a library file the database made, empty; the
    // loads fill it by plain calls first, untimed.
    Database *db = Database::instance();
    if (side == "stall") {
        benchStall(*db, rows);
        db->shutdown();
        return 0;
    }
    sqlite3 *plain = openPlain(db->databaseFile());
    if (load)
        benchPlainInsert(plain, rows);

    const PeakMemory peak;
    const qint64 cpuStart = processCpuMs();
    qint64 ms = std::numeric_limits<qint64>::max();
    if (side == "queue") {
        ms = benchQueueInsert(*db, rows);
    } else if (side == "plain-insert") {
        ms = benchPlainInsert(plain, rows);
    } else if (side == "reader") {
        Loader loader;
        for (int round = 0; round < kLoadRounds; ++round)
            ms = qMin(ms, loader.load(rows));
    } else {
        for (int round = 0; round < kLoadRounds; ++round)
            ms = qMin(ms, benchPlainLoad(plain, rows));
    }
    const qint64 cpuMs = processCpuMs() - cpuStart;
    const qint64 peakKiB = peak.addedKiB();
    sqlite3_close(plain);
    std::printf("%s %lld %lld %lld\n", side.constData(), static_cast<long long>(ms), static_cast<long long>(cpuMs),
                static_cast<long long>(peakKiB));
    db->shutdown();
    return 0;
}

#include "bench_library.moc"
