// The optional update's installer window over the real engine and the local
// test server: the installer starts (through a recording stand-in of the
// elevated start) only after a complete 2xx transfer whose checksum
// matches; failures, stalls and refused starts are shown and can be retried.
#include "update/installerdownload.h"
#include "update/updatetimings.h"
#include "update/upgrade.h"
#include "update/upgradeprogress10dlg.h"

#include "app/appinfo.h"
#include "app/configkeys.h"
#include "data/database.h"
#include "data/databasekeys.h"
#include "engine/spindralutil.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "updatefixture.h"
#include "widgets/stdlabel.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <atomic>

using namespace updatetest;

class InstallerDownloadTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(Spindralutil::instance()->isLoaded());
        QVERIFY(m_server.start());
        pointAt(m_server);
        m_installer = QByteArray(300 * 1024, '\0');
        for (int i = 0; i < m_installer.size(); ++i)
            m_installer[i] = char((i * 7919) >> 3);
        UpdateTimings &timings = UpdateTimings::current();
        timings.manifestReadDelayMs = 20;
        timings.installReadyDelayMs = 100;
        timings.launchDelayMs = 50;
        InstallerDownload::setLauncher([this](const QString &program) {
            m_launched << program;
            m_launchedExecutable = QFileInfo(program).isExecutable();
            return m_launchWorks;
        });
    }

    void init()
    {
        m_launched.clear();
        m_launchWorks = true;
        UpdateTimings::current().stallTimeoutMs = 60000;
        UpdateTimings::current().clickGuardMs = 2000;
        m_server.route(kInstallerRoute, HttpResponse::text(m_installer, "application/octet-stream"));
        m_server.clearRequests();
        for (const char *key : {ConfigKeys::kVersionUpgradeSuccessDialog, ConfigKeys::kVersionBeforeUpgrade,
                                DbKeys::kClearWebCacheFlag})
            Database::instance()->setConfigValue(key, QString());
        QVERIFY(useManifest(manifest(newerVersion())));
    }

    void cleanup()
    {
        if (UpgradeProgress10Dlg *window = UpgradeProgress10Dlg::current()) {
            QPointer<UpgradeProgress10Dlg> gone(window);
            window->onCloseClicked();
            QTRY_VERIFY(!gone);
        }
    }

    void installerStartsOnlyWhenVerified_data()
    {
        QTest::addColumn<QString>("checksum");
        QTest::addColumn<bool>("starts");
        QTest::newRow("no checksum given") << QString() << true;
        QTest::newRow("matching checksum") << sha256Hex(m_installer) << true;
        QTest::newRow("matching, upper case") << sha256Hex(m_installer).toUpper() << true;
        QTest::newRow("mismatching checksum") << sha256Hex(m_installer + "x") << false;
    }

    void installerStartsOnlyWhenVerified()
    {
        QFETCH(QString, checksum);
        QFETCH(bool, starts);
        QVERIFY(useManifest(manifest(newerVersion(), false, QString(), checksum)));
        auto *window = openWindow();
        const QString path = window->download()->installerPath();
        QCOMPARE(window->primaryButtonText(), QString("Run in Background"));
        // The English label is drawn whole, in the button's own font.
        auto *primary = window->findChild<QLabel *>(QStringLiteral("retryBtnLabel"));
        QVERIFY(primary);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(primary->text(), QString("Run in Background"));

        if (!starts) {
            QTRY_VERIFY_WITH_TIMEOUT(window->isFailureShown(), 10000);
            QCOMPARE(window->failureText(), QString("Damaged download"));
            QCOMPARE(window->primaryButtonText(), QString("Retry"));
            QVERIFY(!QFile::exists(path));
            QTest::qWait(UpdateTimings::current().launchDelayMs + 200);
            QVERIFY(m_launched.isEmpty());
            QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 10000);
        QCOMPARE(m_launched.first(), path);
        QVERIFY(m_launchedExecutable);
        QCOMPARE(testsupport::readFile(path), m_installer);
        QCOMPARE(window->progressText(), QString("100%"));
        QCOMPARE(window->progressValue(), 100);
        QVERIFY(!window->isFailureShown());
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));
        QCOMPARE(settingRow(ConfigKeys::kVersionBeforeUpgrade), AppInfo::instance()->webVersion());
        QCOMPARE(settingRow(DbKeys::kClearWebCacheFlag), QString("0"));

        // "Install" starts it once more.
        QTRY_COMPARE(window->primaryButtonText(), QString("Install"));
        QTest::mouseClick(window->findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QTRY_COMPARE(m_launched.size(), 2);
    }

    void failedTransferRetriesFromTheStart_data()
    {
        QTest::addColumn<int>("firstStatus");
        QTest::addColumn<int>("firstDelayMs");
        QTest::addColumn<QString>("failure");
        QTest::newRow("404") << 404 << 0 << "Failed";
        QTest::newRow("500") << 500 << 0 << "Failed";
        QTest::newRow("stalled") << 200 << 30000 << "Timed out";
    }

    void failedTransferRetriesFromTheStart()
    {
        QFETCH(int, firstStatus);
        QFETCH(int, firstDelayMs);
        QFETCH(QString, failure);
        UpdateTimings::current().stallTimeoutMs = 600;
        m_server.route(kInstallerRoute, failingFirst(m_installer, firstStatus, firstDelayMs));
        auto *window = openWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window->isFailureShown(), 10000);
        QCOMPARE(window->failureText(), failure);
        QCOMPARE(window->primaryButtonText(), QString("Retry"));
        QTest::qWait(200);
        QVERIFY(m_launched.isEmpty());
        const int failedId = window->download()->callbackId();

        QTest::mouseClick(window->findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QVERIFY(!window->isFailureShown());
        QCOMPARE(window->primaryButtonText(), QString("Run in Background"));
        QVERIFY(window->download()->callbackId() != failedId);
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 10000);
        QCOMPARE(testsupport::readFile(window->download()->installerPath()), m_installer);
        // The abandoned transfer left no connection behind.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 5000);
    }

    void refusedStartIsReportedAndNotRecorded()
    {
        m_launchWorks = false;
        auto *window = openWindow();
        QTRY_COMPARE_WITH_TIMEOUT(m_launched.size(), 1, 10000);
        QTRY_VERIFY(window->isFailureShown());
        QCOMPARE(window->failureText(), QString("Installer did not start"));
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString());
        QCOMPARE(settingRow(DbKeys::kClearWebCacheFlag), QString());
        // "Install" offers another attempt.
        QTRY_COMPARE(window->primaryButtonText(), QString("Install"));
        m_launchWorks = true;
        QTest::mouseClick(window->findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        QTRY_COMPARE(m_launched.size(), 2);
        QTRY_VERIFY(!window->isFailureShown());
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));
    }

    void unknownSizeShowsABusyBar()
    {
        HttpResponse stalled = HttpResponse::text(m_installer, "application/octet-stream");
        stalled.delayMs = 30000;
        m_server.route(kInstallerRoute, stalled);
        auto *window = openWindow();
        // Before the server answers, the engine reports a size of 0.
        QTRY_VERIFY_WITH_TIMEOUT(window->isProgressBusy(), 5000);
        QVERIFY(!window->progressText().endsWith('%'));

        // Ratios the local server cannot be made to produce.
        Spindralutil *engine = Spindralutil::instance();
        const int id = window->download()->callbackId();
        const struct { qint64 total; qint64 done; const char *text; } cases[] = {
            {1000, 999, "99%"}, {1000, 1500, "100%"}, {1000, -5, "0%"}, {1000, 500, "50%"}};
        for (const auto &c : cases) {
            emit engine->sDownloading(id, 0, -1, c.total, c.total, c.done, 0);
            QCOMPARE(window->progressText(), QString(c.text));
            QVERIFY(!window->isProgressBusy());
        }
        // Reports of another transfer or of one thread change nothing.
        emit engine->sDownloading(id + 1000, 0, -1, 1000, 1000, 100, 0);
        emit engine->sDownloading(id, 1, 0, 1000, 1000, 100, 0);
        QCOMPARE(window->progressText(), QString("50%"));
    }

    void firstClickCountsAndAQuickSecondDoesNot()
    {
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        slow.bytesPerSecond = 20000;
        m_server.route(kInstallerRoute, slow);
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

    void closingCancelsTheTransfer()
    {
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        slow.bytesPerSecond = 20000;
        m_server.route(kInstallerRoute, slow);
        QPointer<UpgradeProgress10Dlg> window = openWindow();
        const QString path = window->download()->installerPath();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 5000);
        QTest::mouseClick(window->findChild<StdLabel *>("cancelBtnLabel"), Qt::LeftButton);
        QTRY_VERIFY(!window);
        QVERIFY(!UpgradeProgress10Dlg::current());
        QVERIFY(!Upgrade::isDialogShown());
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), 5000);
        QVERIFY(m_launched.isEmpty());
    }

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
        UpdateTimings::current().launchDelayMs = 50;
    }

private:
    bool useManifest(const QByteArray &body)
    {
        m_server.route(kManifestRoute, HttpResponse::json(body));
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        Upgrade::instance()->checkUpdate(false);
        return need.wait(10000);
    }

    UpgradeProgress10Dlg *openWindow()
    {
        auto *window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        return window;
    }

    TestHttpServer m_server;
    QByteArray m_installer;
    QStringList m_launched;
    bool m_launchedExecutable = false;
    bool m_launchWorks = true;
};

ZINTRA_TEST_MAIN(InstallerDownloadTest)
#include "tst_installerdownload.moc"
