// Page messages through the notification worker (parsing, order, page ids,
// stopping), text made safe for scripts, and the browser cache helpers.
#include "app/brandconfig.h"
#include "engine/storagepath.h"
#include "support/logcapture.h"
#include "support/testmain.h"
#include "web/bridgenotifyworker.h"
#include "web/cefbridge.h"
#include "web/jsliteral.h"
#include "web/webcache.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

// Lets QJsonValue serve as a test-data column and be read back from spied signal arguments.
Q_DECLARE_METATYPE(QJsonValue)

namespace {
void writeFile(const QString &path, qint64 size)
{
    // Missing parent folders are created. WriteOnly truncates any existing file before the resize
    // sets its size.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Sparse: sizes count, disk space does not.
    QVERIFY(file.resize(size));
}
} // namespace

class PageMessagesTest : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void messagesKeepOrderAndPageIds();
    void stoppedWorkerHandlesNothing();
    void workerStopsWithItsOwner();
    void bridgeRelaysOnGuiThread();
    void floodOfMessagesIsBounded();
    void oversizedMessageDropped();

    void routeTable_data();
    void routeTable();
    void oemRoutes();
    void ownPages_data();
    void ownPages();

    void jsLiteral_data();
    void jsLiteral();
    void jsonExpression();

    void cacheSize();
    void cacheLargeBoundary();
    void clearCacheKeepsCookiesAndFolders();
    void removeFilesInMissingFolder();
};

void PageMessagesTest::parse_data()
{
    // A message is valid only as a JSON object with both a "key" and a "value" member. A
    // non-string key gives an empty key, a null value still counts as present, and extra members
    // are ignored.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("bool") << R"({"key":"close","value":true})" << true << "close" << QJsonValue(true);
    QTest::newRow("object kept") << R"({"key":"a","value":{"b":[1,2]}})" << true << "a"
                                 << QJsonValue(QJsonObject{{"b", QJsonArray{1, 2}}});
    QTest::newRow("null value") << R"({"key":"n","value":null,"x":1})" << true << "n" << QJsonValue(QJsonValue::Null);
    QTest::newRow("key not text") << R"({"key":5,"value":1})" << true << "" << QJsonValue(1);
    // The 21 characters of JSON, a NUL, 7 characters of garbage and the literal's own terminating
    // NUL make the 30 bytes; parsing stops at the first NUL.
    QTest::newRow("text after NUL ignored") << QString::fromUtf8("{\"key\":\"z\",\"value\":2}\0garbage", 30) << true
                                            << "z" << QJsonValue(2);
    QTest::newRow("no value") << R"({"key":"a"})" << false << "" << QJsonValue();
    QTest::newRow("no key") << R"({"value":1})" << false << "" << QJsonValue();
    QTest::newRow("array") << "[1,2]" << false << "" << QJsonValue();
    QTest::newRow("string") << "\"text\"" << false << "" << QJsonValue();
    QTest::newRow("broken") << R"({"key":"a","value":)" << false << "" << QJsonValue();
}

void PageMessagesTest::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QString parsedKey;
    QJsonValue parsedValue;
    QCOMPARE(BridgeNotifyWorker::parseMessage(text, &parsedKey, &parsedValue), valid);
    // Outputs are compared only on success; after a failure the test makes no claim about them.
    if (valid) {
        QCOMPARE(parsedKey, key);
        QCOMPARE(parsedValue, value);
    }
}

void PageMessagesTest::messagesKeepOrderAndPageIds()
{
    BridgeNotifyWorker worker;
    QSignalSpy spy(&worker, &BridgeNotifyWorker::webJsNotify);
    worker.startWorker();
    // A message carries its text, page id and own-page flag. The unparsable message in between is
    // dropped without disturbing the order of the others.
    worker.push(WebJsMessage{R"({"key":"one","value":1})", 0x10000004, true});
    worker.push(WebJsMessage{"not json", 0x10000005, true});
    worker.push(WebJsMessage{R"({"key":"two","value":2})", 0x10000005, false});
    // A plain string is pushed with no page: it arrives with id -1 and own false.
    worker.push(R"({"key":"three","value":3})");
    QVERIFY(testsupport::waitUntil([&] { return spy.size() == 3; }, 10000));
    QCOMPARE(spy.at(0), (QVariantList{"one", QVariant::fromValue(QJsonValue(1)), 0x10000004, true}));
    QCOMPARE(spy.at(1), (QVariantList{"two", QVariant::fromValue(QJsonValue(2)), 0x10000005, false}));
    QCOMPARE(spy.at(2), (QVariantList{"three", QVariant::fromValue(QJsonValue(3)), -1, false}));
}

void PageMessagesTest::stoppedWorkerHandlesNothing()
{
    BridgeNotifyWorker worker;
    QSignalSpy spy(&worker, &BridgeNotifyWorker::webJsNotify);
    worker.startWorker();
    // Stopped and waited for before the push, so the late message has no running loop to take it.
    worker.stopWorker();
    QVERIFY(worker.wait(10000));
    worker.push(R"({"key":"late","value":1})");
    // Gives any stray emission time to reach the spy.
    QTest::qWait(100);
    QCOMPARE(spy.size(), 0);
}

void PageMessagesTest::workerStopsWithItsOwner()
{
    // Deleted while its loop waits or works: the destructor stops the loop and
    // waits for the thread, so nothing runs on a dead object.
    for (int round = 0; round < 20; ++round) {
        auto *worker = new BridgeNotifyWorker;
        bool finished = false;
        // A direct connection runs the lambda in the worker's own thread as it finishes, so the
        // flag is set before the destructor's wait returns.
        connect(worker, &QThread::finished, worker, [&finished] { finished = true; }, Qt::DirectConnection);
        worker->startWorker();
        for (int i = 0; i < round; ++i)
            worker->push(R"({"key":"k","value":1})");
        delete worker;
        QVERIFY(finished);
    }
}

void PageMessagesTest::bridgeRelaysOnGuiThread()
{
    CefBridge::init();
    CefBridge *bridge = CefBridge::instance();
    QVERIFY(bridge);
    QThread *receiverThread = nullptr;
    QList<QVariantList> received;
    // The lambda captures locals by reference and lives as long as its connection; deleting the
    // bridge at the end of this test cuts the connection before those locals go.
    connect(bridge, &CefBridge::webJsNotify, this,
            [&](const QString &key, const QJsonValue &value, int pageId, bool own) {
                receiverThread = QThread::currentThread();
                received << QVariantList{key, value.toVariant(), pageId, own};
            });
    // Sent without a page: arrives with id -1 and own false.
    bridge->notifyWebView(R"({"key":"k","value":"v"})");
    // A call from a view nobody registered carries its id and is no own page.
    bridge->onWebCall(R"({"key":"k2","value":0})", 2, 0x10000042);
    QVERIFY(testsupport::waitUntil([&] { return received.size() == 2; }, 10000));
    QCOMPARE(receiverThread, QThread::currentThread());
    QCOMPARE(received.at(0), (QVariantList{"k", "v", -1, false}));
    QCOMPARE(received.at(1), (QVariantList{"k2", 0, 0x10000042, false}));

    // Destroying the bridge stops and waits for its worker.
    QPointer<CefBridge> guard(bridge);
    delete bridge;
    QVERIFY(guard.isNull());
    QVERIFY(!CefBridge::instance());
}

void PageMessagesTest::floodOfMessagesIsBounded()
{
    // A page made 200,000 calls in one go: only a bounded number wait for
    // the receivers, the rest are dropped with one warning, not one each.
    LogCapture log;
    BridgeNotifyWorker worker;
    QSignalSpy spy(&worker, &BridgeNotifyWorker::webJsNotify);
    // The worker's thread ends before the spy and the log go, also when a
    // check fails half-way.
    struct Stop
    {
        BridgeNotifyWorker &worker;
        ~Stop()
        {
            worker.stopWorker();
            worker.wait();
        }
    } stop{worker};
    worker.startWorker();
    const int calls = 200000;
    int accepted = 0;
    // push reports whether the message was taken, so the count shows exactly how many got in.
    for (int i = 0; i < calls; ++i)
        accepted += worker.push(WebJsMessage{QStringLiteral(R"({"key":"k","value":%1})").arg(i), 7, false}) ? 1 : 0;
    // Nothing was handed to this thread's event loop yet, so every emitted
    // message still counts as waiting.
    QCOMPARE(accepted, BridgeNotifyWorker::MaxPendingMessages);
    const auto dropWarnings = [&] {
        return log.warnings().filter(QStringLiteral("dropping new ones")).size();
    };
    // Roughly 200,000 refusals give one warning.
    QCOMPARE(dropWarnings(), 1);

    QVERIFY(testsupport::waitUntil([&] { return spy.size() == BridgeNotifyWorker::MaxPendingMessages; }, 30000));
    // Values count from 0, so a last value of MaxPendingMessages - 1 shows the first messages were
    // kept and the later ones dropped.
    QCOMPARE(spy.last().at(1).value<QJsonValue>(), QJsonValue(BridgeNotifyWorker::MaxPendingMessages - 1));
    // Once the receivers have caught up, messages are taken again and the
    // number dropped is told.
    QVERIFY(testsupport::waitUntil([&] { return worker.push(R"({"key":"after","value":0})"); }, 10000));
    QVERIFY(testsupport::waitUntil([&] { return spy.last().at(0).toString() == QLatin1String("after"); }, 10000));
    // Pushes refused while the receivers caught up count as dropped too.
    const QStringList told = log.warnings().filter(QStringLiteral("page messages were dropped"));
    QCOMPARE(told.size(), 1);
    // The dropped count is read as the warning's second space-separated word.
    const int dropped = told.first().section(QLatin1Char(' '), 1, 1).toInt();
    // At least the refusals from the flood; the retries above that were refused add to it.
    QVERIFY2(dropped >= calls - accepted, qPrintable(told.first()));
}

void PageMessagesTest::oversizedMessageDropped()
{
    CefBridge::init();
    CefBridge *bridge = CefBridge::instance();
    QStringList keys;
    // Capture of the local list: the bridge is deleted at the end so this connection doesn't
    // outlive it.
    connect(bridge, &CefBridge::webJsNotify, this,
            [&](const QString &key, const QJsonValue &, int, bool) { keys << key; });
    LogCapture log;
    // One 32 MB call, then one at the bound and an ordinary one.
    const QString filler(32 * 1024 * 1024, QLatin1Char('x'));
    bridge->onWebCall(QStringLiteral(R"({"key":"huge","value":"%1"})").arg(filler), 2, 0x10000042);
    const QString head = QStringLiteral(R"({"key":"edge","value":")");
    const QString tail = QStringLiteral(R"("})");
    // Padding fills the value so that head, padding and tail add up to exactly MaxMessageChars,
    // which the next check confirms: the bound itself is allowed.
    const QString edge = head + QString(BridgeNotifyWorker::MaxMessageChars - head.size() - tail.size(), QLatin1Char('y')) + tail;
    QCOMPARE(edge.size(), BridgeNotifyWorker::MaxMessageChars);
    bridge->onWebCall(edge, 2, 0x10000042);
    bridge->onWebCall(R"({"key":"small","value":1})", 2, 0x10000042);
    QVERIFY(testsupport::waitUntil([&] { return keys.size() == 2; }, 10000));
    // The oversized call is dropped alone; the message at the bound and the small one still
    // arrive, in order.
    QCOMPARE(keys, (QStringList{"edge", "small"}));
    QVERIFY(log.warned(QStringLiteral("page message dropped")));
    // The warning must not echo the dropped text.
    QVERIFY(!log.text().contains(filler.left(1000)));
    delete bridge;
}

void PageMessagesTest::routeTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("query");
    // Rows marked true expect the query string below appended to the listed URL; false rows expect
    // it exactly. Several page kinds share one route, and -1 falls back to the sites address.
    const QString base = "https://app.zintra.example/client-zintra/11.0.0";
    QTest::newRow("download") << int(PAGE_DOWNLOAD) << base + "/download2/#/index" << true;
    QTest::newRow("index") << int(PAGE_INDEX) << base + "/download2/#/index" << true;
    QTest::newRow("home") << int(PAGE_HOME) << base + "/download2/#/index" << true;
    QTest::newRow("search") << int(PAGE_SEARCH) << base + "/download2/#/search2" << true;
    QTest::newRow("discover") << int(PAGE_DISCOVER) << base + "/download2/#/discover-download" << true;
    QTest::newRow("user") << int(PAGE_USER) << base + "/user2/#/index" << true;
    QTest::newRow("help") << int(PAGE_HELP) << base + "/user2/#/help-exe" << true;
    QTest::newRow("associate") << int(PAGE_SEARCH_ASSOCIATE) << base + "/download2/#/search-associate" << true;
    QTest::newRow("history") << int(PAGE_SEARCH_HISTORY) << base + "/download2/#/search-history" << true;
    QTest::newRow("playlist") << int(PAGE_PLAYLIST) << base + "/download2/#/playlist-all?type=all" << false;
    QTest::newRow("update info") << int(PAGE_UPDATE_INFO)
                                 << "https://app.zintra.example/download-software/updates/Zintra-win.json" << false;
    QTest::newRow("product tab") << int(PAGE_PRODUCT_TAB) << "https://tab.zintra.example/p" << true;
    QTest::newRow("player") << int(PAGE_PLAYER) << StoragePath::playerUrl() + "play.html" << false;
    QTest::newRow("frame") << int(PAGE_FRAME) << "https://sites.zintra.example/" << false;
    QTest::newRow("full frame") << int(PAGE_FULL_FRAME) << "https://sites.zintra.example/" << false;
    QTest::newRow("no kind") << -1 << "https://sites.zintra.example/" << false;
}

void PageMessagesTest::routeTable()
{
    QFETCH(int, kind);
    QFETCH(QString, url);
    QFETCH(bool, query);
    // The server settings are set before the bridge is made, for every row.
    setAppUrlJson(QJsonObject{{"jsServer", "https://app.zintra.example"},
                              {"jsServerDirectory", "/client-zintra/11.0.0"},
                              {"sitesDefaultUrl", "https://sites.zintra.example/"},
                              {"productTabUrl", "https://tab.zintra.example/p"}});
    setAppInfoJson(QJsonObject{{"appName", "Zintra"}, {"appFileName", "Zintra"}});
    CefBridge::init();
    CefBridge *bridge = CefBridge::instance();
    // No language set: the query below expects language=en.
    bridge->setLanguage(QString());
    const QString got = bridge->pageUrl(kind);
    if (!query) {
        QCOMPARE(got, url);
        return;
    }
    // Expected form: language, a 10-digit dt, Version=3.1.0, and product equal to the application
    // name, all in this order and nothing after.
    const QRegularExpression form("^" + QRegularExpression::escape(url)
                                  + R"(\?language=en&dt=\d{10}&Version=3\.1\.0&product=)"
                                  + QRegularExpression::escape(QCoreApplication::applicationName()) + "$");
    QVERIFY2(form.match(got).hasMatch(), qPrintable(got));
    // The time stamp is the local time now.
    QVERIFY(got.contains("dt=" + QDateTime::currentDateTime().toString("yyMMdd")));
}

void PageMessagesTest::oemRoutes()
{
    // With the OEM site page switched on, routes are built on the OEM server.
    setAppUrlJson(QJsonObject{{"useOemSitePage", true}, {"oemJsServer", "https://oem.example"},
                              {"jsServerDirectory", "/d"}, {"productTabUrl", "https://tab.zintra.example/p"}});
    setAppInfoJson(QJsonObject{{"appName", "Sapphel"}});
    CefBridge::init();
    CefBridge *bridge = CefBridge::instance();
    bridge->setLanguage("fr");
    // No product tab even though productTabUrl is configured.
    QVERIFY(bridge->pageUrl(PAGE_PRODUCT_TAB).isEmpty());
    QVERIFY(bridge->pageUrl(PAGE_SEARCH).startsWith("https://oem.example/d/download2/#/search2?language=fr&"));
    // Home goes to a fixed outside address rather than a built route.
    QCOMPARE(bridge->pageUrl(PAGE_HOME), QStringLiteral("https://www.tiktok.com/explore"));
    // The language is reset so later tests start without one.
    bridge->setLanguage(QString());
}

void PageMessagesTest::ownPages_data()
{
    QTest::addColumn<QString>("url");
    // A page counts as own only when its scheme, host (in any case) and port match the configured
    // application or page server exactly, or when it is the player page. Hosts merely named in a
    // path or query don't count.
    QTest::addColumn<bool>("own");
    const QString player = StoragePath::playerUrl();
    QTest::newRow("web application") << "https://app.zintra.example/client/download2/#/index" << true;
    QTest::newRow("host case") << "https://APP.zintra.example/" << true;
    QTest::newRow("other scheme") << "http://app.zintra.example/" << false;
    QTest::newRow("other port") << "https://app.zintra.example:444/" << false;
    QTest::newRow("look-alike host") << "https://app.zintra.example.evil.com/" << false;
    QTest::newRow("named in query") << "https://evil.com/?u=https://app.zintra.example/" << false;
    QTest::newRow("page server") << "https://www.zintra.example/de/vocal-remover/?device=client" << true;
    QTest::newRow("page server, other port") << "https://www.zintra.example:8443/" << false;
    QTest::newRow("player page") << player + "play.html" << true;
    // A path climbing out of the player folder is not an own page.
    QTest::newRow("beside the player") << player + "../secret.html" << false;
    QTest::newRow("other file") << "file:///etc/passwd" << false;
    QTest::newRow("blank") << "about:blank" << false;
    QTest::newRow("empty") << "" << false;
}

void PageMessagesTest::ownPages()
{
    QFETCH(QString, url);
    QFETCH(bool, own);
    setAppUrlJson(QJsonObject{{"jsServer", "https://app.zintra.example"}, {"pageServer", "https://www.zintra.example"}});
    QCOMPARE(CefBridge::isOwnPageUrl(url), own);
}

void PageMessagesTest::jsLiteral_data()
{
    QTest::addColumn<QString>("text");
    // Hostile inputs: quotes, script-closing tags, backslashes, line and paragraph separators,
    // breakout text and control characters.
    QTest::newRow("plain") << "en";
    QTest::newRow("quotes") << R"(it's "quoted")";
    QTest::newRow("script end") << "</script><script>alert(1)</script>";
    QTest::newRow("backslashes") << R"(C:\Users\me\Music\)";
    QTest::newRow("line separators") << QString::fromUtf8("a\u2028b\u2029c\nd\re");
    QTest::newRow("breakout") << "'); alert(1); ('";
    QTest::newRow("controls") << QString(QChar(1)) + QStringLiteral("\t%1%2");
    QTest::newRow("empty") << "";
}

void PageMessagesTest::jsLiteral()
{
    QFETCH(QString, text);
    // Every input must come back as one double-quoted literal with no raw line breaks, separators
    // or "</" that could end a script block.
    const QString literal = jsStringLiteral(text);
    QVERIFY(literal.startsWith('"') && literal.endsWith('"'));
    QVERIFY(!literal.contains(QChar(0x2028)) && !literal.contains(QChar(0x2029)));
    QVERIFY(!literal.contains("</"));
    QVERIFY(!literal.contains('\n') && !literal.contains('\r'));
    // The literal reads back as exactly the text.
    const QJsonDocument back = QJsonDocument::fromJson(("[" + literal + "]").toUtf8());
    QCOMPARE(back.array().at(0).toString(), text);
}

void PageMessagesTest::jsonExpression()
{
    const QString json = R"({"name":"</script>\u2028","id":7})";
    // Valid JSON is wrapped as JSON.parse("…") of an escaped string, so even "</script>" inside it
    // doesn't show.
    const QString expression = jsJsonExpression(json);
    QVERIFY(expression.startsWith("JSON.parse(\""));
    QVERIFY(!expression.contains("</"));
    // Both broken JSON and script text that is not JSON at all give an empty result.
    QVERIFY(jsJsonExpression("{broken").isEmpty());
    QVERIFY(jsJsonExpression("alert(1)").isEmpty());
}

void PageMessagesTest::cacheSize()
{
    const QString cache = webCacheFolder();
    // The cache folder is "Cache" under the app-local data location; it is emptied first so sizes
    // start from zero.
    QCOMPARE(cache, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/Cache");
    QDir(cache).removeRecursively();
    QCOMPARE(webCacheSize(), qint64(0));
    QVERIFY(!isWebCacheLarge());

    writeFile(cache + "/a", 1000);
    writeFile(cache + "/.hidden", 24);
    writeFile(cache + "/sub/deeper/b", 3000);
    // Hidden files count: 1000 + 24 + 3000 = 4024.
    QCOMPARE(webCacheSize(), qint64(4024));
    // Past 2 GiB the count stays right (a 32-bit count would turn negative).
    writeFile(cache + "/sub/big", qint64(3) << 30);
    // 3 << 30 is 3,221,225,472 bytes, so the total is 3,221,229,496.
    QCOMPARE(webCacheSize(), (qint64(3) << 30) + 4024);
    QVERIFY(isWebCacheLarge());
    // A link back up the tree is not followed.
    QVERIFY(QFile::link(cache, cache + "/sub/loop"));
    QCOMPARE(folderSize(cache), (qint64(3) << 30) + 4024);
    QDir(cache).removeRecursively();
}

// A cache of exactly 524,288,000 bytes is not large; one byte more is, so the test is strictly
// greater-than.
void PageMessagesTest::cacheLargeBoundary()
{
    const QString cache = webCacheFolder();
    QDir(cache).removeRecursively();
    writeFile(cache + "/blob", 524288000);
    QVERIFY(!isWebCacheLarge());
    writeFile(cache + "/one", 1);
    QVERIFY(isWebCacheLarge());
    QDir(cache).removeRecursively();
}

void PageMessagesTest::clearCacheKeepsCookiesAndFolders()
{
    const QString cache = webCacheFolder();
    QDir(cache).removeRecursively();
    writeFile(cache + "/data_1", 10);
    writeFile(cache + "/Cookies", 10);
    writeFile(cache + "/cookies", 10);
    writeFile(cache + "/sub/kept", 10);
    clearWebCacheFiles(false);
    // With false, all three top-level files remain.
    QCOMPARE(QDir(cache).entryList(QDir::Files).size(), 3);
    clearWebCacheFiles(true);
    // With true, only the file named exactly "Cookies" remains; "cookies" goes, so the name match
    // is case-sensitive. Sub-folders are left untouched.
    QCOMPARE(QDir(cache).entryList(QDir::Files), QStringList{"Cookies"});
    QVERIFY(QFile::exists(cache + "/sub/kept"));

    writeFile(cache + "/again", 10);
    // removeFilesInFolder takes every top-level file, "Cookies" included, and leaves sub-folders
    // and their contents.
    removeFilesInFolder(cache);
    QVERIFY(QDir(cache).entryList(QDir::Files).isEmpty());
    QVERIFY(QFile::exists(cache + "/sub/kept"));
    QDir(cache).removeRecursively();
}

void PageMessagesTest::removeFilesInMissingFolder()
{
    const QString missing = QDir::tempPath() + "/zintra-no-such-folder-" + QString::number(QCoreApplication::applicationPid());
    // QTest fails the test if the expected warning is not emitted, so the helper must warn about a
    // folder that doesn't exist.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Directory does not exist:.*"));
    removeFilesInFolder(missing);
    // And it must not create that folder.
    QVERIFY(!QFileInfo::exists(missing));
}

ZINTRA_TEST_MAIN(PageMessagesTest)
#include "tst_pagemessages.moc"
