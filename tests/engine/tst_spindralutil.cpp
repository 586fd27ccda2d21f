// The engine bridge over the real engine library and the local test server:
// the callback relay, the request records, the reuse of transfers, searches
// and parses repeated after a site login, and the JSON web request.
#include "engine/spindralutil.h"
#include "engine/spindralutilapi.h"

#include "common/pastedurls.h"
#include "common/siteurls.h"

#include "support/logcapture.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {
// Drives the Spindralutil singleton against a local TestHttpServer and records each relayed signal
// into m_seen as a name plus argument list, so tests can wait for and inspect events by name and
// id. initTestCase must run first: it starts the server, installs a cookie source that returns
// kSecretCookie, builds a video clip with ffmpeg, registers routes and connects the signals. Every
// test shares the bridge, server, temporary directory and log capture. Some tests clear m_seen
// before they start, while others pick out their own records by the id they were handed.
// Table-driven tests check the static helpers; the rest start downloads, parses, searches and
// remote requests and wait for the matching signal.
const QString kSecretCookie = QStringLiteral("SID=topsecret-cookie");

// One relayed signal, in arrival order on the test's thread.
struct Seen
{
    // Short event tag chosen by the connect lambdas in initTestCase, such as "begin", "progress"
    // or "perform".
    QString name;
    // Signal arguments in the order the lambda lists them. For most events args[0] is the id that
    // first() and the wait predicates match on; reparseAll records none.
    QList<QVariant> args;
};
} // namespace

class SpindralutilTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests. The order matters: the log capture exists before anything can
    // log, the cookie source is set before any parse request, and the files exist before their
    // routes are served.
    void initTestCase()
    {
        m_log = std::make_unique<LogCapture>();
        QVERIFY(m_server.start());
        m_bridge = Spindralutil::instance();
        QVERIFY(m_bridge->isLoaded());
        // Every site-cookie lookup answers with the fixed secret.
        // parseCarriesPageAndIndexWithCookies expects it in the Cookie header, and
        // secretsStayOutOfTheLog expects it never to reach a log line.
        m_bridge->setSiteCookieSource([](const QString &) { return kSecretCookie; });
        // Builds a real one-second 160x120 H.264 clip at 10 fps, so the parse and media-duration
        // checks have a valid file. A non-zero exit from ffmpeg stops the whole run here.
        QVERIFY(QProcess::execute("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                             "testsrc=size=160x120:rate=10:duration=1", "-c:v", "libx264", "-pix_fmt",
                                             "yuv420p", m_dir.filePath("clip.mp4")}) == 0);
        m_server.route("/clip.mp4", HttpResponse::file(m_dir.filePath("clip.mp4"), "video/mp4"));
        // 5000 bytes of 'p' served as a JPEG. The download tests compare both the size reported in
        // "begin" and the saved file against exactly this body.
        m_server.route("/pic.jpg", HttpResponse::text(QByteArray(5000, 'p'), "image/jpeg"));
        // Page with two video tags. The search test expects it to yield two items.
        m_server.route("/list.html",
                       HttpResponse::page("L", {}, "<video src=\"clip.mp4\"></video><video src=\"pic.jpg\"></video>"));

        // Shared recorder. Each lambda below copies it with [=], and `this` as the connect context
        // ties the connections to the test object's lifetime.
        auto record = [this](const QString &name, QList<QVariant> args) { m_seen.append({name, args}); };
        connect(m_bridge, &Spindralutil::sDownloadBegin, this, [=](int id, int code, qlonglong total, bool live) {
            record("begin", {id, code, total, live});
        });
        // The trailing int argument is dropped from the record. Tests read args[1] as the thread
        // bits, args[2] as the thread index and args[5] as bytes done.
        connect(m_bridge, &Spindralutil::sDownloading, this, [=](int id, int bits, int idx, qlonglong total, qlonglong block, qlonglong done, int) {
            record("progress", {id, bits, idx, total, block, done});
        });
        connect(m_bridge, &Spindralutil::sDownloadDone, this, [=](int id, int idx) { record("done", {id, idx}); });
        connect(m_bridge, &Spindralutil::sDownloadOperateState, this, [=](int id, int code) { record("state", {id, code}); });
        connect(m_bridge, &Spindralutil::sParseUtubedlUrl, this, [=](int id, int http, QString text, int page, int idx) {
            record("parse", {id, http, text, page, idx});
        });
        connect(m_bridge, &Spindralutil::sRequestFromRemoteWwebServer, this, [=](int id, int http, QString text) {
            record("remote", {id, http, text});
        });
        connect(m_bridge, &Spindralutil::sSearchResult, this, [=](int index, int datetime, int site, int http, QString text) {
            record("search", {index, datetime, site, http, text});
        });
        connect(m_bridge, &Spindralutil::sPerformRemoteUrl, this, [=](int id, int http, QString text) {
            record("perform", {id, http, text});
        });
        connect(m_bridge, &Spindralutil::sResetParseCallbackIdChange, this, [=](int newId, int oldId) {
            record("reset", {newId, oldId});
        });
        connect(m_bridge, &Spindralutil::sReparseDownloadItem, this, [=](int fileId) { record("reparseItem", {fileId}); });
        connect(m_bridge, &Spindralutil::sReparseAllItems, this, [=] { record("reparseAll", {}); });
    }

    // Expected thread bits: index -1 and 0 give 0, and otherwise 1 shifted by the index, so 3
    // gives 8. Index 33 gives 2, the same bit as index 1, so the shift wraps every 32.
    void relayHelpers_data()
    {
        QTest::addColumn<int>("threadIdx");
        QTest::addColumn<int>("bits");
        QTest::newRow("whole task") << -1 << 0;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("first thread") << 1 << 2;
        QTest::newRow("third thread") << 3 << 8;
        QTest::newRow("wraps at 32") << 33 << 2;
    }

    void relayHelpers()
    {
        QFETCH(int, threadIdx);
        QFETCH(int, bits);
        QCOMPARE(Spindralutil::threadBitsOf(threadIdx), bits);
    }

    // Expected split of a begin code: 10200 gives HTTP 200 with the live flag set. Exactly 10000
    // and an ordinary 206 pass through unchanged, with live false.
    void beginCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("live");
        QTest::newRow("live stream") << 10200 << 200 << true;
        QTest::newRow("exactly 10000") << 10000 << 10000 << false;
        QTest::newRow("partial") << 206 << 206 << false;
    }

    void beginCodes()
    {
        QFETCH(int, code);
        QFETCH(int, http);
        QFETCH(bool, live);
        int httpCode = 0;
        bool isLive = false;
        Spindralutil::splitBeginCode(code, &httpCode, &isLive);
        QCOMPARE(httpCode, http);
        QCOMPARE(isLive, live);
    }

    // For the engine column, input and expected output are packed into one string around '|'. Only
    // the last quality marker is removed, and a marker at the very start of the string is left as
    // it is.
    void urlRewrites_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("engine");
        QTest::newRow("short link") << "https://youtu.be/abc_12-3?t=5" << "https://www.youtube.com/watch?v=abc_12-3&t=5" << "";
        QTest::newRow("full link") << "https://www.youtube.com/watch?v=x" << "https://www.youtube.com/watch?v=x" << "";
        QTest::newRow("quality marker") << "" << "" << "http://h/v.mp4&tavrel_quality=1080|http://h/v.mp4";
        QTest::newRow("last marker only") << "" << "" << "http://h/a&tavrel_quality=1&tavrel_quality=2|http://h/a&tavrel_quality=1";
        QTest::newRow("marker at the start") << "" << "" << "&tavrel_quality=1080|&tavrel_quality=1080";
    }

    void urlRewrites()
    {
        QFETCH(QString, url);
        QFETCH(QString, page);
        QFETCH(QString, engine);
        // A row checks only the columns it fills, so one table can serve both helpers.
        if (!url.isEmpty())
            QCOMPARE(Spindralutil::rewriteShortLink(url), page);
        if (!engine.isEmpty())
            QCOMPARE(Spindralutil::urlWithoutQualityMarker(engine.section('|', 0, 0)), engine.section('|', 1, 1));
    }

    void downloadIsRelayed()
    {
        const QString target = m_dir.filePath("pic.jpg");
        // Appends a quality marker to the address. The server must still see a clean "/pic.jpg"
        // request, which shows the marker is removed before the request is sent.
        const int id = m_bridge->downloadFile(m_server.url("/pic.jpg").toString() + "&tavrel_quality=720", target, "", false, 0, 0);
        QVERIFY(id > 0);
        // Index -1 in "done" marks the whole task as finished, not one thread of it.
        QVERIFY(waitSeen("done", [id](const QList<QVariant> &a) { return a[0].toInt() == id && a[1].toInt() == -1; }));
        QCOMPARE(m_server.requests().last().target, QByteArray("/pic.jpg"));
        const Seen begin = first("begin", id);
        QCOMPARE(begin.args[1].toInt(), 200);
        QCOMPARE(begin.args[2].toLongLong(), 5000);
        QCOMPARE(begin.args[3].toBool(), false);
        bool whole = false;
        bool thread = false;
        for (const Seen &s : m_seen) {
            if (s.name != "progress" || s.args[0].toInt() != id)
                continue;
            // Expects at least one whole-task progress record (index -1, bits 0) that reaches all
            // 5000 bytes.
            whole = whole || (s.args[2].toInt() == -1 && s.args[1].toInt() == 0 && s.args[5].toLongLong() == 5000);
            // Expects a record for thread 1 carrying bits 2, which matches threadBitsOf(1).
            thread = thread || (s.args[2].toInt() == 1 && s.args[1].toInt() == 2);
        }
        QVERIFY(whole);
        QVERIFY(thread);
        QCOMPARE(testsupport::readFile(target), QByteArray(5000, 'p'));
    }

    // With -2 as the last argument, a second request for the same address returns the first id
    // while that transfer is still running. The server sees a single request, and once the
    // transfer has ended a new id is handed out.
    void sharedTransferEndsItsReuse()
    {
        m_server.clearRequests();
        const QString url = m_server.url("/pic.jpg").toString();
        const int a = m_bridge->downloadFile(url, m_dir.filePath("a.jpg"), "", false, 0, -2);
        const int b = m_bridge->downloadFile(url, m_dir.filePath("b.jpg"), "", false, 0, -2);
        QVERIFY(a > 0);
        QCOMPARE(b, a);
        QVERIFY(waitSeen("done", [a](const QList<QVariant> &x) { return x[0].toInt() == a && x[1].toInt() == -1; }));
        QCOMPARE(m_server.requestCount("/pic.jpg"), 1);
        // Once the transfer has ended, a new request starts a new one.
        const int c = m_bridge->downloadFile(url, m_dir.filePath("c.jpg"), "", false, 0, -2);
        QVERIFY(c > a);
        QVERIFY(waitSeen("done", [c](const QList<QVariant> &x) { return x[0].toInt() == c && x[1].toInt() == -1; }));
        QCOMPARE(m_server.requestCount("/pic.jpg"), 2);

        // Likewise after a failure.
        const QString missing = m_server.url("/missing.jpg").toString();
        const int d = m_bridge->downloadFile(missing, m_dir.filePath("d.jpg"), "", false, 0, -2);
        // The missing address gets an error from the server. The test waits for the state code the
        // bridge relays for that failure, then shows that the next request is not merged into the
        // failed one.
        QVERIFY(waitSeen("state", [d](const QList<QVariant> &x) { return x[0].toInt() == d && x[1].toInt() == 64; }));
        const int e = m_bridge->downloadFile(missing, m_dir.filePath("e.jpg"), "", false, 0, -2);
        QVERIFY(e > d);
    }

    void highSpeedReachesTheEngine_data()
    {
        QTest::addColumn<bool>("fast");
        QTest::newRow("normal") << false;
        QTest::newRow("high speed") << true;
    }

    // Serves a 20 MiB file throttled per response. With high speed switched on, the engine is
    // expected to open more than four connections; without it, at most four. The count of server
    // requests stands in for the count of connections.
    void highSpeedReachesTheEngine()
    {
        QFETCH(bool, fast);
        const QString source = m_dir.filePath("large.bin");
        QByteArray data(20 * 1024 * 1024, '\0');
        for (int i = 0; i < data.size(); ++i)
            data[i] = char((i * 7919) >> 5);
        QVERIFY(testsupport::writeFile(source, data));
        HttpResponse large = HttpResponse::file(source);
        large.bytesPerSecond = 4 * 1024 * 1024;
        m_server.route("/large.bin", large);
        m_server.clearRequests();
        const QString target = m_dir.filePath(fast ? "fast.bin" : "normal.bin");
        const int id = m_bridge->downloadFile(m_server.url("/large.bin").toString(), target, "", false, 2, 720);
        QVERIFY(id > 0);
        if (fast)
            m_bridge->setHightSpeedDownload(id, true);
        // Allows 60 seconds, since even several throttled connections need time to move 20 MiB.
        QVERIFY(waitSeen("done", [id](const QList<QVariant> &a) { return a[0].toInt() == id && a[1].toInt() == -1; }, 60000));
        QCOMPARE(testsupport::readFile(target), data);
        // One request per connection.
        const int connections = m_server.requestCount("/large.bin");
        QVERIFY2(fast ? connections > 4 : connections <= 4, qPrintable(QString::number(connections)));
    }

    void targetPathOverTheBufferIsRefused()
    {
        m_server.clearRequests();
        // "/tmp/" plus SPINDRAL_PATH_BUFFER characters is longer than the buffer, so downloadFile
        // refuses it with -1.
        const QString longPath = "/tmp/" + QString(SPINDRAL_PATH_BUFFER, 'x');
        QCOMPARE(m_bridge->downloadFile(m_server.url("/pic.jpg").toString(), longPath, "", false, 0, 0), -1);
        // One slash plus SPINDRAL_PATH_BUFFER - 2 characters comes to one less than the buffer
        // size, and is accepted.
        const QString justFits = "/" + QString(SPINDRAL_PATH_BUFFER - 2, 'y');
        QVERIFY(m_bridge->downloadFile(m_server.url("/pic.jpg").toString(), justFits, "", false, 0, 0) > 0);
    }

    void parseCarriesPageAndIndexWithCookies()
    {
        m_server.clearRequests();
        // Page 3 and index 9 are opaque to the engine. They must come back unchanged in args[3]
        // and args[4] of the parse signal.
        const int id = m_bridge->parseUtubedlUrl(m_server.url("/clip.mp4").toString(), 3, 9);
        QVERIFY(id > 0);
        QVERIFY(waitSeen("parse", [id](const QList<QVariant> &a) { return a[0].toInt() == id; }));
        const Seen parse = first("parse", id);
        QCOMPARE(parse.args[1].toInt(), 200);
        QCOMPARE(parse.args[3].toInt(), 3);
        QCOMPARE(parse.args[4].toInt(), 9);
        const QJsonObject root = QJsonDocument::fromJson(parse.args[2].toString().toUtf8()).object();
        // The parse result is JSON, and code.error equal to "0000" is taken as success.
        QCOMPARE(root.value("code").toObject().value("error").toString(), QString("0000"));
        QCOMPARE(m_server.requests("/clip.mp4").first().header("Cookie"), kSecretCookie.toUtf8());
    }

    // Operation 8 re-parses under a new id. A "reset" event pairing the new id with the old id 41
    // must be the first record, before the parse event. The param "0;2" supplies the page and
    // index that the parse reports.
    void repeatedParseAnnouncesItsNewId()
    {
        m_seen.clear();
        // m_seen was just cleared, so the record at position 0 can only come from this call.
        m_bridge->onToSpindralOpearate(m_server.url("/clip.mp4").toString(), "", 8, "0;2", 41);
        QVERIFY(waitSeen("parse", [](const QList<QVariant> &) { return true; }));
        QCOMPARE(m_seen.first().name, QString("reset"));
        const int newId = m_seen.first().args[0].toInt();
        QCOMPARE(m_seen.first().args[1].toInt(), 41);
        const Seen parse = first("parse", newId);
        QCOMPARE(parse.args[3].toInt(), 0);
        QCOMPARE(parse.args[4].toInt(), 2);
    }

    // Each row gives a field count or operation code that onToSpindralOpearate must reject. Six
    // fields are one short of the seven-field download used in repeatedDownloadAndReparse.
    void operationsWithWrongParametersDoNothing_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("param");
        QTest::newRow("parse without fields") << 2 << "";
        QTest::newRow("download with six fields") << 4 << "2;720;vtt;en;/tmp/;0";
        QTest::newRow("search with two fields") << 1 << "1;2";
        QTest::newRow("unknown operation") << 32 << "1;2";
    }

    void operationsWithWrongParametersDoNothing()
    {
        QFETCH(int, op);
        QFETCH(QString, param);
        // The engine draws every id from one counter: an operation that
        // reached it would leave a gap.
        const int before = m_bridge->associateHistory();
        m_bridge->onToSpindralOpearate(m_server.url("/clip.mp4").toString(), "", op, param, 5);
        QCOMPARE(m_bridge->associateHistory(), before + 1);
    }

    void repeatedDownloadAndReparse()
    {
        m_seen.clear();
        const int before = m_bridge->associateHistory();
        // Seven fields are accepted. The request the engine makes goes out under the next id
        // (before + 1), and its JSON carries the seventh field as "param".
        m_bridge->onToSpindralOpearate(m_server.url("/clip.mp4").toString(), "", 4, "2;720;vtt;en;/tmp/;0;88", -1);
        QVERIFY(waitSeen("remote", [before](const QList<QVariant> &a) { return a[0].toInt() == before + 1; }));
        const QJsonObject request = QJsonDocument::fromJson(first("remote", before + 1).args[2].toString().toUtf8()).object();
        QCOMPARE(request.value("param").toString(), QString("88"));

        m_seen.clear();
        // Operation 16 with a file id emits reparseItem for that file and then reparseAll. Both
        // arrive before the call returns, which is why they are counted at once without waiting.
        m_bridge->onToSpindralOpearate("", "", 16, "123", -1);
        QCOMPARE(m_seen.size(), 2);
        QCOMPARE(m_seen.at(0).name, QString("reparseItem"));
        QCOMPARE(m_seen.at(0).args[0].toInt(), 123);
        QCOMPARE(m_seen.at(1).name, QString("reparseAll"));
    }

    // Needs yt-dlp on the path. It starts a slow search and then a fast one, whose indexes must be
    // consecutive, and then repeats the search under the first index with "index;datetime;site" =
    // first;0;7.
    void searchIndexAndNewestSearchOnly()
    {
        if (QStandardPaths::findExecutable("yt-dlp").isEmpty())
            QSKIP("yt-dlp is not installed");
        HttpResponse slow = HttpResponse::page("slow", {}, "<video src=\"clip.mp4\"></video>");
        slow.delayMs = 3000;
        m_server.route("/slow-list.html", slow);
        m_seen.clear();
        const int first = m_bridge->search(m_server.url("/slow-list.html").toString(), 4, false);
        const int second = m_bridge->search(m_server.url("/list.html").toString(), 4, true);
        QCOMPARE(second, first + 1);
        // Searched again under the first index after a site login.
        m_bridge->onToSpindralOpearate(m_server.url("/list.html").toString(), "", 1, QString("%1;0;7").arg(first), -1);

        // Each index must be answered once. The first index is answered by the repeated search,
        // which carries datetime 0 and site 7.
        QVERIFY(waitSeen("search", [first](const QList<QVariant> &a) { return a[0].toInt() == first; }, 120000));
        QVERIFY(waitSeen("search", [second](const QList<QVariant> &a) { return a[0].toInt() == second; }, 120000));
        const Seen later = this->first("search", second);
        // The second search was the first to draw a datetime, and it keeps the site 4 it was
        // started with.
        QCOMPARE(later.args[1].toInt(), 1); // the first datetime drawn
        QCOMPARE(later.args[2].toInt(), 4);
        // The slow original answers too, and is dropped.
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("[Search] answer of a superseded search dropped"), 30000);
        QList<Seen> forFirst;
        for (const Seen &s : m_seen) {
            if (s.name == "search" && s.args[0].toInt() == first)
                forFirst << s;
        }
        QCOMPARE(forFirst.size(), 1);
        QCOMPARE(forFirst.first().args[1].toInt(), 0);
        QCOMPARE(forFirst.first().args[2].toInt(), 7);
        const QJsonObject root = QJsonDocument::fromJson(forFirst.first().args[4].toString().toUtf8()).object();
        // Two items, one for each video tag on list.html.
        QCOMPARE(root.value("data").toObject().value("items").toArray().size(), 2);
    }

    // Needs yt-dlp. After clearSearchIds, the answer to a search already in flight is logged and
    // dropped. first() then returns an empty Seen, whose name is an empty string.
    void clearedSearchesAreDropped()
    {
        if (QStandardPaths::findExecutable("yt-dlp").isEmpty())
            QSKIP("yt-dlp is not installed");
        HttpResponse slow = HttpResponse::page("slow", {}, "<video src=\"clip.mp4\"></video>");
        slow.delayMs = 2000;
        m_server.route("/cleared.html", slow);
        m_seen.clear();
        const int index = m_bridge->search(m_server.url("/cleared.html").toString(), 2, false);
        m_bridge->clearSearchIds();
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("[Search] answer of a cleared search dropped"), 30000);
        QCOMPARE(first("search", index).name, QString());
    }

    void remoteRequests()
    {
        HttpResponse late = HttpResponse::json("{\"n\":1}");
        late.delayMs = 1500;
        m_server.route("/api/late", late);
        m_server.route("/api/created", HttpResponse::json("{\"n\":2}", 201));
        HttpResponse silent = HttpResponse::json("{}");
        silent.delayMs = 4000;
        m_server.route("/api/silent", silent);
        m_server.clearRequests();
        LogCapture log;

        // The first call sends a POST whose body is delayed 1500 ms. The second is a GET: its body
        // string is not sent, and its 201 answer comes back first, so the "perform" for b must
        // come before the one for a.
        const int a = m_bridge->performRemoteUrl(m_server.url("/api/late").toString(), "{\"x\":1}", true);
        const int b = m_bridge->performRemoteUrl(m_server.url("/api/created").toString(), "ignored", false);
        QCOMPARE(b, a + 1);
        QVERIFY(waitSeen("perform", [a](const QList<QVariant> &x) { return x[0].toInt() == a; }));
        const Seen second = first("perform", b);
        QCOMPARE(second.args[1].toInt(), 200); // every success reads as 200
        QVERIFY(log.contains("201"));            // the real one is logged
        QCOMPARE(second.args[2].toString(), QString("{\"n\":2}"));
        QCOMPARE(first("perform", a).args[1].toInt(), 200);
        int indexA = -1;
        int indexB = -1;
        for (int i = 0; i < m_seen.size(); ++i) {
            if (m_seen[i].name == "perform")
                (m_seen[i].args[0].toInt() == a ? indexA : indexB) = i;
        }
        QVERIFY(indexB < indexA);
        const RecordedRequest get = m_server.requests("/api/created").first();
        QCOMPARE(get.method, QByteArray("GET"));
        QVERIFY(get.body.isEmpty());
        // Even a bodiless GET carries a JSON Content-Type header.
        QCOMPARE(get.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(m_server.requests("/api/late").first().body, QByteArray("{\"x\":1}"));

        // A 500 ms timeout against a 4000 ms delay. The timeout is reported as status 0 with empty
        // text, and the limit is then set back to 30000 ms for the later tests.
        m_bridge->setRemoteTimeoutMs(500);
        const int c = m_bridge->performRemoteUrl(m_server.url("/api/silent").toString(), "", false);
        QVERIFY(waitSeen("perform", [c](const QList<QVariant> &x) { return x[0].toInt() == c; }));
        QCOMPARE(first("perform", c).args[1].toInt(), 0);
        QCOMPARE(first("perform", c).args[2].toString(), QString());
        m_bridge->setRemoteTimeoutMs(30000);
    }

    // A redirect is no answer: it reaches the caller as its own status, and
    // the body is not carried on to the other address.
    void remoteRedirectsKeepTheirStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("post");
        QTest::newRow("moved, GET") << 301 << false;
        QTest::newRow("found, POST") << 302 << true;
        QTest::newRow("see other, POST") << 303 << true;
        QTest::newRow("temporary, POST") << 307 << true;
        QTest::newRow("permanent, GET") << 308 << false;
    }

    // After the status check, waits 200 ms so that any followed redirect would have time to reach
    // /api/elsewhere. The request count there must stay 0.
    void remoteRedirectsKeepTheirStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, post);
        m_server.route("/api/elsewhere", HttpResponse::json("{\"code\":\"00000\"}"));
        // Empty body carrying the status from the table and a Location header that points at
        // /api/elsewhere.
        m_server.route("/api/moved", HttpResponse::text("", "text/plain", status)
                                         .withHeader("Location", m_server.url("/api/elsewhere").toEncoded()));
        m_server.clearRequests();
        LogCapture log;
        const int id = m_bridge->performRemoteUrl(m_server.url("/api/moved").toString(), "{\"password\":\"p\"}", post);
        QVERIFY(waitSeen("perform", [id](const QList<QVariant> &x) { return x[0].toInt() == id; }));
        QCOMPARE(first("perform", id).args[1].toInt(), status);
        QVERIFY(log.warned("answered with status"));
        QTest::qWait(200);
        QCOMPARE(m_server.requestCount("/api/elsewhere"), 0);
    }

    void remoteRepliesAreBounded_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("at the bound") << int(Spindralutil::kMaxRemoteReplyBytes) << true;
        QTest::newRow("one byte over") << int(Spindralutil::kMaxRemoteReplyBytes + 1) << false;
        QTest::newRow("far over") << int(Spindralutil::kMaxRemoteReplyBytes * 4) << false;
    }

    // The body is a JSON string literal of exactly `size` bytes, with a quote at each end. At
    // kMaxRemoteReplyBytes it is delivered in full; one byte more gives status 0, empty text and a
    // warning.
    void remoteRepliesAreBounded()
    {
        QFETCH(int, size);
        QFETCH(bool, delivered);
        QByteArray body(size, 'a');
        body[0] = '"';
        body[size - 1] = '"';
        m_server.route("/api/big", HttpResponse::json(body));
        LogCapture log;
        const int id = m_bridge->performRemoteUrl(m_server.url("/api/big").toString(), "", false);
        QVERIFY(waitSeen("perform", [id](const QList<QVariant> &x) { return x[0].toInt() == id; }));
        const Seen seen = first("perform", id);
        QCOMPARE(seen.args[1].toInt(), delivered ? 200 : 0);
        QCOMPARE(seen.args[2].toString().size(), delivered ? size : 0);
        QCOMPARE(log.warned("reply longer than"), !delivered);
    }

    void plainWrappers()
    {
        const QString sealed = m_bridge->rsaEncrypt("text ü");
        // The ciphertext must be non-empty and must not contain the plaintext. It decrypts back to
        // the original, including the non-ASCII character.
        QVERIFY(!sealed.isEmpty() && !sealed.contains("text"));
        QCOMPARE(m_bridge->rsaDecrypt(sealed), QString("text ü"));
        // Text that is not ciphertext decrypts to an empty string.
        QCOMPARE(m_bridge->rsaDecrypt("text"), QString());
        // Empty metadata is reported as failure.
        QVERIFY(!m_bridge->setMediaMetadatas(m_dir.filePath("clip.mp4"), ""));
        QVERIFY(m_bridge->isLoginCookiesTagMatched("youtube.com", "SID"));
        QVERIFY(!m_bridge->isLoginCookiesTagMatched("youtube.com", "PREF"));
        // 1 matches the one-second clip made in initTestCase.
        QCOMPARE(m_bridge->getMediaDuration(m_dir.filePath("clip.mp4")), 1);
        QVERIFY(m_bridge->isSearchlistUrl("https://www.youtube.com/playlist?list=PL1"));
        QVERIFY(m_bridge->isSearchMixedUlr("https://www.youtube.com/watch?v=a&list=PL1"));
        QVERIFY(m_bridge->isUrlInSupportedSites("https://www.youtube.com/watch?v=a"));
    }

    // The free functions from common/pastedurls.h are checked with the same addresses as the
    // bridge's own tests. Loading the engine is what gave them their rules.
    void pastedSearchPagesFollowTheEngine()
    {
        // Loading the engine registered its rules with the address tests.
        const QString list = QStringLiteral("https://www.youtube.com/playlist?list=PL1");
        const QString mixed = QStringLiteral("https://www.youtube.com/watch?v=a&list=PL1");
        const QString video = QStringLiteral("https://www.youtube.com/watch?v=a");
        QVERIFY(isSearchListUrl(list));
        QVERIFY(isSearchMixedUrl(mixed));
        QVERIFY(!isSearchListUrl(video) && !isSearchMixedUrl(video));

        QStringList lists;
        QStringList mixes;
        // Splits on spaces and newlines. Plain videos are returned, while playlist and mixed
        // addresses go to the out-lists.
        QCOMPARE(sortPastedUrls(list + " " + video + "\n" + mixed, lists, mixes), QStringList{video});
        QCOMPARE(lists, QStringList{list});
        QCOMPARE(mixes, QStringList{mixed});
        QString firstSearch;
        // Also splits on commas, and reports the first search address it finds through the
        // pointer.
        QCOMPARE(extractPastedUrls(mixed + "," + video, &firstSearch), QStringList{video});
        QCOMPARE(firstSearch, mixed);
    }

    // Starts a search, which logs its address through the cookie source, and sets a proxy with a
    // password and then clears it. Every line captured during the whole run is then checked, so
    // earlier tests count too.
    void secretsStayOutOfTheLog()
    {
        m_bridge->search(m_server.url("/list.html").toString(), 4, false);
        m_bridge->setProxyServer("127.0.0.1:9", "user:proxy-password");
        m_bridge->setProxyServer("", "");
        const QStringList lines = m_log->lines();
        for (const QString &line : lines) {
            QVERIFY2(!line.contains("topsecret"), qPrintable(line));
            QVERIFY2(!line.contains("proxy-password"), qPrintable(line));
        }
        // Makes sure the search line was really captured, so the checks above did not pass on an
        // empty log.
        QVERIFY(!lines.filter("search url:").isEmpty());
    }

private:
    // Re-scans all of m_seen until a record with this name matches the predicate, or gives up
    // after timeoutMs, 30 seconds by default. Older records count too, so predicates match on ids
    // to avoid picking up events from earlier tests.
    bool waitSeen(const QString &name, const std::function<bool(const QList<QVariant> &)> &match, int timeoutMs = 30000)
    {
        return testsupport::waitUntil(
            [&] {
                for (const Seen &s : m_seen) {
                    if (s.name == name && match(s.args))
                        return true;
                }
                return false;
            },
            timeoutMs);
    }

    // Returns the earliest record with this name whose first argument equals id. If there is none,
    // it returns a default Seen with an empty name and no args. Records without arguments, such as
    // reparseAll, are skipped.
    Seen first(const QString &name, int id) const
    {
        for (const Seen &s : m_seen) {
            if (s.name == name && !s.args.isEmpty() && s.args[0].toInt() == id)
                return s;
        }
        return {};
    }

    // Set from Spindralutil::instance() in initTestCase and shared by every test.
    Spindralutil *m_bridge = nullptr;
    // The whole run: no line of any test may carry a secret. Made once the
    // test runner has installed its own log handling.
    std::unique_ptr<LogCapture> m_log;
    // Routes accumulate across tests. Tests that count requests call clearRequests first.
    TestHttpServer m_server;
    // Holds the ffmpeg clip, the downloaded targets and the large source file.
    QTemporaryDir m_dir;
    // Appended by the signal lambdas. It is cleared only by the tests that read records by
    // position.
    QList<Seen> m_seen;
};

ZINTRA_TEST_MAIN(SpindralutilTest)
#include "tst_spindralutil.moc"
