/*
 * Checks the library reader, which loads library rows on a worker thread and answers each request
 * with one queued signal carrying the items it built. Each test empties the library table and
 * writes rows straight into the database file with Peek. It then starts a ReaderHost, sends sInit
 * to open the reader's connection and asks for items through load. Results are compared with the
 * values written, with the shared Database's own reading of the same rows, and with rows queued
 * through the Database insert path, while the answer count shows that early or failing requests
 * still get exactly one reply.
 */
#include "common/textcrypto.h"
#include "data/database.h"
#include "data/librarydata.h"
#include "data/librarymapping.h"
#include "engine/storagepath.h"
#include "librarytestutil.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QThread>

using librarytest::Peek;

// Drives a reader the way the download manager does: on its own thread,
// through queued signals.
class ReaderHost : public QObject
{
    Q_OBJECT
public:
    ReaderHost()
    {
        // The reader is created and moved to the worker thread before any connection is made, so
        // its slots run on that thread and its signals reach this object queued.
        m_reader = new LibraryData;
        m_reader->moveToThread(&m_thread);
        // The reader has no parent, so it is deleted through deleteLater once the thread finishes,
        // which the destructor's quit and wait bring about.
        connect(&m_thread, &QThread::finished, m_reader, &QObject::deleteLater);
        connect(this, &ReaderHost::sInit, m_reader, &LibraryData::doInit);
        connect(this, &ReaderHost::sGetAll, m_reader, &LibraryData::doLibraryGet);
        connect(this, &ReaderHost::sGetDownloaded, m_reader, &LibraryData::doDownloadedGet);
        connect(m_reader, &LibraryData::sLibraryGet, this, &ReaderHost::onLibrary);
        connect(m_reader, &LibraryData::sDownloadedGet, this, &ReaderHost::onDownloaded);
        m_thread.start();
    }
    ~ReaderHost() override
    {
        // quit then wait, so the QThread member is not destroyed while its thread still runs.
        m_thread.quit();
        m_thread.wait();
    }
    // Sends one request and waits up to 60 seconds for the answer counter to pass the value it had
    // before the send; on timeout it returns an empty vector, which callers can only tell from an
    // empty answer through m_answers.
    QVector<LibraryItemPtr> load(const QString &sql, bool downloaded = false)
    {
        // Read before the emit, so any answer that arrives after the request is counted.
        const int before = m_answers;
        if (downloaded)
            emit sGetDownloaded(sql);
        else
            emit sGetAll(sql);
        if (!testsupport::waitUntil([&] { return m_answers > before; }, 60000))
            return {};
        return m_last;
    }

    // Counts answers of both kinds; tests compare it to show one reply per request.
    int m_answers = 0;
    // Tells which of the two reader signals delivered m_last.
    bool m_lastWasDownloaded = false;
    QVector<LibraryItemPtr> m_last;
    QThread m_thread;
    LibraryData *m_reader;

signals:
    void sInit();
    void sGetAll(QString sql);
    void sGetDownloaded(QString sql);

private slots:
    void onLibrary(QVector<LibraryItemPtr> vec) { answer(vec, false); }
    void onDownloaded(QVector<LibraryItemPtr> vec) { answer(vec, true); }

private:
    // Both answer slots end here; the thread check shows the reply was delivered on the host's own
    // thread, not on the reader's.
    void answer(const QVector<LibraryItemPtr> &vec, bool downloaded)
    {
        QCOMPARE(QThread::currentThread(), thread());
        m_last = vec;
        m_lastWasDownloaded = downloaded;
        ++m_answers;
    }
};

class LibraryDataTest : public QObject
{
    Q_OBJECT

    Database *m_db = nullptr;
    QString m_path;

    // Writes one full library row through its own connection: the title holds a doubled quote, the
    // time is stored with dashes and seconds, and meta and playlist_head hold JSON, so the tests
    // can see how each is converted on reading.
    void addRow(int key, const QString &downloadUrl, int medialocation = 1, int state = 1,
                const QString &relativepath = "music/a.mp3")
    {
        QVERIFY(Peek(m_path).exec(
            "INSERT INTO library(insert_time, title, medialocation, state, locationId, relativepath, createtm, "
            "downloadUrl, sourceUrl, has_cc, format, filesize, duration, snapshot, favicon, quality, spec_quality, "
            "show_snapshot, is_batch, meta, playlist_head) VALUES(?, 'Title it''s', ?, ?, 1, ?, "
            "'2024-03-05 14:07:09', ?, 'http://s.example/', 0, 'mp3', 4096, '03:21', 'snap.png', 'fav.ico', 720, "
            "1080, 1, 1, '{\"m\":1}', '{\"searchType\":\"playlist\"}')",
            {key, medialocation, state, relativepath, downloadUrl}));
    }

private slots:
    void initTestCase()
    {
        // The reader's signals carry these types between threads, and queued connections need them
        // registered by name.
        qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
        qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
        m_db = Database::instance();
        m_path = StoragePath::libraryDbFile();
        // The Peek connections and the readers must open the same file the shared Database uses.
        QCOMPARE(m_db->databaseFile(), m_path);
    }
    // Each test starts from an empty library table in that shared file.
    void init() { QVERIFY(Peek(m_path).exec("DELETE FROM library")); }

    // Each row pairs a stored downloadUrl with what the reader must give back: the text enciphered
    // with the library key, plain http text and the key zero-padded to 16 bytes all give the
    // address, while an upper-case scheme, another key and an empty value give an empty string.
    void storedAddressesAreDeciphered_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("address");
        const QByteArray key(kStoredUrlAesKey);
        const QString url = "https://cdn.example/a.mp4?x=1&y=%2F";
        QTest::newRow("written by the library") << aesEncryptText(url, key) << url;
        QTest::newRow("plain") << "http://plain.example/a.mp3" << "http://plain.example/a.mp3";
        QTest::newRow("enciphered with the key as given")
            << aesEncryptText(url, QByteArray(key).leftJustified(16, '\0')) << url;
        // Upper-case HTTP is not taken as plain text and, as it does not decipher either, reads
        // back empty.
        QTest::newRow("capital HTTP is not plain") << "HTTP://plain.example/" << "";
        QTest::newRow("another key") << aesEncryptText(url, "some other key!!") << "";
        QTest::newRow("empty") << "" << "";
    }
    void storedAddressesAreDeciphered()
    {
        QFETCH(QString, stored);
        QFETCH(QString, address);
        addRow(1, stored);
        ReaderHost host;
        emit host.sInit();
        const QVector<LibraryItemPtr> items = host.load(librarySelect("ORDER BY fileId DESC"));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->downloadUrl, address);
    }

    // The reader's items must agree with Database::getLibraryItem for the same rows on every field
    // but two: meta, which the reader leaves empty, and downloadUrl, which only the reader
    // deciphers.
    void readerMappingDiffersOnlyWhereIntended()
    {
        const QString url = "https://cdn.example/v.mp4";
        addRow(7, aesEncryptText(url, QByteArray(kStoredUrlAesKey)), 18, FILE_STATE_NEW, "../work/v.mp4");
        addRow(8, "", 2, FILE_STATE_OPENED, "video/b.mp4");
        // Row 9 is in the deleted state and is left out, so three rows give two items, newest key
        // first.
        addRow(9, "", 2, FILE_STATE_DELETED, "video/c.mp4");
        ReaderHost host;
        emit host.sInit();
        const QVector<LibraryItemPtr> items = host.load(librarySelect("ORDER BY fileId DESC"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->fileId, 8);
        QCOMPARE(items[1]->fileId, 7);
        // The two rows differ in medialocation and state, and so does the base of their paths: row
        // 8 sits under the default download folder, row 7 under the storage folder with its ../
        // step kept.
        QCOMPARE(items[0]->filePath, StoragePath::defaultDownloadPath() + "video/b.mp4");
        QCOMPARE(items[1]->filePath, StoragePath::storagePath() + "../work/v.mp4");

        for (const LibraryItemPtr &read : items) {
            const LibraryItemPtr own = m_db->getLibraryItem(read->fileId);
            QVERIFY(own);
            QCOMPARE(read->meta, QString());
            QCOMPARE(own->meta, QStringLiteral("{\"m\":1}"));
            QCOMPARE(read->playlistHead, QStringLiteral("{\"searchType\":\"playlist\"}"));
            QCOMPARE(read->title, own->title);
            QCOMPARE(read->filePath, own->filePath);
            QCOMPARE(read->relativePath, own->relativePath);
            // The stored 2024-03-05 14:07:09 reads as 2024/03/05 14:07 in both readers, seconds
            // dropped.
            QCOMPARE(read->createTime, QStringLiteral("2024/03/05 14:07"));
            QCOMPARE(read->createTime, own->createTime);
            QCOMPARE(read->totalSize(), own->totalSize());
            QCOMPARE(read->duration(), own->duration());
            QCOMPARE(read->state, own->state);
            QCOMPARE(read->mediaLocation, own->mediaLocation);
            QCOMPARE(read->locationId, own->locationId);
            QCOMPARE(read->snapshot, own->snapshot);
            QCOMPARE(read->favicon, own->favicon);
            QCOMPARE(read->quality, own->quality);
            QCOMPARE(read->specQuality, own->specQuality);
            QCOMPARE(read->hasCc, own->hasCc);
            QCOMPARE(read->showSnapshot, own->showSnapshot);
            QCOMPARE(read->isBatch, own->isBatch);
            QCOMPARE(read->sourceUrl, own->sourceUrl);
        }
        QCOMPARE(items[1]->downloadUrl, url);
        // The shared Database gives the stored text back without deciphering it.
        QVERIFY(m_db->getLibraryItem(7)->downloadUrl != url);
    }

    // A row queued through libraryWithSnapshotInsert is read back by key; a URL with a quote and
    // %1, and a title with accents, Japanese text and a character outside the 16-bit plane, must
    // come back whole through both readers.
    void rowsFromTheInsertQueueReadBack()
    {
        const QString url = "https://cdn.example/queued.mp3?sig=%1'x";
        // Texts beyond ASCII and beyond the 16-bit plane come back whole.
        const QString title = QString::fromUtf8("Queued Ünïcödé – 日本語 \xF0\x9F\x8E\xB5");
        const int key = m_db->libraryWithSnapshotInsert("", "", 320, 0, 0, title, 10, "mp3", "", 1, 1,
                                                        "music/q.mp3", "00:10", url, "http://page/", 0, 3, "");
        // Without this wait the reader's separate connection could run its query before the queued
        // insert is written.
        QVERIFY(m_db->waitForPendingInserts(10000));
        ReaderHost host;
        emit host.sInit();
        const QVector<LibraryItemPtr> items = host.load(librarySelect("AND insert_time = " + QString::number(key)));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->downloadUrl, url);
        QCOMPARE(items[0]->quality, 320);
        QCOMPARE(items[0]->title, title);
        QCOMPARE(m_db->getLibraryItem(key)->title, title);
    }

    // A request before sInit, a downloaded request and a broken SQL statement each get exactly one
    // answer.
    void oneAnswerPerRequest()
    {
        addRow(1, "");
        ReaderHost host;
        // Before the connection opens every request is answered empty.
        QVERIFY(host.load(librarySelect("")).isEmpty());
        QCOMPARE(host.m_answers, 1);
        // sInit is queued ahead of the next request on the same worker, so the connection is open
        // when that request runs.
        emit host.sInit();
        QCOMPARE(host.load(librarySelect(""), true).size(), 1);
        QVERIFY(host.m_lastWasDownloaded);
        // Broken SQL still gets an empty answer rather than none, so the count reaches 3.
        QVERIFY(host.load("SELECT broken FROM").isEmpty());
        QCOMPARE(host.m_answers, 3);
    }

    // Two readers, each on its own thread with its own connection, both see the row.
    void secondReaderHasItsOwnConnection()
    {
        addRow(1, "");
        ReaderHost first;
        ReaderHost second;
        emit first.sInit();
        emit second.sInit();
        QCOMPARE(first.load(librarySelect("")).size(), 1);
        QCOMPARE(second.load(librarySelect("")).size(), 1);
    }
};

ZINTRA_TEST_MAIN(LibraryDataTest)
#include "tst_librarydata.moc"
