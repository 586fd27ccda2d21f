// The optional update's installer window with the installer and its
// signature served over https by the local test server: the installer
// starts (through a recording stand-in of the elevated start) only when it
// has exactly the declared size, came from the brand's host and verifies
// under the update key; every other file ends in the failure state, deleted,
// with nothing started.
#include "update/installerdownload.h"
#include "update/installerstart.h"
#include "update/updatetimings.h"
#include "update/upgrade.h"
#include "update/upgradeprogress10dlg.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/configkeys.h"
#include "app/servicedomains.h"
#include "update/updatetrust.h"
#include "data/database.h"
#include "data/databasekeys.h"
#include "support/logcapture.h"
#include "support/testhome.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "updatefixture.h"
#include "widgets/stdlabel.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSignalSpy>

using namespace updatetest;

Q_DECLARE_METATYPE(HttpResponse)
Q_DECLARE_METATYPE(ElevatedInstall::Outcome)

namespace {
using Finish = std::function<void(ElevatedInstall::Outcome)>;

HttpResponse octets(const QByteArray &body)
{
    return HttpResponse::text(body, "application/octet-stream");
}

HttpResponse redirectTo(const QString &target)
{
    return HttpResponse::text("moved", "text/plain", 302).withHeader("Location", target.toUtf8());
}
} // namespace

class InstallerDownloadTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once for all cases: starts the https channel server and the plain http server, points
    // the program at the channel, builds the installer bytes, shortens the update delays and
    // installs a launcher that records each launch instead of running anything.
    void initTestCase()
    {
        QVERIFY(m_channel.start());
        QVERIFY(m_plain.start());
        m_channel.pointHere();
        // 300 * 1024 gives 307200 bytes, filled from the index so the body is the same in every
        // run and not all zeros; the progress and size rows below rely on this length.
        m_installer = QByteArray(300 * 1024, '\0');
        for (int i = 0; i < m_installer.size(); ++i)
            m_installer[i] = char((i * 7919) >> 3);
        // Short delays keep each case fast; init resets the timings that single cases change, so
        // one case's values never reach the next.
        UpdateTimings &timings = UpdateTimings::current();
        timings.manifestReadDelayMs = 20;
        timings.installReadyDelayMs = 100;
        timings.launchDelayMs = 50;
        // The launcher keeps the path, the file's permissions and bytes as they are at launch
        // time, and the digest it was given, so the cases can compare what would really have been
        // installed with what was served.
        InstallerStart::setLauncher([this](const QString &program, const QByteArray &sha256, const Finish &finish) {
            m_launched << program;
            m_launchedPermissions = QFile::permissions(program);
            m_launchedBytes = testsupport::readFile(program);
            m_launchedDigest = sha256;
            // With m_holdInstalls set, the finish callback waits in m_running until the case hands
            // it an outcome; otherwise the install ends at once with m_outcome.
            if (m_holdInstalls)
                m_running << finish;
            else
                finish(m_outcome);
        });
    }

    // Before each case: the good installer and its signature are served again, both servers forget
    // their requests and routes, and the three settings rows are blanked, so every check on them
    // sees only this case's writes.
    void init()
    {
        m_launched.clear();
        m_outcome = ElevatedInstall::Installed;
        m_holdInstalls = false;
        m_running.clear();
        m_channel.pointHere();
        // A long stall timeout keeps slow responses from timing out; only the stalled row of
        // failedTransferRetriesFromTheStart lowers it.
        UpdateTimings::current().stallTimeoutMs = 60000;
        // With a 2000 ms guard, a second click soon after the first is ignored;
        // firstClickCountsAndAQuickSecondDoesNot sets it to 0 to show the difference.
        UpdateTimings::current().clickGuardMs = 2000;
        UpdateTimings::current().launchDelayMs = 50;
        m_channel.serveInstaller(m_installer);
        m_server.clearRequests();
        m_plain.clearRoutes();
        m_plain.clearRequests();
        for (const char *key : {ConfigKeys::kVersionUpgradeSuccessDialog, ConfigKeys::kVersionBeforeUpgrade,
                                DbKeys::kClearWebCacheFlag})
            Database::instance()->setConfigValue(key, QString());
        // Declares the real size, 307200, so the download expects exactly the bytes served.
        QVERIFY(useManifest(m_installer.size()));
    }

    // Closes any window a case left open and waits until the object is destroyed, so the next
    // case's window is the only one.
    void cleanup()
    {
        if (UpgradeProgress10Dlg *window = UpgradeProgress10Dlg::current()) {
            QPointer<UpgradeProgress10Dlg> gone(window);
            window->onCloseClicked();
            QTRY_VERIFY(!gone);
        }
    }

    void signedInstallerStartsAndInstallStartsItAgain()
    {
        auto *window = openWindow();
        // The path is read at once, before the download ends, to compare it with the path the
        // launcher later receives.
        const QString path = window->download()->installerPath();
        QCOMPARE(window->primaryButtonText(), QString("Run in Background"));
        // The English label is drawn whole, in the button's own font.
        auto *primary = window->findChild<QLabel *>(QStringLiteral("retryBtnLabel"));
        QVERIFY(primary);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(primary->text(), QString("Run in Background"));

        // Up to 30 s for download, verification and the launch delay on a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 30000);
        QCOMPARE(m_launched.first(), path);
        // A package the package tool reads as root: the user's own, run by nobody.
        QCOMPARE(m_launchedPermissions, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(m_launchedBytes, m_installer);
        // Root checks its copy against the digest of the bytes that verified.
        QCOMPARE(m_launchedDigest, QCryptographicHash::hash(m_installer, QCryptographicHash::Sha256));
        QCOMPARE(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        // Once the install ended.
        QTRY_COMPARE(window->progressText(), QString("100%"));
        QCOMPARE(window->progressValue(), 100);
        QVERIFY(!window->isFailureShown());
        // Recorded once the install reported its end.
        QTRY_COMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));
        QCOMPARE(settingRow(ConfigKeys::kVersionBeforeUpgrade), AppInfo::instance()->webVersion());
        QCOMPARE(settingRow(DbKeys::kClearWebCacheFlag), QString("0"));
        // The signature came from beside the installer.
        QCOMPARE(m_server.requestCount(kSignatureRoute), 1);

        // "Install" starts it once more.
        QTRY_COMPARE(window->primaryButtonText(), QString("Install"));
        // The primary label is clicked as a user would; a second launch shows the finished file
        // can be started again.
        QTest::mouseClick(window->findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QTRY_COMPARE(m_launched.size(), 2);
    }

    // Each row serves something that must not start, with the text the window must show for it.
    void onlyTheSignedFileOfTheDeclaredSizeStarts_data()
    {
        QTest::addColumn<HttpResponse>("installer");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<QString>("failure");
        // The only valid signature: the channel key over the exact installer bytes.
        const QByteArray good = m_channel.key().sign(m_installer);
        const qint64 size = m_installer.size();
        testcrypto::SigningKey stranger;
        QByteArray flipped = good;
        // Flips the lowest bit of byte 10 of the signature; the tampered installer flips byte 1000
        // and keeps the size, so only the signature check can catch it.
        flipped[10] = char(flipped.at(10) ^ 1);
        QByteArray tampered = m_installer;
        tampered[1000] = char(tampered.at(1000) ^ 1);
        // A short HTML body ends below the declared size and is reported as "Incomplete" rather
        // than damaged.
        const QByteArray page = "<html>not an installer</html>";
        HttpResponse endless = octets(m_installer);
        endless.endless = true;
        QTest::newRow("signed by another key") << octets(m_installer) << stranger.sign(m_installer) << size
                                               << "Damaged download";
        QTest::newRow("signature damaged") << octets(m_installer) << flipped << size << "Damaged download";
        QTest::newRow("installer tampered with") << octets(tampered) << good << size << "Damaged download";
        // One byte appended and the first 63 bytes kept: signatures of the wrong length must fail
        // as damaged.
        QTest::newRow("signature too long") << octets(m_installer) << good + "x" << size << "Damaged download";
        QTest::newRow("signature too short") << octets(m_installer) << good.left(63) << size << "Damaged download";
        QTest::newRow("signature empty") << octets(m_installer) << QByteArray() << size << "Damaged download";
        QTest::newRow("HTML page in place of the installer") << octets(page) << good << size << "Incomplete";
        // Declaring 307199 while 307200 bytes arrive makes the body larger than declared.
        QTest::newRow("larger than declared") << octets(m_installer) << good << size - 1 << "Damaged download";
        // No length and no end: the size limit, not the end of the body, must stop it.
        QTest::newRow("endless, no length") << endless << good << size << "Damaged download";
        // A declared size of 0 or 3 GiB fails as "Failed", before any fetch, as the check after
        // the download confirms.
        QTest::newRow("manifest declares no size") << octets(m_installer) << good << qint64(0) << "Failed";
        QTest::newRow("declared above the cap") << octets(m_installer) << good << qint64(3) * 1024 * 1024 * 1024
                                                << "Failed";
    }

    void onlyTheSignedFileOfTheDeclaredSizeStarts()
    {
        QFETCH(HttpResponse, installer);
        QFETCH(QByteArray, signature);
        QFETCH(qint64, declared);
        QFETCH(QString, failure);
        // Replaces both the installer and the signature route for this row.
        m_channel.serveInstaller(installer, signature);
        QVERIFY(useManifest(declared));
        expectFailureAndNothingStarted(failure);
        // A size that cannot be accepted must be refused before the installer is requested at all.
        if (declared == 0 || declared > kMaxInstallerBytes)
            QCOMPARE(m_server.requestCount(kInstallerRoute), 0);
    }

    void installerComesOnlyOverTheUpdateChannel_data()
    {
        QTest::addColumn<QString>("attack");
        QTest::newRow("plain http") << "http";
        QTest::newRow("another host") << "host";
        QTest::newRow("redirect to another host") << "redirect host";
        QTest::newRow("redirect to http") << "redirect http";
        QTest::newRow("signature redirected to another host") << "signature host";
        QTest::newRow("certificate of an unknown authority") << "untrusted";
    }

    // Every row ends in "Failed", with nothing requested from any place other than the channel's
    // own routes.
    void installerComesOnlyOverTheUpdateChannel()
    {
        QFETCH(QString, attack);
        // The other host: the same server under another name its
        // certificate also carries, serving a properly signed installer.
        const QString otherHost = QString("https://localhost:%1").arg(m_server.port());
        // The other host and the plain server both hold a properly signed installer, so a failure
        // can only come from where the file is, not from its content.
        m_server.route("/elsewhere.run", octets(m_installer));
        m_server.route("/elsewhere.run.sig", octets(m_channel.key().sign(m_installer)));
        m_plain.route(kInstallerRoute, octets(m_installer));
        m_plain.route(kSignatureRoute, octets(m_channel.key().sign(m_installer)));
        if (attack == "http") {
            useDownloadServer(m_plain.baseUrl());
        } else if (attack == "host") {
            // As if a served configuration had named it.
            setTrustedUrlConfig(appUrlJson());
            useDownloadServer(otherHost);
        } else if (attack == "redirect host") {
            // Redirects keep the original route, so only the redirect target differs from the good
            // case.
            m_server.route(kInstallerRoute, redirectTo(otherHost + "/elsewhere.run"));
        } else if (attack == "redirect http") {
            m_server.route(kInstallerRoute, redirectTo(m_plain.baseUrl() + kInstallerRoute));
        } else if (attack == "signature host") {
            m_server.route(kSignatureRoute, redirectTo(otherHost + "/elsewhere.run.sig"));
        } else {
            // An empty CA file leaves the channel's certificate unchained to any trusted
            // authority.
            QVERIFY(UpdateTrust::setCaFile(QString()));
        }
        expectFailureAndNothingStarted("Failed");
        // Restores the channel's CA for the following cases.
        QVERIFY(UpdateTrust::setCaFile(m_channel.caFile()));
        // No requests reached the plain server or the other paths: each was refused before being
        // fetched, not fetched and thrown away.
        QCOMPARE(m_plain.requestCount(), 0);
        QCOMPARE(m_server.requestCount("/elsewhere.run"), 0);
        QCOMPARE(m_server.requestCount("/elsewhere.run.sig"), 0);
    }

    // Up to five redirects within the host are followed; a sixth fails with a warning naming the
    // limit.
    void redirectChainWithinTheHost_data()
    {
        QTest::addColumn<int>("hops");
        QTest::addColumn<QString>("failure");
        QTest::newRow("one hop") << 1 << QString();
        QTest::newRow("three hops") << 3 << QString();
        QTest::newRow("five hops") << 5 << QString();
        QTest::newRow("six hops") << 6 << "more than 5 redirects";
    }

    void redirectChainWithinTheHost()
    {
        QFETCH(int, hops);
        QFETCH(QString, failure);
        // The real installer sits at /moved.run, the end of the chain.
        m_server.route("/moved.run", octets(m_installer));
        serveRedirectChain(m_server, kInstallerRoute, hops, "/moved.run");
        if (failure.isEmpty()) {
            openWindow();
            QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 30000);
            QCOMPARE(m_launchedBytes, m_installer);
            return;
        }
        // Captures log output during the failure: the warning must name the redirect limit and
        // must not report it as an HTTP status.
        LogCapture log;
        expectFailureAndNothingStarted("Failed");
        QVERIFY2(log.warned(failure), qPrintable(log.text()));
        QVERIFY2(!log.warned("HTTP "), qPrintable(log.text()));
        // The chain was cut before its last hop.
        QCOMPARE(m_server.requestCount("/moved.run"), 0);
    }

    void fileChangedBeforeTheStartIsFetchedAnew()
    {
        // A 300 ms delay between completion and launch gives the case time to overwrite the
        // verified file.
        UpdateTimings::current().launchDelayMs = 300;
        auto *window = openWindow();
        QSignalSpy completed(window->download(), &InstallerDownload::completed);
        // Waits for completion, after which the file has passed its checks.
        QVERIFY(completed.wait(10000));
        // Replaced on disk between the check and the start.
        QFile file(window->download()->installerPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\necho swapped\n");
        file.close();
        QTRY_VERIFY_WITH_TIMEOUT(window->isFailureShown(), 30000);
        QCOMPARE(window->failureText(), QString("Damaged download"));
        QVERIFY(m_launched.isEmpty());
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString());

        // The file on disk stays bad: "Install" fetches the installer
        // again, and what verifies is installed.
        QTRY_COMPARE(window->primaryButtonText(), QString("Install"));
        QTest::mouseClick(window->findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QVERIFY(!window->isFailureShown());
        QCOMPARE(window->primaryButtonText(), QString("Run in Background"));
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 30000);
        // Two requests each: "Install" after a changed file fetches and verifies both again rather
        // than trusting the disk.
        QCOMPARE(m_server.requestCount(kInstallerRoute), 2);
        QCOMPARE(m_server.requestCount(kSignatureRoute), 2);
        QCOMPARE(m_launchedBytes, m_installer);
        QTRY_COMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));
        QVERIFY(!window->isFailureShown());
    }

    // cutAfter -1 leaves the body whole; 100000 ends the first response after that many bytes. A
    // 30000 ms first delay with a 600 ms stall timeout makes the first transfer time out.
    void failedTransferRetriesFromTheStart_data()
    {
        QTest::addColumn<int>("firstStatus");
        QTest::addColumn<int>("firstDelayMs");
        QTest::addColumn<qint64>("cutAfter");
        QTest::addColumn<QString>("failure");
        QTest::newRow("404") << 404 << 0 << qint64(-1) << "Failed";
        QTest::newRow("500") << 500 << 0 << qint64(-1) << "Failed";
        QTest::newRow("cut short") << 200 << 0 << qint64(100000) << "Failed";
        QTest::newRow("stalled") << 200 << 30000 << qint64(-1) << "Timed out";
    }

    void failedTransferRetriesFromTheStart()
    {
        QFETCH(int, firstStatus);
        QFETCH(int, firstDelayMs);
        QFETCH(qint64, cutAfter);
        QFETCH(QString, failure);
        const bool stalls = firstDelayMs > 0;
        if (stalls)
            UpdateTimings::current().stallTimeoutMs = 600;
        // Only the first request fails; the retry must receive the full installer.
        m_server.route(kInstallerRoute, failingFirst(m_installer, firstStatus, firstDelayMs, cutAfter));
        auto *window = openWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window->isFailureShown(), 30000);
        // The retry may take its time on a busy machine.
        UpdateTimings::current().stallTimeoutMs = 60000;
        QCOMPARE(window->failureText(), failure);
        QCOMPARE(window->primaryButtonText(), QString("Retry"));
        // Leaves time for a late launch to show before asserting none happened.
        QTest::qWait(200);
        QVERIFY(m_launched.isEmpty());
        // Kept to prove the retry runs a new transfer, not the failed one.
        const int failedTransfer = window->download()->transferId();

        QTest::mouseClick(window->findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QVERIFY(!window->isFailureShown());
        QCOMPARE(window->primaryButtonText(), QString("Run in Background"));
        QVERIFY(window->download()->transferId() != failedTransfer);
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 30000);
        QCOMPARE(m_launchedBytes, m_installer);
        // A new transfer asks for the whole file again.
        QVERIFY(m_server.requests(kInstallerRoute).last().header("Range").isEmpty());
        // The abandoned transfer left no connection behind.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 5000);
    }

    void unfinishedInstallIsReportedAndNotRecorded_data()
    {
        QTest::addColumn<ElevatedInstall::Outcome>("outcome");
        QTest::addColumn<QString>("failure");
        // The next attempt fetches and verifies the installer anew.
        QTest::addColumn<bool>("fetchesAgain");
        QTest::newRow("prompt dismissed") << ElevatedInstall::Dismissed << "Installer did not start" << false;
        QTest::newRow("not authorised") << ElevatedInstall::NotAuthorized << "Installer did not start" << false;
        // Root found the file is not the one that verified.
        QTest::newRow("file changed") << ElevatedInstall::Changed << "Damaged download" << true;
        QTest::newRow("apt-get failed") << ElevatedInstall::InstallFailed << "Installation failed" << false;
        // Whether the desktop's installer installs it is never known.
        QTest::newRow("desktop installer") << ElevatedInstall::HandedToDesktop << "Opened in the software installer"
                                           << false;
    }

    // After a failed install, "Install" starts again; only the Changed outcome makes it fetch and
    // verify anew.
    void unfinishedInstallIsReportedAndNotRecorded()
    {
        QFETCH(ElevatedInstall::Outcome, outcome);
        QFETCH(QString, failure);
        QFETCH(bool, fetchesAgain);
        m_outcome = outcome;
        auto *window = openWindow();
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 30000);
        QTRY_VERIFY(window->isFailureShown());
        QCOMPARE(window->failureText(), failure);
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString());
        QCOMPARE(settingRow(DbKeys::kClearWebCacheFlag), QString());
        // "Install" offers another attempt, and one that finishes counts.
        // The server has another signed build by now: only a new fetch
        // installs it.
        const QByteArray next = anotherBuild(m_installer);
        m_channel.serveInstaller(next);
        QTRY_COMPARE(window->primaryButtonText(), QString("Install"));
        m_outcome = ElevatedInstall::Installed;
        QTest::mouseClick(window->findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 2, 30000);
        QCOMPARE(m_server.requestCount(kInstallerRoute), fetchesAgain ? 2 : 1);
        QCOMPARE(m_launchedBytes, fetchesAgain ? next : m_installer);
        QTRY_VERIFY(!window->isFailureShown());
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));
        QCOMPARE(settingRow(DbKeys::kClearWebCacheFlag), QString("0"));
    }

    // Installs wait for the case to end them, so the button can be checked while one runs.
    void installCannotBePressedWhileOneRuns()
    {
        m_holdInstalls = true;
        auto *window = openWindow();
        auto *button = window->findChild<StdLabel *>("retryBtnLabel");
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        // Offered while the install started at completion still waits for
        // its password, but it cannot be pressed.
        QTRY_COMPARE(window->primaryButtonText(), QString("Install"));
        // Neither a click nor a direct onRetryBtnClicked call may start a second install while the
        // first waits.
        QVERIFY(!button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        window->onRetryBtnClicked();
        settleInstallStarts();
        QCOMPARE(m_launched.size(), 1);

        // That one install decides what the row says.
        m_running.takeFirst()(ElevatedInstall::Dismissed);
        QTRY_VERIFY(window->isFailureShown());
        QCOMPARE(window->failureText(), QString("Installer did not start"));
        QVERIFY(button->isEnabled());
        // Now a press starts one more install of the same file, and is
        // locked out again until it ends.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        QCOMPARE(m_launched.size(), 2);
        // Still one request: the second install reuses the verified file.
        QCOMPARE(m_server.requestCount(kInstallerRoute), 1);
        m_running.takeFirst()(ElevatedInstall::Installed);
        QTRY_VERIFY(button->isEnabled());
        QVERIFY(!window->isFailureShown());
        QTRY_COMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));
    }

    // At 100000 bytes per second, 307200 bytes take about 3 s, long enough to see a value between
    // 0 and 100.
    void progressShowsTheShareOfTheDeclaredSize()
    {
        HttpResponse slow = octets(m_installer);
        slow.bytesPerSecond = 100000;
        m_channel.serveInstaller(slow, m_channel.key().sign(m_installer));
        auto *window = openWindow();
        QCOMPARE(window->progressText(), QString("0%"));
        QTRY_VERIFY_WITH_TIMEOUT(window->progressValue() > 0 && window->progressValue() < 100, 30000);
        // The text is the bar's value with a percent sign.
        QCOMPARE(window->progressText(), QString::number(window->progressValue()) + "%");
        QTRY_COMPARE_WITH_TIMEOUT(window->progressText(), QString("100%"), 20000);
    }

    // At 20000 bytes per second the download lasts about 15 s, so "Run in Background" stays the
    // primary action. The first click minimizes; a second within the 2000 ms guard is ignored;
    // with the guard at 0 a click counts again.
    void firstClickCountsAndAQuickSecondDoesNot()
    {
        HttpResponse slow = octets(m_installer);
        slow.bytesPerSecond = 20000;
        m_channel.serveInstaller(slow, m_channel.key().sign(m_installer));
        auto *window = openWindow();
        auto *button = window->findChild<StdLabel *>("retryBtnLabel");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(window->isMinimized());
        window->showNormal();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!window->isMinimized());
        UpdateTimings::current().clickGuardMs = 0;
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(window->isMinimized());
    }

    // Cancel while the slow download is still writing: the window is destroyed, no update dialog
    // remains, the connection closes, the partial file is deleted and nothing starts.
    void closingCancelsTheTransfer()
    {
        HttpResponse slow = octets(m_installer);
        slow.bytesPerSecond = 20000;
        m_channel.serveInstaller(slow, m_channel.key().sign(m_installer));
        QPointer<UpgradeProgress10Dlg> window = openWindow();
        const QString path = window->download()->installerPath();
        // Waits for a partial file so the cancel happens mid-transfer.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 5000);
        QTest::mouseClick(window->findChild<StdLabel *>("cancelBtnLabel"), Qt::LeftButton);
        QTRY_VERIFY(!window);
        QVERIFY(!UpgradeProgress10Dlg::current());
        QVERIFY(!Upgrade::isDialogShown());
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), 5000);
        QVERIFY(m_launched.isEmpty());
    }

    // Closing during the 400 ms launch delay after completion must still launch the completed
    // file, and the file must stay on disk for it.
    void closingRightAfterCompletionStillStartsTheInstaller()
    {
        UpdateTimings::current().launchDelayMs = 400;
        QPointer<UpgradeProgress10Dlg> window = openWindow();
        QSignalSpy completed(window->download(), &InstallerDownload::completed);
        QVERIFY(completed.wait(10000));
        const QString path = window->download()->installerPath();
        window->onCloseClicked();
        QTRY_VERIFY(!window);
        QTRY_COMPARE_WITH_TIMEOUT(m_launched, QStringList{path}, 5000);
        QVERIFY(QFile::exists(path));
    }

private:
    // Serves a manifest declaring installerSize and runs an update check; fails if sNeedUpgrade
    // does not come within 30 s or the declared size was not taken over.
    bool useManifest(qint64 installerSize)
    {
        m_server.route(kManifestRoute, HttpResponse::json(manifest(newerVersion(), false, QString(), installerSize)));
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        Upgrade::instance()->checkUpdate(false);
        return need.wait(30000) && Upgrade::instance()->installerSize() == installerSize;
    }

    // Replaces only the download server origin in the app URL settings.
    void useDownloadServer(const QString &origin)
    {
        QJsonObject urls = appUrlJson();
        urls.insert("downloadServer", origin);
        setAppUrlJson(urls);
    }

    // Each window has no parent; cleanup or expectFailureAndNothingStarted closes it.
    UpgradeProgress10Dlg *openWindow()
    {
        auto *window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        return window;
    }

    // The window ends in its failure state with the given text; neither the
    // installer nor its signature stays on disk and nothing was started.
    void expectFailureAndNothingStarted(const QString &failure)
    {
        auto *window = openWindow();
        // The paths are read before the failure, since both files must be gone afterwards.
        const QString path = window->download()->installerPath();
        const QString signature = window->download()->signaturePath();
        QTRY_VERIFY_WITH_TIMEOUT(window->isFailureShown(), 30000);
        QCOMPARE(window->failureText(), failure);
        QCOMPARE(window->primaryButtonText(), QString("Retry"));
        QVERIFY(!window->download()->isComplete());
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(signature));
        // Waits longer than the launch delay, so a delayed launch would already be recorded.
        QTest::qWait(UpdateTimings::current().launchDelayMs + 200);
        QVERIFY(m_launched.isEmpty());
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString());
        // Closing must leave no installer behind either.
        window->onCloseClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), 5000);
    }

    // m_channel is declared before m_server, which is initialised from it; members are built in
    // declaration order.
    UpdateChannel m_channel;
    TestHttpServer &m_server = m_channel.server();
    // Plain http on the same host.
    TestHttpServer m_plain;
    QByteArray m_installer;
    QStringList m_launched;
    QByteArray m_launchedBytes;
    QByteArray m_launchedDigest;
    QFile::Permissions m_launchedPermissions;
    ElevatedInstall::Outcome m_outcome = ElevatedInstall::Installed;
    // Installs end only when the test hands them their outcome.
    bool m_holdInstalls = false;
    // Finish callbacks of held installs, in launch order.
    QList<Finish> m_running;
};

ZINTRA_TEST_MAIN(InstallerDownloadTest)
#include "tst_installerdownload.moc"
