// The paste-links dialog's Download from end to end: the real engine library,
// the real library database, the download manager and the local test server.
// Pasted text becomes one library item per link, announced once, with its
// file in the library folder; list links become playlist loaders; a link in
// a playlist asks first; a full disk can stop everything.
#include "classic/parsing/pasteurldialog.h"

#include "app/config.h"
#include "classic/parsing/playlistbox.h"
#include "data/datamanage.h"
#include "data/librarytestutil.h"
#include "data/playlistloadmananger.h"
#include "dialogs/diskfulldialog.h"
#include "support/modalanswer.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "support/mediafiles.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Upper bound for waits on real downloads: 120000 ms, or two minutes.
constexpr int kLongWaitMs = 120000;

// Collects each emission's first argument as a LibraryItemPtr, in the order the signals came.
QList<LibraryItemPtr> itemsOf(const QSignalSpy &spy)
{
    QList<LibraryItemPtr> items;
    for (const QList<QVariant> &args : spy)
        items << args.at(0).value<LibraryItemPtr>();
    return items;
}
} // namespace

// The server, media folder, library path and opener widget are set up once and shared by every
// test slot; cleanup resets the disk check and the playlist loaders after each slot.
class PasteDownloadFlowTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    QTemporaryDir m_media;
    QWidget m_window;
    // Dialogs open with this widget as parent; m_window owns it.
    QWidget *m_opener = nullptr;
    DataManage *m_dm = nullptr;
    QString m_lib;

    QString url(const QString &path) const { return m_server.url(path).toString(); }

    // Runs Download on a fresh dialog holding `text`; the dialog's result.
    int download(const QString &text)
    {
        // Each call makes a new dialog, so no text or result carries over; the result is read
        // after the click returns.
        PasteUrlDialog dialog(m_opener);
        dialog.setUrlText(text);
        dialog.findChild<QPushButton *>("parseDownloadBtn")->click();
        return dialog.result();
    }

private slots:
    void initTestCase()
    {
        // Sites are never asked: without yt-dlp a site link gets an error reply.
        qputenv("SPINDRAL_YTDLP", "none");
        QVERIFY(m_server.start());
        QVERIFY(Spindralutil::instance()->isLoaded());
        QVERIFY(testmedia::serve(m_server, m_media.path(), "song.mp3", 2));
        QVERIFY(testmedia::serve(m_server, m_media.path(), "clip.mp4", 2));
        // The page points to clip.mp4 by a relative path, so the download follows the link to the
        // served file.
        m_server.route("/page.html", HttpResponse::text("<html><head><title>Page Clip</title></head><body>"
                                                        "<video controls><source src=\"clip.mp4\" type=\"video/mp4\">"
                                                        "</video></body></html>",
                                                        "text/html"));
        QVERIFY(librarytest::useLocalApiServer(m_server.baseUrl()));
        m_dm = DataManage::instance();
        StoragePath::instance()->setAnnounceDelayMs(10);
        m_lib = QDir::homePath() + QStringLiteral("/lib/");
        QVERIFY(QDir().mkpath(m_lib));
        StoragePath::instance()->setGlobalLocation(m_lib);
        m_opener = new QWidget(&m_window);
        // The space check always reports enough space, so the disk-full dialog shows up only where
        // fullDisk changes it.
        DiskFullDialog::setSpaceCheck([](const QString &) { return true; });
    }

    void cleanup()
    {
        // fullDisk sets the check to report no space, so it is reset after each slot.
        DiskFullDialog::setSpaceCheck([](const QString &) { return true; });
        // Removing every loader lets the zero loaderCount in noLinksChangeNothing hold whatever
        // ran before it.
        PlaylistLoadMananger::instance()->deleteAllLoaders();
    }

    void linksBecomeLibraryFiles_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("mediaLocation");
        QTest::addColumn<QString>("direct");
        // mediaLocation 1 for MP3 files in music/, and 2 for MP4 files in video/.
        QTest::newRow("as MP3") << "MP3" << "music/" << 1 << "/song.mp3";
        QTest::newRow("as MP4") << "MP4" << "video/" << 2 << "/clip.mp4";
    }

    void linksBecomeLibraryFiles()
    {
        QFETCH(QString, format);
        QFETCH(QString, folder);
        QFETCH(int, mediaLocation);
        QFETCH(QString, direct);
        Config::instance()->setPasteUrlFormat(format);
        Config::instance()->setPasteUrlQuality(QString());
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QSignalSpy finished(m_dm, &DataManage::sArchivesLibraryItem);
        const QString media = url(direct);
        const QString page = url("/page.html");
        // One link twice, separators of several kinds.
        QCOMPARE(download(page + "\n" + media + " , " + page + "\n"), int(QDialog::Accepted));

        const QList<LibraryItemPtr> items = itemsOf(inserted);
        QCOMPARE(items.size(), 2);
        // Plain links start in text order.
        QStringList sorted{media, page};
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(QStringList({items.at(0)->sourceUrl, items.at(1)->sourceUrl}), sorted);
        for (const LibraryItemPtr &item : items)
            QCOMPARE(item->mediaLocation, mediaLocation | FILE_TYPE_DOWNLOADING);

        QVERIFY(testsupport::waitUntil([&] { return finished.count() >= 2; }, kLongWaitMs));
        for (const LibraryItemPtr &item : items) {
            QVERIFY2(itemsOf(finished).contains(item), qPrintable(item->sourceUrl));
            QVERIFY2(item->filePath.startsWith(m_lib + folder), qPrintable(item->filePath));
            // A file that exists but is empty fails here.
            QVERIFY(QFileInfo(item->filePath).size() > 0);
        }
        // The manager announces its starts again, but of the same two items:
        // the engine's answers went to the items the dialog made.
        for (const LibraryItemPtr &item : itemsOf(inserted))
            QVERIFY(items.contains(item));
        // The page was fetched at least once, so its video was found by parsing the page.
        QVERIFY(m_server.requestCount("/page.html") >= 1);
    }

    void shortLinks_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("parsed");
        // A short link becomes a watch link with its id in v.
        QTest::newRow("short link") << "https://youtu.be/abc123"
                                    << QStringList{"https://www.youtube.com/watch?v=abc123"};
        // The short link's own query follows v, joined with &.
        QTest::newRow("short link with its own query")
            << "https://youtu.be/abc123?si=xyz&t=5" << QStringList{"https://www.youtube.com/watch?v=abc123&si=xyz&t=5"};
        // Once rewritten, the short link equals the watch link, so only one item is made.
        QTest::newRow("short and watch link are one download")
            << "https://youtu.be/abc123 https://www.youtube.com/watch?v=abc123"
            << QStringList{"https://www.youtube.com/watch?v=abc123"};
        // The rewrite matches only a lower-case host; the capital form is kept as pasted.
        QTest::newRow("capital host stays") << "https://YOUTU.BE/abc123" << QStringList{"https://YOUTU.BE/abc123"};
    }

    void shortLinks()
    {
        QFETCH(QString, pasted);
        QFETCH(QStringList, parsed);
        Config::instance()->setPasteUrlFormat("MP4");
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QCOMPARE(download(pasted), int(QDialog::Accepted));
        QStringList sources;
        for (const LibraryItemPtr &item : itemsOf(inserted))
            sources << item->sourceUrl;
        QCOMPARE(sources, parsed);
        // The engine's error reply (no site is asked) marks them failed.
        for (const LibraryItemPtr &item : itemsOf(inserted))
            QVERIFY(testsupport::waitUntil([&] { return item->progressState() == PROGRESS_STATE_FAILED; }, kLongWaitMs));
    }

    void listLinksBecomeLoaders()
    {
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QSignalSpy ball(m_dm, qOverload<QPoint>(&DataManage::sShowBallAnimation));
        const QString list = url("/search?q=one");
        PasteUrlDialog dialog(m_opener);
        // The start point must come back as the sShowBallAnimation argument.
        dialog.setStartPoint(QPoint(7, 9));
        // The same list link twice still makes two placeholders, unlike plain links.
        dialog.setUrlText(list + "\n" + list);
        dialog.findChild<QPushButton *>("parseDownloadBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // One placeholder per list link, the same link twice makes two; only
        // the first flies in.
        const QList<LibraryItemPtr> items = itemsOf(inserted);
        QCOMPARE(items.size(), 2);
        for (const LibraryItemPtr &item : items) {
            QVERIFY(item->isPlaylistPlaceholder());
            QCOMPARE(item->sourceUrl, list);
        }
        // Only one ball animation is emitted for the two placeholders, at the given start point.
        QCOMPARE(ball.count(), 1);
        QCOMPARE(ball.first().at(0).toPoint(), QPoint(7, 9));
    }

    void linkInsidePlaylist_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asList");
        // Each row names the PlaylistBox button to click: keep the link as a playlist, or as a
        // single clip.
        QTest::newRow("Download Playlist") << "showPlaylistBtn" << true;
        QTest::newRow("Download Clip") << "showClipBtn" << false;
    }

    void linkInsidePlaylist()
    {
        QFETCH(QString, answer);
        QFETCH(bool, asList);
        const QString mixed = "https://www.youtube.com/watch?v=abc&list=PL1";
        const QString plain = url("/clip.mp4");
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QString asked;
        QObject answerScope;
        // The handler records the url the box shows, then clicks the chosen button.
        whenModal<PlaylistBox>(&answerScope, [&](PlaylistBox *box) {
            asked = box->url();
            box->findChild<QPushButton *>(answer)->click();
        });
        QCOMPARE(download(mixed + "\n" + plain), int(QDialog::Accepted));
        QCOMPARE(asked, mixed);
        QStringList sources;
        for (const LibraryItemPtr &item : itemsOf(inserted))
            sources << item->sourceUrl;
        if (asList) {
            // The loader's placeholder first, then the plain link.
            QCOMPARE(sources, QStringList({mixed + "&QuillarList=1", plain}));
            QVERIFY(itemsOf(inserted).first()->isPlaylistPlaceholder());
        } else {
            // Clips start after the sorted plain links.
            QCOMPARE(sources, QStringList({plain, mixed}));
        }
    }

    void severalLinksInsidePlaylistsAskOnce()
    {
        // The link a appears twice, with two lists in all.
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        int asked = 0;
        // The start value shows whether url() was read and what it held.
        QString shownUrl = "unset";
        QObject answerScope;
        whenModal<PlaylistBox>(&answerScope, [&](PlaylistBox *box) {
            ++asked;
            shownUrl = box->url();
            box->findChild<QPushButton *>("showPlaylistBtn")->click();
        });
        const QString a = "https://www.youtube.com/watch?v=a&list=PL1";
        const QString b = "https://www.youtube.com/watch?v=b&list=PL2";
        QCOMPARE(download(a + "\n" + b + "\n" + a), int(QDialog::Accepted));
        QCOMPARE(asked, 1);
        // With more than one link in a list, the box is asked once and shows an empty url.
        QCOMPARE(shownUrl, QString());
        QStringList sources;
        for (const LibraryItemPtr &item : itemsOf(inserted))
            sources << item->sourceUrl;
        // The repeated link a is dropped; each remaining link becomes a placeholder with the
        // suffix.
        QCOMPARE(sources, QStringList({a + "&QuillarList=1", b + "&QuillarList=1"}));
    }

    void fullDisk_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("items");
        // okBtn rejects the dialog with no items, and the settings page is requested; noBtn
        // accepts and starts the single link.
        QTest::newRow("OK: change the folder") << "okBtn" << int(QDialog::Rejected) << 0;
        QTest::newRow("No: download anyway") << "noBtn" << int(QDialog::Accepted) << 1;
    }

    void fullDisk()
    {
        QFETCH(QString, answer);
        // Turning never-show off lets the disk-full dialog appear.
        Config::instance()->setDiskFullNeverShow(false);
        // The space check now always reports too little space.
        DiskFullDialog::setSpaceCheck([](const QString &) { return false; });
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        PasteUrlDialog dialog(m_opener);
        QSignalSpy settings(&dialog, &PasteUrlDialog::sShowSettingPage);
        dialog.setUrlText(url("/clip.mp4"));
        bool asked = false;
        QObject answerScope;
        whenModal<DiskFullDialog>(&answerScope, [&](DiskFullDialog *shown) {
            asked = true;
            shown->findChild<QPushButton *>(answer)->click();
        });
        dialog.findChild<QPushButton *>("parseDownloadBtn")->click();
        QVERIFY(asked);
        QFETCH(int, result);
        QCOMPARE(dialog.result(), result);
        QFETCH(int, items);
        QCOMPARE(inserted.count(), items);
        // The settings page is asked for exactly when nothing was inserted, which is only after
        // okBtn.
        QCOMPARE(settings.count(), inserted.isEmpty() ? 1 : 0);
    }

    void noLinksChangeNothing()
    {
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        PasteUrlDialog dialog(m_opener);
        dialog.setUrlText("nothing to fetch here");
        // The slot is called by name for text with no links and then for blanks; neither call may
        // add an item, accept the dialog or make a loader.
        QMetaObject::invokeMethod(&dialog, "onDownloadClicked");
        dialog.setUrlText("   ");
        QMetaObject::invokeMethod(&dialog, "onDownloadClicked");
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(PlaylistLoadMananger::instance()->loaderCount(), 0);
    }
};

ZINTRA_TEST_MAIN(PasteDownloadFlowTest)
#include "tst_pastedownloadflow.moc"
