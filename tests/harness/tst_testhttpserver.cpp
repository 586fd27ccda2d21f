// The test server is what every network test stands on; these cases pin the
// behaviour later tests rely on (ranges, throttling, recording).
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>

namespace {
// Everything the tests need, copied out before the reply is deleted.
struct Reply
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray contentRange;
};

// sendCustomRequest lets one helper send any method. The local event loop blocks until the reply
// finishes. When no HTTP response arrives, the status attribute is invalid and status reads as 0.
Reply fetch(QNetworkAccessManager &nam, QNetworkRequest req, const QByteArray &method = "GET",
            const QByteArray &body = {})
{
    QNetworkReply *reply = nam.sendCustomRequest(req, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Reply r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->readAll();
    r.error = reply->error();
    r.contentRange = reply->rawHeader("Content-Range");
    reply->deleteLater();
    return r;
}
} // namespace

class TestHttpServerTest : public QObject
{
    Q_OBJECT
private slots:
    // The body is 1000 numbers, each padded to 10 characters (7 becomes "0000000007"), so it is
    // 10000 bytes and any range can be checked against m_big.mid().
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(m_server.port() != 0);
        QByteArray big;
        for (int i = 0; i < 1000; ++i)
            big += QByteArray::number(i).rightJustified(10, '0');
        m_big = big;
        m_server.route("/big", HttpResponse::text(m_big, "application/octet-stream"));
    }

    // The tests run under a private home whose path contains "zintra-test-", and the app data
    // folder must lie inside it.
    void homeIsPrivate()
    {
        QVERIFY(QDir::homePath().contains("zintra-test-"));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                    .startsWith(QDir::homePath()));
    }

    void routesAndRecording()
    {
        m_server.route("/api/echo", [](const RecordedRequest &r) {
            return HttpResponse::json("{\"got\":\"" + r.body + "\",\"q\":\"" + r.url.query().toUtf8() + "\"}");
        });
        m_server.route("/files/*", HttpResponse::text("prefix"));
        // Clearing the log first makes the count of 3 cover exactly the three fetches below, the
        // 404 included.
        m_server.clearRequests();

        QNetworkAccessManager nam;
        QNetworkRequest req(m_server.url("/api/echo?a=1"));
        req.setRawHeader("X-Test", "yes");
        req.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        const Reply r = fetch(nam, req, "POST", "hello");
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body, QByteArray("{\"got\":\"hello\",\"q\":\"a=1\"}"));

        QCOMPARE(fetch(nam, QNetworkRequest(m_server.url("/files/a/b.txt"))).body, QByteArray("prefix"));
        QCOMPARE(fetch(nam, QNetworkRequest(m_server.url("/nothing"))).status, 404);

        const auto recorded = m_server.requests("/api/echo");
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(recorded.first().method, QByteArray("POST"));
        // The header is looked up in lower case while "X-Test" was sent, so the lookup ignores
        // case.
        QCOMPARE(recorded.first().header("x-test"), QByteArray("yes"));
        QCOMPARE(recorded.first().body, QByteArray("hello"));
        QCOMPARE(m_server.requestCount(), 3);
    }

    // Worked ranges on the 10000-byte body: "bytes=-5" is the last five bytes, from 9995;
    // "bytes=9990-" is 10 bytes; a start at 10000 gives 416 with an empty body, which mid(0, 0)
    // yields.
    void ranges_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::newRow("none") << QByteArray() << 200 << 0 << 10000;
        QTest::newRow("open end") << QByteArray("bytes=9990-") << 206 << 9990 << 10;
        QTest::newRow("closed") << QByteArray("bytes=10-19") << 206 << 10 << 10;
        QTest::newRow("suffix") << QByteArray("bytes=-5") << 206 << 9995 << 5;
        QTest::newRow("past end") << QByteArray("bytes=10000-") << 416 << 0 << 0;
    }

    void ranges()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(int, from);
        QFETCH(int, length);
        QNetworkAccessManager nam;
        QNetworkRequest req(m_server.url("/big"));
        if (!range.isEmpty())
            req.setRawHeader("Range", range);
        const Reply r = fetch(nam, req);
        QCOMPARE(r.status, status);
        QCOMPARE(r.body, m_big.mid(from, length));
        // The total after the slash in Content-Range is the full body size.
        if (status == 206)
            QVERIFY(r.contentRange.endsWith("/10000"));
    }

    // 4000 bytes at 10000 bytes per second ideally take 400 ms, and the check asks for at least
    // 300. The 300 ms delay is checked against 280.
    void throttleAndDelay()
    {
        HttpResponse slow = HttpResponse::text(QByteArray(4000, 'x'));
        slow.bytesPerSecond = 10000;
        m_server.route("/slow", slow);
        HttpResponse late = HttpResponse::text("late");
        late.delayMs = 300;
        m_server.route("/late", late);

        QNetworkAccessManager nam;
        QElapsedTimer t;
        t.start();
        QCOMPARE(fetch(nam, QNetworkRequest(m_server.url("/slow"))).body.size(), 4000);
        QVERIFY2(t.elapsed() >= 300, qPrintable(QString::number(t.elapsed())));
        t.restart();
        QCOMPARE(fetch(nam, QNetworkRequest(m_server.url("/late"))).body, QByteArray("late"));
        QVERIFY(t.elapsed() >= 280);
    }

    // A dropped connection shows up as a network error on the client instead of an HTTP status.
    void droppedConnection()
    {
        HttpResponse drop;
        drop.dropConnection = true;
        m_server.route("/drop", drop);
        QNetworkAccessManager nam;
        const Reply r = fetch(nam, QNetworkRequest(m_server.url("/drop")));
        QVERIFY(r.error != QNetworkReply::NoError);
    }

private:
    TestHttpServer m_server;
    // The 10000-byte body built in initTestCase and served at "/big".
    QByteArray m_big;
};

ZINTRA_TEST_MAIN(TestHttpServerTest)
#include "tst_testhttpserver.moc"
