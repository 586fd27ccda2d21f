// A search result's data object: what it reads from the result item, the
// checked state, and the engine parse replies it keeps: only its own, once,
// however many rows connected it, with the real engine library parsing a
// page on the local test server.
#include "classic/searchrows/listitemprivatedata.h"

#include "engine/spindralutil.h"

#include "support/fixtures.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QSignalSpy>

// The server lives for the whole test object. initTestCase starts it and routes one fixture page,
// and only the engine test below uses it.
class ListItemPrivateDataTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;

private slots:
    void initTestCase()
    {
        // The engine test needs both a running server and the loaded engine library, so each is
        // checked before any test runs.
        QVERIFY(m_server.start());
        QVERIFY(Spindralutil::instance()->isLoaded());
        m_server.route("/page.html",
                       HttpResponse::file(testsupport::fixturePath("engine/page.html"), "text/html; charset=utf-8"));
    }

    void readsTheResultItem()
    {
        // The title has leading, doubled and trailing whitespace, and data.title() is expected to
        // come back as "Evening Lights". Bit 2 selects the three-entry "videos" list, and the
        // expected download URL "v3" is that list's last entry.
        const QJsonObject item{{"isParsed", true},
                               {"bit", 2},
                               {"title", "  Evening   Lights \t"},
                               {"thumbnail", "http://127.0.0.1/t.jpg"},
                               {"url", "http://127.0.0.1/watch"},
                               {"format", "mp4"},
                               {"duration", "3:05"},
                               {"formatNote", "720p"},
                               {"fileSize", "12M"},
                               {"ext", "mp4"},
                               {"isShort", true},
                               {"searchType", "Videos"},
                               {"playlistTitle", "Mix"},
                               {"isChecked", true},
                               {"download_info", QJsonObject{{"videos", QJsonArray{QJsonObject{{"url", "v1"}},
                                                                                   QJsonObject{{"url", "v2"}},
                                                                                   QJsonObject{{"url", "v3"}}}},
                                                             {"images", QJsonArray{QJsonObject{{"url", "i1"}}}}}}};
        ListItemPrivateData data(item);
        QVERIFY(data.isParsed());
        QCOMPARE(data.title(), QStringLiteral("Evening Lights"));
        QCOMPARE(data.mediaList().size(), 3);
        QCOMPARE(data.downloadUrl(), QStringLiteral("v3"));
        QCOMPARE(data.bit(), 2);
        QCOMPARE(data.url(), QStringLiteral("http://127.0.0.1/watch"));
        QCOMPARE(data.duration(), QStringLiteral("3:05"));
        QCOMPARE(data.formatNote(), QStringLiteral("720p"));
        QCOMPARE(data.fileSize(), QStringLiteral("12M"));
        QCOMPARE(data.ext(), QStringLiteral("mp4"));
        QCOMPARE(data.searchType(), QStringLiteral("Videos"));
        QCOMPARE(data.playlistTitle(), QStringLiteral("Mix"));
        QVERIFY(data.isShort());
        QVERIFY(data.isChecked());
        QVERIFY(data.isDefaultChecked());
        // No parse has been requested yet, so the callback id stays at -1.
        QCOMPARE(data.parseCallbackId(), -1);
    }

    // Bit 4 reads "images", bit 2 reads "videos" and bit 1 reads neither. With isParsed false,
    // download_info is ignored whatever the bit.
    void mediaListFollowsKindAndParsedFlag_data()
    {
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("mediaUrl");
        QTest::newRow("image kind takes images") << true << 4 << 1 << "i1";
        // The expected URL "v2" is the last of the two video entries. This matches "v3" being the
        // last of three above.
        QTest::newRow("video kind takes videos") << true << 2 << 2 << "v2";
        QTest::newRow("audio kind takes nothing") << true << 1 << 0 << "";
        QTest::newRow("not parsed ignores the info") << false << 2 << 0 << "";
    }

    void mediaListFollowsKindAndParsedFlag()
    {
        QFETCH(bool, parsed);
        QFETCH(int, bit);
        QFETCH(int, entries);
        QFETCH(QString, mediaUrl);
        const QJsonObject info{{"videos", QJsonArray{QJsonObject{{"url", "v1"}}, QJsonObject{{"url", "v2"}}}},
                               {"images", QJsonArray{QJsonObject{{"url", "i1"}}}}};
        ListItemPrivateData data(QJsonObject{{"isParsed", parsed}, {"bit", bit}, {"download_info", info}});
        QCOMPARE(data.mediaList().size(), entries);
        QCOMPARE(data.downloadUrl(), mediaUrl);
        QCOMPARE(data.bit(), bit);
    }

    // An empty object leaves the item unparsed and unchecked, but still marked as default-checked.
    void emptyItemKeepsDefaults()
    {
        ListItemPrivateData data(QJsonObject{});
        QVERIFY(!data.isParsed());
        QVERIFY(!data.isChecked());
        QVERIFY(data.isDefaultChecked());
        QCOMPARE(data.bit(), 0);
        QVERIFY(data.title().isEmpty());
        QSignalSpy checked(&data, &ListItemPrivateData::sChecked);
        // setChecked(false) equals the current value, yet sChecked still fires once. Any explicit
        // set also clears the default-checked mark.
        data.setChecked(false);
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.first().first().toBool(), false);
        QVERIFY(!data.isDefaultChecked());
    }

    // Only an object under "code" whose "error" is the string "0000" counts as success. A code
    // given as text, an error at the top level, a number, non-JSON text or an empty reply all
    // fail.
    void parseSuccessIsReadInsideCode_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("succeeded");
        QTest::newRow("status inside code") << R"({"code": {"error": "0000"}, "data": {}})" << true;
        QTest::newRow("login needed") << R"({"code": {"error": "10003"}})" << false;
        QTest::newRow("code as plain text") << R"({"code": "0000"})" << false;
        QTest::newRow("error at the top") << R"({"error": "0000"})" << false;
        QTest::newRow("error as a number") << R"({"code": {"error": 0}})" << false;
        QTest::newRow("not JSON") << "<html>" << false;
        QTest::newRow("empty") << "" << false;
    }

    void parseSuccessIsReadInsideCode()
    {
        QFETCH(QString, reply);
        QFETCH(bool, succeeded);
        ListItemPrivateData data(QJsonObject{});
        // The reply's id (7) must equal the stored id, otherwise the reply would not be kept at
        // all.
        data.setParseCallbackId(7);
        data.onParseUtubedlUrl(7, 200, reply, 0, 0);
        QCOMPARE(data.parseReply(), reply);
        QCOMPARE(data.isParseSucceeded(), succeeded);
        // keepParseReply(true) leaves the stored reply in place, and keepParseReply(false) empties
        // it.
        data.keepParseReply(true);
        QCOMPARE(data.parseReply(), reply);
        data.keepParseReply(false);
        QVERIFY(data.parseReply().isEmpty());
    }

    void onlyTheOwnReplyIsKept()
    {
        ListItemPrivateData data(QJsonObject{});
        QSignalSpy relayed(&data, &ListItemPrivateData::sParseUtubedlUrl);
        // Before any request (-1) nothing matches.
        data.onParseUtubedlUrl(0, 200, "{}", 0, 0);
        data.onParseUtubedlUrl(5, 200, "{}", 0, 0);
        QCOMPARE(relayed.count(), 0);
        data.setParseCallbackId(5);
        // Id 4 is a different, older request, so its reply is neither stored nor relayed.
        data.onParseUtubedlUrl(4, 200, "older", 0, 0);
        QVERIFY(data.parseReply().isEmpty());
        // A non-200 status is still relayed and stored when the id matches. All five arguments
        // pass through unchanged.
        data.onParseUtubedlUrl(5, 404, "mine", 2, 3);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.first(), (QList<QVariant>{5, 404, QString("mine"), 2, 3}));
        QCOMPARE(data.parseReply(), QStringLiteral("mine"));
    }

    void engineReplyReachesTheItemOnceWhateverTheRows()
    {
        // The item's URL points at the fixture page on the local server, so the real engine parses
        // a known page.
        ListItemPrivateData data(QJsonObject{{"url", m_server.url("/page.html").toString()}});
        ListItemPrivateData other(QJsonObject{});
        // Three rows built for the item in turn, one for another item.
        data.connectEngine();
        data.connectEngine();
        data.connectEngine();
        other.connectEngine();
        QSignalSpy relayed(&data, &ListItemPrivateData::sParseUtubedlUrl);
        QSignalSpy otherRelayed(&other, &ListItemPrivateData::sParseUtubedlUrl);
        // The engine hands back a positive id at once. The reply arrives later, so setting the
        // item's id afterwards still catches it.
        const int id = Spindralutil::instance()->parseUtubedlUrl(data.url(), 0, 0);
        QVERIFY(id > 0);
        data.setParseCallbackId(id);
        // Id plus 1000 can never equal the request's id, so the other item must stay silent.
        other.setParseCallbackId(id + 1000);
        QVERIFY(relayed.wait(60000));
        // The extra 200 ms gives any duplicate relay time to arrive before the count is checked.
        QTest::qWait(200);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(otherRelayed.count(), 0);
        QCOMPARE(relayed.first().at(0).toInt(), id);
        QCOMPARE(relayed.first().at(1).toInt(), 200);
        QVERIFY(data.isParseSucceeded());
        // The stored reply is the engine's JSON, and a successful parse of the page lists at least
        // one video under data.
        const QJsonObject reply = QJsonDocument::fromJson(data.parseReply().toUtf8()).object();
        QVERIFY(!reply.value("data").toObject().value("videos").toArray().isEmpty());
    }
};

ZINTRA_TEST_MAIN(ListItemPrivateDataTest)
#include "tst_listitemprivatedata.moc"
