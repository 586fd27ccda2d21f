/*
 * Exercises the Database's config, location and library queries on a new file for each test. Rows
 * are mostly written directly through Peek and read back through the Database API, or the reverse.
 * The addTrickyTexts rows feed data-driven tests with quotes, percent signs, argument markers and
 * statement-like text, which must survive as bound values. Library rows are keyed by insert_time,
 * which the API hands out as an item's fileId, while the table's own fileId column follows
 * insertion order. Stored download addresses are enciphered with kStoredUrlAesKey and checked
 * through aesEncryptText and aesDecryptText.
 */
#include "common/textcrypto.h"
#include "data/database.h"
#include "data/librarymapping.h"
#include "engine/storagepath.h"
#include "librarytestutil.h"
#include "support/testmain.h"

#include <QTemporaryDir>

#include <memory>

using librarytest::Peek;

namespace {
// Values that once broke statements built by pasting text.
void addTrickyTexts()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quote") << "it's";
    QTest::newRow("two quotes") << "O''Brien's";
    QTest::newRow("percent") << "50% off";
    // %1 and %2 would be replaced if the value ever went through QString::arg.
    QTest::newRow("arg markers") << "%1 and %2";
    QTest::newRow("url escapes") << "a%2Fb%3A100%25";
    // Pasted into a statement, this would close the quoted string and run a second statement;
    // configValuesRoundTrip's count of config rows would then change.
    QTest::newRow("statement") << "x'); DROP TABLE config; --";
    QTest::newRow("double quotes") << "say \"hi\"";
    QTest::newRow("non-latin") << QString::fromUtf8("日本語 ✓ ü");
}
} // namespace

class DatabaseQueriesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
    QString m_path;
    int m_file = 0;

    // A library row written directly, with every column under the test's control.
    void addRow(int key, const QString &title, int medialocation, int state = 1, int locationId = 1,
                const QString &relativepath = "music/a.mp3", const QString &createtm = "2024-03-05 14:07:09",
                const QString &downloadUrl = "", const QString &sourceUrl = "http://s.example/",
                int hasCc = 0, const QString &format = "mp3")
    {
        // The trailing literals give every row fixed values that rowMappingAndFullPaths expects:
        // filesize 4096, duration 03:21, quality 720, spec_quality 1080, and show_snapshot and
        // is_batch 1.
        QVERIFY(Peek(m_path).exec(
            "INSERT INTO library(insert_time, title, medialocation, state, locationId, relativepath, createtm, "
            "downloadUrl, sourceUrl, has_cc, format, filesize, duration, snapshot, favicon, quality, spec_quality, "
            "show_snapshot, is_batch, meta, playlist_head) VALUES(?,?,?,?,?,?,?,?,?,?,?, 4096, '03:21', 'snap.png', "
            "'fav.ico', 720, 1080, 1, 1, '{\"m\":1}', '{\"searchType\":\"playlist\"}')",
            {key, title, medialocation, state, locationId, relativepath, createtm, downloadUrl, sourceUrl, hasCc,
             format}));
    }
    void addLocation(int id, const QString &path)
    {
        QVERIFY(Peek(m_path).exec("INSERT INTO location(id, path) VALUES(?, ?)", {id, path}));
    }
    QVariant column(const QString &column, int key)
    {
        // Only the key is bound; the column name is pasted into the statement, so callers pass
        // fixed column names.
        return Peek(m_path).value(QStringLiteral("SELECT %1 FROM library WHERE insert_time = ?").arg(column), {key});
    }

private slots:
    void init()
    {
        // Each test and each data row opens its own q<n>.db, so rows never carry over from one to
        // the next.
        Database::setLocationApplier(nullptr);
        m_path = m_dir.filePath(QStringLiteral("q%1.db").arg(++m_file));
        m_db.reset(new Database);
        m_db->init(m_path);
    }
    void cleanup() { m_db.reset(); }

    void configValuesRoundTrip_data() { addTrickyTexts(); }
    void configValuesRoundTrip()
    {
        QFETCH(QString, text);
        const QString param = "key " + text;
        QVERIFY(!m_db->hasConfigParam(param));
        // Written twice, so the second call must update the row rather than insert one; the count
        // of 1 below checks that.
        m_db->setConfigValue(param, "first");
        m_db->setConfigValue(param, text);
        QVERIFY(m_db->hasConfigParam(param));
        QCOMPARE(m_db->getConfigValue(param), text);
        QCOMPARE(Peek(m_path).value("SELECT count(*) FROM config WHERE param = ?", {param}).toInt(), 1);
        // Nine in all: the rows a fresh database starts with plus this one parameter.
        QCOMPARE(Peek(m_path).count("config"), 9);
    }

    void typedSettings()
    {
        QCOMPARE(m_db->getConfigValue("never written"), QString());
        // A fresh database reports schema version 16 and tip defaults of 0 and 1.
        QCOMPARE(m_db->getDbVersion(), 16);
        QCOMPARE(m_db->getDownloadTipShowNum(), 0);
        QCOMPARE(m_db->getShowSitesDownloadTip(), 1);
        m_db->setDownloadTipShowNum(5);
        m_db->setShowSitesDownloadTip(0);
        QCOMPARE(m_db->getDownloadTipShowNum(), 5);
        QCOMPARE(m_db->getShowSitesDownloadTip(), 0);
        // A non-numeric stored value reads back as 0.
        m_db->setConfigValue("DownloadTipShowNum", "many");
        QCOMPARE(m_db->getDownloadTipShowNum(), 0);
    }

    void locations_data() { addTrickyTexts(); }
    void locations()
    {
        QFETCH(QString, text);
        const QString folder = "/home/" + text + "/Media/";
        // -1 marks an unknown folder.
        QCOMPARE(m_db->getLocationId(folder), -1);
        const int id = m_db->useLocation(folder);
        // Greater than 1 because a fresh database already has a location row; the count of 2 below
        // confirms that only one row was added.
        QVERIFY(id > 1);
        QCOMPARE(m_db->getConfigValue("CurLocationId"), QString::number(id));
        QCOMPARE(m_db->getLocationPath(id), folder);
        QCOMPARE(m_db->getLocationId(folder), id);
        // With CurLocationId pointed elsewhere, useLocation on a known folder must return its old
        // id and set the config back to it.
        m_db->setConfigValue("CurLocationId", "1");
        QCOMPARE(m_db->useLocation(folder), id);
        QCOMPARE(m_db->getConfigValue("CurLocationId"), QString::number(id));
        QCOMPARE(Peek(m_path).count("location"), 2);
        // insertLocation adds a new row and takes the next id.
        QCOMPARE(m_db->insertLocation(folder + "x"), id + 1);
        QCOMPARE(m_db->getLocationPath(999), QString());
    }

    void libraryRowIdSequence()
    {
        QCOMPARE(m_db->getLibraryLastIndex(), -1);
        addRow(10, "a", 1);
        addRow(11, "b", 1);
        // Gives the row position, 2, not the insert_time keys 10 and 11; -1 when the table is
        // empty.
        QCOMPARE(m_db->getLibraryLastIndex(), 2);
    }

    void stateChanges()
    {
        // All rows start new; row 3 is the only downloading one, and none of the calls below touch
        // it.
        for (int key = 1; key <= 10; ++key)
            addRow(key, QString::number(key), key == 3 ? FILE_TYPE_DOWNLOADING : FILE_TYPE_MUSIC, FILE_STATE_NEW);
        m_db->updateFileState(1, FILE_STATE_OPENED);
        // Only the state changes; the title stays as written.
        QCOMPARE(column("state", 1).toInt(), 1);
        QCOMPARE(column("title", 1).toString(), QStringLiteral("1"));
        m_db->markDeletedBatch({5, 7, 9});
        m_db->markDeleted(2);
        // An empty batch changes nothing; the deleted rows carry state 2.
        m_db->markDeletedBatch({});
        QCOMPARE(Peek(m_path).rows("SELECT insert_time FROM library WHERE state = 2 ORDER BY insert_time"),
                 (QVector<QStringList>{{"2"}, {"5"}, {"7"}, {"9"}}));
    }

    void markDeletedBatchOfManyKeys()
    {
        QVector<int> keys;
        {
            // This Peek lives only inside the block, so it is closed before markDeletedBatch
            // writes to the same file.
            Peek peek(m_path);
            peek.exec("BEGIN");
            for (int key = 1; key <= 1300; ++key) {
                peek.exec("INSERT INTO library(insert_time, state, locationId, medialocation) VALUES(?, 1, 1, 1)", {key});
                // Odd keys only, 650 of the 1300, so the batch holds more than a thousand keys and
                // the even rows must stay untouched.
                if (key % 2)
                    keys << key;
            }
            peek.exec("COMMIT");
        }
        m_db->markDeletedBatch(keys);
        QCOMPARE(Peek(m_path).value("SELECT count(*) FROM library WHERE state = 2").toInt(), 650);
        QCOMPARE(Peek(m_path).value("SELECT count(*) FROM library WHERE state = 2 AND insert_time % 2 = 0").toInt(), 0);
        // A path comes back for each of the 650 deleted keys.
        QCOMPARE(m_db->getLibraryFilePaths(keys).size(), 650);
    }

    void downloadingRowsMarkedDeleted()
    {
        // Only the first four medialocation values, 16, 17, 18 and 48, are expected to be marked
        // deleted; 1, 2, 32 and 8 stay listed.
        const QVector<int> types{16, 17, 18, 48, 1, 2, 32, 8};
        for (int i = 0; i < types.size(); ++i)
            addRow(i + 1, "t", types[i]);
        m_db->markDownloadingDeleted();
        QCOMPARE(Peek(m_path).rows("SELECT medialocation FROM library WHERE state = 2 ORDER BY fileId"),
                 (QVector<QStringList>{{"16"}, {"17"}, {"18"}, {"48"}}));
    }

    void updateLibraryRules()
    {
        addRow(1, "t", 18);
        const QString url = "https://cdn.example/v.mp4?sig=a'b%1";
        // Arguments in order: key, duration, download address, title, file size, snapshot,
        // favicon, quality, has_cc, show_snapshot, medialocation, meta.
        m_db->updateLibrary(1, "4'33\"", url, QString::fromUtf8("Tom & Jerry - [Live] it's ★ end 🎵"), 123456,
                            "new snap", "", 1080, 1, 0, 2, "{\"a\":\"it's\"}");
        // The star and music-note symbols are dropped while the spaces around them stay: "it's ★
        // end 🎵" becomes "it's  end ".
        QCOMPARE(column("title", 1).toString(), QString::fromUtf8("Tom & Jerry - [Live] it's  end "));
        QCOMPARE(column("duration", 1).toString(), QStringLiteral("4'33\""));
        // An empty favicon argument keeps the stored one.
        QCOMPARE(column("favicon", 1).toString(), QStringLiteral("fav.ico"));
        // This build's brand writes the thumbnail.
        QCOMPARE(column("snapshot", 1).toString(), QStringLiteral("new snap"));
        QCOMPARE(column("filesize", 1).toLongLong(), 123456);
        QCOMPARE(column("quality", 1).toInt(), 1080);
        // The one quality argument, 1080, lands in both quality and spec_quality.
        QCOMPARE(column("spec_quality", 1).toInt(), 1080);
        QCOMPARE(column("has_cc", 1).toInt(), 1);
        QCOMPARE(column("show_snapshot", 1).toInt(), 0);
        QCOMPARE(column("medialocation", 1).toInt(), 2);
        QCOMPARE(column("meta", 1).toString(), QStringLiteral("{\"a\":\"it's\"}"));
        const QString stored = column("downloadUrl", 1).toString();
        // The address is stored enciphered; decrypting with kStoredUrlAesKey gives back the exact
        // text.
        QVERIFY(stored != url);
        QCOMPARE(aesDecryptText(stored, QByteArray(kStoredUrlAesKey), true), url);

        // Once a brand name is set, the snapshot is no longer written but the favicon is, and an
        // empty address clears the stored one.
        m_db->setBrandName("Sapphel");
        m_db->updateLibrary(1, "1", "", "t", 1, "other snap", "new.ico", 1, 0, 1, 1, "");
        QCOMPARE(column("snapshot", 1).toString(), QStringLiteral("new snap"));
        QCOMPARE(column("favicon", 1).toString(), QStringLiteral("new.ico"));
        QCOMPARE(column("downloadUrl", 1).toString(), QString());
    }

    void smallerUpdates_data() { addTrickyTexts(); }
    void smallerUpdates()
    {
        QFETCH(QString, text);
        addRow(42, "t", 17);
        // Backdated so that the reset of createtm by updateArchivedFile can be seen.
        QVERIFY(Peek(m_path).exec("UPDATE library SET createtm = '2000-01-01 00:00:00'"));
        m_db->updateArchivedFile(42, 777, 1, "music/" + text + ".mp3", text);
        QCOMPARE(column("relativepath", 42).toString(), "music/" + text + ".mp3");
        QCOMPARE(column("duration", 42).toString(), text);
        QCOMPARE(column("medialocation", 42).toInt(), 1);
        const QDateTime created = column("createtm", 42).toDateTime();
        // Within two minutes of now, so createtm was reset rather than kept.
        QVERIFY(qAbs(created.secsTo(QDateTime::currentDateTime())) < 120);
        m_db->updateFileSize(42, 1048576);
        QCOMPARE(column("filesize", 42).toLongLong(), 1048576);
        m_db->updateLocationId(42, 3);
        QCOMPARE(column("locationId", 42).toInt(), 3);
        // Each later call changes only its own columns; the address is enciphered as in
        // updateLibrary.
        m_db->updateDurationAndUrl(42, text, "http://x.example/" + text, 18);
        QCOMPARE(column("duration", 42).toString(), text);
        QCOMPARE(column("medialocation", 42).toInt(), 18);
        QCOMPARE(aesDecryptText(column("downloadUrl", 42).toString(), QByteArray(kStoredUrlAesKey), true),
                 "http://x.example/" + text);
        // Every update targets the same row and none inserts one.
        QCOMPARE(Peek(m_path).count("library"), 1);
    }

    void directInsertGetsAKey()
    {
        const int key = m_db->libraryInsert("Imported it's", 99, "mp3", "", 1, 1, "music/Imported.mp3", "00:42", 256,
                                            "", "", FILE_STATE_NEW);
        // libraryInsert returns the new row's key, and a second call returns the next key.
        QVERIFY(key > 0);
        const int second = m_db->libraryInsert("Two", 1, "mp4", "{}", 2, 1, "video/Two.mp4", "", 0,
                                               "http://d.example/2.mp4", "http://s.example/2", FILE_STATE_NEW);
        QCOMPARE(second, key + 1);
        // An empty meta is stored as a single space; the 256 argument lands in spec_quality.
        QCOMPARE(column("meta", key).toString(), QStringLiteral(" "));
        QCOMPARE(column("spec_quality", key).toInt(), 256);
        QCOMPARE(column("title", key).toString(), QStringLiteral("Imported it's"));
        // An empty address stays empty. A given one is stored as aesEncryptText of it, so
        // enciphering the same text gives the same result each time.
        QCOMPARE(column("downloadUrl", key).toString(), QString());
        QCOMPARE(column("downloadUrl", second).toString(),
                 aesEncryptText("http://d.example/2.mp4", QByteArray(kStoredUrlAesKey)));
        const LibraryItemPtr item = m_db->getLibraryItem(key);
        QVERIFY(item);
        QCOMPARE(item->fileId, key);
        // Queue keys and direct keys never meet.
        QVERIFY(m_db->libraryWithSnapshotInsert("", "", 0, 0, 0, "q", 0, "mp3", "", 1, 1, "r", "", "", "s", 0, 3, "")
                > second);
    }

    void countsAndTitleKeys()
    {
        addRow(1, "Blue song", 1, 1, 1, "a", "2024-01-02 00:00:00");
        addRow(2, "blue video", 2, 3, 1, "b", "2024-01-01 00:00:00");
        addRow(3, "blue sub", 4);
        addRow(4, "blue gone", 1, 2);
        addRow(5, "blue stream", 33);
        // librarysCount runs the caller's statement and reads its count. Row 4 is the only one
        // with state 2, so four rows remain.
        QCOMPARE(m_db->librarysCount("SELECT count(*) AS count FROM library WHERE state != 2"), 4);
        QCOMPARE(m_db->librarysCount("SELECT count(*) AS count FROM library WHERE state = 9"), 0);
        // The title match ignores case. Rows 3, 4 and 5 are left out by medialocation or state,
        // and row 2 comes before row 1, matching its earlier createtm.
        QCOMPARE(m_db->findInsertTimesByTitle("BLUE"), (QVector<int>{2, 1}));
    }

    void rowMappingAndFullPaths_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("medialocation");
        QTest::addColumn<QString>("createtm");
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("createTime");
        // The folder and relative path are joined with a slash unless the folder already ends in
        // one. createtm is shown as yyyy/MM/dd HH:mm.
        QTest::newRow("folder with slash") << "C:/Media/" << 1 << "2024-03-05 14:07:09" << "C:/Media/music/a.mp3"
                                           << "2024/03/05 14:07";
        QTest::newRow("folder without slash") << "C:/Media" << 2 << "2024-03-05 14:07:09"
                                              << "C:/Media/music/a.mp3" << "2024/03/05 14:07";
        // Only a trailing forward slash counts, so a folder ending in a backslash still gets a
        // slash appended.
        QTest::newRow("backslash is no separator") << "C:\\Media\\" << 2 << "2024-03-05 14:07:09"
                                                   << "C:\\Media\\/music/a.mp3" << "2024/03/05 14:07";
        // An empty folder yields the bare relative path, and an unreadable date yields an empty
        // createTime.
        QTest::newRow("empty folder") << "" << 1 << "not a date" << "music/a.mp3" << "";
        // Medialocation 18 ignores the location row and uses StoragePath::storagePath() as the
        // folder.
        QTest::newRow("downloading") << "C:/Media/" << 18 << "2024-03-05 14:07:09"
                                     << StoragePath::storagePath() + "music/a.mp3" << "2024/03/05 14:07";
    }
    void rowMappingAndFullPaths()
    {
        QFETCH(QString, location);
        QFETCH(int, medialocation);
        QFETCH(QString, createtm);
        QFETCH(QString, filePath);
        QFETCH(QString, createTime);
        addLocation(5, location);
        const QString stored = aesEncryptText("http://d.example/a.mp3", QByteArray(kStoredUrlAesKey));
        // Location 5 holds the folder under test, and the row refers to it.
        addRow(77, "Mapped it's", medialocation, FILE_STATE_NEW, 5, "music/a.mp3", createtm, stored);
        const LibraryItemPtr item = m_db->getLibraryItem(77);
        QVERIFY(item);
        QCOMPARE(item->filePath, filePath);
        QCOMPARE(item->createTime, createTime);
        QCOMPARE(item->relativePath, QStringLiteral("music/a.mp3"));
        QCOMPARE(item->fileId, 77);
        QCOMPARE(item->title, QStringLiteral("Mapped it's"));
        QCOMPARE(item->mediaLocation, medialocation);
        QCOMPARE(item->state, int(FILE_STATE_NEW));
        QCOMPARE(item->locationId, 5);
        QCOMPARE(item->totalSize(), 4096);
        QCOMPARE(item->duration(), QStringLiteral("03:21"));
        QCOMPARE(item->snapshot, QStringLiteral("snap.png"));
        QCOMPARE(item->favicon, QStringLiteral("fav.ico"));
        QCOMPARE(item->quality, 720);
        QCOMPARE(item->specQuality, 1080);
        QCOMPARE(item->showSnapshot, 1);
        QCOMPARE(item->isBatch, 1);
        QCOMPARE(item->meta, QStringLiteral("{\"m\":1}"));
        // Empty even though addRow writes a playlist_head value.
        QCOMPARE(item->playlistHead, QString());
        QCOMPARE(item->format, QStringLiteral("mp3"));
        QCOMPARE(item->sourceUrl, QStringLiteral("http://s.example/"));
        // The database's own reads hand out the stored text.
        QCOMPARE(item->downloadUrl, stored);
    }

    void storedCreateTimes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sqlite local time") << "2024-03-05 14:07:09" << "2024/03/05 14:07";
        QTest::newRow("iso separator") << "2024-03-05T14:07:09" << "2024/03/05 14:07";
        // Fractions and a T separator are accepted; seconds are dropped from the shown text.
        QTest::newRow("fractions") << "2024-03-05 14:07:09.250" << "2024/03/05 14:07";
        QTest::newRow("no seconds") << "2024-03-05 14:07" << "2024/03/05 14:07";
        // A date alone is shown at midnight.
        QTest::newRow("date only") << "2024-03-05" << "2024/03/05 00:00";
        // Out-of-range fields and text that is not a date give an empty string.
        QTest::newRow("no such month") << "2024-13-05 14:07:09" << "";
        QTest::newRow("no such hour") << "2024-03-05 25:07:09" << "";
        QTest::newRow("text") << "yesterday" << "";
        QTest::newRow("empty") << "" << "";
    }
    void storedCreateTimes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(formatStoredCreateTime(stored), shown);
    }

    void listedRowsOnly()
    {
        const QString stored = aesEncryptText("http://d.example/x", QByteArray(kStoredUrlAesKey));
        addRow(1, "gone", 4, FILE_STATE_DELETED, 1, "video/gone.vtt", "2024-01-01 00:00:00", stored, "http://src/1",
               9, "vtt");
        addRow(2, "orphan", 1, 1, 42, "music/orphan.mp3");
        // A deleted row is missed by every lookup, including the subtitle and title searches.
        QVERIFY(!m_db->getLibraryItem(1));
        QVERIFY(!m_db->getLibraryItemByDownloadUrl(stored));
        QVERIFY(!m_db->getLibraryItemBySourceUrl("http://src/1"));
        // getSubtitleItemOf looks a row up by its has_cc value, 9 here.
        QVERIFY(!m_db->getSubtitleItemOf(9));
        QVERIFY(m_db->searchLibraryFileIds("gone", 0).isEmpty());
        // Row 2 refers to location 42, which has no row, so it is not listed either.
        QVERIFY(!m_db->getLibraryItem(2));
        // Paths have no state condition.
        QCOMPARE(m_db->getLibraryFilePaths({1, 2}),
                 QVector<QString>{StoragePath::defaultDownloadPath() + "video/gone.vtt"});

        QVERIFY(Peek(m_path).exec("UPDATE library SET state = 1 WHERE insert_time = 1"));
        // Once listed again, row 1 is found by its has_cc value 9 and by its source address.
        QCOMPARE(m_db->getSubtitleItemOf(9)->fileId, 1);
        QCOMPARE(m_db->getLibraryItemBySourceUrl("http://src/1")->fileId, 1);
        // Addresses compare as stored: the enciphered text finds the row.
        QCOMPARE(m_db->getLibraryItemByDownloadUrl(stored)->fileId, 1);
        // The plain address does not match the enciphered stored text.
        QVERIFY(!m_db->getLibraryItemByDownloadUrl("http://d.example/x"));
        // An empty key list gives no paths.
        QVERIFY(m_db->getLibraryFilePaths({}).isEmpty());
    }

    void titleSearch_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<int>>("keys");
        QTest::newRow("quote") << "it's" << 0 << QVector<int>{3};
        // Matching ignores ASCII case, and results follow createtm, oldest first: 2, 1, 3.
        QTest::newRow("ascii case") << "SONG" << 0 << QVector<int>{2, 1, 3};
        // % and _ in the keyword act as LIKE wildcards: s%g matches every "song" title, and b_g
        // matches "big".
        QTest::newRow("percent wildcard") << "s%g" << 0 << QVector<int>{2, 1, 3};
        QTest::newRow("underscore wildcard") << "b_g" << 0 << QVector<int>{4};
        // type selects medialocation bits: 1 gives music, 4 gives subtitles, and 7 = 1|2|4 gives
        // all three, while 8 filters nothing and every row appears.
        QTest::newRow("music") << "" << 1 << QVector<int>{1};
        QTest::newRow("subtitle") << "" << 4 << QVector<int>{3};
        QTest::newRow("music video subtitle") << "" << 7 << QVector<int>{2, 1, 3};
        QTest::newRow("image adds no filter") << "" << 8 << QVector<int>{2, 1, 3, 4};
    }
    void titleSearch()
    {
        QFETCH(QString, keyword);
        QFETCH(int, type);
        QFETCH(QVector<int>, keys);
        addRow(1, "First song", 1, 1, 1, "a", "2024-01-02 00:00:00");
        addRow(2, "Second song", 2, 1, 1, "b", "2024-01-01 00:00:00");
        // State 3 is not excluded; this row still appears in the results.
        addRow(3, "it's a song", 4, 3, 1, "c", "2024-01-03 00:00:00");
        addRow(4, "big picture", 8, 1, 1, "d", "2024-01-04 00:00:00");
        QCOMPARE(m_db->searchLibraryFileIds(keyword, type), keys);
        QVector<int> itemKeys;
        // searchLibraryItems must give the same rows in the same order as searchLibraryFileIds.
        for (const LibraryItemPtr &item : m_db->searchLibraryItems(keyword, type))
            itemKeys << item->fileId;
        QCOMPARE(itemKeys, keys);
    }

    void callerSelects()
    {
        // 0 on an empty table.
        QCOMPARE(m_db->getLastInsertTime(), 0);
        addRow(5, "a", 1);
        addRow(3, "b", 1);
        // With keys 5 then 3, the result comes from the most recently added row, 3, not the
        // largest key, 5. ORDER BY fileId DESC picks that same row, and its item's fileId is its
        // insert_time, 3.
        QCOMPARE(m_db->getLastInsertTime(), 3);
        QCOMPARE(m_db->queryLibraryItem(librarySelect("ORDER BY fileId DESC"))->fileId, 3);
        QCOMPARE(m_db->queryLibraryItems(librarySelect("ORDER BY fileId DESC")).size(), 2);
        // A failing statement gives an empty list or a null item.
        QVERIFY(m_db->queryLibraryItems("SELECT nothing FROM nowhere").isEmpty());
        QVERIFY(!m_db->queryLibraryItem("SELECT nothing FROM nowhere"));
    }

    void failingStatements()
    {
        // QTest::ignoreMessage must be registered before the call emits its warnings. Each one
        // absorbs one matching message, and one left unmatched fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no such table"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Database::exec failed"));
        QVERIFY(!m_db->exec("UPDATE nowhere SET a = 1"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sqlInsertAndGetLastId SQL exec Error"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no such table"));
        // A failed insert reports 0 as its id.
        QCOMPARE(m_db->sqlInsertAndGetLastId("INSERT INTO nowhere(a) VALUES(:a)", {{":a", 1}}), 0);
        // The connection still runs statements after the failures.
        QVERIFY(m_db->exec("UPDATE config SET value = value"));
    }
};

ZINTRA_TEST_MAIN(DatabaseQueriesTest)
#include "tst_database_queries.moc"
