/*
 * Tests the country-and-city look-up against a local test HTTP server, configured through the app
 * URL settings as the geolocation server. Each case seeds Config with a stored country, city and
 * last-open time, routes a canned reply to /json and calls lookupCountryCity. It then checks
 * whether the service was asked, what the caller received and what Config kept. Separate tests
 * cover the request's form, a service that never answers in time, and starting the look-up on
 * another thread with a callback.
 */
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/locationlookup.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QThread>

namespace {
const QString kJson = QStringLiteral("/json");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// These negative ages are markers rather than ages: no stored time, a time string that does not
// parse, and a time 30 days ahead.
constexpr int kNoTime = -1;
constexpr int kGarbageTime = -2;
constexpr int kFutureTime = -3;
} // namespace

class LocationLookupTest : public QObject
{
    Q_OBJECT
private slots:
    // The server is started once and named as the geolocation server for every test of the class.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        setAppUrlJson(QJsonObject{{QStringLiteral("geolocationServer"), m_server.baseUrl()}});
    }

    // Each test starts with the request log emptied and the look-up timeout set back to 0, undoing
    // the 300 ms that hangingServiceKeepsCache sets.
    void init()
    {
        m_server.clearRequests();
        setLocationLookupTimeoutMs(0);
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("storedCountry");
        QTest::addColumn<QString>("storedCity");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("city");
        QTest::addColumn<bool>("stored");

        const QByteArray berlin = R"({"ip":"192.0.2.1","country":"DE","city":"Berlin","loc":"52.5,13.4"})";
        QTest::newRow("first run") << "" << "" << kNoTime << 200 << berlin << true << "DE" << "Berlin" << true;
        // A cache 86340 s old, one minute short of a day, is used without a request. At 86400 s
        // the reply replaces it, and a missing stored city forces a request even at 60 s.
        QTest::newRow("fresh cache") << "FR" << "Paris" << 86340 << 200 << berlin << false << "FR" << "Paris" << false;
        QTest::newRow("a day old") << "FR" << "Paris" << 86400 << 200 << berlin << true << "DE" << "Berlin" << true;
        QTest::newRow("city missing") << "FR" << "" << 60 << 200 << berlin << true << "DE" << "Berlin" << true;
        // A reply without a country gives the caller its city and an empty country but stores
        // nothing. A non-JSON reply gives both empty. A server error hands back the stored values,
        // which are empty on a first run.
        QTest::newRow("no country in reply") << "FR" << "Paris" << 90000 << 200 << QByteArray(R"({"city":"Nowhere"})")
                                             << true << "" << "Nowhere" << false;
        QTest::newRow("not json") << "FR" << "Paris" << 90000 << 200 << QByteArray("<html>") << true << "" << ""
                                  << false;
        QTest::newRow("server error") << "FR" << "Paris" << 90000 << 500 << berlin << true << "FR" << "Paris" << false;
        QTest::newRow("error on first run") << "" << "" << kNoTime << 503 << berlin << true << "" << "" << false;
        // A stored time that does not parse, or that lies in the future, keeps the cache and sends
        // no request.
        QTest::newRow("time not in format") << "FR" << "Paris" << kGarbageTime << 200 << berlin << false << "FR"
                                            << "Paris" << false;
        QTest::newRow("time in the future") << "FR" << "Paris" << kFutureTime << 200 << berlin << false << "FR"
                                            << "Paris" << false;
    }

    void lookup()
    {
        QFETCH(QString, storedCountry);
        QFETCH(QString, storedCity);
        QFETCH(int, ageSeconds);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, asked);
        QFETCH(QString, country);
        QFETCH(QString, city);
        QFETCH(bool, stored);

        // now is taken before the call and after once it returns, so the new stored time can be
        // bounded between the two.
        const QDateTime now = QDateTime::currentDateTime();
        QString lastTime;
        if (ageSeconds >= 0)
            lastTime = now.addSecs(-ageSeconds).toString(kTimeFormat);
        else if (ageSeconds == kGarbageTime)
            lastTime = QStringLiteral("yesterday");
        else if (ageSeconds == kFutureTime)
            lastTime = now.addDays(30).toString(kTimeFormat);
        Config *config = Config::instance();
        config->setCountry(storedCountry);
        config->setCity(storedCity);
        config->setLastOpentime(lastTime);
        m_server.route(kJson, HttpResponse::json(reply, status));

        // Both outputs start as "stale", so every case proves lookupCountryCity writes them, even
        // when the result is empty.
        QString gotCity = QStringLiteral("stale");
        QString gotCountry = QStringLiteral("stale");
        lookupCountryCity(gotCity, gotCountry);
        const QDateTime after = QDateTime::currentDateTime();

        QCOMPARE(m_server.requestCount(kJson), asked ? 1 : 0);
        QCOMPARE(gotCountry, country);
        QCOMPARE(gotCity, city);
        // A stored result also refreshes the last-open time. The format drops milliseconds, so up
        // to a second before now is allowed. Otherwise Config must hold exactly the seeded values.
        if (stored) {
            QCOMPARE(config->country(), country);
            QCOMPARE(config->city(), city);
            const QDateTime storedTime = QDateTime::fromString(config->lastOpentime(), kTimeFormat);
            QVERIFY(storedTime.isValid());
            QVERIFY(storedTime.secsTo(now) <= 1 && storedTime <= after);
        } else {
            QCOMPARE(config->country(), storedCountry);
            QCOMPARE(config->city(), storedCity);
            QCOMPARE(config->lastOpentime(), lastTime);
        }
    }

    // With the stored country emptied, the look-up asks once, and the request must be a GET of
    // /json with no body.
    void requestIsPlainGet()
    {
        Config::instance()->setCountry(QString());
        m_server.route(kJson, HttpResponse::json(R"({"country":"JP","city":"Osaka"})"));
        QString city, country;
        lookupCountryCity(city, country);
        QCOMPARE(m_server.requestCount(kJson), 1);
        const RecordedRequest request = m_server.requests(kJson).first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/json"));
        QVERIFY(request.body.isEmpty());
    }

    // The reply is held back 60 s while the look-up waits only 300 ms, so it gives up. The caller
    // gets the stored country and an empty city, and Config, last-open time included, stays as
    // seeded.
    void hangingServiceKeepsCache()
    {
        Config *config = Config::instance();
        config->setCountry(QStringLiteral("IT"));
        config->setCity(QString());
        config->setLastOpentime(QString());
        HttpResponse slow = HttpResponse::json(R"({"country":"DE","city":"Berlin"})");
        slow.delayMs = 60000;
        m_server.route(kJson, slow);
        setLocationLookupTimeoutMs(300);
        QString city, country;
        lookupCountryCity(city, country);
        QCOMPARE(country, QStringLiteral("IT"));
        QCOMPARE(city, QString());
        QCOMPARE(config->lastOpentime(), QString());
        QCOMPARE(config->country(), QStringLiteral("IT"));
    }

    // startLocationLookup returns a future and runs the callback on another thread. The test waits
    // for the future to finish before it reads the captured values, and also checks that Config
    // received the new country.
    void startOnThreadPool()
    {
        Config::instance()->setLastOpentime(QString());
        m_server.route(kJson, HttpResponse::json(R"({"country":"NL","city":"Utrecht"})"));
        QString gotCountry, gotCity;
        QThread *gotThread = nullptr;
        QFuture<void> done = startLocationLookup([&](QString country, QString city) {
            gotCountry = country;
            gotCity = city;
            gotThread = QThread::currentThread();
        });
        QVERIFY(testsupport::waitUntil([&] { return done.isFinished(); }, 20000));
        QCOMPARE(gotCountry, QStringLiteral("NL"));
        QCOMPARE(gotCity, QStringLiteral("Utrecht"));
        QVERIFY(gotThread && gotThread != QThread::currentThread());
        QCOMPARE(Config::instance()->country(), QStringLiteral("NL"));
    }

private:
    // One server serves every test; each test routes its own reply to /json, and init() clears the
    // recorded requests.
    TestHttpServer m_server;
};

ZINTRA_TEST_MAIN(LocationLookupTest)
#include "tst_locationlookup.moc"
