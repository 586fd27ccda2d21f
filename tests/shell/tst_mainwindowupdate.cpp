// The live main window's road to the self-update, as the program runs it:
// the one silent check after the start delay (and never a second), no
// silent check while an update window is open, the offer that follows a
// newer version, and "Check for Updates" from the About box, which checks
// or brings the running installer window forward. The manifest comes from
// the local test server over https.
#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "cef/qcefcontext.h"
#include "shell/aboutdialog.h"
#include "shell/rurazevezadmainwindow.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"
#include "update/updatetimings.h"
#include "update/upgrade.h"
#include "update/upgradeprogress10dlg.h"
#include "web/cefbridge.h"

#include "../update/updatefixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

using namespace updatetest;

class MainWindowUpdateTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void silentCheckRunsOnceAndOffersTheUpdate_data();
    void silentCheckRunsOnceAndOffersTheUpdate();
    void noSilentCheckWhileAnUpdateWindowIsOpen();
    void aboutBoxChecksForUpdates();
    void aboutBoxBringsTheInstallerWindowForward();

private:
    void serveManifest(const QByteArray &body);

    TestHttpServer m_pages;
    UpdateChannel m_channel;
    QCefContext *m_context = nullptr;
};

void MainWindowUpdateTest::initTestCase()
{
    // The live window makes web views; where the program would run them
    // without Chromium's sandbox (as root in CI), so does this test.
    if (!chromiumSandboxOffReason().isEmpty())
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
    QVERIFY(m_pages.start());
    QVERIFY(m_channel.start());
    m_pages.route("*", HttpResponse::text("<html><body>app</body></html>", "text/html"));
    testsupport::useServersAt(m_pages.baseUrl());
    m_context = testsupport::startWebEngine();
    UpdateTimings::current().manifestReadDelayMs = 20;
    UpdateTimings::current().checkingTickMs = 20;
    // Slow, so an installer window opened here stays downloading.
    const QByteArray installer(200000, 'i');
    HttpResponse slow = HttpResponse::text(installer, "application/octet-stream");
    slow.bytesPerSecond = 20000;
    m_channel.serveInstaller(slow, m_channel.key().sign(installer));
}

void MainWindowUpdateTest::cleanupTestCase()
{
    delete CefBridge::instance();
    delete m_context;
}

void MainWindowUpdateTest::init()
{
    // The manifest and installer hosts are the update channel; the pages
    // stay on the plain server.
    QJsonObject urls = testsupport::useServersAt(m_pages.baseUrl());
    urls.insert("jsServer", m_channel.server().baseUrl());
    urls.insert("upgradeJsonLinux", kManifestRoute);
    urls.insert("downloadServer", m_channel.server().baseUrl());
    urls.insert("downloadFileUrlLinux", kInstallerRoute);
    setAppUrlJson(urls);
    Upgrade::setDialogShown(false);
    Upgrade::instance()->onCancelChekcUpdate();
    m_channel.server().clearRequests();
    RurazEvezadMainWindow::setUpdateCheckDelayMs(3600 * 1000);
}

void MainWindowUpdateTest::serveManifest(const QByteArray &body)
{
    m_channel.server().route(kManifestRoute, HttpResponse::json(body));
}

void MainWindowUpdateTest::silentCheckRunsOnceAndOffersTheUpdate_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("offer");
    QTest::newRow("optional") << false << "Upgrade10Dlg";
    QTest::newRow("required") << true << "UpgradeForce10Dlg";
}

void MainWindowUpdateTest::silentCheckRunsOnceAndOffersTheUpdate()
{
    QFETCH(bool, force);
    QFETCH(QString, offer);
    serveManifest(manifest(newerVersion(), force));
    QString version;
    ModalWatcher watcher([&](QWidget *modal) {
        if (auto *browser = modal->findChild<QTextBrowser *>("versionText"))
            version = browser->toPlainText();
        // The required update refuses to close; hiding ends its run.
        modal->hide();
    });
    RurazEvezadMainWindow::setUpdateCheckDelayMs(200);
    RurazEvezadMainWindow window;
    window.show();
    QVERIFY(m_channel.server().waitForRequests(1, 10000, kManifestRoute));
    QTRY_COMPARE_WITH_TIMEOUT(watcher.seen(), QStringList{offer}, 10000);
    if (!force)
        QVERIFY2(version.contains(newerVersion()), qPrintable(version));

    // The window asks once: a later call starts nothing.
    window.onCheckUpdate();
    QVERIFY(!Upgrade::instance()->isChecking());
    QCOMPARE(m_channel.server().requestCount(kManifestRoute), 1);
}

void MainWindowUpdateTest::noSilentCheckWhileAnUpdateWindowIsOpen()
{
    serveManifest(manifest(newerVersion()));
    RurazEvezadMainWindow window;
    Upgrade::setDialogShown(true);
    window.onCheckUpdate();
    QVERIFY(!Upgrade::instance()->isChecking());
    // Skipped, not put off: the window does not ask again later.
    Upgrade::setDialogShown(false);
    window.onCheckUpdate();
    QVERIFY(!Upgrade::instance()->isChecking());
    QCOMPARE(m_channel.server().requestCount(kManifestRoute), 0);
}

void MainWindowUpdateTest::aboutBoxChecksForUpdates()
{
    serveManifest(manifest(AppInfo::instance()->version()));
    RurazEvezadMainWindow window;
    window.show();
    ModalWatcher watcher([](QWidget *modal) {
        if (qobject_cast<AboutDialog *>(modal))
            modal->findChild<QPushButton *>("checkUpdateBtn")->click();
        else if (QByteArray(modal->metaObject()->className()) != "UpgradeChecking")
            modal->close();
    });
    window.onOpenAboutDialog();
    QCOMPARE(watcher.seen(), (QStringList{"AboutDialog", "UpgradeChecking", "UpgradeLatestVersion"}));
    QCOMPARE(m_channel.server().requestCount(kManifestRoute), 1);
}

void MainWindowUpdateTest::aboutBoxBringsTheInstallerWindowForward()
{
    // A manifest that declares the installer, read before the window opens.
    serveManifest(manifest(newerVersion(), false, QString(), 200000));
    QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
    Upgrade::instance()->checkUpdate(false);
    QVERIFY(need.wait(30000));
    m_channel.server().clearRequests();

    RurazEvezadMainWindow window;
    QPointer<UpgradeProgress10Dlg> progress = new UpgradeProgress10Dlg(nullptr);
    progress->showMinimized();
    QTRY_VERIFY(progress->isMinimized());
    ModalWatcher watcher([](QWidget *modal) {
        if (qobject_cast<AboutDialog *>(modal))
            modal->findChild<QPushButton *>("checkUpdateBtn")->click();
        else
            modal->close();
    });
    window.onOpenAboutDialog();
    QCOMPARE(watcher.seen(), QStringList{"AboutDialog"});
    QTRY_VERIFY(!progress->isMinimized());
    QCOMPARE(m_channel.server().requestCount(kManifestRoute), 0);
    progress->onCloseClicked();
    QTRY_VERIFY(!progress);
}

ZINTRA_TEST_MAIN(MainWindowUpdateTest)
#include "tst_mainwindowupdate.moc"
