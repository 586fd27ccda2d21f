// Downloads from end to end: the download manager, the real engine library,
// the real library database and the local test server. Links and pages
// become files in their library folders with their rows and signals; a
// playlist page expands into several downloads; pause, resume, refused and
// missing transfers reach their states; batches can be paused and stopped.
#include "data/datamanage.h"

#include "app/config.h"
#include "data/database.h"
#include "data/libraryconnection.h"
#include "data/playlistautoload.h"
#include "data/playlistloadmananger.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include "librarytestutil.h"
#include "support/mediafiles.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

namespace {
// Upper bound for every wait on real transfers, page loads and server requests, generous enough
// for a loaded machine.
constexpr int kLongWaitMs = 120000;

// Builds an HTML page with count video tags whose sources are item0.mp4, item1.mp4 and so on, all
// served by the "/item*" route. For example, count 3 gives item0 to item2.
HttpResponse listPage(const QString &title, int count)
{
    QByteArray body;
    for (int i = 0; i < count; ++i)
        body += "<video controls><source src=\"item" + QByteArray::number(i) + ".mp4\" type=\"video/mp4\"></video>";
    return HttpResponse::page(title.toUtf8(), QByteArray(), body);
}

// One element of the "url" array that batchDownload takes, with the media type and quality to
// download and no subtitle language.
QJsonObject entry(const QString &url, const QString &type, const QString &quality)
{
    return QJsonObject{{"checkedTitle", "Entry"}, {"checkedUrl", url}, {"checkedType", type},
                       {"checkedQuality", quality}, {"subtitleLanguage", ""}};
}
} // namespace

class DataManageDownloadsTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    // Holds the generated media files for the whole run; their bytes are served by the routes set
    // up in initTestCase.
    QTemporaryDir m_media;
    DataManage *m_dm = nullptr;
    QString m_lib;
    // A 2-second clip, small enough to finish quickly and compared byte for byte with downloaded
    // files.
    QByteArray m_clip;
    // A 30-second clip, large enough to be interrupted while it is trickled out for the pause
    // test.
    QByteArray m_long;

    QString url(const QString &path) const { return m_server.url(path).toString(); }

    // Items of finished downloads, in the order they were announced.
    QList<LibraryItemPtr> archived(const QSignalSpy &spy) const
    {
        QList<LibraryItemPtr> items;
        for (const QList<QVariant> &args : spy)
            items << args.at(0).value<LibraryItemPtr>();
        return items;
    }

    // Waits for pending inserts, then returns state, medialocation and relativepath of the row
    // whose insert_time equals fileId, or an empty list if no such row exists.
    QStringList row(int fileId)
    {
        Database::instance()->waitForPendingInserts(20000);
        librarytest::Peek peek(StoragePath::libraryDbFile());
        const auto rows = peek.rows("SELECT state, medialocation, relativepath FROM library WHERE insert_time = ?",
                                    {fileId});
        return rows.isEmpty() ? QStringList() : rows.first();
    }

    // Starts one direct download of the server path at quality 120, with an optional page to parse
    // the link again from. The name drops the leading slash, so "/slow.mp4" becomes "Direct
    // slow.mp4". The item is taken from sInsertLibraryItem emitted during addDownloadTask; if no
    // insert was announced there, a null pointer is returned.
    LibraryItemPtr startDirect(const QString &path, const QString &pageUrl = QString())
    {
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QJsonObject request{{"ext", "mp4"},
                            {"name", "Direct " + path.mid(1)},
                            {"downloadInfo", QJsonObject{{"bit", 2}, {"video", QJsonObject{{"link", url(path)}, {"quality", 120}}}}}};
        if (!pageUrl.isEmpty())
            request.insert("downloadUrl", pageUrl);
        m_dm->addDownloadTask(request, true);
        return inserted.isEmpty() ? LibraryItemPtr() : inserted.last().at(0).value<LibraryItemPtr>();
    }

private slots:
    void initTestCase()
    {
        // Starts the local server and makes the media first, then routes them. The clip carries an
        // ETag, the "/item*" pattern covers every list entry, and the forbidden file answers 403
        // behind its own page.
        QVERIFY(m_server.start());
        QVERIFY(Spindralutil::instance()->isLoaded());
        QVERIFY(testmedia::make(m_media.filePath("clip.mp4"), 2));
        m_clip = testsupport::readFile(m_media.filePath("clip.mp4"));
        QVERIFY(testmedia::make(m_media.filePath("long.mp4"), 30));
        m_long = testsupport::readFile(m_media.filePath("long.mp4"));
        m_server.route("/clip.mp4", HttpResponse::text(m_clip, "video/mp4").withHeader("ETag", "\"clip\""));
        m_server.route("/item*", HttpResponse::text(m_clip, "video/mp4"));
        m_server.route("/page.html", HttpResponse::text("<html><head><title>Page Clip</title></head><body>"
                                                        "<video controls><source src=\"clip.mp4\" type=\"video/mp4\">"
                                                        "</video></body></html>",
                                                        "text/html"));
        m_server.route("/list.html", listPage("My List", 3));
        m_server.route("/forbidden.mp4", HttpResponse::text("no", "text/plain", 403));
        m_server.route("/forbidden.html", HttpResponse::text("<html><head><title>Locked</title></head><body>"
                                                             "<video src=\"forbidden.mp4\"></video></body></html>",
                                                             "text/html"));
        // Sends the app's API requests, such as the download records checked later, to the same
        // test server.
        QVERIFY(librarytest::useLocalApiServer(m_server.baseUrl()));
        m_dm = DataManage::instance();
        StoragePath::instance()->setAnnounceDelayMs(10);
        m_lib = QDir::homePath() + QStringLiteral("/lib/");
        QDir().mkpath(m_lib);
        StoragePath::instance()->setGlobalLocation(m_lib);
        // Sets the preferred paste format to MP4; the playlist loaders below are also given "MP4".
        Config::instance()->setPasteUrlFormat("MP4");
    }

    // Video requests land in "video/" with mediaLocation 2; the music request for a video page
    // lands in "music/" with mediaLocation 1.
    void linksAndPagesEndInTheirFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("mediaLocation");
        QTest::newRow("direct media link") << "/clip.mp4" << "video" << "720p" << "video/" << 2;
        QTest::newRow("page with a video") << "/page.html" << "video" << "1080p" << "video/" << 2;
        QTest::newRow("page as music") << "/page.html" << "music" << "320k" << "music/" << 1;
    }

    // Follows one batch entry through its stages: the batch count signal, the inserted item while
    // it downloads, the archived item and its file. Then come the row in the file, the cleared
    // downloading copy, the end of the batch and the two records posted to the server.
    void linksAndPagesEndInTheirFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, type);
        QFETCH(QString, quality);
        QFETCH(QString, folder);
        QFETCH(int, mediaLocation);
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QSignalSpy finished(m_dm, &DataManage::sArchivesLibraryItem);
        QSignalSpy complete(m_dm, &DataManage::sDownloadComplete);
        QSignalSpy count(m_dm, &DataManage::sBatchNewItemCount);
        m_dm->batchDownload(QJsonObject{{"url", QJsonArray{entry(url(path), type, quality)}}}, false);
        QVERIFY(m_dm->isBatchDownloading());
        QVERIFY(count.wait(kLongWaitMs));
        QCOMPARE(count.at(0).at(0).toInt(), 1);
        QVERIFY(testsupport::waitUntil([&] { return !inserted.isEmpty(); }, kLongWaitMs));
        const LibraryItemPtr item = inserted.first().at(0).value<LibraryItemPtr>();
        QVERIFY(item->isDownloading());
        QVERIFY(testsupport::waitUntil([&] { return archived(finished).contains(item); }, kLongWaitMs));
        // Every finished item also produced a completion signal, so the two counts match.
        QCOMPARE(complete.count(), finished.count());
        QCOMPARE(item->mediaLocation, mediaLocation);
        QVERIFY2(item->filePath.startsWith(m_lib + folder), qPrintable(item->filePath));
        QVERIFY(QFileInfo(item->filePath).isFile());
        // Only the direct link is served unchanged, so only it is compared byte for byte with the
        // clip.
        if (mediaLocation == 2 && path == "/clip.mp4")
            QCOMPARE(testsupport::readFile(item->filePath), m_clip);
        // A music download of a video page is converted, so the file must end in .mp3 and probe as
        // mp3.
        if (mediaLocation == 1) {
            QVERIFY(item->filePath.endsWith(".mp3"));
            QCOMPARE(testmedia::probeFormat(item->filePath).value("format_name").toString(), QStringLiteral("mp3"));
        }
        // The stored relative path matches the item's, and the temporary copy of the same name no
        // longer exists in the downloading folder.
        QCOMPARE(row(item->fileId), QStringList({"3", QString::number(mediaLocation), item->relativePath}));
        QVERIFY(!QFileInfo::exists(QDir(StoragePath::downloadingPath()).filePath(QFileInfo(item->relativePath).fileName())));
        QVERIFY(testsupport::waitUntil([this] { return !m_dm->isBatchDownloading(); }, kLongWaitMs));

        // The batch record is posted as JSON with a non-empty "records" array. The per-download
        // record is posted as a form whose product field is not empty and which carries a quality.
        QVERIFY(m_server.waitForRequests(1, kLongWaitMs, "/batchDownloadRecord"));
        const RecordedRequest batchRecord = m_server.requests("/batchDownloadRecord").last();
        QCOMPARE(batchRecord.method, QByteArray("POST"));
        QCOMPARE(batchRecord.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(!QJsonDocument::fromJson(batchRecord.body).object().value("records").toArray().isEmpty());
        QVERIFY(m_server.waitForRequests(1, kLongWaitMs, "/downloadRecord"));
        const RecordedRequest record = m_server.requests("/downloadRecord").last();
        QCOMPARE(record.method, QByteArray("POST"));
        QCOMPARE(record.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QVERIFY2(record.body.startsWith("product=") && !record.body.startsWith("product=&")
                     && record.body.contains("&quality="),
                 record.body.constData());
    }

    void playlistPageExpandsIntoDownloads()
    {
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QSignalSpy finished(m_dm, &DataManage::sArchivesLibraryItem);
        QSignalSpy dropped(m_dm, &DataManage::sRemoVevirtualLibraryItem);
        // addLoader announces the placeholder before returning, which is why exactly one insertion
        // is already captured.
        PlaylistLoadMananger::instance()->addLoader(url("/list.html"), false, QPoint(), LibraryItemPtr(), "MP4");
        // The placeholder is there before any page can answer.
        QCOMPARE(inserted.count(), 1);
        const LibraryItemPtr placeholder = inserted.first().at(0).value<LibraryItemPtr>();
        QVERIFY(placeholder->isPlaylistPlaceholder());

        // All three list entries finish in the list's collection folder, each with the clip's
        // bytes under a distinct file name, and the placeholder is dropped.
        QVERIFY(testsupport::waitUntil([&] { return finished.count() >= 3; }, kLongWaitMs));
        QStringList names;
        for (const LibraryItemPtr &item : archived(finished)) {
            QVERIFY2(item->filePath.startsWith(m_lib + "playlist/My List/"), qPrintable(item->filePath));
            QCOMPARE(testsupport::readFile(item->filePath), m_clip);
            names << QFileInfo(item->filePath).fileName();
        }
        QCOMPARE(names.toSet().size(), 3);
        QVERIFY(dropped.count() >= 1);
        QCOMPARE(dropped.first().at(0).value<LibraryItemPtr>(), placeholder);
        QVERIFY(testsupport::waitUntil([] { return PlaylistLoadMananger::instance()->loaderCount() == 0; }, kLongWaitMs));
    }

    // The first fetch of the list offers 25 entries and every later fetch fails with 500. The
    // placeholder ends failed with a status code. The first batch still counts 20 items, and the
    // placeholder is announced a second time after being dropped.
    void laterPageFailureStaysVisible()
    {
        // The first fetch of the list works; every later one fails.
        int fetches = 0;
        // fetches is captured by reference, so the route counts the fetches of this test only.
        m_server.route("/long-list.html", [&fetches](const RecordedRequest &) {
            if (fetches++ == 0)
                return listPage("Long List", 25);
            return HttpResponse::text("down", "text/plain", 500);
        });
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QSignalSpy count(m_dm, &DataManage::sBatchNewItemCount);
        PlaylistLoadMananger::instance()->addLoader(url("/long-list.html"), false, QPoint(), LibraryItemPtr(), "MP4");
        const LibraryItemPtr placeholder = inserted.first().at(0).value<LibraryItemPtr>();
        QVERIFY(testsupport::waitUntil([&] { return placeholder->progressState() == PROGRESS_STATE_FAILED; },
                                       kLongWaitMs));
        QVERIFY(placeholder->statusCode() != 0);
        QVERIFY(testsupport::waitUntil([&] { return !count.isEmpty(); }, kLongWaitMs));
        // Of the 25 entries on the page, 20 form the first batch.
        QCOMPARE(count.first().at(0).toInt(), 20);
        // Announced again after the first page had dropped it.
        int announced = 0;
        for (const QList<QVariant> &args : inserted)
            announced += args.at(0).value<LibraryItemPtr>() == placeholder ? 1 : 0;
        // Once when the loader starts and once more when the failure brings it back after the
        // first page dropped it.
        QCOMPARE(announced, 2);
        QVERIFY(testsupport::waitUntil([] { return PlaylistLoadMananger::instance()->loaderCount() == 0; }, kLongWaitMs));
        QVERIFY(testsupport::waitUntil([this] { return !m_dm->isBatchDownloading(); }, kLongWaitMs));
    }

    void laterEmptyPageFailsVisibly()
    {
        // The list shrinks after its first page: the page the engine
        // announced comes back without entries.
        auto fetches = std::make_shared<std::atomic<int>>(0);
        // The counter is shared and atomic, so the route can keep using it from whichever thread
        // serves the page and after this function has returned.
        m_server.route("/shrinking-list.html", [fetches](const RecordedRequest &) {
            return listPage("Shrinking List", (*fetches)++ == 0 ? 25 : 20);
        });
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QSignalSpy count(m_dm, &DataManage::sBatchNewItemCount);
        PlaylistLoadMananger::instance()->addLoader(url("/shrinking-list.html"), false, QPoint(), LibraryItemPtr(),
                                                    "MP4");
        const LibraryItemPtr placeholder = inserted.first().at(0).value<LibraryItemPtr>();
        QVERIFY(testsupport::waitUntil([&] { return placeholder->progressState() == PROGRESS_STATE_FAILED; },
                                       kLongWaitMs));
        // The second fetch lists 20 entries where the first listed 25; the placeholder fails with
        // the loader's no-items status instead of an HTTP code.
        QCOMPARE(placeholder->statusCode(), int(PlaylistAutoLoad::kNoItemsStatus));
        QCOMPARE(*fetches, 2);
        // The first page's entries download all the same.
        QVERIFY(testsupport::waitUntil([&] { return !count.isEmpty(); }, kLongWaitMs));
        QCOMPARE(count.first().at(0).toInt(), 20);
        int announced = 0;
        for (const QList<QVariant> &args : inserted)
            announced += args.at(0).value<LibraryItemPtr>() == placeholder ? 1 : 0;
        QCOMPARE(announced, 2);
        QVERIFY(testsupport::waitUntil([] { return PlaylistLoadMananger::instance()->loaderCount() == 0; }, kLongWaitMs));
        QVERIFY(testsupport::waitUntil([this] { return !m_dm->isBatchDownloading(); }, kLongWaitMs));
    }

    // Pauses a trickled download, checks its part file, then serves the rest at full speed and
    // resumes. The state first becomes PAUSED and later PAUSED plus VIDEO_PAUSE. The resumed
    // transfer must end byte-identical to the long clip, and its last request must ask for a byte
    // range.
    void pauseAndResume()
    {
        // A trickle the transfer cannot finish on, however loaded the machine
        // is; once paused, the rest is served at full speed.
        HttpResponse trickle = HttpResponse::text(m_long, "video/mp4").withHeader("ETag", "\"long\"");
        // At 2048 bytes per second the 30-second clip cannot finish before the pause lands.
        trickle.bytesPerSecond = 2048;
        m_server.route("/slow.mp4", trickle);
        QSignalSpy finished(m_dm, &DataManage::sArchivesLibraryItem);
        const LibraryItemPtr item = startDirect("/slow.mp4");
        QVERIFY(item);
        QVERIFY(testsupport::waitUntil([&] { return item->downloadedSize() > 0; }, kLongWaitMs));
        m_dm->pauseDownload(item);
        QCOMPARE(item->progressState(), int(PROGRESS_STATE_PAUSED));
        QVERIFY(testsupport::waitUntil([&] { return item->progressState() == PROGRESS_STATE_PAUSED + PROGRESS_STATE_VIDEO_PAUSE; },
                                       kLongWaitMs));
        QVERIFY(item->isPaused());
        const qint64 before = QFileInfo(item->filePath).size();
        QVERIFY(before > 0);
        // Replaced before resuming so the remainder arrives without the trickle.
        m_server.route("/slow.mp4", HttpResponse::text(m_long, "video/mp4").withHeader("ETag", "\"long\""));
        m_dm->startDownload(item);
        QVERIFY(testsupport::waitUntil([&] { return archived(finished).contains(item); }, kLongWaitMs));
        QCOMPARE(testsupport::readFile(item->filePath), m_long);
        const QList<RecordedRequest> requests = m_server.requests("/slow.mp4");
        QVERIFY(requests.size() >= 2);
        QVERIFY(requests.last().header("Range").startsWith("bytes="));
    }

    // The missing file fails with 404. The refused file fails with 403 only after it was parsed
    // again from its page and refused a second time. It stays a downloading item, its row state
    // stays "3", and neither item is archived.
    void refusedAndMissingTransfersFail()
    {
        QSignalSpy finished(m_dm, &DataManage::sArchivesLibraryItem);
        const LibraryItemPtr missing = startDirect("/missing.mp4");
        QVERIFY(testsupport::waitUntil([&] { return missing->progressState() == PROGRESS_STATE_FAILED; }, kLongWaitMs));
        QCOMPARE(missing->statusCode(), 404);

        // Refused: parsed once more from its page, refused again, failed.
        const LibraryItemPtr refused = startDirect("/forbidden.mp4", url("/forbidden.html"));
        QVERIFY(testsupport::waitUntil([&] {
            return refused->progressState() == PROGRESS_STATE_FAILED && refused->reparsedAfter403();
        }, kLongWaitMs));
        QCOMPARE(refused->statusCode(), 403);
        QVERIFY(m_server.requestCount("/forbidden.html") >= 1);
        // One request before the reparse and at least one after it.
        QVERIFY(m_server.requestCount("/forbidden.mp4") >= 2);
        QVERIFY(refused->isDownloading());
        QCOMPARE(row(refused->fileId).value(0), QStringLiteral("3"));
        QVERIFY(!archived(finished).contains(refused) && !archived(finished).contains(missing));
    }

    // With "allPause" set to "yes", the batch inserts its item paused and leaves no reparse
    // request pending.
    void pausedBatchSendsNoRequest()
    {
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        m_dm->batchDownload(QJsonObject{{"url", QJsonArray{entry(url("/page.html?paused"), "video", "720p")}},
                                        {"allPause", "yes"}},
                            false);
        QVERIFY(testsupport::waitUntil([&] { return !inserted.isEmpty() && !m_dm->isBatchDownloading(); }, kLongWaitMs));
        const LibraryItemPtr item = inserted.first().at(0).value<LibraryItemPtr>();
        QCOMPARE(item->progressState(), int(PROGRESS_STATE_PAUSED));
        QVERIFY(!item->hasReparseRequest());
    }

    // Holds the queue so the prepared items of a three-entry batch wait, then stops the batch and
    // wakes the task loop. No item of the batch is announced and the queue empties. All three
    // stopped rows get state "2", while the unrelated download inserted first keeps state "3".
    void stoppedBatchForgetsOnlyItsOwnItems()
    {
        // Another download waits in the library meanwhile.
        const LibraryItemPtr other = m_dm->insertLibrary(QString(), QString(), 0, 0, 0, "Other", 0, QString(),
                                                         QString(), "http://127.0.0.1:9/other", "mp4", QString(), 18,
                                                         0, QString(), false, QString());
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QSignalSpy count(m_dm, &DataManage::sBatchNewItemCount);
        m_dm->setHoldQueue(true);
        QJsonArray entries;
        for (int i = 0; i < 3; ++i)
            entries.append(entry(url(QStringLiteral("/page.html?stop%1").arg(i)), "video", "720p"));
        m_dm->batchDownload(QJsonObject{{"url", entries}}, false);
        QVERIFY(count.wait(kLongWaitMs));
        // Two of the three entries sit in the prepared queue, waiting for the queue to be
        // released.
        QVERIFY(testsupport::waitUntil([this] { return m_dm->preparedQueueSize() == 2; }, kLongWaitMs));
        m_dm->setStopBatch(true);
        m_dm->wakeTaskLoop();
        QVERIFY(testsupport::waitUntil([this] { return !m_dm->isBatchDownloading(); }, kLongWaitMs));
        // Released only after the batch has wound down, so nothing held can still be announced.
        m_dm->setHoldQueue(false);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(m_dm->preparedQueueSize(), 0);
        QCOMPARE(row(other->fileId).value(0), QStringLiteral("3"));
        librarytest::Peek peek(StoragePath::libraryDbFile());
        const auto stopped = peek.rows("SELECT state FROM library WHERE sourceUrl LIKE ?", {"%page.html?stop%"});
        QCOMPARE(stopped.size(), 3);
        for (const QStringList &r : stopped)
            QCOMPARE(r.value(0), QStringLiteral("2"));
    }

    // A write lock taken here blocks the stopped batch's clean-up of its rows. The next batch must
    // still be queued quickly and run to its two paused items, and the old rows are marked once
    // the lock is released.
    void aBatchQueuedWhileAStoppedOneWindsDownFollowsIt()
    {
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QSignalSpy count(m_dm, &DataManage::sBatchNewItemCount);
        m_dm->setHoldQueue(true);
        QJsonArray stopped;
        for (int i = 0; i < 3; ++i)
            stopped.append(entry(url(QStringLiteral("/page.html?wind%1").arg(i)), "video", "720p"));
        m_dm->batchDownload(QJsonObject{{"url", stopped}}, false);
        QVERIFY(count.wait(kLongWaitMs));
        QVERIFY(testsupport::waitUntil([this] { return m_dm->preparedQueueSize() == 2; }, kLongWaitMs));
        QVERIFY(Database::instance()->waitForPendingInserts(20000));
        // The stopped batch's clean-up marks its rows; the lock held here
        // keeps it winding down.
        librarytest::Peek lock(StoragePath::libraryDbFile());
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the clean-up's row update has to
        // wait until the COMMIT below.
        QVERIFY(lock.exec("BEGIN IMMEDIATE"));
        m_dm->setStopBatch(true);
        m_dm->wakeTaskLoop();
        QVERIFY(testsupport::waitUntil([this] { return m_dm->preparedQueueSize() == 0; }, kLongWaitMs));
        m_dm->setHoldQueue(false);

        QJsonArray next;
        for (int i = 0; i < 2; ++i)
            next.append(entry(url(QStringLiteral("/page.html?next%1").arg(i)), "video", "720p"));
        QElapsedTimer took;
        took.start();
        // Timed while the lock is still held, to show that batchDownload does not wait for the
        // blocked loop.
        m_dm->batchDownload(QJsonObject{{"url", next}, {"allPause", "yes"}}, false);
        const qint64 tookMs = took.elapsed();
        QVERIFY(lock.exec("COMMIT"));
        // Queued without waiting for the old loop, which waited for this
        // thread's lock.
        QVERIFY2(tookMs < libraryBusyTimeoutMs() / 2, qPrintable(QString::number(tookMs)));
        QVERIFY(testsupport::waitUntil([&] { return inserted.count() == 2 && !m_dm->isBatchDownloading(); },
                                       kLongWaitMs));
        QStringList sources;
        for (const QList<QVariant> &args : qAsConst(inserted))
            sources << args.at(0).value<LibraryItemPtr>()->sourceUrl;
        // Each new entry is inserted exactly once.
        QCOMPARE(sources.filter("next0").size(), 1);
        QCOMPARE(sources.filter("next1").size(), 1);
        // The stopped batch's rows were marked once the lock was free.
        librarytest::Peek peek(StoragePath::libraryDbFile());
        const auto rows = peek.rows("SELECT state FROM library WHERE sourceUrl LIKE ?", {"%page.html?wind%"});
        // All three rows of the stopped batch end with state "2" after the lock is freed.
        QCOMPARE(rows, (QVector<QStringList>{{"2"}, {"2"}, {"2"}}));
    }
};

ZINTRA_TEST_MAIN(DataManageDownloadsTest)
#include "tst_datamanage_downloads.moc"
