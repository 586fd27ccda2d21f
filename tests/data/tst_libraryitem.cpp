/*
 * Checks LibraryItem's derived values without a download running: the defaults of a fresh item,
 * the progress percentage, the size, speed and status texts, how HLS totals and per-thread
 * progress are kept, the type flags, and the state written to the library when an item is opened.
 * It also checks NetworkErrorCode's names for error codes, and that these names and an item's
 * failure line follow an installed translator or the catalogue the translator manager loads. Tests
 * that change the language switch back to English before returning, so later tests see English
 * text.
 */
#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "data/database.h"
#include "data/libraryitem.h"
#include "data/networkerrorcode.h"
#include "data/playlistmusic.h"
#include "engine/storagepath.h"
#include "librarytestutil.h"
#include "support/testmain.h"

#include <QTranslator>

class LibraryItemTest : public QObject
{
    Q_OBJECT

private slots:
    void freshItem()
    {
        LibraryItem item;
        QCOMPARE(item.fileId, -1);
        QVERIFY(item.isNewFile());
        QCOMPARE(item.statusCode(), 200);
        QVERIFY(item.isSuccess());
        QCOMPARE(item.statusText(), QStringLiteral("success"));
        QCOMPARE(item.progress(), 0);
        QCOMPARE(item.showSnapshot, 1);
        QVERIFY(item.countOnInsert());
        QCOMPARE(item.convertPercent, -1);
        QVERIFY(!item.hasReparseRequest());
        QCOMPARE(item.loginWaitMark(), -1);
        // The creation text has minute precision, so two minutes either way from now are allowed.
        const QDateTime created = QDateTime::fromString(item.createTime, "yyyy/MM/dd hh:mm");
        QVERIFY(created.isValid());
        QVERIFY(qAbs(created.secsTo(QDateTime::currentDateTime())) < 120);
    }

    // Rows trace the rule: a conversion percent of 0 or more is returned as it is; otherwise the
    // downloaded bytes are taken as a percent of a total. With a size of 2000 set and an engine
    // total of 1000, 500 bytes give 25, so the set size is the divisor; with size 0 the engine
    // total is used, 500 of 1000 giving 50. Division truncates: 2 of 3 gives 66, not 67.
    void progress_data()
    {
        QTest::addColumn<int>("convertPercent");
        QTest::addColumn<qint64>("totalSize");
        QTest::addColumn<qint64>("progressTotal");
        QTest::addColumn<qint64>("downloaded");
        QTest::addColumn<int>("progress");
        QTest::newRow("conversion wins") << 40 << qint64(2000) << qint64(2000) << qint64(1500) << 40;
        QTest::newRow("conversion at zero") << 0 << qint64(2000) << qint64(2000) << qint64(1500) << 0;
        QTest::newRow("engine total") << -1 << qint64(0) << qint64(1000) << qint64(500) << 50;
        QTest::newRow("known total") << -1 << qint64(2000) << qint64(1000) << qint64(500) << 25;
        QTest::newRow("nothing yet") << -1 << qint64(2000) << qint64(0) << qint64(0) << 0;
        QTest::newRow("truncated") << -1 << qint64(3) << qint64(3) << qint64(2) << 66;
    }
    void progress()
    {
        QFETCH(int, convertPercent);
        QFETCH(qint64, totalSize);
        QFETCH(qint64, progressTotal);
        QFETCH(qint64, downloaded);
        QFETCH(int, progress);
        LibraryItem item;
        item.setTotalSize(totalSize);
        item.raiseProgressTotal(progressTotal);
        item.setDownloadedSize(downloaded);
        // Set last, so the row shows the conversion percent winning over whatever the sizes give.
        item.setConvertPercent(convertPercent);
        QCOMPARE(item.progress(), progress);
    }

    // While running (media location 17 or 18, state 1) the text is downloaded/total, with -- for
    // an unknown total while bytes flow and 0B once the speed is 0; while converting (state 16) or
    // finished only the total is shown. Units step by 1024: 1048576 is 1.00MB, 1536 is 1.50KB.
    void sizeTexts_data()
    {
        QTest::addColumn<int>("mediaLocation");
        QTest::addColumn<int>("progressState");
        QTest::addColumn<qint64>("totalSize");
        QTest::addColumn<qint64>("downloaded");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("text");
        QTest::newRow("running, size unknown") << 17 << 1 << qint64(0) << qint64(2048) << 5 << "2.00KB/--";
        QTest::newRow("stalled, size unknown") << 17 << 1 << qint64(0) << qint64(2048) << 0 << "2.00KB/0B";
        QTest::newRow("running") << 18 << 1 << qint64(1048576) << qint64(1024) << 5 << "1.00KB/1.00MB";
        QTest::newRow("converting") << 17 << 16 << qint64(1048576) << qint64(1024) << 5 << "1.00MB";
        QTest::newRow("finished") << 1 << 0 << qint64(1536) << qint64(0) << 0 << "1.50KB";
    }
    void sizeTexts()
    {
        QFETCH(int, mediaLocation);
        QFETCH(int, progressState);
        QFETCH(qint64, totalSize);
        QFETCH(qint64, downloaded);
        QFETCH(int, speed);
        QFETCH(QString, text);
        LibraryItem item;
        item.mediaLocation = mediaLocation;
        item.setProgressState(progressState);
        item.setTotalSize(totalSize);
        item.setDownloadedSize(downloaded);
        item.setSpeed(speed);
        QCOMPARE(item.sizeText(), text);
    }

    void statusTexts()
    {
        LibraryItem item;
        // 206 still counts as success.
        item.setStatusCode(206);
        QCOMPARE(item.statusText(), QStringLiteral("success"));
        item.setSpeed(2048);
        QCOMPARE(item.speedOrErrorText(), QStringLiteral("2.00KB/s"));
        // A failing code replaces the speed with Error: and the code, and the status line adds the
        // code's name.
        item.setStatusCode(404);
        QVERIFY(!item.isSuccess());
        QCOMPARE(item.statusText(), QStringLiteral("Error Code(404): HTTP FILE NOT FOUND"));
        QCOMPARE(item.speedOrErrorText(), QStringLiteral("Error: 404"));
    }

    void hlsVideoKeepsItsKnownTotal()
    {
        LibraryItem item;
        // For a downloading HLS video a smaller total is ignored: with 500 of 1000 downloaded, 300
        // leaves the total and progressTotal at 1000.
        item.mediaLocation = FILE_TYPE_VIDEO | FILE_TYPE_M3U8 | FILE_TYPE_DOWNLOADING;
        item.setTotalSize(1000);
        item.setDownloadedSize(500);
        item.setTotalSize(300);
        QCOMPARE(item.totalSize(), 1000);
        QCOMPARE(item.progressTotal(), 1000);
        item.setDownloadedSize(1000);
        // A larger total is accepted.
        item.setTotalSize(1200);
        QCOMPARE(item.totalSize(), 1200);
        // A live stream takes any total, even below the earlier one.
        item.setLive(true);
        item.setTotalSize(50);
        QCOMPARE(item.totalSize(), 50);
        item.raiseProgressTotal(500);
        // A lower raise is ignored, so 500 then 100 leaves 500.
        item.raiseProgressTotal(100);
        QCOMPARE(item.progressTotal(), 500);
    }

    void threadProgress()
    {
        LibraryItem item;
        item.setCallbackId(3);
        // Indexes 64 and -1 are passed to show out-of-range slots are not kept: index 64 reads
        // back 0.
        item.setThreadProgress(64, 100, 50);
        item.setThreadProgress(-1, 100, 50);
        QCOMPARE(item.threadProgress(64), 0);
        // Each slot reads as a percent of its own total: 50 of 200 gives 25, and a zero total
        // gives 0 rather than a division by zero.
        item.setThreadProgress(63, 200, 50);
        QCOMPARE(item.threadProgress(63), 25);
        item.setThreadProgress(0, 0, 50);
        QCOMPARE(item.threadProgress(0), 0);
        // Without a callback id every slot reads 0, and clearThreadProgress drops the stored
        // values, so restoring the id still reads 0 for slot 63.
        item.setCallbackId(-1);
        QCOMPARE(item.threadProgress(63), 0);
        item.clearThreadProgress();
        item.setCallbackId(3);
        QCOMPARE(item.threadProgress(63), 0);
        item.setThreadBits(1 | 4 | 8);
        QCOMPARE(item.activeThreadCount(), 2);
    }

    void typeTests()
    {
        LibraryItem item;
        // The playlist placeholder value tests as downloading, isM3u8 and isMpd at once.
        item.mediaLocation = FILE_TYPE_PLAYLIST_PLACEHOLDER;
        QVERIFY(item.isPlaylistPlaceholder());
        QVERIFY(item.isDownloading() && item.isM3u8() && item.isMpd());
        item.mediaLocation = FILE_TYPE_MUSIC | FILE_TYPE_DOWNLOADING;
        QVERIFY(item.isDownloadingMusic() && !item.isPlaylistPlaceholder() && !item.isDownloadingVideo());
        // Queuing shows as paused; unqueuing leaves the waiting progress state.
        item.setQueued(true);
        QVERIFY(item.isPaused());
        item.setQueued(false);
        QCOMPARE(item.progressState(), int(PROGRESS_STATE_WAITING));
        QVERIFY(!item.isPaused());
    }

    void openingWritesTheLibraryFirst()
    {
        Database *db = Database::instance();
        const int key = db->libraryInsert("new", 1, "mp3", "", 1, 1, "music/new.mp3", "", 0, "", "", FILE_STATE_NEW);
        LibraryItemPtr item = db->getLibraryItem(key);
        QVERIFY(item && item->isNewFile());
        // setNotNewFile changes the item's state and also writes it to the library.
        item->setNotNewFile();
        QCOMPARE(item->state, int(FILE_STATE_OPENED));
        // Reading the row again by key shows the state reached the database, not only the item in
        // memory.
        QCOMPARE(db->getLibraryItem(key)->state, int(FILE_STATE_OPENED));
        // Inserting writes a row only; fileExists turns true once a file is written at filePath.
        QVERIFY(!item->fileExists());
        QVERIFY(testsupport::writeFile(item->filePath, "x"));
        QVERIFY(item->fileExists());

        // The entry has no playlist id yet (-1), belongs to category 1 and points at the item's
        // file.
        const PlaylistMusicPtr music = item->toPlaylistMusic();
        QCOMPARE(music->fileId, key);
        QCOMPARE(music->path, item->filePath);
        QCOMPARE(music->id, -1);
        QCOMPARE(music->categoryId, 1);
    }

    // Known codes map to fixed names; 0, negatives and codes with no name such as 97 and 402 give
    // UNKNOWN.
    void errorNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "UNSUPPORTED PROTOCOL";
        QTest::newRow("28") << 28 << "OPERATION TIMEDOUT";
        QTest::newRow("92") << 92 << "HTTP2 STREAM ERROY";
        QTest::newRow("96") << 96 << "QUIC CONNECT ERROR";
        QTest::newRow("97") << 97 << "UNKNOWN";
        QTest::newRow("98") << 98 << "OPEN FILE ERROR";
        QTest::newRow("402") << 402 << "UNKNOWN";
        QTest::newRow("403") << 403 << "HTTP ACCESS FORBIDDEN";
        QTest::newRow("404") << 404 << "HTTP FILE NOT FOUND";
        QTest::newRow("503") << 503 << "HTTP CANNOT GET SERVICE";
        QTest::newRow("3006") << 3006 << "INTENEL ERROR";
        QTest::newRow("3008") << 3008 << "PARSE URL ERROR";
        QTest::newRow("0") << 0 << "UNKNOWN";
        QTest::newRow("negative") << -7 << "UNKNOWN";
    }
    void errorNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(NetworkErrorCode::instance()->errorName(code), name);
    }

    void errorNamesFollowTheLanguage()
    {
        // Answers only for the NetworkErrorCode context, so it shows errorName is translated on
        // each call: 3007 changes once the translator is installed, while 404 keeps its English
        // name.
        class Translator : public QTranslator
        {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                if (QByteArray(context) == "NetworkErrorCode" && QByteArray(source) == "DOWNLOAD ERROR")
                    return QStringLiteral("ERREUR DE TÉLÉCHARGEMENT");
                // An empty result makes Qt fall back to the source text.
                return QString();
            }
        } translator;
        QCOMPARE(NetworkErrorCode::instance()->errorName(3007), QStringLiteral("DOWNLOAD ERROR"));
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(NetworkErrorCode::instance()->errorName(3007), QString::fromUtf8("ERREUR DE TÉLÉCHARGEMENT"));
        QCOMPARE(NetworkErrorCode::instance()->errorName(404), QStringLiteral("HTTP FILE NOT FOUND"));
        // Removed before the local translator goes out of scope, so later lookups never reach it.
        QCoreApplication::removeTranslator(&translator);
    }

    // The failure line of a queue row reads in the interface language, code
    // and reason alike, through the program's own catalogues.
    void failureLineFollowsTheLanguage_data()
    {
        // Four languages have exact prefixes to compare; the rest only need a translated reason
        // and a line that no longer starts with the English prefix.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("de") << "de" << QString::fromUtf8("Fehlercode(404): ");
        QTest::newRow("fr") << "fr" << QString::fromUtf8("Code d'erreur(404) : ");
        QTest::newRow("ja") << "ja" << QString::fromUtf8("エラーコード(404): ");
        QTest::newRow("zh-tw") << "zh-tw" << QString::fromUtf8("錯誤代碼(404)：");
        for (const char *code : {"es", "it", "ko", "nl", "pl", "pt", "sv", "zh-cn"})
            QTest::newRow(code) << code << QString();
    }
    void failureLineFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, prefix);
        // The catalogues come with the brand's resource bundle.
        QVERIFY(loadBrandConfig());
        // Switching the language changes both the failure line and the error names, so both are
        // read before English is loaded back.
        DovelTranslatorManage::instance()->load(language);
        QCOMPARE(DovelTranslatorManage::instance()->language(), language);
        LibraryItem item;
        item.setStatusCode(404);
        const QString line = item.statusText();
        const QString reason = NetworkErrorCode::instance()->errorName(404);
        DovelTranslatorManage::instance()->load(QStringLiteral("en"));
        // Every listed language must translate the 404 reason, so a catalogue lacking it fails
        // here.
        QVERIFY2(reason != QLatin1String("HTTP FILE NOT FOUND"), qPrintable(reason));
        QVERIFY2(!line.startsWith(QLatin1String("Error Code")), qPrintable(line));
        QVERIFY2(line.contains(QLatin1String("404")) && line.endsWith(reason), qPrintable(line));
        if (!prefix.isEmpty())
            QCOMPARE(line, prefix + reason);
        // After English is loaded again the same item gives the English line, so the text is built
        // on each call.
        QCOMPARE(item.statusText(), QStringLiteral("Error Code(404): HTTP FILE NOT FOUND"));
    }
};

ZINTRA_TEST_MAIN(LibraryItemTest)
#include "tst_libraryitem.moc"
