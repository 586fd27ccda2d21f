// The update checker with manifests served over https by the local test
// server: one outcome per check, the stored online version, the checker's
// own box, time-out, cancel, a check that replaces another, and manifests
// that do not come over the update channel or do not end.
#include "update/checkupdatedlg.h"
#include "update/updatetimings.h"
#include "update/upgrade.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/servicedomains.h"
#include "update/updatetrust.h"
#include "data/database.h"
#include "support/logcapture.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "updatefixture.h"

#include <QPushButton>
#include <QSignalSpy>

#include <atomic>

using namespace updatetest;

// The singleton checker is driven against local https and plain http servers. Each case counts
// outcomes through signal spies that init clears.
class UpgradeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The channel's https server and a plain http server on the same host. The channel is
        // pointed at its server again in init, since some cases move it.
        QVERIFY(m_channel.start());
        QVERIFY(m_plain.start());
        m_channel.pointHere();
        // A short read delay keeps expectNoLateOutcome's wait, three of these, brief.
        UpdateTimings::current().manifestReadDelayMs = 50;
        m_upgrade = Upgrade::instance();
        // The spies are made once on the singleton, which outlives every case. init clears them.
        m_need.reset(new QSignalSpy(m_upgrade, &Upgrade::sNeedUpgrade));
        m_close.reset(new QSignalSpy(m_upgrade, &Upgrade::sCloseUpgradeCheck));
        m_not.reset(new QSignalSpy(m_upgrade, &Upgrade::sNotNeedUpgrade));
        m_failed.reset(new QSignalSpy(m_upgrade, &Upgrade::sUpgrade404));
    }

    void init()
    {
        // Cases shorten or lengthen the time-out, so it is set back each time.
        UpdateTimings::current().checkTimeoutMs = 60000;
        // A check left running by a failed case is cancelled, so its outcome cannot land in this
        // case's spies.
        m_upgrade->onCancelChekcUpdate();
        m_upgrade->setRunningRelease(QString());
        m_upgrade->setGuideDialogOpen(false);
        // The stored version starts empty, so the "stored" column can tell a write from no write.
        Database::instance()->setConfigValue(kAppVersionSetting, QString());
        m_channel.pointHere();
        m_server.clearRoutes();
        m_server.clearRequests();
        m_plain.clearRoutes();
        m_plain.clearRequests();
        m_need->clear();
        m_close->clear();
        m_not->clear();
        m_failed->clear();
    }

    void outcomeOfEachManifest_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("stored");
        const QString running = AppInfo::instance()->version();
        QTest::newRow("newer") << 200 << manifest(newerVersion()) << "" << "need" << false;
        // The second part of the running version goes up by one, e.g. 3.1.x gives 3.2. It is
        // shorter text but newer, since the missing part counts 0.
        QTest::newRow("newer, two parts") << 200 << manifest(running.section('.', 0, 0) + "."
                                                             + QString::number(running.section('.', 1, 1).toInt() + 1))
                                          << "" << "need" << false;
        // Same or older: the checker reports latest and stores the online version.
        QTest::newRow("same") << 200 << manifest(running) << "" << "latest" << true;
        QTest::newRow("older") << 200 << manifest(olderVersion()) << "" << "latest" << true;
        QTest::newRow("forced") << 200 << manifest(newerVersion(), true) << "" << "need" << false;
        // Running release 10 is at least the manifest's 8.1, so the update is served.
        QTest::newRow("served release") << 200 << manifest(newerVersion(), false, "8.1") << "10" << "need" << false;
        // Running 10 is under 10.1. Even forced, the update is not offered, and the version is
        // still stored.
        QTest::newRow("release not served") << 200 << manifest(newerVersion(), true, "10.1") << "10" << "unsupported"
                                            << true;
        // A numeric version reads as empty, and empty ranks below the running version, so this is
        // latest.
        QTest::newRow("version not text") << 200 << QByteArray("{\"version\": 4}") << "" << "latest" << true;
        QTest::newRow("bad json") << 200 << QByteArray("{\"version\": ") << "" << "failed" << false;
        QTest::newRow("array") << 200 << QByteArray("[]") << "" << "failed" << false;
        QTest::newRow("html error page") << 200 << QByteArray("<html>sorry</html>") << "" << "failed" << false;
        QTest::newRow("installer size") << 200 << manifest(newerVersion(), false, "", 123456) << "" << "need"
                                        << false;
        QTest::newRow("404") << 404 << QByteArray("missing") << "" << "failed" << false;
        // A failing status fails even with a valid manifest body.
        QTest::newRow("500") << 500 << QByteArray("{\"version\":\"99.0\"}") << "" << "failed" << false;
    }

    void outcomeOfEachManifest()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, release);
        QFETCH(QString, outcome);
        QFETCH(bool, stored);
        m_server.route(kManifestRoute, HttpResponse::json(body, status));
        m_upgrade->setRunningRelease(release);
        m_upgrade->checkUpdate(false);
        QTRY_VERIFY_WITH_TIMEOUT(outcomes() > 0, 30000);
        expectNoLateOutcome();
        // Exactly one outcome, not a second from a late step, and one request.
        QCOMPARE(outcomes(), 1);
        QCOMPARE(m_server.requestCount(kManifestRoute), 1);

        if (outcome == "need") {
            QCOMPARE(m_close->count(), 1);
            QCOMPARE(m_need->count(), 1);
            QVERIFY(m_upgrade->isOsSupported());
            QCOMPARE(m_upgrade->isForceUpdate(), QTest::currentDataTag() == QByteArray("forced"));
            QCOMPARE(m_upgrade->remark(), QString("Faster downloads."));
            QCOMPARE(m_upgrade->installerSize(),
                     QTest::currentDataTag() == QByteArray("installer size") ? 123456 : 0);
        } else if (outcome == "latest") {
            QCOMPARE(m_not->count(), 1);
            // A plain up-to-date result carries false and no version.
            QCOMPARE(m_not->first(), (QList<QVariant>{false, QString()}));
        } else if (outcome == "unsupported") {
            // Not served on this release: true and the newer version.
            QCOMPARE(m_not->first(), (QList<QVariant>{true, newerVersion()}));
            QVERIFY(!m_upgrade->isOsSupported());
        } else {
            QCOMPARE(m_failed->count(), 1);
            QCOMPARE(m_failed->first().first().toInt(), kUpgradeFailedCode);
        }
        // In stored rows the online version is written to the settings row; otherwise it stays
        // empty as init left it.
        QCOMPARE(settingRow(kAppVersionSetting), stored ? m_upgrade->onlineVersion() : QString());
    }

    void manifestComesOnlyOverTheUpdateChannel_data()
    {
        QTest::addColumn<QString>("attack");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("plain http") << "http" << false;
        QTest::newRow("another host") << "host" << false;
        QTest::newRow("redirect to another host") << "redirect host" << false;
        QTest::newRow("redirect to http") << "redirect http" << false;
        QTest::newRow("certificate of an unknown authority") << "untrusted" << false;
        QTest::newRow("redirect within the host") << "redirect same" << true;
    }

    void manifestComesOnlyOverTheUpdateChannel()
    {
        QFETCH(QString, attack);
        QFETCH(bool, arrives);
        const QByteArray body = manifest(newerVersion());
        // The other host: the same server under another name its
        // certificate also carries.
        const QString otherHost = QString("https://localhost:%1").arg(m_server.port());
        // The same server also serves the manifest under /elsewhere.json, and the plain server
        // under the usual route. Any fetch that went through would succeed, so only a refusal can
        // fail it.
        m_server.route("/elsewhere.json", HttpResponse::json(body));
        m_plain.route(kManifestRoute, HttpResponse::json(body));
        const auto redirectTo = [](const QString &target) {
            return HttpResponse::text("moved", "text/plain", 302).withHeader("Location", target.toUtf8());
        };
        if (attack == "http") {
            useJsServer(m_plain.baseUrl());
        } else if (attack == "host") {
            // As if a served configuration had named it.
            setTrustedUrlConfig(appUrlJson());
            useJsServer(otherHost);
        } else if (attack == "redirect host") {
            m_server.route(kManifestRoute, redirectTo(otherHost + "/elsewhere.json"));
        } else if (attack == "redirect http") {
            m_server.route(kManifestRoute, redirectTo(m_plain.baseUrl() + kManifestRoute));
        } else if (attack == "redirect same") {
            m_server.route(kManifestRoute, redirectTo("/elsewhere.json"));
        } else {
            m_server.route(kManifestRoute, HttpResponse::json(body));
            // With no extra CA, the test server's certificate has no trusted issuer.
            QVERIFY(UpdateTrust::setCaFile(QString()));
        }
        LogCapture log;
        m_upgrade->checkUpdate(false);
        QTRY_VERIFY_WITH_TIMEOUT(outcomes() > 0, 30000);
        // Restored before any assertion can return early, so later cases keep the test CA.
        QVERIFY(UpdateTrust::setCaFile(m_channel.caFile()));
        expectNoLateOutcome();
        QCOMPARE(outcomes(), 1);
        if (arrives) {
            QCOMPARE(m_need->count(), 1);
            QCOMPARE(m_server.requestCount("/elsewhere.json"), 1);
            return;
        }
        QCOMPARE(m_failed->count(), 1);
        QVERIFY2(log.warned("Update file refused or failed"), qPrintable(log.text()));
        // The plain server is never contacted, nor a redirect's target. For host and http even the
        // https server sees no request, so the refusal comes before connecting.
        QCOMPARE(m_plain.requestCount(), 0);
        QCOMPARE(m_server.requestCount("/elsewhere.json"), 0);
        if (attack == "host" || attack == "http")
            QCOMPARE(m_server.requestCount(), 0);
        // A refused check leaves no manifest file.
        QVERIFY(!QFile::exists(m_upgrade->manifestPath()));
    }

    void redirectChainsStayWithinTheHost_data()
    {
        QTest::addColumn<int>("hops");
        QTest::addColumn<bool>("lastHopElsewhere");
        QTest::addColumn<QString>("failure");
        QTest::newRow("three hops") << 3 << false << QString();
        QTest::newRow("five hops") << 5 << false << QString();
        // Six hops is one past the limit of five.
        QTest::newRow("six hops") << 6 << false << "more than 5 redirects";
        QTest::newRow("third hop to another host") << 3 << true << "redirected to another origin";
    }

    void redirectChainsStayWithinTheHost()
    {
        QFETCH(int, hops);
        QFETCH(bool, lastHopElsewhere);
        QFETCH(QString, failure);
        const QString otherHost = QString("https://localhost:%1").arg(m_server.port());
        m_server.route("/moved.json", HttpResponse::json(manifest(newerVersion())));
        // A chain of hops ends at /moved.json on this host, or, on the last hop, on another name
        // for it.
        serveRedirectChain(m_server, kManifestRoute, hops, lastHopElsewhere ? otherHost + "/moved.json" : "/moved.json");
        LogCapture log;
        m_upgrade->checkUpdate(false);
        QTRY_VERIFY_WITH_TIMEOUT(outcomes() > 0, 30000);
        expectNoLateOutcome();
        QCOMPARE(outcomes(), 1);
        if (failure.isEmpty()) {
            QCOMPARE(m_need->count(), 1);
            QCOMPARE(m_server.requestCount("/moved.json"), 1);
            return;
        }
        QCOMPARE(m_failed->count(), 1);
        QVERIFY2(log.warned(failure), qPrintable(log.text()));
        // Not the status of some answer along the way.
        QVERIFY2(!log.warned("HTTP "), qPrintable(log.text()));
        // The target of a refused chain is never requested.
        QCOMPARE(m_server.requestCount("/moved.json"), 0);
        QVERIFY(!QFile::exists(m_upgrade->manifestPath()));
    }

    void oversizedManifestIsCutWhileItArrives_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("announced length") << true;
        QTest::newRow("endless, no length") << false;
    }

    void oversizedManifestIsCutWhileItArrives()
    {
        QFETCH(bool, announced);
        // A valid start, then padding past the bound; the endless one never
        // ends by itself.
        HttpResponse huge = HttpResponse::json(manifest(newerVersion()) + QByteArray(kMaxManifestBytes, ' '));
        // Without a length the server keeps sending, so only a cut ends it.
        huge.endless = !announced;
        m_server.route(kManifestRoute, huge);
        // Failing by the time-out would not show the bound.
        UpdateTimings::current().checkTimeoutMs = 120000;
        LogCapture log;
        m_upgrade->checkUpdate(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_failed->count(), 1, 20000);
        QVERIFY2(log.warned("the manifest is too large"), qPrintable(log.text()));
        // With a length the warning names the announced bytes; without one, the bytes counted so
        // far.
        QVERIFY(log.warned(announced ? "bytes announced" : "bytes arrived"));
        QVERIFY(!QFile::exists(m_upgrade->manifestPath()));
        // The cut also closes the connection.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 5000);
        expectNoLateOutcome();
        QCOMPARE(outcomes(), 1);
    }

    void resultBoxShowsItselfOnceForANewerStoredVersion()
    {
        // A check after an installed update: the stored version is older
        // than the online one, which is the running one.
        const QString running = AppInfo::instance()->version();
        // An older stored version means an update was installed since the last check.
        Database::instance()->setConfigValue(kAppVersionSetting, olderVersion());
        m_server.route(kManifestRoute, HttpResponse::json(manifest(running)));
        m_upgrade->checkUpdate(false);
        // The box shows itself even though this check asked for none, because the stored version
        // was older.
        QTRY_COMPARE_WITH_TIMEOUT(m_not->count(), 1, 30000);
        CheckUpdateDlg *box = m_upgrade->checkDialog();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->showState(), int(CheckUpdateDlg::Result));
        QCOMPARE(box->headingText(), QString("You're up to date!"));
        QCOMPARE(box->tipText(), QString("You're on the latest version %1").arg(running));
        // The running version is now stored, so the next check finds nothing newer.
        QCOMPARE(settingRow(kAppVersionSetting), running);
        box->close();

        // Stored and online now agree, so this check keeps the box hidden.
        m_upgrade->checkUpdate(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_not->count(), 2, 30000);
        QVERIFY(!box->isVisible());
    }

    void checkWithBoxShowsProgressThenResult()
    {
        m_server.route(kManifestRoute, HttpResponse::json(manifest(AppInfo::instance()->version())));
        m_upgrade->checkUpdate(true);
        CheckUpdateDlg *box = m_upgrade->checkDialog();
        QVERIFY(box->isVisible());
        QCOMPARE(box->showState(), int(CheckUpdateDlg::Checking));
        // Progress is 0 while checking, 100 with the result.
        QCOMPARE(box->progress(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_not->count(), 1, 30000);
        QVERIFY(box->isVisible());
        QCOMPARE(box->showState(), int(CheckUpdateDlg::Result));
        QCOMPARE(box->progress(), 100);
    }

    void unsupportedNewerVersionSaysSoInTheBox()
    {
        // Running release 7 under the manifest's required 10, so the newer version is not offered.
        m_upgrade->setRunningRelease("7");
        m_server.route(kManifestRoute, HttpResponse::json(manifest(newerVersion(), false, "10")));
        m_upgrade->checkUpdate(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_not->count(), 1, 30000);
        CheckUpdateDlg *box = m_upgrade->checkDialog();
        QVERIFY(box->isVisible());
        QVERIFY(box->headingText() != "You're up to date!");
        QVERIFY2(box->tipText().contains(newerVersion()), qPrintable(box->tipText()));
        QCOMPARE(m_need->count(), 0);
    }

    void stalledManifestTimesOutOnceAndEndsTheTransfer()
    {
        HttpResponse stalled = HttpResponse::json(manifest(newerVersion()));
        // A 30 s answer against a 600 ms time-out.
        stalled.delayMs = 30000;
        m_server.route(kManifestRoute, stalled);
        UpdateTimings::current().checkTimeoutMs = 600;
        m_upgrade->checkUpdate(true);
        // On a busy machine the time-out may come before the request does.
        QTRY_COMPARE_WITH_TIMEOUT(m_failed->count(), 1, 10000);
        // A failed check hides the box it showed.
        QVERIFY(!m_upgrade->checkDialog()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 5000);
        expectNoLateOutcome();
        QCOMPARE(outcomes(), 1);
    }

    void cancelEndsTheCheckWithoutOutcome()
    {
        HttpResponse stalled = HttpResponse::json(manifest(newerVersion()));
        stalled.delayMs = 30000;
        m_server.route(kManifestRoute, stalled);
        UpdateTimings::current().checkTimeoutMs = 60000;
        m_upgrade->checkUpdate(true);
        // The request must be in flight, so the cancel below ends a transfer and not a check that
        // has not started.
        QVERIFY(m_server.waitForRequests(1, 30000, kManifestRoute));
        CheckUpdateDlg *box = m_upgrade->checkDialog();
        auto *cancel = box->findChild<QPushButton *>("progress_btn");
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!box->isVisible());
        QVERIFY(!m_upgrade->isChecking());
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 5000);
        expectNoLateOutcome();
        // A cancel reports nothing at all.
        QCOMPARE(outcomes(), 0);
    }

    void newCheckReplacesTheRunningOne()
    {
        // The first request hangs; the second is answered at once.
        std::atomic<int> served{0};
        const QByteArray body = manifest(AppInfo::instance()->version());
        // Only the first call waits 30 s; every later call answers at once.
        m_server.route(kManifestRoute, [&served, body](const RecordedRequest &) {
            HttpResponse response = HttpResponse::json(body);
            if (served++ == 0)
                response.delayMs = 30000;
            return response;
        });
        UpdateTimings::current().checkTimeoutMs = 60000;
        m_upgrade->checkUpdate(false);
        // The second check starts while the first transfer is still open.
        QVERIFY(m_server.waitForRequests(1, 30000, kManifestRoute));
        m_upgrade->checkUpdate(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_not->count(), 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 5000);
        expectNoLateOutcome();
        // Two requests but one outcome: the replaced check reports nothing and its connection is
        // closed.
        QCOMPARE(outcomes(), 1);
        QCOMPARE(m_server.requestCount(kManifestRoute), 2);
    }

    void resultIsDroppedWhileTheSitesGuideIsOpen()
    {
        m_server.route(kManifestRoute, HttpResponse::json(manifest(newerVersion())));
        m_upgrade->setGuideDialogOpen(true);
        LogCapture log;
        m_upgrade->checkUpdate(false);
        QVERIFY(m_server.waitForRequests(1, 30000, kManifestRoute));
        // The result is dropped with only a log line, so there are no outcomes.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("result dropped while the sites guide is open"), 10000);
        expectNoLateOutcome();
        QCOMPARE(outcomes(), 0);
    }

    void lowestReleaseStaysUntilAManifestNamesAnother()
    {
        m_upgrade->setRunningRelease("7");
        m_server.route(kManifestRoute, HttpResponse::json(manifest(newerVersion(), false, "10")));
        m_upgrade->checkUpdate(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_not->count(), 1, 30000);
        // A manifest naming no release keeps the earlier lowest release of 10, so release 7 is
        // still unsupported.
        m_server.route(kManifestRoute, HttpResponse::json(manifest(newerVersion())));
        m_upgrade->checkUpdate(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_not->count(), 2, 30000);
        QCOMPARE(m_not->last().first().toBool(), true);
        // Naming 7 lowers the bound, and the update is offered.
        m_server.route(kManifestRoute, HttpResponse::json(manifest(newerVersion(), false, "7")));
        m_upgrade->checkUpdate(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_need->count(), 1, 30000);
    }

private:
    void useJsServer(const QString &origin)
    {
        QJsonObject urls = appUrlJson();
        urls.insert("jsServer", origin);
        setAppUrlJson(urls);
    }

    // Once the check has ended and its time-out is disarmed, only a queued
    // step of the ended check could still report; give those a moment.
    void expectNoLateOutcome()
    {
        QVERIFY(!m_upgrade->isChecking());
        QVERIFY(!m_upgrade->isTimeOutArmed());
        // Three read delays cover a queued read step of the ended check.
        QTest::qWait(UpdateTimings::current().manifestReadDelayMs * 3);
        QVERIFY(!m_upgrade->isTimeOutArmed());
    }

    int outcomes() const
    {
        // sCloseUpgradeCheck always comes right before sNeedUpgrade.
        return m_need->count() + m_not->count() + m_failed->count();
    }

    UpdateChannel m_channel;
    // Declared after m_channel, so the channel exists when this reference is bound.
    TestHttpServer &m_server = m_channel.server();
    // Plain http on the same host.
    TestHttpServer m_plain;
    // The singleton; it is not owned here.
    Upgrade *m_upgrade = nullptr;
    QScopedPointer<QSignalSpy> m_need;
    QScopedPointer<QSignalSpy> m_close;
    QScopedPointer<QSignalSpy> m_not;
    QScopedPointer<QSignalSpy> m_failed;
};

ZINTRA_TEST_MAIN(UpgradeTest)
#include "tst_upgrade.moc"
