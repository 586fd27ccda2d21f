#include "common/textcrypto.h"
#include "data/database.h"
#include "librarytestutil.h"
#include "support/logcapture.h"
#include "support/testmain.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <type_traits>

using librarytest::Peek;

namespace {
constexpr int kQueuedRows = 10000;
// Every insert costs real work, as on a slow disk, so that a long queue
// takes a while to write.
const char kSlowInserts[] =
    "CREATE TRIGGER slow_insert AFTER INSERT ON library BEGIN SELECT length(randomblob(20000)); END";

int queueRow(Database &db, const QString &title, const QString &url = "https://cdn.example/a.mp4",
             const QString &source = "https://page.example/a")
{
    return db.libraryWithSnapshotInsert("", "fav.ico", 720, 0, 0, title, 100, "mp4", "", 18, 1, "r/" + title,
                                        "01:00", url, source, 0, FILE_STATE_NEW, "{\"searchType\":\"playlist\"}");
}

// One row written, then kQueuedRows queued behind slowed inserts, so the
// worker is busy with them; the written row's key, or -1.
int writtenRowBeforeASlowQueue(Database &db, Peek &peek)
{
    const int written = queueRow(db, "written");
    if (!db.waitForPendingInserts(10000) || !peek.exec(kSlowInserts))
        return -1;
    for (int i = 0; i < kQueuedRows; ++i)
        queueRow(db, QString::number(i));
    return written;
}

// Whether updateArchivedFile takes these arguments after the row's values.
template<typename Void, typename... Args>
struct ArchivedFileTakes : std::false_type
{
};
template<typename... Args>
struct ArchivedFileTakes<std::void_t<decltype(std::declval<Database &>().updateArchivedFile(
                             0, 0, 0, QString(), QString(), std::declval<Args>()...))>,
                         Args...> : std::true_type
{
};
// A change queued behind its row reports through its receiver's event loop:
// a callback without a receiver would never be called, so there is no such
// call to make.
static_assert(ArchivedFileTakes<void>::value && ArchivedFileTakes<void, QObject &, Database::ChangeOutcome>::value,
              "a change with or without a receiver and its callback");
static_assert(!ArchivedFileTakes<void, Database::ChangeOutcome>::value
                  && !ArchivedFileTakes<void, std::nullptr_t, Database::ChangeOutcome>::value
                  && !ArchivedFileTakes<void, QObject *, Database::ChangeOutcome>::value,
              "a callback without a receiver");
} // namespace

class DatabaseInsertsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    int m_file = 0;

private slots:
    void init() { m_path = m_dir.filePath(QStringLiteral("i%1.db").arg(++m_file)); }

    void missingTextsAreStoredEmpty()
    {
        // Callers pass null texts for what a request does not carry; the
        // NOT NULL columns must still take the row.
        Database db;
        db.init(m_path);
        const int key = db.libraryWithSnapshotInsert(QString(), QString(), 0, 0, 0, "t", 0, "mp3", QString(), 17, 1,
                                                     "r/t", QString(), QString(), QString(), 0, FILE_STATE_NEW,
                                                     QString());
        QVERIFY(db.waitForPendingInserts(10000));
        Peek peek(m_path);
        QCOMPARE(peek.rows("SELECT favicon, playlist_head, title FROM library WHERE insert_time = ?", {key}),
                 QVector<QStringList>{QStringList({"", "", "t"})});
    }

    void keysComeAtOnceAndRowsFollow()
    {
        Database db;
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        db.init(m_path);
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        const int first = queueRow(db, "one it's");
        const int second = queueRow(db, "two %1", "");
        // On an empty table the first key is the start time plus one.
        QVERIFY(first >= before + 1 && first <= after + 1);
        QCOMPARE(second, first + 1);
        QVERIFY(db.waitForPendingInserts(10000));

        Peek peek(m_path);
        const QVector<QStringList> rows = peek.rows(
            "SELECT insert_time, title, snapshot, meta, show_snapshot, quality, spec_quality, sourceUrl, "
            "downloadUrl, playlist_head, state FROM library ORDER BY fileId");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].mid(0, 8), (QStringList{QString::number(first), "one it's", " ", " ", "1", "720", "720",
                                                 "https://page.example/a"}));
        QCOMPARE(rows[0][8], aesEncryptText("https://cdn.example/a.mp4", QByteArray(kStoredUrlAesKey)));
        QCOMPARE(rows[0][9], QStringLiteral("{\"searchType\":\"playlist\"}"));
        QCOMPARE(rows[0][10], QStringLiteral("3"));
        QCOMPARE(rows[1][1], QStringLiteral("two %1"));
        QCOMPARE(rows[1][8], QString());
    }

    void hiddenThumbnailFlag()
    {
        Database db;
        db.init(m_path);
        const int key = db.libraryWithSnapshotInsert("s.png", "", 1, 2, 7, "t", 0, "mp3", "m", 1, 1, "r", "", "",
                                                     "src", 1, 1, "");
        QVERIFY(db.waitForPendingInserts(10000));
        QCOMPARE(Peek(m_path).rows("SELECT show_snapshot, has_cc, is_batch, snapshot, meta FROM library WHERE "
                                   "insert_time = ?",
                                   {key}),
                 (QVector<QStringList>{{"0", "2", "1", "s.png", "m"}}));
    }

    void keysAfterRestartAreNeverReused()
    {
        int lastKey = 0;
        {
            Database db;
            db.init(m_path);
            for (int i = 0; i < 5; ++i)
                lastKey = queueRow(db, QString::number(i));
        }
        // The largest stored key wins even when the newest row holds a
        // smaller one and the clock is behind both.
        const int ahead = static_cast<int>(QDateTime::currentSecsSinceEpoch()) + 500000;
        QVERIFY(Peek(m_path).exec("UPDATE library SET insert_time = ? WHERE insert_time = ?", {ahead, lastKey - 4}));
        QCOMPARE(Peek(m_path).count("library"), 5);
        Database again;
        again.init(m_path);
        QCOMPARE(again.getLastInsertTime(), lastKey);
        QCOMPARE(queueRow(again, "next"), ahead + 2);
    }

    void queuedRowsAreWrittenBeforeTheDatabaseCloses()
    {
        QVector<int> keys;
        {
            Database db;
            db.init(m_path);
            for (int i = 0; i < 1500; ++i)
                keys << queueRow(db, QString::number(i));
        }
        Peek peek(m_path);
        QCOMPARE(peek.count("library"), 1500);
        QCOMPARE(peek.value("SELECT min(insert_time) FROM library").toInt(), keys.first());
        QCOMPARE(peek.value("SELECT max(insert_time) FROM library").toInt(), keys.last());
    }

    void programExitWritesTheQueue()
    {
        QTemporaryDir home;
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.path() + "/.local/share");
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationDirPath() + "/libraryexitprobe", {"3000"});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        const QString file = QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
        QVERIFY2(file.startsWith(home.path()), qPrintable(file));
        QCOMPARE(Peek(file).count("library"), 3000);
    }

    void insertsAfterTheExitFlagAreWrittenAtOnce()
    {
        Database db;
        db.init(m_path);
        queueRow(db, "queued");
        db.setRunFlag(0);
        QCOMPARE(Peek(m_path).count("library"), 1);
        const int key = queueRow(db, "late");
        QCOMPARE(Peek(m_path).value("SELECT title FROM library WHERE insert_time = ?", {key}).toString(),
                 QStringLiteral("late"));
    }

    void clearedRowsAreDroppedKeysNot()
    {
        Database db;
        db.init(m_path);
        // Hold the write lock so the queue cannot drain before it is cleared.
        Peek blocker(m_path);
        QVERIFY(blocker.exec("BEGIN IMMEDIATE"));
        int key = 0;
        for (int i = 0; i < 2000; ++i)
            key = queueRow(db, QString::number(i));
        db.clearPendingInserts();
        QVERIFY(blocker.exec("COMMIT"));
        QVERIFY(db.waitForPendingInserts(20000));
        // At most the batch the worker had already taken is written.
        QVERIFY(Peek(m_path).count("library") <= 500);
        QCOMPARE(queueRow(db, "after"), key + 1);
    }

    void changesWaitForTheirQueuedRow()
    {
        Database db;
        db.init(m_path);
        // Each row is changed at once, mostly before the worker has written it.
        QVector<int> keys;
        for (int i = 0; i < 50; ++i) {
            keys << queueRow(db, QString::number(i));
            db.updateFileSize(keys.last(), 5000000000LL + i);
        }
        QVERIFY(db.waitForPendingInserts(60000));
        Peek peek(m_path);
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(peek.value("SELECT filesize FROM library WHERE insert_time = ?", {keys.at(i)}).toLongLong(),
                     5000000000LL + i);
    }

    void aChangeToAWrittenRowDoesNotWaitForTheQueue()
    {
        Database db;
        db.init(m_path);
        Peek peek(m_path);
        const int written = writtenRowBeforeASlowQueue(db, peek);
        QVERIFY(written >= 0);
        // The worker is busy with the queue.
        QVERIFY(testsupport::waitUntil([&] { return peek.count("library") > 1; }, 30000));
        db.markDeleted(written);
        // Made at once, while most of the queue is still to be written.
        QCOMPARE(peek.value("SELECT state FROM library WHERE insert_time = ?", {written}).toInt(), 2);
        QVERIFY2(peek.count("library") < kQueuedRows / 2, qPrintable(QString::number(peek.count("library"))));
        QVERIFY(db.waitForPendingInserts(120000));
        QCOMPARE(peek.count("library"), kQueuedRows + 1);
    }

    void changesToAQueuedRowFollowItsInsert()
    {
        Database db;
        db.init(m_path);
        Peek peek(m_path);
        const int written = writtenRowBeforeASlowQueue(db, peek);
        QVERIFY(written >= 0);
        const int queued = queueRow(db, "queued");
        // None of these waits for the queue; those of the queued row are
        // made after its insert, in the order they were asked for.
        db.updateFileSize(queued, 1);
        db.markDeletedBatch({written, queued});
        db.updateFileSize(queued, 5000000000LL);
        db.updateFileState(queued, FILE_STATE_OPENED);
        QCOMPARE(peek.value("SELECT count(*) FROM library WHERE insert_time = ?", {queued}).toInt(), 0);
        QCOMPARE(peek.value("SELECT state FROM library WHERE insert_time = ?", {written}).toInt(), 2);
        QVERIFY(db.waitForPendingInserts(120000));
        QCOMPARE(peek.rows("SELECT filesize, state FROM library WHERE insert_time = ?", {queued}),
                 (QVector<QStringList>{{"5000000000", "1"}}));
    }

    void archivedFileReportsWhetherItsRowWasWritten_data()
    {
        QTest::addColumn<bool>("queued");
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("written");
        QTest::newRow("written row") << false << "video/a.mp4" << false << true;
        QTest::newRow("written row, update refused") << false << "refused/a.mp4" << false << false;
        QTest::newRow("queued row") << true << "video/a.mp4" << false << true;
        QTest::newRow("queued row, update refused") << true << "refused/a.mp4" << false << false;
        QTest::newRow("queued row cleared") << true << "video/a.mp4" << true << false;
    }

    void archivedFileReportsWhetherItsRowWasWritten()
    {
        // The caller moves the file first and must put it back when the row
        // cannot say so, also when the change waited for the row's insert.
        QFETCH(bool, queued);
        QFETCH(QString, relativePath);
        QFETCH(bool, cleared);
        QFETCH(bool, written);
        Database db;
        db.init(m_path);
        Peek peek(m_path);
        QVERIFY(peek.exec("CREATE TRIGGER refuse_archive BEFORE UPDATE OF relativepath ON library WHEN "
                          "NEW.relativepath LIKE 'refused/%' BEGIN SELECT RAISE(ABORT, 'archive refused'); END"));
        if (queued)
            QVERIFY(writtenRowBeforeASlowQueue(db, peek) >= 0);
        const int key = queueRow(db, "archived");
        if (!queued)
            QVERIFY(db.waitForPendingInserts(10000));
        QObject receiver;
        QVector<bool> outcomes;
        QVector<QThread *> threads;
        db.updateArchivedFile(key, 5, 2, relativePath, "00:05", receiver, [&](bool made) {
            outcomes << made;
            threads << QThread::currentThread();
        });
        // A written row is changed at once; a queued one is not waited for.
        QCOMPARE(outcomes.size(), queued ? 0 : 1);
        if (cleared)
            db.clearPendingInserts();
        QVERIFY(testsupport::waitUntil([&] { return !outcomes.isEmpty(); }, 120000));
        QVERIFY(db.waitForPendingInserts(120000));
        QCoreApplication::processEvents();
        QCOMPARE(outcomes, QVector<bool>{written});
        QCOMPARE(threads, QVector<QThread *>{receiver.thread()});
        const QVector<QStringList> rows = peek.rows("SELECT relativepath FROM library WHERE insert_time = ?", {key});
        if (cleared)
            QVERIFY(rows.isEmpty());
        else
            QCOMPARE(rows, QVector<QStringList>{{written ? relativePath : QStringLiteral("r/archived")}});
    }

    void insertsFromSeveralThreads()
    {
        Database db;
        db.init(m_path);
        constexpr int kThreads = 4;
        constexpr int kRows = 300;
        QVector<QVector<int>> keys(kThreads);
        QVector<QThread *> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads << QThread::create([&db, &keys, t] {
                for (int i = 0; i < kRows; ++i)
                    keys[t] << queueRow(db, QStringLiteral("%1/%2").arg(t).arg(i));
                // Reads on this thread go through its own connection.
                db.getConfigValue("dbversion");
            });
        }
        for (QThread *thread : threads)
            thread->start();
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(60000));
            delete thread;
        }
        QVERIFY(db.waitForPendingInserts(30000));

        QSet<int> all;
        for (const QVector<int> &k : keys)
            for (int key : k)
                all.insert(key);
        QCOMPARE(all.size(), kThreads * kRows);
        Peek peek(m_path);
        QCOMPARE(peek.count("library"), kThreads * kRows);
        for (int t = 0; t < kThreads; ++t) {
            for (int i : {0, kRows / 2, kRows - 1}) {
                QCOMPARE(peek.value("SELECT title FROM library WHERE insert_time = ?", {keys[t][i]}).toString(),
                         QStringLiteral("%1/%2").arg(t).arg(i));
            }
        }
    }

    void connectionsStayOnTheirThread()
    {
        Database db;
        db.init(m_path);
        const QString mainName = db.acquireConnection().connectionName();
        QCOMPARE(db.acquireConnection().connectionName(), mainName);
        QString threadName;
        bool threadNameRegistered = false;
        QThread *thread = QThread::create([&] {
            threadName = db.acquireConnection().connectionName();
            threadNameRegistered = QSqlDatabase::contains(threadName);
            db.setConfigValue("from thread", "yes");
        });
        thread->start();
        QVERIFY(thread->wait(30000));
        delete thread;
        QVERIFY(threadNameRegistered);
        QVERIFY(threadName.startsWith("Connection_"));
        QVERIFY(threadName != mainName);
        // The thread's connection ended with it.
        QVERIFY(!QSqlDatabase::contains(threadName));
        QCOMPARE(db.getConfigValue("from thread"), QStringLiteral("yes"));
    }

    void failedInsertIsRetried()
    {
        LogCapture log;
        Database db;
        db.init(m_path);
        QVERIFY(Peek(m_path).exec("ALTER TABLE library RENAME TO library_away"));
        const int key = queueRow(db, "patient");
        QVERIFY(testsupport::waitUntil([&] { return log.contains("libraryWithSnapshotInsert SQL exec Error"); }, 20000));
        QVERIFY(Peek(m_path).exec("ALTER TABLE library_away RENAME TO library"));
        QVERIFY(db.waitForPendingInserts(30000));
        QCOMPARE(Peek(m_path).value("SELECT title FROM library WHERE insert_time = ?", {key}).toString(),
                 QStringLiteral("patient"));
    }

    void refusedRowLeavesTheRestOfItsBatch_data()
    {
        QTest::addColumn<QString>("refusal");
        // ABORT undoes the row alone; ROLLBACK (as a full disk does) the
        // whole transaction, and the rows after it must not commit one by
        // one and then again on the retry.
        QTest::newRow("row undone") << "ABORT";
        QTest::newRow("transaction undone") << "ROLLBACK";
    }

    void refusedRowLeavesTheRestOfItsBatch()
    {
        // Rows are written a batch to a transaction: one row the file
        // refuses must not take the others of its batch with it, and is
        // reported, retried and at last given up.
        QFETCH(QString, refusal);
        LogCapture log;
        Database db;
        db.init(m_path);
        QVERIFY(Peek(m_path).exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON library WHEN NEW.title = "
                                                 "'refused' BEGIN SELECT RAISE(%1, 'row refused'); END")
                                      .arg(refusal)));
        // The worker waits on this lock with whatever it took first, so the
        // rows queued meanwhile go into one batch.
        Peek lock(m_path);
        QVERIFY(lock.exec("BEGIN IMMEDIATE"));
        queueRow(db, "first");
        const int refused = queueRow(db, "refused");
        // Its changes go with it, and a caller waiting for one learns so.
        db.updateFileSize(refused, 7);
        QObject receiver;
        QVector<bool> outcomes;
        db.updateArchivedFile(refused, 7, 2, "video/refused.mp4", "", receiver,
                              [&outcomes](bool made) { outcomes << made; });
        queueRow(db, "second");
        queueRow(db, "third");
        QVERIFY(lock.exec("COMMIT"));

        const QString givenUp = QStringLiteral("given up after 5 attempts; key %1").arg(refused);
        QVERIFY(testsupport::waitUntil([&] { return log.warned(givenUp); }, 30000));
        QVERIFY(db.waitForPendingInserts(10000));
        QCOMPARE(Peek(m_path).rows("SELECT title FROM library ORDER BY insert_time"),
                 (QVector<QStringList>{{"first"}, {"second"}, {"third"}}));
        QVERIFY(log.warned("libraryWithSnapshotInsert SQL exec Error: \"row refused\""));
        QVERIFY(log.warned("1 of 3 rows") || log.warned("1 of 4 rows"));
        QVERIFY(log.warned(QStringLiteral("Library changes dropped with their row; key %1").arg(refused)));
        QVERIFY(testsupport::waitUntil([&] { return !outcomes.isEmpty(); }));
        QCOMPARE(outcomes, QVector<bool>{false});
    }

    void keysKeepComingPastOneBatch()
    {
        Database db;
        db.init(m_path);
        const int first = db.takeNextIndex();
        int last = first;
        for (int i = 1; i < Database::kKeyBatch + 10; ++i) {
            const int key = db.takeNextIndex();
            QCOMPARE(key, last + 1);
            last = key;
        }
        QCOMPARE(last, first + Database::kKeyBatch + 9);
    }
};

ZINTRA_TEST_MAIN(DatabaseInsertsTest)
#include "tst_database_inserts.moc"
