// Fills a library of 100,000 rows through the insert queue and loads it back
// through the reader thread, then does the same work with plain sqlite3
// calls on another file, and prints both times and their ratio.
//
// Build with -DZINTRA_BENCH=ON (for example into build-bench), then run
// build-bench/bin/bench_library [rows]

#include "data/database.h"
#include "data/libraryconnection.h"
#include "data/librarydata.h"
#include "data/librarymapping.h"
#include "engine/storagepath.h"
#include "support/testhome.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <sqlite3.h>

#include <cstdio>
#include <limits>

namespace {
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

    qint64 load(int expected)
    {
        // Waits in an event loop, not a polling one that would compete with
        // the reader for the processor.
        QEventLoop wait;
        connect(m_reader, &LibraryData::sLibraryGet, &wait, &QEventLoop::quit, Qt::QueuedConnection);
        QElapsedTimer timer;
        timer.start();
        emit sGetAll(librarySelect(QStringLiteral("ORDER BY fileId DESC")));
        wait.exec();
        const qint64 elapsed = timer.elapsed();
        if (m_items.size() != expected)
            std::fprintf(stderr, "reader returned %d rows, expected %d\n", int(m_items.size()), expected);
        // Freed after the timing, as the plain load frees its items.
        m_items.clear();
        return elapsed;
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

qint64 libraryThroughQueue(Database &db, int rows)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rows; ++i) {
        const Row r = makeRow(i);
        db.libraryWithSnapshotInsert("https://img.example/t.jpg", "https://video.example/favicon.ico", 320, 0, 0,
                                     r.title, 4000000 + i, "mp3", "", FILE_TYPE_MUSIC, 1, r.relativePath, "03:21",
                                     r.url, r.source, 0, FILE_STATE_NEW, "");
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
    sqlite3_bind_text(stmt, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt *stmt, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

// The same rows with the same transaction size, written by plain calls.
qint64 plainInsert(sqlite3 *db, int rows)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO library(snapshot, favicon, quality, spec_quality, has_cc, title, filesize, "
                       "format, medialocation, locationId, relativepath, duration, show_snapshot, downloadUrl, "
                       "sourceUrl, is_batch, state, meta, playlist_head, insert_time) VALUES(?, ?, 320, 320, 0, ?, "
                       "?, 'mp3', 1, 1, ?, '03:21', 1, ?, ?, 0, 3, ' ', '', ?)",
                       -1, &stmt, nullptr);
    for (int i = 0; i < rows; ++i) {
        if (i % 500 == 0)
            run(db, "BEGIN IMMEDIATE");
        const Row r = makeRow(i);
        bindText(stmt, 1, QStringLiteral("https://img.example/t.jpg"));
        bindText(stmt, 2, QStringLiteral("https://video.example/favicon.ico"));
        bindText(stmt, 3, r.title);
        sqlite3_bind_int64(stmt, 4, 4000000 + i);
        bindText(stmt, 5, r.relativePath);
        bindText(stmt, 6, encryptStoredUrl(r.url));
        bindText(stmt, 7, r.source);
        sqlite3_bind_int(stmt, 8, 1700000000 + i);
        if (sqlite3_step(stmt) != SQLITE_DONE)
            std::fprintf(stderr, "insert: %s\n", sqlite3_errmsg(db));
        sqlite3_reset(stmt);
        if (i % 500 == 499 || i == rows - 1)
            run(db, "COMMIT");
    }
    sqlite3_finalize(stmt);
    return timer.elapsed();
}

// The same select, each row copied into an item with its address deciphered.
qint64 plainLoad(sqlite3 *db, int expected)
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
    const qint64 elapsed = timer.elapsed();
    if (items.size() != expected)
        std::fprintf(stderr, "plain load returned %d rows, expected %d\n", int(items.size()), expected);
    return elapsed;
}

void report(const char *what, qint64 ours, qint64 plain)
{
    std::printf("%-34s %8lld ms   plain sqlite3 %8lld ms   ratio %.2f\n", what, static_cast<long long>(ours),
                static_cast<long long>(plain), plain > 0 ? double(ours) / double(plain) : 0.0);
}
} // namespace

int main(int argc, char *argv[])
{
    TestHome home; // private folders: the bench never touches a real library
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;

    Database *db = Database::instance();
    const qint64 queueMs = libraryThroughQueue(*db, rows);

    // The plain file gets the schema the database made, without its rows.
    const QString plainPath = home.path() + QStringLiteral("/plain.db");
    db->exec(QStringLiteral("VACUUM INTO :path"), {{":path", plainPath}});
    sqlite3 *plain = nullptr;
    sqlite3_open(plainPath.toUtf8().constData(), &plain);
    sqlite3_busy_timeout(plain, 10000);
    run(plain, "PRAGMA journal_mode=WAL");
    run(plain, "DELETE FROM library");
    const qint64 plainInsertMs = plainInsert(plain, rows);

    // Loads alternate, so neither side alone pays for growing the heap; the
    // best of three runs counts.
    Loader loader;
    qint64 readerMs = std::numeric_limits<qint64>::max();
    qint64 plainLoadMs = readerMs;
    for (int round = 0; round < 3; ++round) {
        plainLoadMs = qMin(plainLoadMs, plainLoad(plain, rows));
        readerMs = qMin(readerMs, loader.load(rows));
    }
    sqlite3_close(plain);

    std::printf("%d library rows\n", rows);
    report("insert queue (keys + written)", queueMs, plainInsertMs);
    report("reader thread load", readerMs, plainLoadMs);
    db->shutdown();
    return 0;
}

#include "bench_library.moc"
