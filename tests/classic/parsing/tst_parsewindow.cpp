// The single-box parse dialog against the real engine library, the library
// database and the local test server: its format and quality lists, links
// handed to search, the two messages, one item per new link announced to the
// lists, the subtitles box and repeats without a quality.
#include "classic/parsing/parsewindow.h"

#include "app/config.h"
#include "data/datamanage.h"
#include "data/librarytestutil.h"
#include "support/modalanswer.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "support/mediafiles.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "widgets/stdmessagebox.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {
// Upper bound for waits on real downloads: 120000 ms, or two minutes.
constexpr int kLongWaitMs = 120000;

// Parses JSON text into an array; text that does not parse, or is not an array, gives an empty
// array.
QJsonArray formats(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

// Two formats, each with its quality values as strings: video with 1080 and 720, then audio with
// 320 and 128.
const char kVideoAndAudio[] =
    R"([{"name":"MP4","type":"video","quality":[{"name":"1080p","value":"1080"},{"name":"720p","value":"720"}]},)"
    R"({"name":"MP3","type":"audio","quality":[{"name":"320k","value":"320"},{"name":"128k","value":"128"}]}])";
} // namespace

// The server, media folder, DataManage singleton and library path are set up once in initTestCase
// and shared by every test slot.
class ParseWindowTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    QTemporaryDir m_media;
    DataManage *m_dm = nullptr;
    QString m_lib;

    QString url(const QString &path) const { return m_server.url(path).toString(); }

    // Download on a dialog with `text`; the message shown, if any.
    QString download(ParseWindow &dialog, const QString &text)
    {
        // The whole edit box is replaced, so each download sees only `text`.
        dialog.findChild<QTextEdit *>("parseUrlTextEdit")->setPlainText(text);
        QString message;
        // The answer dies with this call, so a box that never came cannot
        // be answered into a later test.
        QObject answerScope;
        // The handler is registered before the click, so a StdMessageBox opened by the click is
        // answered at once; it keeps only the label text starting with "Please" and accepts the
        // box. If no box comes, message stays empty.
        whenModal<StdMessageBox>(
            &answerScope,
            [&message](StdMessageBox *box) {
                for (QLabel *label : box->findChildren<QLabel *>()) {
                    if (label->text().startsWith("Please"))
                        message = label->text();
                }
                box->accept();
            },
            300);
        dialog.findChild<QPushButton *>("parseDownloadBtn")->click();
        return message;
    }

private slots:
    void initTestCase()
    {
        // The variable is set before the engine library is checked, so the engine sees it from the
        // start.
        qputenv("SPINDRAL_YTDLP", "none");
        QVERIFY(m_server.start());
        QVERIFY(Spindralutil::instance()->isLoaded());
        QVERIFY(testmedia::serve(m_server, m_media.path(), "clip.mp4", 2));
        m_server.route("/sub.vtt", HttpResponse::text("WEBVTT\n\n00:00.000 --> 00:01.000\nHello\n", "text/vtt"));
        // The wildcard route gives page1, page-a, page-b and any other /page path the same HTML: a
        // video source and an English subtitle track.
        m_server.route("/page*", HttpResponse::text("<html><head><title>Clip Page</title></head><body>"
                                                    "<video controls><source src=\"/clip.mp4\" type=\"video/mp4\">"
                                                    "<track kind=\"subtitles\" src=\"/sub.vtt\" srclang=\"en\">"
                                                    "</video></body></html>",
                                                    "text/html"));
        // The library's API calls go to the local test server.
        QVERIFY(librarytest::useLocalApiServer(m_server.baseUrl()));
        m_dm = DataManage::instance();
        StoragePath::instance()->setAnnounceDelayMs(10);
        // Library files go into lib/ under the home folder; the download tests check that item
        // paths start with it.
        m_lib = QDir::homePath() + QStringLiteral("/lib/");
        QVERIFY(QDir().mkpath(m_lib));
        StoragePath::instance()->setGlobalLocation(m_lib);
        // The subtitle language matches the track's srclang of en, so a checked subtitles box
        // leads to a fetch of /sub.vtt.
        Config::instance()->setSubtitleLanguage("en");
    }

    void formatAndQualityLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("shown");
        // Kind 1 is video and 2 is audio; picking a format selects its first quality, so 1080 or
        // 320.
        QTest::newRow("video picks its first") << kVideoAndAudio << 0 << 1 << 1080 << "1080p";
        QTest::newRow("audio picks its first") << kVideoAndAudio << 1 << 2 << 320 << "320k";
        // The photo row skips 70000 and picks 2048, the first value not over the threshold, so the
        // threshold lies from 2048 up to below 70000.
        QTest::newRow("photo up to its threshold")
            << R"([{"name":"JPG","type":"photo","quality":[{"name":"huge","value":"70000"},{"name":"big","value":"2048"}]}])"
            << 0 << 3 << 2048 << "big";
        // An unknown type gives kind 0, quality 0 and an empty quality combo.
        QTest::newRow("unknown type keeps no kind")
            << R"([{"name":"GIF","type":"gif","quality":[{"name":"any","value":"5"}]}])" << 0 << 0 << 0 << "";
        // A value that is not a number, here auto, counts as quality 0 while the combo still shows
        // Auto.
        QTest::newRow("no number counts as 0")
            << R"([{"name":"MP4","type":"video","quality":[{"name":"Auto","value":"auto"}]}])" << 0 << 1 << 0 << "Auto";
    }

    void formatAndQualityLists()
    {
        QFETCH(QString, list);
        QFETCH(int, format);
        ParseWindow dialog;
        dialog.setFormatList(formats(list.toUtf8()));
        // The format is chosen after setFormatList; the kind and quality are read from that
        // choice.
        dialog.findChild<QComboBox *>("parseFormatCombo")->setCurrentIndex(format);
        QFETCH(int, kind);
        QCOMPARE(dialog.formatKind(), kind);
        QFETCH(int, quality);
        QCOMPARE(dialog.quality(), quality);
        QFETCH(QString, shown);
        QCOMPARE(dialog.findChild<QComboBox *>("parseQualityCombo")->currentText(), shown);
    }

    void qualityOutsideTheListGoesBack()
    {
        ParseWindow dialog;
        dialog.setFormatList(formats(kVideoAndAudio));
        auto *qualities = dialog.findChild<QComboBox *>("parseQualityCombo");
        qualities->setCurrentIndex(1);
        QCOMPARE(dialog.quality(), 720);
        // The slot is called by name with index 7, outside the two-entry list, which a user cannot
        // pick.
        QMetaObject::invokeMethod(&dialog, "onQualityIndexChange", Q_ARG(int, 7));
        // The combo goes back to its previous index, 1, and the quality stays 720.
        QCOMPARE(qualities->currentIndex(), 1);
        QCOMPARE(dialog.quality(), 720);
    }

    void firstSearchLinkGoesToSearch_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("list page") << "https://a.example/search?q=cats";
        QTest::newRow("Instagram") << "https://www.instagram.com/someone/";
    }

    void firstSearchLinkGoesToSearch()
    {
        QFETCH(QString, first);
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        ParseWindow dialog;
        dialog.setFormatList(formats(kVideoAndAudio));
        QSignalSpy search(&dialog, &ParseWindow::sSearchUrl);
        // The first line is a search link and the second a plain page; the result is one
        // sSearchUrl with only the first link, no message and no new item.
        QCOMPARE(download(dialog, first + "\n" + url("/page1.html")), QString());
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.first().at(0).toString(), first);
        QVERIFY(dialog.isSearchRequested());
        // The dialog is accepted even though no download was made.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(inserted.count(), 0);
    }

    void messagesKeepTheDialogOpen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("filter");
        QTest::addColumn<QString>("message");
        QTest::newRow("blanks and blank lines") << "  \n\n   " << false << "Please use a valid URL";
        QTest::newRow("words") << "not a link" << false << "Please use a valid URL";
        // The keyword filter is on, with the single keyword wanted, and the link does not contain
        // it, so it is filtered out and gets the same message as text without links.
        QTest::newRow("filtered out") << "https://a.example/v/1" << true << "Please use a valid URL";
    }

    void messagesKeepTheDialogOpen()
    {
        QFETCH(QString, text);
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        ParseWindow dialog;
        dialog.setFormatList(formats(kVideoAndAudio));
        QFETCH(bool, filter);
        dialog.setKeywordFilter(filter);
        dialog.setFilterKeywords(QJsonArray{"wanted"});
        QFETCH(QString, message);
        QCOMPARE(download(dialog, text), message);
        // A result of 0 means the dialog was not accepted and so stays open.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(inserted.count(), 0);
    }

    void newLinksBecomeAnnouncedItems_data()
    {
        QTest::addColumn<bool>("subtitles");
        QTest::newRow("with subtitles") << true;
        QTest::newRow("without subtitles") << false;
    }

    void newLinksBecomeAnnouncedItems()
    {
        QFETCH(bool, subtitles);
        // Clearing earlier requests lets the /sub.vtt count below belong to this data row only.
        m_server.clearRequests();
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QSignalSpy finished(m_dm, &DataManage::sArchivesLibraryItem);
        // Each data row uses its own page path, so the second row is not taken as a repeat of the
        // first.
        const QString page = url(subtitles ? "/page-a.html" : "/page-b.html");
        ParseWindow dialog;
        dialog.setFormatList(formats(kVideoAndAudio));
        dialog.setSubtitlesChecked(subtitles);
        // A repeat and a list page in a later line are skipped.
        QCOMPARE(download(dialog, page + "\n" + page + "\nhttps://a.example/search?q=x"), QString());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(inserted.count(), 1);
        const LibraryItemPtr item = inserted.first().at(0).value<LibraryItemPtr>();
        QCOMPARE(item->sourceUrl, page);
        QCOMPARE(item->format, QString("mp4"));
        // With no format or quality chosen, the item takes the first format, mp4, and its first
        // quality, 1080.
        QCOMPARE(item->quality, 1080);
        QVERIFY(testsupport::waitUntil([&] { return finished.count() >= 1; }, kLongWaitMs));
        // sArchivesLibraryItem carries the same item pointer that sInsertLibraryItem announced.
        QCOMPARE(finished.first().at(0).value<LibraryItemPtr>(), item);
        QVERIFY2(item->filePath.startsWith(m_lib + "video/"), qPrintable(item->filePath));
        // /sub.vtt is fetched only when the subtitles box was checked.
        if (subtitles)
            QVERIFY(m_server.waitForRequests(1, kLongWaitMs, "/sub.vtt"));
        else
            QCOMPARE(m_server.requestCount("/sub.vtt"), 0);
    }

    void repeatsWithoutQualityAreRefused()
    {
        // A slow answer keeps the first download on its way.
        HttpResponse slow = HttpResponse::text("<html><body><video src=\"/clip.mp4\"></video></body></html>",
                                               "text/html");
        // At 20 bytes per second the page is still loading when the second dialog starts, so the
        // first download is still running.
        slow.bytesPerSecond = 20;
        m_server.route("/slow.html", slow);
        // The only quality is Auto with value 0, so downloads from these dialogs have no quality.
        const char auto_[] = R"([{"name":"MP4","type":"video","quality":[{"name":"Auto","value":"0"}]}])";
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        ParseWindow first;
        first.setFormatList(formats(auto_));
        QCOMPARE(download(first, url("/slow.html")), QString());
        QCOMPARE(inserted.count(), 1);
        ParseWindow second;
        second.setFormatList(formats(auto_));
        // The same page, format and quality 0 while the first download is running is refused with
        // the repeat message, and no item is added.
        QCOMPARE(download(second, url("/slow.html")), QString("Please do not download repeatedly"));
        QCOMPARE(second.result(), 0);
        QCOMPARE(inserted.count(), 1);
        // Another format of the same page is a new download.
        ParseWindow third;
        third.setFormatList(formats(kVideoAndAudio));
        // Picking the second format, MP3, makes the same page a different download, so a second
        // item is added.
        third.findChild<QComboBox *>("parseFormatCombo")->setCurrentIndex(1);
        QCOMPARE(download(third, url("/slow.html")), QString());
        QCOMPARE(inserted.count(), 2);
    }
};

ZINTRA_TEST_MAIN(ParseWindowTest)
#include "tst_parsewindow.moc"
