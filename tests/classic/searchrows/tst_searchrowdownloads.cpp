// Result rows from end to end: the real engine library parses pages of the
// local test server, the real download manager files what the rows hand
// over into the real library database, and Instagram photos are saved and
// filed by the row itself.
#include "classic/searchrows/searchinslistitemwd.h"
#include "classic/searchrows/searchlistitemwd.h"

#include "app/config.h"
#include "common/fileutils.h"
#include "data/database.h"
#include "data/datamanage.h"
#include "dialogs/diskfulldialog.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/icondropdown.h"

#include "ui_searchitemdetailinfo.h"

#include "data/librarytestutil.h"
#include "rowtestutil.h"
#include "support/fixtures.h"
#include "support/mediafiles.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace rowtest;

namespace {
// Two minutes bound every wait that depends on the engine parsing a page or moving a file; waits
// on the widgets alone use the shorter QTRY default.
constexpr int kLongWaitMs = 120000;
} // namespace

// Slots share one local HTTP server, one temporary folder holding the generated clip and one
// library folder, all set up once in initTestCase. Each slot makes its own signal spies, so every
// count starts at zero.
class SearchRowDownloadsTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    // Holds clip.mp4, made in initTestCase; its bytes are read once into the /media/clip.mp4
    // route.
    QTemporaryDir m_media;
    // Library root under the home folder, ending in a slash and set as the global download
    // location; downloaded files must start with it.
    QString m_lib;

    // Builds a generic result row for a page of the test server. The item JSON and the row both
    // carry the full URL, and the title is "Clip " plus the path without its leading slash, so
    // "/page.html" gives "Clip page.html". Holder calls the factory with the item, private data
    // and parent, and the factory must return the new row.
    Holder<SearchListItemWd> genericRow(const QString &path)
    {
        const QString url = m_server.url(path).toString();
        Holder<SearchListItemWd> row(QJsonObject{{"url", url}, {"title", "Clip"}}, nullptr,
                                     [](QListWidgetItem *item, ListItemPrivateData *data, QWidget *parent) {
                                         return new SearchListItemWd(0, item, data, parent);
                                     });
        row.row->setUrl(url);
        row.row->setTitle(QStringLiteral("Clip ") + path.mid(1));
        row.row->setBit(2);
        return row;
    }

    // Builds an Instagram photo row from an empty item JSON. The thumbnail address is the picture
    // the row fetches, while the post URL is never served by the test server. The extension is
    // "jpeg", yet the saved name ends in ".jpg", as the filing test checks.
    Holder<SearchInsListItemWd> photoRow(const QString &title, const QString &picture)
    {
        Holder<SearchInsListItemWd> row(QJsonObject{}, nullptr,
                                        [](QListWidgetItem *item, ListItemPrivateData *data, QWidget *parent) {
                                            return new SearchInsListItemWd(item, data, parent);
                                        });
        row.row->setTitle(title);
        row.row->setExt("jpeg");
        row.row->setThumbnail(m_server.url(picture).toString());
        row.row->setUrl("https://www.instagram.com/p/abc/");
        row.row->setBit(4);
        row.row->setVideoMode(false);
        return row;
    }

    // Returns the format, media location and relative path of the library row whose insert_time
    // equals the item's fileId, or an empty list when none matches; callers read the format as
    // value(0). Pending inserts are waited on first, for up to 20 seconds, so a just-filed item
    // can be read from the database file.
    QStringList libraryRow(int fileId)
    {
        Database::instance()->waitForPendingInserts(20000);
        librarytest::Peek peek(StoragePath::libraryDbFile());
        const auto rows = peek.rows("SELECT format, medialocation, relativepath FROM library WHERE insert_time = ?",
                                    {fileId});
        return rows.isEmpty() ? QStringList() : rows.first();
    }

private slots:
    // Runs once before every slot: the engine library must be loaded and pointed at the test
    // server as its API server before any row parses. The HTML page gives relative sources, so
    // media/clip.mp4 and subs/clip.en.vtt resolve against the page URL to the two routes
    // registered around it.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(Spindralutil::instance()->isLoaded());
        QVERIFY(librarytest::useLocalApiServer(m_server.baseUrl()));
        QVERIFY(testmedia::make(m_media.filePath("clip.mp4"), 1));
        m_server.route("/media/clip.mp4",
                       HttpResponse::text(testsupport::readFile(m_media.filePath("clip.mp4")), "video/mp4"));
        // srclang "en" is what the detail panel later offers as the subtitle entry's data.
        m_server.route("/subs/clip.en.vtt", HttpResponse::text("WEBVTT\n\n00:00.000 --> 00:01.000\nHello\n", "text/vtt"));
        m_server.route("/page.html", HttpResponse::text("<html><head><title>Clip</title></head><body>"
                                                        "<video controls><source src=\"media/clip.mp4\" type=\"video/mp4\">"
                                                        "<track kind=\"subtitles\" src=\"subs/clip.en.vtt\" srclang=\"en\" "
                                                        "label=\"English\"></video></body></html>",
                                                        "text/html"));
        // The 403 and 404 pages drive the two failure screens checked in loginAndBrokenPages.
        m_server.route("/locked.html", HttpResponse::text("<html>no</html>", "text/html", 403));
        m_server.route("/broken.html", HttpResponse::text("<html>gone</html>", "text/html", 404));
        const QByteArray photo = testmedia::imageBytes(QSize(64, 48), QColor(20, 120, 220), "JPG");
        m_server.route("/photo.jpg", HttpResponse::text(photo, "image/jpeg"));
        StoragePath::instance()->setAnnounceDelayMs(10);
        m_lib = QDir::homePath() + QStringLiteral("/lib/");
        QDir().mkpath(m_lib);
        StoragePath::instance()->setGlobalLocation(m_lib);
        // Every space check passes, so no download stops at the disk-full dialog.
        DiskFullDialog::setSpaceCheck([](const QString &) { return true; });
        DataManage::instance();
    }

    // One click starts a parse: the loading view shows at once, the reply arrives through the
    // private data's signal, and the detail panel then lists the single video source and offers
    // "en" as a subtitle, not as the first combo entry.
    void pageParsesIntoVideoAndSubtitle()
    {
        Holder<SearchListItemWd> row = genericRow("/page.html");
        QSignalSpy replies(row.data.get(), &ListItemPrivateData::sParseUtubedlUrl);
        row.row->onSearchItemDownloadBtnClicked();
        QVERIFY(row.row->isLoadingShown());
        QVERIFY(replies.wait(kLongWaitMs));
        QTRY_VERIFY(row.row->isDetailShown());
        QCOMPARE(qualityNames(row.row->quickButtonGroup(), SearchListItemQualityWd::KindVideo).size(), 1);
        Ui::searchItemDetailInfo *panel = row.row->detailForm();
        QVERIFY(panel->subtitlesCombo->findData("en") > 0);
        QVERIFY(row.data->isParseSucceeded());

        // A row built again for the same item takes the kept reply without a
        // second request.
        const int requests = m_server.requestCount("/page.html");
        // The factory ignores the Holder's own private data and gives the new row the first row's,
        // which is where the kept reply lives.
        Holder<SearchListItemWd> again(QJsonObject{}, nullptr,
                                       [&row](QListWidgetItem *item, ListItemPrivateData *, QWidget *parent) {
                                           return new SearchListItemWd(0, item, row.data.get(), parent);
                                       });
        again.row->setUrl(row.row->url());
        again.row->onSearchItemDownloadBtnClicked();
        QVERIFY(again.row->isDetailShown());
        QCOMPARE(m_server.requestCount("/page.html"), requests);
        delete again.row;
    }

    // Each row pairs a failing page with the button text the retry screen must show.
    void loginAndBrokenPages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("button");
        QTest::newRow("page needing a login") << "/locked.html" << "Login";
        QTest::newRow("broken page") << "/broken.html" << "Retry";
    }

    void loginAndBrokenPages()
    {
        QFETCH(QString, path);
        QFETCH(QString, button);
        Holder<SearchListItemWd> row = genericRow(path);
        QSignalSpy replies(row.data.get(), &ListItemPrivateData::sParseUtubedlUrl);
        row.row->onSearchItemDownloadBtnClicked();
        QVERIFY(replies.wait(kLongWaitMs));
        QTRY_VERIFY(row.row->isRetryShown());
        QCOMPARE(row.row->detailForm()->mp3BtnIcon_3->text(), button);
        // The extra label shows only on the login screen and stays hidden for the 404 page.
        QCOMPARE(row.row->detailForm()->label_10->isHidden(), button != "Login");
    }

    // Both download paths must end with a file inside the library root and a database row: first a
    // quality chosen in the detail panel, then the one-click button using the configured format.
    // One spy counts both reports, so the second item is the last one it holds.
    void chosenQualityAndOneClickEndInTheLibrary()
    {
        DataManage *dm = DataManage::instance();
        QSignalSpy finished(dm, &DataManage::sArchivesLibraryItem);

        Holder<SearchListItemWd> chosen = genericRow("/page.html");
        QSignalSpy replies(chosen.data.get(), &ListItemPrivateData::sParseUtubedlUrl);
        chosen.row->onSearchItemDownloadBtnClicked();
        QVERIFY(replies.wait(kLongWaitMs));
        QTRY_VERIFY(chosen.row->isDetailShown());
        for (QAbstractButton *button : chosen.row->quickButtonGroup()->buttons()) {
            // Checks the buttons of kind-2 quality widgets, the kind that downloadInfo files under
            // "video".
            if (qobject_cast<SearchListItemQualityWd *>(button->parentWidget())->kind() == 2)
                button->setChecked(true);
        }
        chosen.row->onSearchItemQualityDownloadBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 1, kLongWaitMs);
        const LibraryItemPtr video = finished.first().first().value<LibraryItemPtr>();
        QVERIFY(QFileInfo(video->filePath).isFile());
        QVERIFY(video->filePath.startsWith(m_lib));
        QVERIFY(!libraryRow(video->fileId).isEmpty());

        // The one-click path takes its format from the settings instead of a chosen quality row.
        Config::instance()->setDownloadFormat("mp4");
        Holder<SearchListItemWd> quick = genericRow("/page.html");
        quick.row->setTitle("Quick clip");
        quick.row->onQuickDownloadBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 2, kLongWaitMs);
        const LibraryItemPtr second = finished.last().first().value<LibraryItemPtr>();
        QVERIFY(QFileInfo(second->filePath).isFile());
        QVERIFY(!libraryRow(second->fileId).isEmpty());
    }

    // A title containing a path step is sanitized into the file name. The photo must land directly
    // in the photo folder under that name and be filed with format JPG. It must be reported
    // exactly once, which is checked again after 300 ms.
    void instagramPhotoIsFiledOnceUnderACleanName()
    {
        const QString folder = QDir::homePath() + QStringLiteral("/photos/");
        QDir().mkpath(folder);
        StoragePath::instance()->setPhotoLocation(folder);
        Holder<SearchInsListItemWd> row = photoRow("../x", "/photo.jpg");
        QCOMPARE(row.row->photoFileName(), sanitizeFileName("../x") + ".jpg");
        QSignalSpy filed(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        QString toast;
        closeModal<AutoCloseMessageBox>(this, &toast);
        QTest::mouseClick(row.child<QWidget>("imageDownloadBtn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(filed.count() == 1, kLongWaitMs);
        QTRY_VERIFY(toast.contains("Photo Added to local folder:"));
        const LibraryItemPtr photo = filed.first().first().value<LibraryItemPtr>();
        const QFileInfo file(photo->filePath);
        QVERIFY(file.isFile());
        QCOMPARE(file.absolutePath() + "/", QFileInfo(folder).absoluteFilePath());
        QCOMPARE(file.fileName(), row.row->photoFileName());
        QCOMPARE(libraryRow(photo->fileId).value(0), QStringLiteral("JPG"));
        QVERIFY(row.row->photoDownloads().isEmpty());
        QTest::qWait(300);
        QCOMPARE(filed.count(), 1);
    }

    // A photo save the engine does not take says so at once: no report
    // would ever come for it.
    void refusedPhotoSaveShowsTheFailure_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("folderDepth");
        QTest::newRow("post without a picture address") << false << 0;
        QTest::newRow("folder past the engine's path buffer") << true << 11;
    }

    void refusedPhotoSaveShowsTheFailure()
    {
        QFETCH(bool, picture);
        QFETCH(int, folderDepth);
        // Each step adds a folder of 200 copies of one letter, 'a' then 'b' and so on, plus a
        // slash; depth 11 adds 11 × 201 = 2211 characters after /refused/.
        QString folder = QDir::homePath() + QStringLiteral("/refused/");
        for (int i = 0; i < folderDepth; ++i)
            folder += QString(200, QChar('a' + i)) + QLatin1Char('/');
        QVERIFY(QDir().mkpath(folder));
        StoragePath::instance()->setPhotoLocation(folder);
        Holder<SearchInsListItemWd> row = photoRow("refused", "/photo.jpg");
        if (!picture)
            row.row->setThumbnail(QString());
        QSignalSpy filed(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        // Request count taken before the click; if it is unchanged afterwards, the engine never
        // fetched the picture.
        const int fetched = m_server.requestCount("/photo.jpg");
        QString toast;
        closeModal<AutoCloseFailedBox>(this, &toast);
        row.row->onSearchItemDownloadBtnClicked();
        // Uses the short default QTRY timeout, because the failure must show at once rather than
        // after an engine report.
        QTRY_VERIFY(toast.contains("Download failed, please try again"));
        QVERIFY(row.row->photoDownloads().isEmpty());
        QCOMPARE(m_server.requestCount("/photo.jpg"), fetched);
        QCOMPARE(filed.count(), 0);
    }

    // The picture address has no route on the test server. The row must show a network or failure
    // toast, drop the download and file nothing, even 300 ms later.
    void missingPhotoShowsTheToastAndFilesNothing()
    {
        const QString folder = QDir::homePath() + QStringLiteral("/photos2/");
        QDir().mkpath(folder);
        StoragePath::instance()->setPhotoLocation(folder);
        Holder<SearchInsListItemWd> row = photoRow("gone", "/no-such-photo.jpg");
        QSignalSpy filed(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        QString toast;
        closeModal<AutoCloseFailedBox>(this, &toast);
        row.row->onSearchItemDownloadBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!toast.isEmpty(), kLongWaitMs);
        QVERIFY(toast.contains("network") || toast.contains("failed"));
        QTRY_VERIFY(row.row->photoDownloads().isEmpty());
        QTest::qWait(300);
        QCOMPARE(filed.count(), 0);
        // Whatever the engine left of the refused transfer is no photo.
        for (const QString &left : QDir(folder).entryList(QDir::Files))
            QVERIFY2(QImage(folder + left).isNull(), qPrintable(left));
    }
};

ZINTRA_TEST_MAIN(SearchRowDownloadsTest)
#include "tst_searchrowdownloads.moc"
