// The required update's installer dialog with the installer served over
// https by the local test server: it cannot be dismissed, a cut or stalled
// transfer goes on where it stopped, only a signed installer starts (through
// a recording stand-in), and the exit question ends the program.
#include "update/installerdownload.h"
#include "update/installerstart.h"
#include "update/updatetimings.h"
#include "update/upgrade.h"
#include "update/upgradeprogress10dlg.h"
#include "update/upgradeprogressforce10dlg.h"

#include "app/configkeys.h"
#include "data/database.h"
#include "data/databasekeys.h"
#include "support/testhome.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "updatefixture.h"
#include "widgets/stdlabel.h"
#include "widgets/stdmessagebox.h"

#include <QPushButton>
#include <QSignalSpy>

#include <atomic>

using namespace updatetest;

// Registered as a metatype so the data-driven test below can hold install outcomes in a column.
Q_DECLARE_METATYPE(ElevatedInstall::Outcome)

namespace {
using Finish = std::function<void(ElevatedInstall::Outcome)>;
} // namespace

// Each test builds its own forced-update dialog only after init has run the update check again, so
// every test starts from a fresh manifest, a correctly signed installer and empty request counts.
class ForcedUpdateTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_channel.start());
        m_channel.pointHere();
        // A 204800-byte installer: at 20000 bytes per second a transfer runs for about ten
        // seconds, and a cut at 100000 bytes falls in the middle of the file.
        m_installer = QByteArray(200 * 1024, 'z');
        // Short delays keep the flow quick; these hold for the whole run, while the stall timeout
        // and launch delay are set again in init because some tests change them.
        UpdateTimings &timings = UpdateTimings::current();
        timings.manifestReadDelayMs = 20;
        timings.installReadyDelayMs = 100;
        timings.launchDelayMs = 50;
        // The launcher runs nothing: it records the path and the file's bytes as they are at
        // start, then reports m_outcome at once or, when installs are held, keeps the finish
        // callback for the test to call later.
        InstallerStart::setLauncher([this](const QString &program, const QByteArray &, const Finish &finish) {
            m_launched << program;
            m_launchedBytes = testsupport::readFile(program);
            if (m_holdInstalls)
                m_running << finish;
            else
                finish(m_outcome);
        });
    }

    void init()
    {
        // Set back each time because the stalled-transfer and replaced-file rows shorten the stall
        // timeout or lengthen the launch delay.
        UpdateTimings::current().stallTimeoutMs = 60000;
        UpdateTimings::current().launchDelayMs = 50;
        m_launched.clear();
        m_outcome = ElevatedInstall::Installed;
        m_holdInstalls = false;
        m_running.clear();
        // Emptied so a test can see the row written as "1" once an install reports success.
        Database::instance()->setConfigValue(ConfigKeys::kVersionUpgradeSuccessDialog, QString());
        // Back to a correctly signed, unthrottled installer after tests that served a slow,
        // failing or differently signed one.
        m_channel.serveInstaller(m_installer);
        // Cleared before the check, so every request count a test asserts covers only this test's
        // own manifest fetch and downloads.
        m_server.clearRequests();
        // The test fails here unless the check reports that an upgrade is needed.
        QVERIFY(useManifest());
    }

    void opensDownloadingAndCannotBeDismissed()
    {
        // Throttled, the body takes over ten seconds, so the dialog is still downloading while
        // each way of dismissing it is tried.
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        slow.bytesPerSecond = 20000;
        // The signature covers the whole installer; the throttle only changes how fast the bytes
        // arrive.
        m_channel.serveInstaller(slow, m_channel.key().sign(m_installer));
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        QVERIFY(!dialog.isPrimaryButtonShown());
        QVERIFY(!dialog.findChild<StdLabel *>("cancelBtnLabel"));
        QCOMPARE(dialog.progressText(), QString("0%"));
        QVERIFY(!dialog.isFailureShown());
        // Close, Escape and Enter are each tried; the dialog must still be visible after all
        // three.
        dialog.close();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        QVERIFY(dialog.isVisible());
        // Neither the flag nor the optional window's pointer is touched.
        QVERIFY(!Upgrade::isDialogShown());
        QVERIFY(!UpgradeProgress10Dlg::current());
        // Progress leaving "0%" shows the transfer went on through those attempts.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.progressText() != "0%", 30000);
    }

    void completionStartsTheInstallerWithoutTheWebCacheFlag()
    {
        // Set before the dialog; the asserts below show the flag is still "1" after the installer
        // started.
        Database::instance()->setConfigValue(DbKeys::kClearWebCacheFlag, "1");
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 30000);
        // The launcher receives the path of the downloaded file itself.
        QCOMPARE(m_launched.first(), dialog.download()->installerPath());
        QCOMPARE(dialog.progressText(), QString("100%"));
        // Recorded once the install reported its end.
        QTRY_COMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));
        QCOMPARE(settingRow(DbKeys::kClearWebCacheFlag), QString("1"));
        QTRY_VERIFY(dialog.isPrimaryButtonShown());
        QCOMPARE(dialog.primaryButtonText(), QString("Install"));
        // After success the primary label reads Install, and pressing it launches the same file a
        // second time.
        QTest::mouseClick(dialog.findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QTRY_COMPARE(m_launched.size(), 2);
    }

    void failedTransferGoesOnWhereItStopped_data()
    {
        QTest::addColumn<int>("firstStatus");
        QTest::addColumn<int>("firstDelayMs");
        QTest::addColumn<qint64>("cutAfter");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("redirects");
        // Cut after 100000 body bytes: the retry must ask for the rest with an open-ended Range
        // starting at that offset.
        QTest::newRow("cut short") << 200 << 0 << qint64(100000) << "Failed" << QByteArray("bytes=100000-") << 0;
        // The first answer waits 30000 ms before its status line; with the stall timeout lowered
        // to 600 ms this fails as "Timed out", and as no body byte arrived the retry sends no
        // Range.
        QTest::newRow("stalled") << 200 << 30000 << qint64(-1) << "Timed out" << QByteArray() << 0;
        // The range goes along each hop to the file.
        QTest::newRow("cut short behind three redirects")
            << 200 << 0 << qint64(100000) << "Failed" << QByteArray("bytes=100000-") << 3;
    }

    void failedTransferGoesOnWhereItStopped()
    {
        QFETCH(int, firstStatus);
        QFETCH(int, firstDelayMs);
        QFETCH(qint64, cutAfter);
        QFETCH(QString, failure);
        QFETCH(QByteArray, range);
        QFETCH(int, redirects);
        // Only the stalled row lowers the stall timeout, so the 30-second silence trips it
        // quickly.
        if (firstDelayMs > 0)
            UpdateTimings::current().stallTimeoutMs = 600;
        // With redirects the file lives at another route, reached through a chain that begins at
        // the installer route.
        const QString fileRoute = redirects > 0 ? QStringLiteral("/moved.deb") : QString(kInstallerRoute);
        m_server.route(fileRoute, failingFirst(m_installer, firstStatus, firstDelayMs, cutAfter));
        if (redirects > 0)
            serveRedirectChain(m_server, kInstallerRoute, redirects, fileRoute);
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isFailureShown(), 30000);
        // The resumed transfer may take its time on a busy machine.
        UpdateTimings::current().stallTimeoutMs = 60000;
        QCOMPARE(dialog.findChild<QLabel *>("failedLabel")->text(), failure);
        QVERIFY(dialog.isPrimaryButtonShown());
        QCOMPARE(dialog.primaryButtonText(), QString("Retry"));
        // Kept to show that the retry resumes this same transfer instead of starting a new one.
        const int transfer = dialog.download()->transferId();

        QTest::mouseClick(dialog.findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QVERIFY(!dialog.isPrimaryButtonShown());
        QVERIFY(!dialog.isFailureShown());
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 30000);
        // The Range header is checked on the last request to the file; two requests also reach the
        // installer route when the file is behind redirects, one per attempt.
        QCOMPARE(dialog.download()->transferId(), transfer);
        QCOMPARE(testsupport::readFile(dialog.download()->installerPath()), m_installer);
        const QList<RecordedRequest> requests = m_server.requests(fileRoute);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.last().header("Range"), range);
        QCOMPARE(m_server.requestCount(kInstallerRoute), 2);
    }

    void refusedAnswerStartsOverOnRetry_data()
    {
        QTest::addColumn<bool>("badSignature");
        QTest::newRow("404") << false;
        QTest::newRow("bad signature") << true;
    }

    void refusedAnswerStartsOverOnRetry()
    {
        QFETCH(bool, badSignature);
        // A fresh key whose signature the program does not accept, so the download must be refused
        // as damaged.
        testcrypto::SigningKey stranger;
        if (badSignature)
            m_channel.serveInstaller(HttpResponse::text(m_installer, "application/octet-stream"),
                                     stranger.sign(m_installer));
        else
            m_server.route(kInstallerRoute, failingFirst(m_installer, 404, 0));
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isFailureShown(), 30000);
        QCOMPARE(dialog.findChild<QLabel *>("failedLabel")->text(),
                 QString(badSignature ? "Damaged download" : "Failed"));
        // A refused answer leaves no file on disk and nothing is launched.
        QVERIFY(!QFile::exists(dialog.download()->installerPath()));
        QVERIFY(m_launched.isEmpty());
        // Properly signed now.
        m_channel.serveInstaller(m_installer);
        // Unlike a cut transfer, the retry gets a new transfer id and its request carries no
        // Range: the download starts over from the first byte.
        const int transfer = dialog.download()->transferId();
        QTest::mouseClick(dialog.findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 30000);
        QVERIFY(dialog.download()->transferId() != transfer);
        QVERIFY(m_server.requests(kInstallerRoute).last().header("Range").isEmpty());
    }

    void installCannotBePressedWhileOneRuns()
    {
        // Finish callbacks are kept, so the install started at completion stays running until the
        // test ends it.
        m_holdInstalls = true;
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        auto *button = dialog.findChild<StdLabel *>("retryBtnLabel");
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        // Ready for another attempt, but hidden while the install started
        // at completion still waits for its password.
        QTRY_VERIFY(dialog.isInstallReady());
        QVERIFY(!dialog.isPrimaryButtonShown());
        QTest::mouseClick(button, Qt::LeftButton);
        // Once pending starts have had their time, the count still at 1 shows the hidden button's
        // click launched nothing.
        settleInstallStarts();
        QCOMPARE(m_launched.size(), 1);

        // That one install decides what the row says.
        m_running.takeFirst()(ElevatedInstall::Dismissed);
        QTRY_VERIFY(dialog.isPrimaryButtonShown());
        QVERIFY(dialog.isFailureShown());
        QCOMPARE(dialog.findChild<QLabel *>("failedLabel")->text(), QString("Installer did not start"));
        QCOMPARE(dialog.primaryButtonText(), QString("Install"));
        // Now a press starts one more install of the same file.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!dialog.isPrimaryButtonShown());
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        QCOMPARE(m_launched.size(), 2);
        // The second install reuses the downloaded file: the installer route still has only one
        // request.
        QCOMPARE(m_server.requestCount(kInstallerRoute), 1);
        m_running.takeFirst()(ElevatedInstall::Installed);
        QTRY_VERIFY(dialog.isPrimaryButtonShown());
        QVERIFY(!dialog.isFailureShown());
        QTRY_COMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));
    }

    void installAgainFetchesAnewOnlyAfterADamagedFile_data()
    {
        QTest::addColumn<ElevatedInstall::Outcome>("outcome");
        // Replaced on disk between the download's check and the start.
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("fetchesAgain");
        // Only a file found changed, by the install or before the start, is fetched again; a
        // dismissed prompt or a failed install keeps the downloaded file.
        QTest::newRow("root found the file changed") << ElevatedInstall::Changed << false << "Damaged download" << true;
        QTest::newRow("replaced before the start") << ElevatedInstall::Installed << true << "Damaged download" << true;
        QTest::newRow("prompt dismissed") << ElevatedInstall::Dismissed << false << "Installer did not start" << false;
        QTest::newRow("apt-get failed") << ElevatedInstall::InstallFailed << false << "Installation failed" << false;
    }

    void installAgainFetchesAnewOnlyAfterADamagedFile()
    {
        QFETCH(ElevatedInstall::Outcome, outcome);
        QFETCH(bool, replaced);
        QFETCH(QString, failure);
        QFETCH(bool, fetchesAgain);
        m_outcome = outcome;
        if (replaced)
            UpdateTimings::current().launchDelayMs = 300;
        UpgradeProgressForce10Dlg dialog(nullptr);
        QSignalSpy completed(dialog.download(), &InstallerDownload::completed);
        dialog.show();
        if (replaced) {
            QVERIFY(completed.wait(10000));
            // The overwritten file is refused before the start, so nothing reaches the launcher,
            // hence the count of 0 below.
            QVERIFY(testsupport::writeFile(dialog.download()->installerPath(), "#!/bin/sh\necho swapped\n"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isFailureShown(), 30000);
        QCOMPARE(dialog.findChild<QLabel *>("failedLabel")->text(), failure);
        const int launched = m_launched.size();
        QCOMPARE(launched, replaced ? 0 : 1);

        // The server has another signed build by now: only a new fetch
        // installs it.
        const QByteArray next = anotherBuild(m_installer);
        // A build with other bytes, served with a valid signature; m_launchedBytes then tells a
        // fresh fetch from a reused file.
        m_channel.serveInstaller(next);
        m_outcome = ElevatedInstall::Installed;
        QTRY_VERIFY(dialog.isPrimaryButtonShown());
        QCOMPARE(dialog.primaryButtonText(), QString("Install"));
        QTest::mouseClick(dialog.findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), launched + 1, 30000);
        // A fresh fetch means a second request to both the installer and its signature.
        QCOMPARE(m_server.requestCount(kInstallerRoute), fetchesAgain ? 2 : 1);
        QCOMPARE(m_server.requestCount(kSignatureRoute), fetchesAgain ? 2 : 1);
        QCOMPARE(m_launchedBytes, fetchesAgain ? next : m_installer);
        QTRY_VERIFY(!dialog.isFailureShown());
        QTRY_COMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));
        QTRY_VERIFY(dialog.isPrimaryButtonShown());
        QCOMPARE(dialog.primaryButtonText(), QString("Install"));
    }

    void exitQuestion()
    {
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        slow.bytesPerSecond = 20000;
        m_channel.serveInstaller(slow, m_channel.key().sign(m_installer));
        UpgradeProgressForce10Dlg dialog(nullptr);
        QStringList asked;
        bool answerYes = false;
        // Every modal box is answered as soon as it opens: accept stands for NO here and reject
        // for YES, as the comments below use them.
        ModalWatcher watcher([&](QWidget *modal) {
            auto *box = qobject_cast<StdMessageBox *>(modal);
            if (!box)
                return;
            asked << box->findChild<QLabel *>("msgText")->text();
            if (answerYes)
                box->reject();
            else
                box->accept();
        });
        // "NO" keeps the dialog and the download.
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().contains("Exit will close Zintra and stop update."), qPrintable(asked.first()));
        QVERIFY(dialog.isVisible());
        // Hidden so it can be shown again modally with exec for the YES case.
        dialog.hide();

        // "YES" ends the program: every event loop returns.
        answerYes = true;
        bool timedOut = false;
        // The click is queued to run inside exec's own loop, 200 ms after it starts.
        QTimer::singleShot(200, &dialog, [&] {
            QTest::mouseClick(dialog.findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
        });
        // If YES has not ended the loops within 15 seconds, hiding the dialog ends exec and the
        // flag makes the test fail.
        QTimer::singleShot(15000, &dialog, [&] {
            timedOut = true;
            dialog.hide();
        });
        // Returns once YES has made every loop return; the second question must have been asked.
        dialog.exec();
        QVERIFY(!timedOut);
        QCOMPARE(asked.size(), 2);
    }

private:
    bool useManifest()
    {
        // The manifest names a newer version and the installer's size in bytes.
        m_server.route(kManifestRoute,
                       HttpResponse::json(manifest(newerVersion(), true, QString(), m_installer.size())));
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        Upgrade::instance()->checkUpdate(false);
        // True only when sNeedUpgrade arrives within 30 seconds of the check.
        return need.wait(30000);
    }

    UpdateChannel m_channel;
    // A reference into the channel; it is declared after m_channel so that it binds to an already
    // constructed member.
    TestHttpServer &m_server = m_channel.server();
    QByteArray m_installer;
    QStringList m_launched;
    QByteArray m_launchedBytes;
    ElevatedInstall::Outcome m_outcome = ElevatedInstall::Installed;
    // Installs end only when the test hands them their outcome.
    bool m_holdInstalls = false;
    // Finish callbacks of held installs, each called by a test to end that install with an
    // outcome.
    QList<Finish> m_running;
};

// Runs with a private home on the offscreen platform and ends the engine before test logging ends.
ZINTRA_TEST_MAIN(ForcedUpdateTest)
#include "tst_forcedupdate.moc"
