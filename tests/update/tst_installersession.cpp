// The program's one installer download and install, seen through the
// update windows that come and go around it: a window opened while an
// install runs shows that install, fetches nothing and starts nothing; the
// install's outcome reaches whichever window is open when it ends and is
// recorded the same with none open; and a package that root's key refused
// is not fetched again until the key or the manifest changed. The installer
// is served over https by the local test server, the update key comes from
// the system file under a folder standing for root's "/", and installs go to
// a stand-in that ends each one when the test says, as a password prompt
// does.
#include "update/installerdownload.h"
#include "update/installersession.h"
#include "update/installerstart.h"
#include "update/updatetimings.h"
#include "update/updatetrust.h"
#include "update/upgrade.h"
#include "update/upgrade10dlg.h"
#include "update/upgradeprogress10dlg.h"
#include "update/upgradeprogressforce10dlg.h"

#include "app/configkeys.h"
#include "data/database.h"
#include "data/databasekeys.h"
#include "support/systemroot.h"
#include "support/testhome.h"
#include "support/testmain.h"
#include "updatefixture.h"
#include "widgets/stdlabel.h"

#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

using namespace updatetest;

Q_DECLARE_METATYPE(ElevatedInstall::Outcome)

namespace {
using Finish = std::function<void(ElevatedInstall::Outcome)>;
const char kNotTrusted[] = "Not signed with the key this computer trusts";

// One of the two installer windows, whichever a case opens.
class InstallerWindow
{
public:
    static std::unique_ptr<InstallerWindow> open(const QString &kind);
    virtual ~InstallerWindow() = default;
    virtual QWidget *widget() const = 0;
    virtual QString progressText() const = 0;
    virtual bool isFailureShown() const = 0;
    // Whether Install can be pressed now.
    virtual bool offersInstall() const = 0;
    virtual void press() = 0;
    QString failureText() const { return widget()->findChild<QLabel *>("failedLabel")->text(); }
    int progressValue() const { return widget()->findChild<QProgressBar *>("progressBar")->value(); }
};

class OptionalWindow : public InstallerWindow
{
public:
    OptionalWindow()
    {
        // As "Check for Updates" ends: the offer's Update button opens it.
        Upgrade10Dlg offer(nullptr);
        offer.show();
        QTest::mouseClick(offer.findChild<StdLabel *>("updateBtnLabel"), Qt::LeftButton);
        m_window = UpgradeProgress10Dlg::current();
    }
    ~OptionalWindow() override
    {
        if (m_window) {
            QPointer<UpgradeProgress10Dlg> gone(m_window);
            QTest::mouseClick(m_window->findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
            QTRY_VERIFY(!gone);
        }
    }
    QWidget *widget() const override { return m_window; }
    QString progressText() const override { return m_window->progressText(); }
    bool isFailureShown() const override { return m_window->isFailureShown(); }
    bool offersInstall() const override
    {
        return m_window->primaryButtonText() == "Install" && m_window->findChild<StdLabel *>("retryBtnLabel")->isEnabled();
    }
    void press() override
    {
        QTest::mouseClick(m_window->findChild<StdLabel *>("retryBtnLabel"), Qt::LeftButton);
        // Also past the button, as a keyboard or a stale click would come.
        m_window->onRetryBtnClicked();
    }

private:
    QPointer<UpgradeProgress10Dlg> m_window;
};

class RequiredDialog : public InstallerWindow
{
public:
    RequiredDialog() { m_dialog.show(); }
    QWidget *widget() const override { return const_cast<UpgradeProgressForce10Dlg *>(&m_dialog); }
    QString progressText() const override { return m_dialog.progressText(); }
    bool isFailureShown() const override { return m_dialog.isFailureShown(); }
    bool offersInstall() const override
    {
        return m_dialog.isPrimaryButtonShown() && m_dialog.primaryButtonText() == "Install";
    }
    void press() override { m_dialog.onRetryBtnClicked(); }

private:
    UpgradeProgressForce10Dlg m_dialog{nullptr};
};

std::unique_ptr<InstallerWindow> InstallerWindow::open(const QString &kind)
{
    if (kind == "optional")
        return std::make_unique<OptionalWindow>();
    return std::make_unique<RequiredDialog>();
}
} // namespace

class InstallerSessionTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<ElevatedInstall::Outcome>();
        QVERIFY(m_channel.start());
        QVERIFY(m_dir.isValid());
        m_system = std::make_unique<testsupport::SystemRoot>(m_dir.path() + "/system");
        UpdateTrust::setSystemRoot(m_system->path(), ::geteuid());
        m_installer = QByteArray(120 * 1024, '\0');
        for (int i = 0; i < m_installer.size(); ++i)
            m_installer[i] = char((i * 131) >> 2);
        UpdateTimings &timings = UpdateTimings::current();
        timings.manifestReadDelayMs = 20;
        timings.installReadyDelayMs = 100;
        timings.launchDelayMs = 50;
        timings.clickGuardMs = 0;
        InstallerStart::setLauncher([this](const QString &program, const QByteArray &, const Finish &finish) {
            m_launched << testsupport::readFile(program);
            m_running << finish;
        });
    }

    void init()
    {
        m_launched.clear();
        m_running.clear();
        m_channel.pointHere();
        QVERIFY(trustKey(m_channel.key()));
        m_channel.serveInstaller(m_installer);
        m_server.clearRequests();
        for (const char *key : {ConfigKeys::kVersionUpgradeSuccessDialog, DbKeys::kClearWebCacheFlag})
            Database::instance()->setConfigValue(key, QString());
        QVERIFY(useManifest());
    }

    void cleanup()
    {
        // An install a failed case left waiting ends, so the next case
        // starts with none.
        while (!m_running.isEmpty())
            m_running.takeFirst()(ElevatedInstall::Dismissed);
        QTRY_VERIFY(!InstallerSession::instance()->isInstalling());
    }

    void windowOpenedDuringAnInstallShowsIt_data()
    {
        QTest::addColumn<QString>("second");  // the window opened while the install runs
        QTest::addColumn<ElevatedInstall::Outcome>("outcome");
        QTest::addColumn<QString>("failure"); // what the row then says
        QTest::newRow("optional window, prompt dismissed")
            << "optional" << ElevatedInstall::Dismissed << "Installer did not start";
        QTest::newRow("optional window, installed") << "optional" << ElevatedInstall::Installed << QString();
        QTest::newRow("required dialog, prompt dismissed")
            << "required" << ElevatedInstall::Dismissed << "Installer did not start";
        QTest::newRow("required dialog, installed") << "required" << ElevatedInstall::Installed << QString();
        QTest::newRow("no window at the end, installed") << QString() << ElevatedInstall::Installed << QString();
        QTest::newRow("no window at the end, prompt dismissed")
            << QString() << ElevatedInstall::Dismissed << "Installer did not start";
    }

    void windowOpenedDuringAnInstallShowsIt()
    {
        QFETCH(QString, second);
        QFETCH(ElevatedInstall::Outcome, outcome);
        QFETCH(QString, failure);
        InstallerDownload *download = InstallerSession::instance()->download();
        const QString installer = download->installerPath();
        const QString signature = download->signaturePath();
        {
            // The install the completion started waits for its password
            // when the window is closed.
            auto first = InstallerWindow::open("optional");
            QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
            QTRY_COMPARE(first->progressText(), QString("Installing..."));
        }
        QVERIFY(InstallerSession::instance()->isInstalling());
        QCOMPARE(testsupport::readFile(installer), m_installer);

        std::unique_ptr<InstallerWindow> window;
        if (!second.isEmpty()) {
            window = InstallerWindow::open(second);
            QVERIFY(window->widget());
            // It shows the install under way and offers nothing.
            QCOMPARE(window->progressValue(), 100);
            QCOMPARE(window->progressText(), QString("Installing..."));
            QVERIFY(!window->isFailureShown());
            QVERIFY(!window->offersInstall());
            window->press();
        }
        settleInstallStarts();
        // One prompt, one download, and the files it reads untouched.
        QCOMPARE(m_launched.size(), 1);
        QCOMPARE(m_running.size(), 1);
        QCOMPARE(m_server.requestCount(kInstallerRoute), 1);
        QCOMPARE(m_server.requestCount(kSignatureRoute), 1);
        QCOMPARE(testsupport::readFile(installer), m_installer);
        QVERIFY(QFile::exists(signature));

        m_running.takeFirst()(outcome);
        const bool installed = outcome == ElevatedInstall::Installed;
        // Recorded as when the first window had stayed open: the update
        // and, since the optional window asked for it, the web-cache flag.
        QTRY_VERIFY(!InstallerSession::instance()->isInstalling());
        QTRY_COMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString(installed ? "1" : ""));
        QCOMPARE(settingRow(DbKeys::kClearWebCacheFlag), QString(installed ? "0" : ""));
        if (!window)
            return;
        // The outcome reached the window open now.
        QTRY_COMPARE(window->isFailureShown(), !installed);
        if (!installed)
            QCOMPARE(window->failureText(), failure);
        else
            QCOMPARE(window->progressText(), QString("100%"));
        QVERIFY(window->offersInstall());
        // Which now installs the same file once more.
        window->press();
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        QCOMPARE(m_launched, (QList<QByteArray>{m_installer, m_installer}));
        QCOMPARE(m_server.requestCount(kInstallerRoute), 1);
        QVERIFY(!window->offersInstall());
        m_running.takeFirst()(ElevatedInstall::Installed);
        QTRY_VERIFY(window->offersInstall());
        QVERIFY(!window->isFailureShown());
    }

    void closingDuringTheDownloadStillCancelsIt()
    {
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        slow.bytesPerSecond = 20000;
        m_channel.serveInstaller(slow, m_channel.key().sign(m_installer));
        const QString installer = InstallerSession::instance()->download()->installerPath();
        {
            auto window = InstallerWindow::open("optional");
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(installer).size() > 0, 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 5000);
        QVERIFY(!QFile::exists(installer));
        // The next window fetches afresh.
        m_channel.serveInstaller(m_installer);
        auto window = InstallerWindow::open("optional");
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        QCOMPARE(m_server.requestCount(kInstallerRoute), 2);
        QCOMPARE(m_launched, QList<QByteArray>{m_installer});
    }

    void refusalByRootsKeyIsNotFetchedAgain_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("change"); // what changed before Install is pressed again
        QTest::addColumn<bool>("fetchesAgain");
        for (const QString window : {"optional", "required"}) {
            QTest::addRow("%s window, nothing changed", qPrintable(window)) << window << "nothing" << false;
            QTest::addRow("%s window, root's key changed", qPrintable(window)) << window << "key" << true;
            QTest::addRow("%s window, a new manifest read", qPrintable(window)) << window << "manifest" << true;
        }
    }

    void refusalByRootsKeyIsNotFetchedAgain()
    {
        QFETCH(QString, window);
        QFETCH(QString, change);
        QFETCH(bool, fetchesAgain);
        auto shown = InstallerWindow::open(window);
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        m_running.takeFirst()(ElevatedInstall::Unverified);
        // Not damage: said as what it is.
        QTRY_VERIFY(shown->isFailureShown());
        QCOMPARE(shown->failureText(), QString(kNotTrusted));
        QTRY_VERIFY(shown->offersInstall());
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString());

        const QByteArray next = anotherBuild(m_installer);
        const testcrypto::SigningKey rootsNewKey;
        if (change == "key") {
            // The administrator named another key, which the next build is
            // signed with.
            QVERIFY(trustKey(rootsNewKey));
            m_channel.serveInstaller(HttpResponse::text(next, "application/octet-stream"), rootsNewKey.sign(next));
        } else {
            m_channel.serveInstaller(next);
            if (change == "manifest")
                QVERIFY(useManifest());
        }
        // Two presses.
        for (int press = 0; press < 2; ++press) {
            shown->press();
            settleInstallStarts();
            if (fetchesAgain)
                break;
        }
        if (!fetchesAgain) {
            QCOMPARE(m_server.requestCount(kInstallerRoute), 1);
            QCOMPARE(m_server.requestCount(kSignatureRoute), 1);
            QVERIFY(m_running.isEmpty());
            QCOMPARE(m_launched.size(), 1);
            QVERIFY(shown->isFailureShown());
            QCOMPARE(shown->failureText(), QString(kNotTrusted));
            QVERIFY(shown->offersInstall());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        QCOMPARE(m_server.requestCount(kInstallerRoute), 2);
        QCOMPARE(m_launched.last(), next);
        m_running.takeFirst()(ElevatedInstall::Installed);
        QTRY_COMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));
        QTRY_VERIFY(!shown->isFailureShown());
    }

    void withoutAKeyNothingIsFetched_data()
    {
        QTest::addColumn<QByteArray>("systemFile");
        QTest::newRow("not JSON") << QByteArray("{\"updatePublicKey\": ");
        QTest::newRow("key not base64 of 32 bytes") << QByteArray("{\"updatePublicKey\": \"c2hvcnQ=\"}");
    }

    void withoutAKeyNothingIsFetched()
    {
        QFETCH(QByteArray, systemFile);
        // A system file the program cannot use leaves no key.
        QVERIFY(m_system->writeText(systemFile));
        UpdateTrust::loadSystemTrust();
        QVERIFY(UpdateTrust::publicKey().isEmpty());
        auto shown = InstallerWindow::open("optional");
        QTRY_VERIFY_WITH_TIMEOUT(shown->isFailureShown(), 10000);
        QCOMPARE(shown->failureText(), QString(kNotTrusted));
        // Retry reads the file again; still unusable, it fetches nothing.
        shown->press();
        QTRY_VERIFY(shown->isFailureShown());
        settleInstallStarts();
        QCOMPARE(m_server.requestCount(kInstallerRoute), 0);
        QCOMPARE(m_server.requestCount(kSignatureRoute), 0);
        QVERIFY(m_launched.isEmpty());

        // Mended by the administrator: the next Retry downloads and installs.
        QVERIFY(trustKey(m_channel.key()));
        shown->press();
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        QCOMPARE(m_launched, QList<QByteArray>{m_installer});
    }

private:
    // Root's system file names this key and the channel's CA, and the
    // program reads it.
    bool trustKey(const testcrypto::SigningKey &key)
    {
        const QString ca = m_system->writeBeside("update-ca.pem", m_channel.tls().caPem);
        return !ca.isEmpty()
               && m_system->write({{"updatePublicKey", key.publicKeyBase64()}, {"updateCaFile", ca}})
               && (UpdateTrust::loadSystemTrust(), UpdateTrust::publicKey() == key.publicKey());
    }

    bool useManifest()
    {
        m_server.route(kManifestRoute, HttpResponse::json(manifest(newerVersion(), false, QString(), m_installer.size())));
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        Upgrade::instance()->checkUpdate(false);
        return need.wait(30000);
    }

    UpdateChannel m_channel;
    TestHttpServer &m_server = m_channel.server();
    QTemporaryDir m_dir;
    std::unique_ptr<testsupport::SystemRoot> m_system;
    QByteArray m_installer;
    QList<QByteArray> m_launched;
    QList<Finish> m_running;
};

ZINTRA_TEST_MAIN(InstallerSessionTest)
#include "tst_installersession.moc"
