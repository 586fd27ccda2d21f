// The row picture loader against the real engine library and the local test
// server: pictures land in the MD5-named cache and are reused, failed
// downloads are asked again a bounded number of times with a growing pause,
// rows share one transfer per address, broken files are replaced and
// finished pictures are handed out again for a while.
#include "classic/downloading/rowpictureloader.h"

#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include "queuetestutil.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>

namespace {
QByteArray pngBytes(const QColor &color, int width = 40, int height = 20)
{
    // Defaults to a 40x20 picture, the size the cache check expects.
    return queuetest::pngBytes(color, width, height);
}
} // namespace

class RowPictureLoaderTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    // One red PNG is shared by the cases that serve a good picture.
    QByteArray m_png;
    int m_unique = 0;

    // Each case uses addresses of its own, so the shared cache never answers
    // for another case.
    QString url(const QString &name) { return m_server.url(QStringLiteral("/%1-%2").arg(++m_unique).arg(name)).toString(); }
    QString pathOf(const QString &url) const { return QUrl(url).path(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(Spindralutil::instance()->isLoaded());
        m_png = pngBytes(Qt::red);
        // A 60 ms retry and a 30 ms redraw interval keep the retry and redraw cases short while
        // their timing stays measurable.
        RowPictureLoader::setRetryDelayMs(60);
        RowPictureLoader::setRedrawIntervalMs(30);
    }

    void downloadsIntoTheCacheAndReusesIt()
    {
        const QString address = url("thumb.png");
        m_server.route(pathOf(address), HttpResponse::text(m_png, "image/png"));
        // Redraw counts are kept per picture kind in this budget, which loaders can share.
        RowPictureLoader::RedrawBudget budget;
        RowPictureLoader first(RowPictureLoader::Thumbnail, &budget);
        QSignalSpy ready(&first, &RowPictureLoader::sPictureReady);
        // The first load starts a transfer. Asking again while it runs returns AlreadyAsked and
        // starts nothing.
        QCOMPARE(first.load(address), RowPictureLoader::Result::Downloading);
        QVERIFY(first.isLoading());
        QCOMPARE(first.load(address), RowPictureLoader::Result::AlreadyAsked);
        QVERIFY(ready.wait(20000));
        // The download is stored at the file StoragePath names for the address, and the ready
        // signal carries that path.
        const QString cached = StoragePath::snapshotFile(address);
        QCOMPARE(ready.first().at(0).toString(), cached);
        QCOMPARE(first.loadedFile(), cached);
        // A 40x20 size proves the cached file is the served picture.
        QVERIFY(QImage(cached).size() == QSize(40, 20));
        QCOMPARE(m_server.requestCount(pathOf(address)), 1);

        // A second row finds the file and asks nothing of the server.
        RowPictureLoader second(RowPictureLoader::Thumbnail, &budget);
        QSignalSpy secondReady(&second, &RowPictureLoader::sPictureReady);
        // A cache hit signals ready before load returns, so the count is 1 without waiting.
        QCOMPARE(second.load(address), RowPictureLoader::Result::FromCache);
        QCOMPARE(secondReady.count(), 1);
        QCOMPARE(secondReady.first().at(0).toString(), cached);
        QVERIFY(!second.isLoading());
        QCOMPARE(m_server.requestCount(pathOf(address)), 1);
    }

    void cacheSuffixNamesItsOwnFile()
    {
        const QString address = url("icon.png");
        m_server.route(pathOf(address), HttpResponse::text(m_png, "image/png"));
        RowPictureLoader::RedrawBudget budget;
        RowPictureLoader loader(RowPictureLoader::SiteIcon, &budget);
        // The suffix is appended to the cache name, and the file without it is never created.
        loader.setCacheSuffix(".ico");
        QSignalSpy ready(&loader, &RowPictureLoader::sPictureReady);
        loader.load(address);
        QVERIFY(ready.wait(20000));
        QCOMPARE(ready.first().at(0).toString(), StoragePath::snapshotFile(address) + ".ico");
        QVERIFY(!QFile::exists(StoragePath::snapshotFile(address)));
    }

    void notAnAddressLoadsNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("local path") << "/tmp/picture.png";
        QTest::newRow("file scheme") << "file:///etc/passwd";
        // A blank inside the host makes the text fail as an address even though it has a scheme.
        QTest::newRow("blank inside") << "http://a b/c.png";
    }

    void notAnAddressLoadsNothing()
    {
        QFETCH(QString, text);
        RowPictureLoader::RedrawBudget budget;
        RowPictureLoader loader(RowPictureLoader::Thumbnail, &budget);
        QSignalSpy ready(&loader, &RowPictureLoader::sPictureReady);
        QCOMPARE(loader.load(text), RowPictureLoader::Result::NotAnAddress);
        QVERIFY(!loader.isLoading());
        // -1 is the transfer id of a loader that started nothing.
        QCOMPARE(loader.transferId(), -1);
        QCOMPARE(ready.count(), 0);
    }

    void failuresAreRetriedWithAGrowingPauseThenGivenUp_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("not found") << 404;
        QTest::newRow("server error") << 500;
        QTest::newRow("service unavailable") << 503;
    }

    void failuresAreRetriedWithAGrowingPauseThenGivenUp()
    {
        QFETCH(int, status);
        const QString address = url("missing.png");
        // The route handler and the test both use the request times, so a mutex guards them.
        QMutex mutex;
        QList<qint64> times;
        QElapsedTimer clock;
        clock.start();
        m_server.route(pathOf(address), [&, status](const RecordedRequest &) {
            {
                QMutexLocker lock(&mutex);
                times << clock.elapsed();
            }
            return HttpResponse::text("gone", "text/plain", status);
        });
        RowPictureLoader::RedrawBudget budget;
        RowPictureLoader loader(RowPictureLoader::Thumbnail, &budget);
        QSignalSpy ready(&loader, &RowPictureLoader::sPictureReady);
        QSignalSpy gaveUp(&loader, &RowPictureLoader::sGaveUp);
        loader.load(address);
        QVERIFY(gaveUp.wait(20000));
        QCOMPARE(gaveUp.first().at(0).toString(), address);
        QCOMPARE(ready.count(), 0);
        QVERIFY(!loader.isLoading());
        // A failed status leaves no file in the cache.
        QVERIFY(!QFile::exists(loader.cacheFile(address)));

        // Nothing more is asked, not even when a row asks again.
        QCOMPARE(loader.load(address), RowPictureLoader::Result::AlreadyAsked);
        // Waits well past the last pause to catch any further request.
        QTest::qWait(400);
        QMutexLocker lock(&mutex);
        // One first try plus kMaxRetries retries, never more.
        QCOMPARE(times.size(), 1 + RowPictureLoader::kMaxRetries);
        for (int i = 1; i < times.size(); ++i) {
            const qint64 pause = times.at(i) - times.at(i - 1);
            // A coarse timer may fire up to 5% early.
            const qint64 least = (60 << (i - 1)) * 95 / 100 - 5;
            QVERIFY2(pause >= least, qPrintable(QStringLiteral("pause %1: %2 ms").arg(i).arg(pause)));
        }
    }

    void anUnreachableHostIsGivenUp()
    {
        // A port nobody listens on any more.
        QTcpServer closed;
        // Takes a free local port and then closes it, so a connection there is refused at once.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString address = QStringLiteral("http://127.0.0.1:%1/%2-gone.png").arg(closed.serverPort()).arg(++m_unique);
        closed.close();
        RowPictureLoader::RedrawBudget budget;
        RowPictureLoader loader(RowPictureLoader::SiteIcon, &budget);
        QSignalSpy ready(&loader, &RowPictureLoader::sPictureReady);
        QSignalSpy gaveUp(&loader, &RowPictureLoader::sGaveUp);
        QCOMPARE(loader.load(address), RowPictureLoader::Result::Downloading);
        QVERIFY(gaveUp.wait(20000));
        QCOMPARE(ready.count(), 0);
        QVERIFY(!loader.isLoading());
        QVERIFY(!QFile::exists(loader.cacheFile(address)));
    }

    void aFewFailuresThenThePicture()
    {
        const QString address = url("flaky.png");
        QAtomicInt calls;
        const QByteArray png = m_png;
        m_server.route(pathOf(address), [&calls, png](const RecordedRequest &) {
            // The first two requests get 503 and the third gets the picture, so three calls are
            // expected before success.
            if (calls.fetchAndAddOrdered(1) < 2)
                return HttpResponse::text("busy", "text/plain", 503);
            return HttpResponse::text(png, "image/png");
        });
        RowPictureLoader::RedrawBudget budget;
        RowPictureLoader loader(RowPictureLoader::Thumbnail, &budget);
        QSignalSpy ready(&loader, &RowPictureLoader::sPictureReady);
        QSignalSpy gaveUp(&loader, &RowPictureLoader::sGaveUp);
        loader.load(address);
        QVERIFY(ready.wait(20000));
        QCOMPARE(calls.loadAcquire(), 3);
        QCOMPARE(gaveUp.count(), 0);
        // The delivered file is checked to be a readable picture, not just any download.
        QVERIFY(RowPictureLoader::isPicture(ready.first().at(0).toString()));
    }

    void aDownloadThatIsNoPictureIsDroppedFromTheCache()
    {
        const QString address = url("page.png");
        // A successful status with a body that is no picture counts as a failure, and the file is
        // removed.
        m_server.route(pathOf(address), HttpResponse::text("<html>not a picture</html>", "text/html"));
        RowPictureLoader::RedrawBudget budget;
        RowPictureLoader loader(RowPictureLoader::Thumbnail, &budget);
        QSignalSpy ready(&loader, &RowPictureLoader::sPictureReady);
        QSignalSpy gaveUp(&loader, &RowPictureLoader::sGaveUp);
        loader.load(address);
        QVERIFY(gaveUp.wait(20000));
        QCOMPARE(ready.count(), 0);
        QVERIFY(!QFile::exists(loader.cacheFile(address)));
    }

    void aBrokenCacheFileIsReplaced()
    {
        const QString address = url("broken.png");
        m_server.route(pathOf(address), HttpResponse::text(m_png, "image/png"));
        RowPictureLoader::RedrawBudget budget;
        RowPictureLoader loader(RowPictureLoader::SiteIcon, &budget);
        QFile broken(loader.cacheFile(address));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Junk is written at the cache path first, so load must not take an existing but
        // unreadable file as a hit.
        broken.write("half a picture and then some text that is far longer than the picture itself");
        broken.close();
        QSignalSpy ready(&loader, &RowPictureLoader::sPictureReady);
        loader.load(address);
        QVERIFY(ready.wait(20000));
        // The file now has the served PNG's size after exactly one request.
        QCOMPARE(QFile(loader.cacheFile(address)).size(), qint64(m_png.size()));
        QCOMPARE(m_server.requestCount(pathOf(address)), 1);
    }

    void askingAgainWhileLoadingStartsNoSecondTransfer()
    {
        const QString address = url("slow.png");
        HttpResponse slow = HttpResponse::text(m_png, "image/png");
        // A 300 ms delay keeps the transfer open while all five loads are made.
        slow.delayMs = 300;
        m_server.route(pathOf(address), slow);
        RowPictureLoader::RedrawBudget budget;
        RowPictureLoader loader(RowPictureLoader::Thumbnail, &budget);
        QSignalSpy ready(&loader, &RowPictureLoader::sPictureReady);
        for (int i = 0; i < 5; ++i)
            loader.load(address);
        QVERIFY(ready.wait(20000));
        QCOMPARE(m_server.requestCount(pathOf(address)), 1);
    }

    void sharedTransferServesEveryRowOfOneAddress()
    {
        const QString address = url("favicon.ico");
        HttpResponse slow = HttpResponse::text(m_png, "image/png");
        slow.delayMs = 300;
        m_server.route(pathOf(address), slow);
        RowPictureLoader::RedrawBudget budget;
        RowPictureLoader a(RowPictureLoader::SiteIcon, &budget);
        RowPictureLoader b(RowPictureLoader::SiteIcon, &budget);
        // With sharing on, the two loaders of one address join a single transfer and see the same
        // id.
        a.setSharedTransfer(true);
        b.setSharedTransfer(true);
        QSignalSpy readyA(&a, &RowPictureLoader::sPictureReady);
        QSignalSpy readyB(&b, &RowPictureLoader::sPictureReady);
        a.load(address);
        b.load(address);
        QCOMPARE(a.transferId(), b.transferId());
        QVERIFY(readyA.wait(20000));
        // b may have been signalled already while a's signal was awaited, hence the count check
        // before waiting.
        QVERIFY(readyB.count() > 0 || readyB.wait(5000));
        QCOMPARE(m_server.requestCount(pathOf(address)), 1);
    }

    void finishedPicturesAreHandedOutAgainUntilTheBudgetIsSpent()
    {
        const QString address = url("redraw.png");
        m_server.route(pathOf(address), HttpResponse::text(m_png, "image/png"));
        RowPictureLoader::RedrawBudget budget;
        // Icons are already past the limit, so only the thumbnail count decides when the
        // thumbnail's redraws stop.
        budget.icons = RowPictureLoader::kRedrawsPerKind + 1;
        RowPictureLoader loader(RowPictureLoader::Thumbnail, &budget);
        QSignalSpy ready(&loader, &RowPictureLoader::sPictureReady);
        loader.load(address);
        QVERIFY(ready.wait(20000));
        // The download itself, then one redraw per tick until the shared
        // thumbnail count passes the limit.
        QTRY_COMPARE_WITH_TIMEOUT(budget.thumbnails, RowPictureLoader::kRedrawsPerKind + 1, 5000);
        QTest::qWait(200);
        // One ready signal for the download itself, then one per redraw: kRedrawsPerKind + 1 in
        // all.
        QCOMPARE(ready.count(), 1 + RowPictureLoader::kRedrawsPerKind + 1);
        QCOMPARE(budget.thumbnails, RowPictureLoader::kRedrawsPerKind + 1);

        // While icons are still below the limit a thumbnail keeps redrawing.
        RowPictureLoader::RedrawBudget open;
        RowPictureLoader again(RowPictureLoader::Thumbnail, &open);
        QSignalSpy againReady(&again, &RowPictureLoader::sPictureReady);
        const QString other = url("redraw2.png");
        m_server.route(pathOf(other), HttpResponse::text(m_png, "image/png"));
        again.load(other);
        QTRY_VERIFY_WITH_TIMEOUT(open.thumbnails > RowPictureLoader::kRedrawsPerKind + 3, 5000);
    }
};

ZINTRA_TEST_MAIN(RowPictureLoaderTest)
#include "tst_rowpictureloader.moc"
