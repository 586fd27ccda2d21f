// The banner service against the local test server and the real engine:
// the broadcast format, the cache, requests and picture downloads that are
// tried again with growing delays a bounded number of times, pictures that
// reach the display table once on disk (and only while their banner is
// current), the release at exit, and the exit banner's page address.
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "shell/ad.h"
#include "shell/bannerurl.h"
#include "support/mediafiles.h"
#include "support/queuedsignalspy.h"
#include "support/testhome.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {
// AdTest drives the banner service Ad through the local TestHttpServer, which initTestCase makes
// the API server. init clears the server's routes and recorded requests and the ad data cached in
// Config, and cleanup calls Ad::release. Each test therefore starts from a fresh Ad::instance()
// with no cache unless it writes one. element builds one placement as the service receives it, and
// reply wraps a list of them in the JSON envelope the request route returns. kRetryMs is the base
// delay the retry tests set, and their waits are derived from it by shifting.
constexpr int kRetryMs = 40;

// The defaults give a text width "300", a fractional X of 12.9, Y 4, a RightBottom corner and no
// picture; tests change width or X to a number or to text to make parsing fail.
QJsonObject element(const QString &bar, const QJsonValue &width = "300", const QJsonValue &x = 12.9,
                    const QString &picture = QString())
{
    return QJsonObject{
        {"Broadcasts", QJsonArray{QJsonObject{{"Picture", picture},
                                              {"Text", "text of " + bar},
                                              {"Behavior", QJsonObject{{"ClickType", "boxdialog"},
                                                                       {"Url", "https://www.zintra.example/" + bar}}}}}},
        {"BroadcastRect", QJsonObject{{"Bar", bar},
                                      {"Width", width},
                                      {"Height", "match-parent"},
                                      {"Pos", QJsonObject{{"Direction", "RightBottom"},
                                                          {"Point", QJsonObject{{"X", x}, {"Y", 4}}}}}}}};
}

QByteArray reply(const QJsonArray &data)
{
    // The list sits under data beside a code object; the list alone is what Config's adData later
    // holds.
    return QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", "00000"}, {"msg", ""}}}, {"data", data}}).toJson();
}
} // namespace

class AdTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void parsesBroadcasts_data();
    void parsesBroadcasts();
    void firstOfTwoPlacementsWins();
    void textBannerFieldsOnlyWithShowBanner();
    void replyIsCachedAndReadAtStart();
    void failedRequestsRetryWithGrowingDelaysThenStop();
    void failedPictureDownloadsRetryThenStop();
    void pictureReachesTheDisplayTable();
    void replacedBannersPictureDoesNotBringItBack();
    void releaseCancelsPendingRetries();
    void exitBannerPageAddress_data();
    void exitBannerPageAddress();

private:
    TestHttpServer m_server;
};

void AdTest::initTestCase()
{
    // The brand configuration is read from the test binary's folder.
    QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
    QVERIFY(m_server.start());
    QJsonObject urls = appUrlJson();
    // apiServer now points at the local server, so requestAds reaches its routes.
    urls.insert("apiServer", m_server.baseUrl());
    setAppUrlJson(urls);
}

void AdTest::init()
{
    m_server.clearRoutes();
    m_server.clearRequests();
    // An empty ad cache keeps a fresh instance from starting with banners from an earlier test.
    Config::instance()->setAdData(QString());
}

void AdTest::cleanup()
{
    // Releasing the singleton between tests drops its items and any pending retry, as
    // releaseCancelsPendingRetries checks.
    Ad::release();
}

void AdTest::parsesBroadcasts_data()
{
    QTest::addColumn<QJsonArray>("broadcasts");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    // 12.9 comes out as x 12, with the fraction dropped.
    QTest::newRow("text width, fractional X") << QJsonArray{element("Exit")} << true << 300 << 12;
    // A match-parent width is read as 0.
    QTest::newRow("match-parent") << QJsonArray{element("Exit", "match-parent")} << true << 0 << 12;
    // A numeric width or a textual X fails the whole parse, and so do a placement with no
    // broadcasts and one with no rect.
    QTest::newRow("number width") << QJsonArray{element("Exit", 300)} << false << 0 << 0;
    QTest::newRow("text X") << QJsonArray{element("Exit", "300", "12")} << false << 0 << 0;
    QJsonObject empty = element("Exit");
    empty.insert("Broadcasts", QJsonArray());
    QTest::newRow("no broadcast") << QJsonArray{empty} << false << 0 << 0;
    QJsonObject noRect = element("Exit");
    noRect.remove("BroadcastRect");
    QTest::newRow("no placement") << QJsonArray{noRect} << false << 0 << 0;
    // An empty list parses but leaves no Exit item; a width of -1 marks that case below.
    QTest::newRow("empty list") << QJsonArray() << true << -1 << -1;
}

void AdTest::parsesBroadcasts()
{
    QFETCH(QJsonArray, broadcasts);
    QFETCH(bool, parsed);
    QFETCH(int, width);
    QFETCH(int, x);
    Ad *ads = Ad::instance();
    // parseBroadcasts returns whether the list was accepted; the Exit item is then looked up by
    // bar name.
    QCOMPARE(ads->parseBroadcasts(broadcasts), parsed);
    const std::shared_ptr<AdItem> exit = ads->adItem("Exit");
    if (!parsed || width < 0) {
        QVERIFY(!exit);
        return;
    }
    // The exit banner needs no picture: it is ready at once.
    QVERIFY(exit);
    QCOMPARE(exit->width, width);
    QCOMPARE(exit->height, 0);
    QCOMPARE(exit->x, x);
    QCOMPARE(exit->y, 4);
    QCOMPARE(exit->corner, int(AD_RIGHT_BOTTOM));
    QCOMPARE(exit->clickType, int(AD_CLICK_BOXDIALOG));
    QCOMPARE(exit->clickUrl, QStringLiteral("https://www.zintra.example/Exit"));
}

void AdTest::firstOfTwoPlacementsWins()
{
    QJsonObject second = element("Exit");
    second["Broadcasts"] = QJsonArray{QJsonObject{
        {"Picture", ""}, {"Text", "second"}, {"Behavior", QJsonObject{{"ClickType", "x"}, {"Url", "u"}}}}};
    // With two placements for the same bar, the item keeps the first one's text.
    QVERIFY(Ad::instance()->parseBroadcasts({element("Exit"), second}));
    QCOMPARE(Ad::instance()->adItem("Exit")->text, QStringLiteral("text of Exit"));
}

void AdTest::textBannerFieldsOnlyWithShowBanner()
{
    // The Home placement gets a bannerUrl but no showBanner; the Video one gets both, plus texts
    // per language.
    QJsonObject without = element("Home");
    QJsonObject broadcast = without["Broadcasts"].toArray().first().toObject();
    broadcast.insert("bannerUrl", "https://b.example/");
    without["Broadcasts"] = QJsonArray{broadcast};
    broadcast.insert("showBanner", true);
    broadcast.insert("allBannerUrlText", QJsonObject{{"en", "English text"}, {"de", "Deutscher Text"}});
    QJsonObject with = element("Video");
    with["Broadcasts"] = QJsonArray{broadcast};
    // The storage language decides which allBannerUrlText entry becomes bannerText, here the
    // German one.
    StoragePath::language("de");
    QSignalSpy updates(Ad::instance(), &Ad::sAdInfoUpdate);
    QVERIFY(Ad::instance()->parseBroadcasts({without, with}));
    // Home, with a bannerUrl but no showBanner, gives no item at all.
    QVERIFY(!Ad::instance()->adItem("Home"));
    const std::shared_ptr<AdItem> video = Ad::instance()->adItem("Video");
    QVERIFY(video);
    QVERIFY(video->showBanner);
    QCOMPARE(video->bannerUrl, QStringLiteral("https://b.example/"));
    QCOMPARE(video->bannerText, QStringLiteral("Deutscher Text"));
    // The parse emits sAdInfoUpdate exactly once here.
    QCOMPARE(updates.count(), 1);
    StoragePath::language("en");
}

void AdTest::replyIsCachedAndReadAtStart()
{
    m_server.route("/advertisement/getAdvertisement", HttpResponse::json(reply({element("Exit")})));
    StoragePath::language("de");
    // With language de, the request carries product, platform and lang=de, in that order.
    Ad::instance()->requestAds();
    QVERIFY(m_server.waitForRequests(1));
    const RecordedRequest request = m_server.requests().first();
    QCOMPARE(request.url.query(), QStringLiteral("product=zintra&platform=win&lang=de"));
    // The reply's data array is stored in Config as JSON text once the reply has arrived, so the
    // check polls.
    QTRY_VERIFY(!Config::instance()->adData().isEmpty());
    QCOMPARE(QJsonDocument::fromJson(Config::instance()->adData().toUtf8()).array(), QJsonArray{element("Exit")});
    StoragePath::language("en");

    // The next run has its exit banner before any request.
    Ad::release();
    // After release the cached adData is still in Config, and the new instance has the Exit item
    // from it.
    QVERIFY(Ad::instance()->adItem("Exit"));
}

void AdTest::failedRequestsRetryWithGrowingDelaysThenStop()
{
    const QString path = "/advertisement/getAdvertisement";
    QList<qint64> times;
    QElapsedTimer clock;
    clock.start();
    // The handler records each arrival time on the test's clock and always answers 503.
    m_server.route(path, [&](const RecordedRequest &) {
        times << clock.elapsed();
        return HttpResponse::text("busy", "text/plain", 503);
    });
    Ad::instance()->setRetryBaseDelayMs(kRetryMs);
    Ad::instance()->requestAds();
    // The first request plus kMaxRequestRetries retries.
    const int expected = 1 + Ad::kMaxRequestRetries;
    QVERIFY(m_server.waitForRequests(expected, 20000, path));
    // And no more.
    QTest::qWait(kRetryMs << (Ad::kMaxRequestRetries + 1));
    // The loop below checks gaps from the second one on, each at least kRetryMs shifted by one
    // less than its index: the gap before the third request needs 80 * 95 / 100 - 5 = 71 ms.
    QCOMPARE(m_server.requestCount(path), expected);
    // A coarse timer may fire up to 5% early.
    for (int i = 2; i < times.size(); ++i)
        QVERIFY2(times[i] - times[i - 1] >= (kRetryMs << (i - 1)) * 95 / 100 - 5, qPrintable(QString::number(times[i] - times[i - 1])));

    // A new request starts the count anew.
    Ad::instance()->requestAds();
    // Total requests double, because the second round makes its own full set.
    QVERIFY(m_server.waitForRequests(2 * expected, 20000, path));
}

void AdTest::failedPictureDownloadsRetryThenStop()
{
    const QString picture = m_server.baseUrl() + "/missing.png";
    // The picture route always answers 404.
    m_server.route("/missing.png", HttpResponse::text("gone", "text/plain", 404));
    Ad::instance()->setRetryBaseDelayMs(kRetryMs);
    QVERIFY(Ad::instance()->parseBroadcasts({element("Home", "300", 1, picture)}));
    // One download plus kMaxPictureRetries retries.
    const int expected = 1 + Ad::kMaxPictureRetries;
    QVERIFY(m_server.waitForRequests(expected, 30000, "/missing.png"));
    // The wait is kRetryMs shifted by two more than the retry count, long past where a further
    // retry would come.
    QTest::qWait(kRetryMs << (Ad::kMaxPictureRetries + 2));
    QCOMPARE(m_server.requestCount("/missing.png"), expected);
    // With no picture on disk, the Home banner never reaches the display table.
    QVERIFY(!Ad::instance()->adItem("Home"));
}

// A banner is shown only once its picture is on disk: fetched through the
// engine, or found in the snapshot folder as a picture; a cached file that
// is no picture is fetched again.
void AdTest::pictureReachesTheDisplayTable()
{
    // A real 24x12 PNG is served, so the download and the picture check both see valid image data.
    QImage image(24, 12, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(image.save(&buffer, "PNG"));
    m_server.route("/banner.png", HttpResponse::text(png, "image/png"));
    const QString picture = m_server.baseUrl() + "/banner.png";
    const QString path = StoragePath::snapshotFile(picture);
    // Removing the snapshot file left from earlier runs forces the first parse to fetch.
    QFile::remove(path);

    QSignalSpy updates(Ad::instance(), &Ad::sAdInfoUpdate);
    QVERIFY(Ad::instance()->parseBroadcasts({element("Home", "300", 1, picture)}));
    // Right after parsing the item is absent; the poll then waits up to 30 s for the download.
    QVERIFY(!Ad::instance()->adItem("Home"));
    QTRY_VERIFY_WITH_TIMEOUT(Ad::instance()->adItem("Home"), 30000);
    std::shared_ptr<AdItem> home = Ad::instance()->adItem("Home");
    QCOMPARE(home->picturePath, path);
    // After the download, the item's picturePath is the snapshot path and its callbackId is -1.
    QCOMPARE(home->callbackId, -1);
    QCOMPARE(updates.count(), 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), png);
    file.close();

    // The next run finds it cached: ready at once, nothing fetched.
    Ad::release();
    m_server.clearRequests();
    QVERIFY(Ad::instance()->parseBroadcasts({element("Home", "300", 1, picture)}));
    QVERIFY(Ad::instance()->adItem("Home"));
    QCOMPARE(m_server.requestCount("/banner.png"), 0);

    Ad::release();
    // Overwriting the cached file with HTML makes it no picture, so the next parse must hold the
    // banner back and fetch again.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<html>not a picture</html>");
    file.close();
    QVERIFY(Ad::instance()->parseBroadcasts({element("Home", "300", 1, picture)}));
    QVERIFY(!Ad::instance()->adItem("Home"));
    QTRY_VERIFY_WITH_TIMEOUT(Ad::instance()->adItem("Home"), 30000);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The refetch has replaced the HTML with the served PNG bytes.
    QCOMPARE(file.readAll(), png);
}

// Newer broadcasts replace a banner whose picture is still on its way: when
// that picture lands, the newer banner stays.
void AdTest::replacedBannersPictureDoesNotBringItBack()
{
    const QByteArray png = testmedia::imageBytes(QSize(24, 12), Qt::darkRed);
    HttpResponse slow = HttpResponse::text(png, "image/png");
    // The old picture's reply is held back 300 ms, so the newer placement arrives while that
    // download is open.
    slow.delayMs = 300;
    m_server.route("/old.png", slow);
    const QString oldPicture = m_server.baseUrl() + "/old.png";
    const QString newPicture = m_server.baseUrl() + "/new.png";
    const QString newPath = StoragePath::snapshotFile(newPicture);
    QFile::remove(StoragePath::snapshotFile(oldPicture));
    QVERIFY(QDir().mkpath(QFileInfo(newPath).path()));
    // The new picture is written to its snapshot path beforehand, so the newer banner is ready at
    // once without a download.
    QVERIFY(testsupport::writeFile(newPath, png));
    // The spy records each sDownloadDone with its arguments; the check below reads the second one.
    QueuedSignalSpy done(Spindralutil::instance(), &Spindralutil::sDownloadDone);

    QVERIFY(Ad::instance()->parseBroadcasts({element("Home", "300", 1, oldPicture)}));
    // The second parse waits until the old download has reached the server, so that download is in
    // flight.
    QVERIFY(m_server.waitForRequests(1, 10000, "/old.png"));
    QVERIFY(Ad::instance()->parseBroadcasts({element("Home", "500", 1, newPicture)}));
    QVERIFY(Ad::instance()->adItem("Home"));
    QCOMPARE(Ad::instance()->adItem("Home")->width, 500);
    // The update spy starts after the second parse, so only updates caused by the old picture
    // landing would count.
    QSignalSpy updates(Ad::instance(), &Ad::sAdInfoUpdate);
    // The old picture's whole-file end, handled by the service before the spy.
    const auto wholeFileDone = [&] {
        for (const QList<QVariant> &arguments : done)
            if (arguments.at(1).toInt() == -1)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(wholeFileDone(), 30000);
    QCOMPARE(Ad::instance()->adItem("Home")->width, 500);
    QCOMPARE(Ad::instance()->adItem("Home")->picturePath, newPath);
    // Once the old download has ended, the newer banner keeps its width and path, and no update
    // was emitted.
    QCOMPARE(updates.count(), 0);
}

void AdTest::releaseCancelsPendingRetries()
{
    m_server.route("/advertisement/getAdvertisement", HttpResponse::text("", "text/plain", 500));
    // A 200 ms base delay keeps the first retry pending at the 50 ms mark, when the release comes.
    Ad::instance()->setRetryBaseDelayMs(200);
    Ad::instance()->requestAds();
    QVERIFY(m_server.waitForRequests(1));
    QTest::qWait(50);
    // The settings store's exit request ends the service.
    emit Config::instance()->toReleaseAds();
    // The signal ends the singleton at once: Ad::exists is false right after the emit.
    QVERIFY(!Ad::exists());
    QTest::qWait(400);
    // After 400 ms, past when the first retry would have come, only the first request was made.
    QCOMPARE(m_server.requestCount(), 1);
}

void AdTest::exitBannerPageAddress_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("page");
    // The account's query: a guest id while signed out.
    QTest::newRow("brand page") << "https://WWW.zintra.example/bye?PRODUCT[3]" << "&HADD[3][";
    QTest::newRow("brand page without product") << "https://www.zintra.example/bye" << "https://www.zintra.example/bye";
    QTest::newRow("other site") << "http://ads.example.net/x?PRODUCT[3]" << "http://ads.example.net/x?PRODUCT[3]";
    // Local files, scripts, relative addresses and an empty address give an empty page address;
    // other hosts pass through unchanged.
    QTest::newRow("local file") << "file:///etc/passwd" << "";
    QTest::newRow("script") << "javascript:alert(1)" << "";
    QTest::newRow("relative") << "/bye" << "";
    QTest::newRow("empty") << "" << "";
}

void AdTest::exitBannerPageAddress()
{
    QFETCH(QString, click);
    QFETCH(QString, page);
    const QString url = exitBannerPageUrl(click);
    // An expected value starting with '&' is a prefix that follows the click address, not a whole
    // address.
    if (page.startsWith('&')) {
        QVERIFY2(url.startsWith(click + page), qPrintable(url));
        return;
    }
    QCOMPARE(url, page);
}

ZINTRA_TEST_MAIN(AdTest)
#include "tst_ad.moc"
