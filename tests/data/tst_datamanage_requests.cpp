// Download requests and engine reports as the download manager reads them:
// quality texts, playlist heads, request texts, parse results turned into
// items, the standby links of a parsed page carried into its download,
// transfer states from the engine's reports, repeat checks. Real
// database and engine library; the reports the engine cannot be made to
// send on demand (a done after a failure, a pause of a live stream) are
// delivered to the slots directly.
#include "data/datamanage.h"

#include "common/fileutils.h"
#include "data/database.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include "librarytestutil.h"
#include "support/logcapture.h"
#include "support/mediafiles.h"
#include "support/queuedsignalspy.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

// One DataManage singleton serves every slot, so items and spies left by earlier slots stay
// registered. Each slot makes its own items through pending(), which takes fresh keys, so reports
// meant for one item never reach another.
class DataManageRequestsTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    // Set in initTestCase, which QtTest runs before any other slot; every other slot dereferences
    // it.
    DataManage *m_dm = nullptr;
    QString m_lib;
    // Pre-incremented before use, so the first key handed out is 910001, then 910002, and so on.
    // Keys stay distinct within one run.
    int m_nextKey = 910000;

    // An item under way, registered under a request id of its own.
    LibraryItemPtr pending(int mediaLocation, const QString &format = QStringLiteral("mp4"))
    {
        // The page link is only a placeholder. Slots that use this item move it forward by calling
        // the report slots with item->reparseId directly, not through a real transfer.
        const LibraryItemPtr item = m_dm->insertLibrary(QString(), QString(), 720, 0, 0, "Pending", 0, QString(),
                                                        QString(), "http://127.0.0.1:9/p", format, QString(), mediaLocation, 0,
                                                        QString(), false, QString());
        // The item stores the key and DataManage maps the key back to the item. Later report calls
        // pass item->reparseId and are matched through this mapping.
        const int key = ++m_nextKey;
        item->setReparseId(key);
        m_dm->registerReparseItem(key, item);
        return item;
    }

    // Rows are written by a background insert worker, so this waits for pending inserts before
    // reading; otherwise the row could still be missing. Rows are matched on insert_time, which
    // holds the item's fileId. The column name is pasted into the SQL text, so only fixed names
    // from this file are passed.
    QString rowValue(int fileId, const char *column)
    {
        Database::instance()->waitForPendingInserts(20000);
        librarytest::Peek peek(StoragePath::libraryDbFile());
        return peek.value(QStringLiteral("SELECT %1 FROM library WHERE insert_time = ?").arg(column), {fileId})
            .toString();
    }

    // Slots use this link only to check how a request is turned into an item, never what the
    // server sends back for it.
    QString missingLink() const { return m_server.url("/missing.mp4").toString(); }

private slots:
    // The server must be running before its base URL can be handed over as the local API server.
    // The library folder is created under the home folder; requestsWithoutItems later checks that
    // an image subfolder appears inside it.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(librarytest::useLocalApiServer(m_server.baseUrl()));
        m_dm = DataManage::instance();
        StoragePath::instance()->setAnnounceDelayMs(10);
        m_lib = QDir::homePath() + QStringLiteral("/lib/");
        QDir().mkpath(m_lib);
        StoragePath::instance()->setGlobalLocation(m_lib);
    }

    // The same request is sent twice in a row. The ball animation is shown once for the burst, yet
    // both requests insert an item, so a quick repeat does not block the second insert.
    void oneAnimationForAQuickRun()
    {
        QSignalSpy ball(m_dm, qOverload<QPoint>(&DataManage::sShowBallAnimation));
        const QString request = R"({"ext":"mp4","name":"Ball","hideThumbnails":"1","downloadInfo":{"bit":2,"video":{"link":"%1"}}})";
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        m_dm->addDownloadTask(QJsonDocument::fromJson(request.arg(missingLink()).toUtf8()).object(), true);
        m_dm->addDownloadTask(QJsonDocument::fromJson(request.arg(missingLink()).toUtf8()).object(), true);
        QCOMPARE(ball.count(), 1);
        QCOMPARE(inserted.count(), 2);
        // "hideThumbnails" counts only as a number.
        QCOMPARE(inserted.at(0).at(0).value<LibraryItemPtr>()->showSnapshot, 1);
    }

    // Words map by media type. For music, high gives 320 and LOW gives 128, so case is ignored.
    // For video, medium gives 720 and an unknown word such as best gives 1080. An image gets 0 for
    // a word but keeps a plain number. A trailing k or p is dropped, so 320k gives 320 and 1080p
    // gives 1080.
    void qualityNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("number");
        QTest::newRow("music kbps") << "320k" << "music" << 320;
        QTest::newRow("music high") << "high" << "music" << 320;
        QTest::newRow("music low") << "LOW" << "music" << 128;
        QTest::newRow("video pixels") << "1080p" << "video" << 1080;
        QTest::newRow("video medium") << "medium" << "video" << 720;
        QTest::newRow("video other word") << "best" << "video" << 1080;
        QTest::newRow("image word") << "high" << "image" << 0;
        QTest::newRow("image number") << "640" << "image" << 640;
    }

    void qualityNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, type);
        QTEST(DataManage::qualityNumber(text, type), "number");
    }

    // Playlist, channel, tiktok account and tiktok tag get a JSON head; a search gets none. Runs
    // of blanks collapse and the ends are trimmed, so "  My   Road  Trip " becomes "My Road Trip".
    // Slashes turn into spaces, so "a/../b" becomes "a .. b".
    void playlistHeads_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expectedTitle"); // empty: no head
        QTest::newRow("playlist with blanks") << "  My   Road  Trip " << "playlist" << "My Road Trip";
        QTest::newRow("youtube channel") << "Chan" << "channel" << "Chan";
        QTest::newRow("tiktok account") << "me" << "tiktok_account" << "me";
        QTest::newRow("tiktok hashtag") << "tag" << "tiktok_tag" << "tag";
        QTest::newRow("a search") << "x" << "search" << "";
        QTest::newRow("slashes in the title") << "a/../b" << "playlist" << "a .. b";
    }

    void playlistHeads()
    {
        QFETCH(QString, title);
        QFETCH(QString, type);
        QFETCH(QString, expectedTitle);
        // The head must hold exactly the two fields passed in; the size check of 2 proves nothing
        // else is added.
        const QString head = DataManage::buildPlaylistHead(QJsonObject{{"playlistTitle", title}, {"searchType", type}});
        if (expectedTitle.isEmpty()) {
            QVERIFY(head.isEmpty());
            return;
        }
        const QJsonObject object = QJsonDocument::fromJson(head.toUtf8()).object();
        QCOMPARE(object.size(), 2);
        QCOMPARE(object.value("playlistTitle").toString(), expectedTitle);
        QCOMPARE(object.value("searchType").toString(), type);
    }

    // sourceUrl ends in "param*", so remoteRequestText appending the fileId puts 42 in the param
    // slot. "#audiotrack:de" is appended only when the flag is true and the track is not "Original
    // Audio". pageUrlOf keeps the text before the first double quote and returns a URL without one
    // unchanged.
    void remoteRequestTexts()
    {
        LibraryItem item;
        item.sourceUrl = "http://h/v\"quality*720\"type*video\"subtitleLan*none\"param*";
        item.fileId = 42;
        QCOMPARE(DataManage::remoteRequestText(item, true), item.sourceUrl + "42");
        item.setAudioTrack("Original Audio");
        QCOMPARE(DataManage::remoteRequestText(item, true), item.sourceUrl + "42");
        item.setAudioTrack("de");
        QCOMPARE(DataManage::remoteRequestText(item, true), item.sourceUrl + "42#audiotrack:de");
        QCOMPARE(DataManage::remoteRequestText(item, false), item.sourceUrl + "42");
        QCOMPARE(DataManage::pageUrlOf(item.sourceUrl), QStringLiteral("http://h/v"));
        QCOMPARE(DataManage::pageUrlOf("http://h/plain"), QStringLiteral("http://h/plain"));
    }

    // %1 stands for the test server link. With both video and audio present, the links are joined
    // by ';' and the audio link gets its quality appended, 0 becoming 128 and webm becoming mp4.
    // Audio-only m3u8 keeps 160 and becomes mp3. The bit field may arrive as the text "2". A
    // totalSize of 5000000000 checks that sizes above 2^31 survive in both the item and the row.
    void parseResultsBecomeItems_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("mediaLocation");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("linkText");
        QTest::addColumn<qint64>("size");
        QTest::newRow("video and audio") << R"({"ext":"webm","name":"Both","totalSize":1000, "downloadInfo":{"bit":3,"video":{"link":"%1?v","quality":720},"audio":{"link":"%1?a","quality":0}}})"
                                         << 18 << "mp4" << "%1?v;%1?a&tavrel_quality=128" << qint64(1000);
        QTest::newRow("hls audio") << R"({"ext":"m3u8","name":"Live","downloadInfo":{"bit":1, "audio":{"link":"%1?a","quality":160}}})" << 49 << "mp3" << "%1?a&tavrel_quality=160" << qint64(0);
        QTest::newRow("bits as text") << R"({"ext":"mp4","name":"Text","downloadInfo":{"bit":"2", "video":{"link":"%1?t","quality":360}}})" << 18 << "mp4" << "%1?t" << qint64(0);
        QTest::newRow("beyond 2 GiB") << R"({"ext":"mp4","name":"Huge","totalSize":5000000000, "downloadInfo":{"bit":2,"video":{"link":"%1?h","quality":2160}}})" << 18 << "mp4" << "%1?h"
                                      << qint64(5000000000LL);
    }

    // Besides the item fields, the item must get a positive callback id through which
    // itemByCallbackId finds the same item again.
    void parseResultsBecomeItems()
    {
        QFETCH(QString, request);
        QFETCH(QString, linkText);
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        m_dm->addDownloadTask(QJsonDocument::fromJson(request.arg(missingLink()).toUtf8()).object(), true);
        QCOMPARE(inserted.count(), 1);
        const LibraryItemPtr item = inserted.at(0).at(0).value<LibraryItemPtr>();
        QTEST(item->mediaLocation, "mediaLocation");
        QTEST(item->format, "format");
        QTEST(item->totalSize(), "size");
        QCOMPARE(item->downloadUrl, linkText.arg(missingLink()));
        QVERIFY(item->callbackId() > 0);
        QCOMPARE(m_dm->itemByCallbackId(item->callbackId()), item);
        // This compares the filesize column only after rowValue has waited for the background
        // insert.
        QTEST(rowValue(item->fileId, "filesize").toLongLong(), "size");
    }

    void standbyLinksOfTheParsedPageReachTheDownload()
    {
        // Two sources of one height on a page: yt-dlp reads them as one
        // quality, the engine gives one as the stream and the other as its
        // standby, the bridge keeps the standby for the page.
        QTemporaryDir media;
        // Both files are served from a temporary folder that is removed when the slot returns.
        QVERIFY(testmedia::serve(m_server, media.path(), "standby-a.mp4"));
        QVERIFY(testmedia::serve(m_server, media.path(), "standby-b.mp4"));
        m_server.route("/standby.html",
                       HttpResponse::page("Two sources", {},
                                          "<video><source src=\"standby-a.mp4\" type=\"video/mp4\" res=\"720\">"
                                          "<source src=\"standby-b.mp4\" type=\"video/mp4\" res=\"720\"></video>"));
        const QString page = m_server.url("/standby.html").toString();
        Spindralutil *engine = Spindralutil::instance();
        QueuedSignalSpy parsed(engine, &Spindralutil::sParseUtubedlUrl);
        // The answer comes back later through sParseUtubedlUrl. Other parses may report on the
        // same signal, so reports are matched on their first argument against this id.
        const int id = engine->parseUtubedlUrl(page, 0, 0);
        QVERIFY(id > 0);
        // Returns the third argument of the report for this id, or an empty string until that
        // report has arrived. The QTRY below polls it.
        auto answer = [&parsed, id] {
            const auto found = std::find_if(parsed.cbegin(), parsed.cend(),
                                            [id](const QList<QVariant> &args) { return args.at(0).toInt() == id; });
            return found == parsed.cend() ? QString() : found->at(2).toString();
        };
        // The timeout is long because the engine runs the parse and its answer arrives only
        // through the queued spy.
        QTRY_VERIFY_WITH_TIMEOUT(!answer().isEmpty(), 180000);
        const QJsonArray videos =
            QJsonDocument::fromJson(answer().toUtf8()).object().value("data").toObject().value("videos").toArray();
        QCOMPARE(videos.size(), 1);
        const QJsonObject video = videos.first().toObject();
        QCOMPARE(video.value("formatNote").toString(), QStringLiteral("720p"));
        const QJsonArray standby = video.value("standby_items").toArray();
        QCOMPARE(standby.size(), 1);
        const QString standbyUrl = standby.first().toObject().value("url").toString();
        const QStringList sources{m_server.url("/standby-a.mp4").toString(), m_server.url("/standby-b.mp4").toString()};
        // Either file may become the stream, so the check only requires the standby to be one of
        // the two sources and to differ from the stream URL. The standby URL is printed on
        // failure.
        QVERIFY2(sources.contains(standbyUrl) && video.value("url").toString() != standbyUrl, qPrintable(standbyUrl));
        // The bridge stores the entry right after announcing the answer.
        QTRY_COMPARE(engine->cachedFormatUrls(page, 64, 720), standbyUrl);

        // A download of that page and quality takes the standby along; of
        // another quality or page, nothing.
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        // Three requests are sent. The same page at 720 takes the standby along. A request at 360,
        // or one whose page has an extra query string, gets none, because the lookup needs both
        // page and quality to match.
        for (const auto &choice : {std::make_pair(page, 720), std::make_pair(page, 360),
                                   std::make_pair(page + QStringLiteral("?other"), 720)}) {
            const QJsonObject request{{"ext", "mp4"},
                                      {"name", "Standby"},
                                      {"downloadUrl", choice.first},
                                      {"downloadInfo", QJsonObject{{"bit", 2},
                                                                   {"video", QJsonObject{{"link", missingLink()},
                                                                                         {"quality", choice.second}}}}}};
            m_dm->addDownloadTask(request, true);
        }
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(inserted.at(0).at(0).value<LibraryItemPtr>()->formatUrls, standbyUrl);
        QCOMPARE(inserted.at(1).at(0).value<LibraryItemPtr>()->formatUrls, QString());
        QCOMPARE(inserted.at(2).at(0).value<LibraryItemPtr>()->formatUrls, QString());
    }

    // Neither request creates a library item. Bit 4 with an image link only creates the image
    // folder under the library. A param naming an id that no waiting item holds is dropped without
    // an insert.
    void requestsWithoutItems()
    {
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        // A picture goes straight to the image folder: no library item.
        const QJsonObject image{{"link", "http://127.0.0.1:9/c.jpg"}};
        m_dm->addDownloadTask(QJsonObject{{"ext", "jpg"}, {"name", "cat"},
                                          {"downloadInfo", QJsonObject{{"bit", 4}, {"image", image}}}},
                              true);
        QVERIFY(QFileInfo(m_lib + "image").isDir());
        // A refresh for an item that is not under way does nothing.
        const QJsonObject video{{"link", "http://127.0.0.1:9/x"}};
        m_dm->addDownloadTask(QJsonObject{{"param", "987654"}, {"ext", "mp4"}, {"name", "x"},
                                          {"downloadInfo", QJsonObject{{"bit", 2}, {"video", video}}}},
                              true);
        QCOMPARE(inserted.count(), 0);
    }

    // Every accepted row uses ASCII letters and digits only. Every refused row has a dot, a blank,
    // a NUL, a ';', fullwidth letters or nine characters.
    void requestExtensions_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "mp4" << true;
        QTest::newRow("with a digit") << "m3u8" << true;
        QTest::newRow("upper case") << "WEBM" << true;
        QTest::newRow("climbing") << "m4a/../.." << false;
        QTest::newRow("NUL inside") << (QString("mp4") + QChar(0) + "x") << false;
        QTest::newRow("leading dot") << ".mp4" << false;
        QTest::newRow("blank") << "mp 4" << false;
        QTest::newRow("too long") << "abcdefghi" << false;
        QTest::newRow("fullwidth letters") << QString::fromUtf8("ｍｐ４") << false;
        QTest::newRow("separator") << "mp4;rm" << false;
    }

    void requestExtensions()
    {
        QFETCH(QString, ext);
        QFETCH(bool, accepted);
        QCOMPARE(isPlainFileExtension(ext), accepted);
        // pending() uses the item's fileId as the param that the refresh below looks up.
        const LibraryItemPtr item = pending(18);
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        LogCapture log;
        // A refresh of a waiting item and a new download alike.
        for (const int param : {item->fileId, 0}) {
            const QJsonObject video{{"link", missingLink()}, {"quality", 360}};
            m_dm->addDownloadTask(QJsonObject{{"param", QString::number(param)}, {"ext", ext}, {"name", "Ext"},
                                              {"downloadInfo", QJsonObject{{"bit", 2}, {"video", video}}}},
                                  true);
        }
        // When the extension is accepted, the refresh gives the waiting item a callback id and
        // both requests emit an insert.
        if (accepted) {
            QVERIFY(item->callbackId() > 0);
            QCOMPARE(inserted.count(), 2);
            return;
        }
        // When it is refused, nothing is inserted. The waiting item is failed with
        // kRefusedRequestCode, its callback id becomes -1, and the log names the reason.
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(item->progressState(), int(PROGRESS_STATE_FAILED));
        QCOMPARE(item->statusCode(), DataManage::kRefusedRequestCode);
        QCOMPARE(item->callbackId(), -1);
        QVERIFY(log.contains("not a plain file extension"));
    }

    // A refresh whose param is the item's fileId replaces the title, link and quality of the
    // waiting item in memory. It also rewrites the title in its database row.
    void refreshGivesAWaitingItemItsLinks()
    {
        const LibraryItemPtr item = pending(18);
        const QString request = QStringLiteral(R"({"param":"%1","ext":"mp4","name":"Fresh name","totalSize":77, "downloadInfo":{"bit":2,"video":{"link":"%2","quality":480}}})")
                                    .arg(item->fileId)
                                    .arg(missingLink());
        m_dm->addDownloadTask(QJsonDocument::fromJson(request.toUtf8()).object(), true);
        QCOMPARE(item->title, QStringLiteral("Fresh name"));
        QCOMPARE(item->downloadUrl, missingLink());
        QCOMPARE(item->quality, 480);
        QVERIFY(item->callbackId() > 0);
        QCOMPARE(rowValue(item->fileId, "title"), QStringLiteral("Fresh name"));
    }

    // A 206 begin starts the download and stores 5000000000 in the filesize column. A 404 begin
    // fails the item with that code but still stores the reported size of 100. A first 403 does
    // not fail the item: it is parsed again under a new request id and goes back to waiting. A
    // second 403 on the new id fails it.
    void beginReports()
    {
        QSignalSpy updated(m_dm, &DataManage::sUpdateLibraryItem);
        const LibraryItemPtr ok = pending(18);
        m_dm->onSDownloadBegin(ok->reparseId, 206, 5000000000LL, false);
        QCOMPARE(ok->progressState(), int(PROGRESS_STATE_DOWNLOADING));
        QCOMPARE(ok->totalSize(), 5000000000LL);
        QCOMPARE(rowValue(ok->fileId, "filesize"), QStringLiteral("5000000000"));

        const LibraryItemPtr missing = pending(18);
        m_dm->onSDownloadBegin(missing->reparseId, 404, 100, false);
        QCOMPARE(missing->progressState(), int(PROGRESS_STATE_FAILED));
        QCOMPARE(missing->statusCode(), 404);
        QCOMPARE(rowValue(missing->fileId, "filesize"), QStringLiteral("100"));

        const LibraryItemPtr refused = pending(18);
        const int oldKey = refused->reparseId;
        updated.clear();
        m_dm->onSDownloadBegin(oldKey, 403, 0, false);
        // Parsed again once: a new request, no failure yet.
        QVERIFY(refused->reparsedAfter403());
        QVERIFY(refused->reparseId != oldKey);
        // The new request id must also resolve through itemByCallbackId, or later reports would
        // not find the item.
        QCOMPARE(m_dm->itemByCallbackId(refused->reparseId), refused);
        QCOMPARE(refused->progressState(), int(PROGRESS_STATE_WAITING));
        m_dm->onSDownloadBegin(refused->reparseId, 403, 0, false);
        QCOMPARE(refused->progressState(), int(PROGRESS_STATE_FAILED));
        QCOMPARE(refused->statusCode(), 403);
    }

    // With 3 as the third argument, the report only moves the item to downloading and leaves the
    // downloaded size at 0. With -1, the downloaded size takes 300 and the speed takes 50.
    void progressAndOperateStates()
    {
        const LibraryItemPtr music = pending(17, "mp3");
        m_dm->onSDownloading(music->reparseId, 8, 3, 1000, 400, 120, 50);
        QCOMPARE(music->downloadedSize(), 0);
        QCOMPARE(music->progressState(), int(PROGRESS_STATE_DOWNLOADING));
        m_dm->onSDownloading(music->reparseId, 8, -1, 1000, 1000, 300, 50);
        QCOMPARE(music->downloadedSize(), 300);
        QCOMPARE(music->speed(), 50);
        // Operate state 2 on this waiting item is expected to give progress state 258.
        m_dm->onSDownloadOperateState(music->reparseId, 2);
        QCOMPARE(music->progressState(), 258);

        // A live item that is downloading ignores operate state 2 and keeps downloading. Operate
        // state 64 still fails it.
        const LibraryItemPtr live = pending(18);
        live->setLive(true);
        live->setProgressState(PROGRESS_STATE_DOWNLOADING);
        m_dm->onSDownloadOperateState(live->reparseId, 2);
        QCOMPARE(live->progressState(), int(PROGRESS_STATE_DOWNLOADING));
        m_dm->onSDownloadOperateState(live->reparseId, 64);
        QCOMPARE(live->progressState(), int(PROGRESS_STATE_FAILED));
    }

    // A done with 0 archives nothing. A done with -1 archives the item once, ends its download and
    // leaves the file in place. An item already failed, by a 404 begin or by operate state 64, is
    // not archived by a later done. It still counts as downloading, and its partial file keeps its
    // bytes.
    void doneReports()
    {
        QSignalSpy archived(m_dm, &DataManage::sArchivesLibraryItem);
        const LibraryItemPtr item = pending(18);
        QVERIFY(testsupport::writeFile(item->filePath, "complete"));
        // After a transfer the insert worker has written the row long ago.
        QVERIFY(Database::instance()->waitForPendingInserts(20000));
        m_dm->onSDownloadDone(item->reparseId, 0);
        QCOMPARE(archived.count(), 0);
        m_dm->onSDownloadDone(item->reparseId, -1);
        QCOMPARE(archived.count(), 1);
        QVERIFY(!item->isDownloading());
        QVERIFY(QFileInfo(item->filePath).isFile());

        // A failed transfer that still reports done is not a finished file.
        const LibraryItemPtr failed = pending(18);
        QVERIFY(testsupport::writeFile(failed->filePath, "partial"));
        m_dm->onSDownloadBegin(failed->reparseId, 404, 0, false);
        m_dm->onSDownloadDone(failed->reparseId, -1);
        QCOMPARE(archived.count(), 1);
        QVERIFY(failed->isDownloading());
        QCOMPARE(failed->progressState(), int(PROGRESS_STATE_FAILED));
        QCOMPARE(testsupport::readFile(failed->filePath), QByteArray("partial"));

        const LibraryItemPtr stateFailed = pending(18);
        QVERIFY(testsupport::writeFile(stateFailed->filePath, "partial"));
        m_dm->onSDownloadOperateState(stateFailed->reparseId, 64);
        m_dm->onSDownloadDone(stateFailed->reparseId, -1);
        QCOMPARE(archived.count(), 1);
        QVERIFY(stateFailed->isDownloading());
    }

    // The item is found by fileId, not by request id. It gets the code and the redirect URL, is
    // failed, and its reparseId is reset to -1.
    void failureSetters()
    {
        const LibraryItemPtr item = pending(18);
        m_dm->setItemFailedWithSource(item->fileId, 100032, "http://login/");
        QCOMPARE(item->statusCode(), 100032);
        QCOMPARE(item->redirectUrl, QStringLiteral("http://login/"));
        QCOMPARE(item->progressState(), int(PROGRESS_STATE_FAILED));
        QCOMPARE(item->reparseId, -1);
    }

    // startDownload puts the item in the queue. isInDownloadQueue then matches on the download
    // link or the page link, together with format and quality, so 1080 or srt does not match.
    void queueAndRepeatChecks()
    {
        const LibraryItemPtr item = m_dm->insertLibrary(QString(), QString(), 720, 0, 0, "Q", 0, QString(),
                                                        missingLink(), "http://h/page", "mp4", QString(), 18, 0,
                                                        QString(), false, QString());
        m_dm->startDownload(item);
        QVERIFY(m_dm->isInDownloadQueue(QString(), missingLink(), "mp4", 720));
        QVERIFY(m_dm->isInDownloadQueue("http://h/page", QString(), "mp4", 720));
        QVERIFY(!m_dm->isInDownloadQueue("http://h/page", QString(), "mp4", 1080));
        QVERIFY(!m_dm->isInDownloadQueue(QString(), missingLink(), "srt", 720));

        // This finished item is built by hand and never inserted. It gets a music sourceUrl in
        // m4a. Its page URL counts as a repeat for an mp3 request but not for mp4, and removing id
        // 777001 clears the repeat.
        LibraryItemPtr done(new LibraryItem);
        done->fileId = 777001;
        done->sourceUrl = "http://h/song\"quality*320\"type*music\"subtitleLan*none\"param*";
        done->format = "m4a";
        done->mediaLocation = FILE_TYPE_MUSIC;
        m_dm->addDownloadedItem(done);
        QVERIFY(m_dm->isRepeatDownload("http://h/song", "mp3"));
        QVERIFY(!m_dm->isRepeatDownload("http://h/song", "mp4"));
        m_dm->removeDownloadedItemById(777001);
        QVERIFY(!m_dm->isRepeatDownload("http://h/song", "mp3"));
    }
};

// Because the Q_OBJECT class is declared in a .cpp file, the generated .moc file must be included
// after it, as the next line does.
ZINTRA_TEST_MAIN(DataManageRequestsTest)
#include "tst_datamanage_requests.moc"
