/*
 * Drives GAnalytics against a local TestHttpServer that records every request to kCollect and
 * answers with the status in m_status. makeAnalytics points a new instance at that server, with
 * set ids and a 50 ms send interval. Events queue in its worker and leave only once sending is
 * enabled and a collection server is set, one POST per event, in queue order. Tests can replace
 * the worker's clock, which lets them age messages and pin the timestamps in the text form of the
 * queue. init resets the route to answer 204 before each test.
 */
#include "common/ganalytics.h"
#include "common/ganalyticsworker.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <atomic>

namespace {
const QString kCollect = QStringLiteral("/mp/collect");
// Upper bound for each wait; a passing test returns as soon as the requests arrive.
constexpr int kWaitMs = 20000;

// Reads events[0].name from a request body; a body that is not a JSON object gives an empty
// string.
QString eventName(const RecordedRequest &request)
{
    return QJsonDocument::fromJson(request.body)
        .object()
        .value(QStringLiteral("events"))
        .toArray()
        .at(0)
        .toObject()
        .value(QStringLiteral("name"))
        .toString();
}
} // namespace

class GAnalyticsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The name and version set here form the User-Agent checked below.
        QCoreApplication::setApplicationName(QStringLiteral("Zintra"));
        QCoreApplication::setApplicationVersion(QStringLiteral("3.1.0"));
        QVERIFY(m_server.start());
    }

    void init()
    {
        m_status = 204;
        m_server.clearRequests();
        // The handler reads m_status on every request, so changing it in the middle of a test
        // changes the later answers.
        m_server.route(kCollect, [this](const RecordedRequest &) { return HttpResponse::text("", "text/plain", m_status); });
    }

    void eventBodyAndRequest()
    {
        QScopedPointer<GAnalytics> analytics(makeAnalytics());
        // The third argument never reaches the body; with an empty fourth argument, the event name
        // is the second argument.
        analytics->sendEvent(QStringLiteral("home"), QStringLiteral("click"), QStringLiteral("ignored"), QString());
        analytics->sendEvent(QStringLiteral("home"), QStringLiteral("click"), QStringLiteral("ignored"),
                             QStringLiteral("banner"));
        analytics->sendEventByName(QStringLiteral("new_user_win"));
        analytics->sendEvent(QStringLiteral("one_arg"));
        // All four events were queued while sending was off, and they go out in order once it is
        // enabled.
        analytics->setSendingEnabled(true);
        QVERIFY(m_server.waitForRequests(4, kWaitMs, kCollect));

        const QList<RecordedRequest> requests = m_server.requests(kCollect);
        const RecordedRequest &first = requests.first();
        QCOMPARE(first.method, QByteArray("POST"));
        const QUrlQuery query(first.url);
        QCOMPARE(query.queryItemValue(QStringLiteral("measurement_id")), QStringLiteral("G-ABCDE12345"));
        QCOMPARE(query.queryItemValue(QStringLiteral("api_secret")), QStringLiteral("Nz4OvY1bLk9SjG0sZv6SvN"));
        QCOMPARE(first.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(first.header("User-Agent"), QByteArray("Zintra/3.1.0"));
        QCOMPARE(first.header("Content-Length").toInt(), first.body.size());
        // Compact JSON, keys in QJsonObject's order.
        QCOMPARE(first.body, QByteArray("{\"client_id\":\"{client-1}\",\"events\":[{\"name\":\"click\",\"params\":"
                                        "{\"category\":\"home\",\"engagement_time_msec\":100,"
                                        "\"operation_system\":\"Linux\",\"session_id\":\"{client-1}\"}}]}"));
        QCOMPARE(eventName(requests.at(1)), QStringLiteral("click_banner"));
        QVERIFY(!requests.at(1).body.contains("ignored"));
        QCOMPARE(eventName(requests.at(2)), QStringLiteral("new_user_win"));
        const QJsonObject params = QJsonDocument::fromJson(requests.at(2).body)
                                       .object()[QStringLiteral("events")]
                                       .toArray()
                                       .at(0)
                                       .toObject()[QStringLiteral("params")]
                                       .toObject();
        // sendEventByName leaves the category empty.
        QCOMPARE(params.value(QStringLiteral("category")).toString(), QString());
        QCOMPARE(eventName(requests.at(3)), QStringLiteral("one_arg"));
        // The queue empties only after the server's answers are handled.
        QVERIFY(testsupport::waitUntil([&] { return analytics->worker()->queueSize() == 0; }, kWaitMs));
    }

    void eventsWaitForTheCollectionServer()
    {
        QScopedPointer<GAnalytics> analytics(makeAnalytics());
        // With no server set, postMessage leaves the event queued instead of sending it.
        analytics->setCollectionServer(QString());
        analytics->sendEventByName(QStringLiteral("waiting"));
        analytics->setSendingEnabled(true);
        analytics->worker()->postMessage();
        QCOMPARE(analytics->worker()->queueSize(), 1);
        // Setting the server afterwards lets the waiting event go out.
        analytics->setCollectionServer(m_server.baseUrl());
        QVERIFY(m_server.waitForRequests(1, kWaitMs, kCollect));
        QCOMPARE(eventName(m_server.requests(kCollect).first()), QStringLiteral("waiting"));
    }

    void connectionHeaderFollowsQueue()
    {
        QScopedPointer<GAnalytics> analytics(makeAnalytics());
        for (const char *name : {"a", "b", "c"})
            analytics->sendEventByName(QLatin1String(name));
        analytics->setSendingEnabled(true);
        QVERIFY(m_server.waitForRequests(3, kWaitMs, kCollect));
        const QList<RecordedRequest> requests = m_server.requests(kCollect);
        QCOMPARE(eventName(requests.at(0)), QStringLiteral("a"));
        // Connection is keep-alive while more events remain queued behind the current one, and
        // close for the last: a and b keep it open, c closes it.
        QCOMPARE(requests.at(0).header("Connection").toLower(), QByteArray("keep-alive"));
        QCOMPARE(requests.at(1).header("Connection").toLower(), QByteArray("keep-alive"));
        QCOMPARE(requests.at(2).header("Connection").toLower(), QByteArray("close"));
        QCOMPARE(eventName(requests.at(2)), QStringLiteral("c"));
    }

    void nothingSentWhileOff()
    {
        QScopedPointer<GAnalytics> analytics(makeAnalytics());
        analytics->sendEventByName(QStringLiteral("queued"));
        // With sending off, 300 ms must pass with no request.
        QVERIFY(!m_server.waitForRequests(1, 300, kCollect));
        analytics->setSendingEnabled(true);
        analytics->setSendingEnabled(true);
        QVERIFY(m_server.waitForRequests(1, kWaitMs, kCollect));
        QVERIFY(testsupport::waitUntil([&] { return analytics->worker()->queueSize() == 0; }, kWaitMs));

        analytics->setSendingEnabled(false);
        m_server.clearRequests();
        analytics->sendEventByName(QStringLiteral("after off"));
        QVERIFY(!m_server.waitForRequests(1, 300, kCollect));
        // After disabling, new events stay queued.
        QCOMPARE(analytics->worker()->queueSize(), 1);
    }

    void oldEventsExpire()
    {
        QScopedPointer<GAnalytics> analytics(makeAnalytics());
        QDateTime now = QDateTime::currentDateTime();
        // The lambda captures now by reference, so each later assignment moves the worker's clock.
        analytics->worker()->setClock([&now] { return now; });
        const QDateTime start = now;
        analytics->sendEventByName(QStringLiteral("too_old"));
        now = start.addMSecs(1);
        analytics->sendEventByName(QStringLiteral("exactly_four_hours"));
        // At this time too_old is kMaxMessageAgeMs + 1 ms old and is dropped, while the second
        // event is exactly kMaxMessageAgeMs old and is still sent, so the age limit is inclusive.
        now = start.addMSecs(GAnalyticsWorker::kMaxMessageAgeMs + 1);
        analytics->setSendingEnabled(true);
        QVERIFY(m_server.waitForRequests(1, kWaitMs, kCollect));
        QVERIFY(testsupport::waitUntil([&] { return analytics->worker()->queueSize() == 0; }, kWaitMs));
        const QList<RecordedRequest> requests = m_server.requests(kCollect);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(eventName(requests.first()), QStringLiteral("exactly_four_hours"));
    }

    void failedPostsAreRetried()
    {
        QScopedPointer<GAnalytics> analytics(makeAnalytics());
        m_status = 400;
        analytics->sendEventByName(QStringLiteral("retry_me"));
        analytics->setSendingEnabled(true);
        QVERIFY(m_server.waitForRequests(2, kWaitMs, kCollect));
        // A 400 answer leaves the event queued, and it is posted again.
        QCOMPARE(analytics->worker()->queueSize(), 1);

        // A dropped connection (no status at all) keeps it too.
        HttpResponse drop;
        drop.dropConnection = true;
        // The route now closes the connection without sending any answer.
        m_server.route(kCollect, drop);
        m_server.clearRequests();
        QVERIFY(m_server.waitForRequests(1, kWaitMs, kCollect));
        QCOMPARE(analytics->worker()->queueSize(), 1);

        // Restores the 204 route, and only then does the queue drain.
        init();  // answers 204 again
        QVERIFY(m_server.waitForRequests(1, kWaitMs, kCollect));
        QVERIFY(testsupport::waitUntil([&] { return analytics->worker()->queueSize() == 0; }, kWaitMs));
        for (const RecordedRequest &request : m_server.requests(kCollect))
            QCOMPARE(eventName(request), QStringLiteral("retry_me"));
    }

    void queueAsText()
    {
        QScopedPointer<GAnalytics> analytics(makeAnalytics());
        const QDateTime at = QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7, 89));
        analytics->worker()->setClock([at] { return at; });
        analytics->sendEventByName(QStringLiteral("one"));
        analytics->sendEvent(QStringLiteral("cat"), QStringLiteral("two"));
        const QStringList entries = analytics->worker()->queueToStringList();
        QCOMPARE(entries.size(), 4);
        // Each message yields two entries: its JSON text, then its time as
        // year,month,day-hour:minute::second:millisecond.
        QCOMPARE(entries.at(1), QStringLiteral("2025,03,04-05:06::07:089"));
        // The JSON entry is indented, so it contains line breaks.
        QVERIFY(entries.at(0).contains(QLatin1Char('\n')));

        QByteArray saved;
        {
            QDataStream out(&saved, QIODevice::WriteOnly);
            // Streaming a GAnalytics writes its queue, and reading the stream into another
            // instance restores the same entries.
            out << *analytics;
        }
        QScopedPointer<GAnalytics> restored(makeAnalytics());
        QDataStream in(saved);
        in >> *restored;
        QCOMPARE(restored->worker()->queueToStringList(), entries);

        QScopedPointer<GAnalytics> other(makeAnalytics());
        // Entries are read as pairs of JSON and time; invalid JSON becomes an empty object and
        // keeps its time.
        other->worker()->queueFromStringList({QStringLiteral("{not json"), entries.at(1), entries.at(0)});
        const QStringList back = other->worker()->queueToStringList();
        QCOMPARE(back.size(), 2);  // the unpaired last entry is ignored
        QCOMPARE(back.at(0).trimmed(), QStringLiteral("{\n}"));
        QCOMPARE(back.at(1), entries.at(1));
    }

private:
    GAnalytics *makeAnalytics()
    {
        auto *analytics = new GAnalytics;
        analytics->setCollectionServer(m_server.baseUrl());
        analytics->setClientId(QStringLiteral("{client-1}"));
        analytics->setMeasurementId(QStringLiteral("G-ABCDE12345"));
        analytics->setApiSecret(QStringLiteral("Nz4OvY1bLk9SjG0sZv6SvN"));
        // The send interval in milliseconds; 50 keeps queued sends and retries well inside the
        // waits.
        analytics->setSendInterval(50);
        analytics->setLogLevel(0);
        return analytics;
    }

    TestHttpServer m_server;
    // Atomic because the route handler reads it on each request.
    std::atomic<int> m_status{204};
};

ZINTRA_TEST_MAIN(GAnalyticsTest)
#include "tst_ganalytics.moc"
