// The required update's installer dialog over the real engine and the local
// test server: it cannot be dismissed, a failed transfer goes on under the
// same id, the installer starts through a recording stand-in, and the exit
// question ends the program.
#include "update/installerdownload.h"
#include "update/updatetimings.h"
#include "update/upgrade.h"
#include "update/upgradeprogress10dlg.h"
#include "update/upgradeprogressforce10dlg.h"

#include "app/configkeys.h"
#include "data/database.h"
#include "data/databasekeys.h"
#include "engine/spindralutil.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "updatefixture.h"
#include "widgets/stdlabel.h"
#include "widgets/stdmessagebox.h"

#include <QPushButton>
#include <QSignalSpy>

#include <atomic>

using namespace updatetest;

class ForcedUpdateTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(Spindralutil::instance()->isLoaded());
        QVERIFY(m_server.start());
        pointAt(m_server);
        m_installer = QByteArray(200 * 1024, 'z');
        UpdateTimings &timings = UpdateTimings::current();
        timings.manifestReadDelayMs = 20;
        timings.installReadyDelayMs = 100;
        timings.launchDelayMs = 50;
        timings.stallTimeoutMs = 600;
        InstallerDownload::setLauncher([this](const QString &program) {
            m_launched << program;
            return true;
        });
    }

    void init()
    {
        m_launched.clear();
        m_server.route(kInstallerRoute, HttpResponse::text(m_installer, "application/octet-stream"));
        m_server.clearRequests();
        QVERIFY(useManifest(QString()));
    }

    void opensDownloadingAndCannotBeDismissed()
    {
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        slow.bytesPerSecond = 20000;
        m_server.route(kInstallerRoute, slow);
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        QVERIFY(!dialog.isPrimaryButtonShown());
        QVERIFY(!dialog.findChild<StdLabel *>("cancelBtnLabel"));
        QCOMPARE(dialog.progressText(), QString("0%"));
        QVERIFY(!dialog.isFailureShown());
        dialog.close();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        QVERIFY(dialog.isVisible());
        // Neither the flag nor the optional window's pointer is touched.
        QVERIFY(!Upgrade::isDialogShown());
        QVERIFY(!UpgradeProgress10Dlg::current());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.progressText() != "0%", 10000);
    }

    void completionStartsTheInstallerWithoutTheWebCacheFlag()
    {
        Database::instance()->setConfigValue(DbKeys::kClearWebCacheFlag, "1");
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 10000);
        QCOMPARE(m_launched.first(), dialog.download()->installerPath());
        QCOMPARE(dialog.progressText(), QString("100%"));
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));
        QCOMPARE(settingRow(DbKeys::kClearWebCacheFlag), QString("1"));
        QTRY_VERIFY(dialog.isPrimaryButtonShown());
        QCOMPARE(dialog.primaryButtonText(), QString("Install"));
        QTest::mouseClick(dialog.findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QTRY_COMPARE(m_launched.size(), 2);
    }

    void failedTransferGoesOnUnderTheSameId_data()
    {
        QTest::addColumn<int>("firstStatus");
        QTest::addColumn<int>("firstDelayMs");
        QTest::addColumn<QString>("failure");
        QTest::newRow("404") << 404 << 0 << "Failed";
        QTest::newRow("stalled") << 200 << 30000 << "Timed out";
    }

    void failedTransferGoesOnUnderTheSameId()
    {
        QFETCH(int, firstStatus);
        QFETCH(int, firstDelayMs);
        QFETCH(QString, failure);
        m_server.route(kInstallerRoute, failingFirst(m_installer, firstStatus, firstDelayMs));
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isFailureShown(), 10000);
        QCOMPARE(dialog.findChild<QLabel *>("failedLabel")->text(), failure);
        QVERIFY(dialog.isPrimaryButtonShown());
        QCOMPARE(dialog.primaryButtonText(), QString("Retry"));
        const int id = dialog.download()->callbackId();

        QTest::mouseClick(dialog.findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QVERIFY(!dialog.isPrimaryButtonShown());
        QVERIFY(!dialog.isFailureShown());
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 10000);
        QCOMPARE(dialog.download()->callbackId(), id);
        QCOMPARE(testsupport::readFile(dialog.download()->installerPath()), m_installer);
        QCOMPARE(m_server.requestCount(kInstallerRoute), 2);
    }

    void damagedDownloadStartsOverOnRetry()
    {
        QVERIFY(useManifest(sha256Hex("something else")));
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isFailureShown(), 10000);
        QCOMPARE(dialog.findChild<QLabel *>("failedLabel")->text(), QString("Damaged download"));
        QVERIFY(!QFile::exists(dialog.download()->installerPath()));
        QVERIFY(m_launched.isEmpty());
        // The next manifest names the right installer.
        QVERIFY(useManifest(sha256Hex(m_installer)));
        const int id = dialog.download()->callbackId();
        QTest::mouseClick(dialog.findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 10000);
        QVERIFY(dialog.download()->callbackId() != id);
    }

    void exitQuestion()
    {
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        slow.bytesPerSecond = 20000;
        m_server.route(kInstallerRoute, slow);
        UpgradeProgressForce10Dlg dialog(nullptr);
        QStringList asked;
        bool answerYes = false;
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
        dialog.hide();

        // "YES" ends the program: every event loop returns.
        answerYes = true;
        bool timedOut = false;
        QTimer::singleShot(200, &dialog, [&] {
            QTest::mouseClick(dialog.findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
        });
        QTimer::singleShot(15000, &dialog, [&] {
            timedOut = true;
            dialog.hide();
        });
        dialog.exec();
        QVERIFY(!timedOut);
        QCOMPARE(asked.size(), 2);
    }

private:
    bool useManifest(const QString &checksum)
    {
        m_server.route(kManifestRoute, HttpResponse::json(manifest(newerVersion(), true, QString(), checksum)));
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        Upgrade::instance()->checkUpdate(false);
        return need.wait(10000);
    }

    TestHttpServer m_server;
    QByteArray m_installer;
    QStringList m_launched;
};

ZINTRA_TEST_MAIN(ForcedUpdateTest)
#include "tst_forcedupdate.moc"
