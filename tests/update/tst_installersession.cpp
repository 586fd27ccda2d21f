// The program's one installer download and install, seen through the
// update windows that come and go around it: a window opened while an
// install runs shows that install, fetches nothing and starts nothing; the
// install's outcome reaches whichever window is open when it ends and is
// recorded the same with none open, also when the run ends before it does;
// the update key is read from root's file where it is used; and a package
// that root's key refused is not fetched again until root's key or the
// package offered changed. The installer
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

#include "app/appinfo.h"
#include "app/config.h"
#include "app/configkeys.h"
#include "data/database.h"
#include "data/databasekeys.h"
#include "support/systemroot.h"
#include "support/testhome.h"
#include "support/testmain.h"
#include "updatefixture.h"
#include "widgets/stdlabel.h"
#include "widgets/stdmessagebox.h"

#include <QJsonDocument>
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
const char kNoKey[] = "No update key can be read on this computer";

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
        for (const char *key : {ConfigKeys::kVersionUpgradeSuccessDialog, ConfigKeys::kVersionBeforeUpgrade,
                                DbKeys::kClearWebCacheFlag})
            Database::instance()->setConfigValue(key, QString());
        // A package of its own for each case: a refusal of an earlier case
        // stands for the package it refused.
        m_version = newerVersion() + QString(".%1").arg(++m_case);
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
        // What the administrator did while the password prompt was up, out
        // of the program's sight: "key" names another key, "key and back"
        // names it and puts the old one back after the refusal.
        QTest::addColumn<QString>("meanwhile");
        // What changed after the refusal, before Install is pressed again or
        // a window is opened again.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("fetchesAgain");
        QTest::addColumn<QString>("shown"); // when nothing is fetched
        for (const QString window : {"optional", "required"}) {
            const auto row = [&](const char *name, const char *meanwhile, const char *change, bool fetches,
                                 const char *shown) {
                QTest::addRow("%s window, %s", qPrintable(window), name) << window << meanwhile << change << fetches
                                                                          << QString(shown);
            };
            row("nothing changed", "", "nothing", false, kNotTrusted);
            row("root's key changed after the refusal", "", "key", true, "");
            row("root's key changed during the prompt, old signature still served", "key", "nothing", false,
                kNotTrusted);
            row("root's key put back after the refusal", "key", "key back", true, "");
            row("the same manifest read again", "", "same manifest", false, kNotTrusted);
            row("a newer manifest read", "", "newer manifest", true, "");
            row("root's key file broken after the refusal", "", "no key", false, kNoKey);
            row("window opened again with the same manifest", "", "reopened, same manifest", false, kNotTrusted);
            row("window opened again with a newer manifest", "", "reopened, newer manifest", true, "");
        }
    }

    void refusalByRootsKeyIsNotFetchedAgain()
    {
        QFETCH(QString, window);
        QFETCH(QString, meanwhile);
        QFETCH(QString, change);
        QFETCH(bool, fetchesAgain);
        QFETCH(QString, shown);
        const testcrypto::SigningKey rootsNewKey;
        auto current = InstallerWindow::open(window);
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        // The program started with the key it checked with; root reads the
        // file when it installs.
        if (meanwhile == "key")
            QVERIFY(writeTrust(rootsNewKey));
        m_running.takeFirst()(ElevatedInstall::Unverified);
        // Not damage: said as what it is.
        QTRY_VERIFY(current->isFailureShown());
        QCOMPARE(current->failureText(), QString(kNotTrusted));
        QTRY_VERIFY(current->offersInstall());
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString());

        // What is served from now on, and signed by whom.
        QByteArray next = anotherBuild(m_installer);
        if (change == "key") {
            // The administrator named another key, which the next build is
            // signed with.
            QVERIFY(trustKey(rootsNewKey));
            m_channel.serveInstaller(HttpResponse::text(next, "application/octet-stream"), rootsNewKey.sign(next));
        } else if (meanwhile == "key" && change == "nothing") {
            // The server still has the package signed with the old key.
            next = m_installer;
        } else if (change == "key back") {
            QVERIFY(writeTrust(m_channel.key()));
            next = m_installer;
        } else if (change == "no key") {
            QVERIFY(m_system->writeText("{\"updatePublicKey\": "));
        } else {
            m_channel.serveInstaller(next);
        }
        if (change.endsWith("same manifest"))
            QVERIFY(useManifest());
        else if (change.endsWith("newer manifest"))
            QVERIFY(useManifest(m_version + ".1"));
        if (change.startsWith("reopened")) {
            current.reset();
            current = InstallerWindow::open(window);
        } else {
            // Two presses.
            for (int press = 0; press < 2; ++press) {
                current->press();
                settleInstallStarts();
                if (fetchesAgain)
                    break;
            }
        }
        if (!fetchesAgain) {
            settleInstallStarts();
            QCOMPARE(m_server.requestCount(kInstallerRoute), 1);
            QCOMPARE(m_server.requestCount(kSignatureRoute), 1);
            QVERIFY(m_running.isEmpty());
            QCOMPARE(m_launched.size(), 1);
            QTRY_VERIFY(current->isFailureShown());
            QCOMPARE(current->failureText(), shown);
            if (shown == kNotTrusted) {
                QCOMPARE(current->progressValue(), 100);
                QVERIFY(current->offersInstall());
            }
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        QCOMPARE(m_server.requestCount(kInstallerRoute), 2);
        QCOMPARE(m_launched.last(), next);
        m_running.takeFirst()(ElevatedInstall::Installed);
        QTRY_COMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));
        QTRY_VERIFY(!current->isFailureShown());
    }

    void keyChangedSinceStartIsReadWhenDownloading_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("optional window") << "optional";
        QTest::newRow("required dialog") << "required";
    }

    void keyChangedSinceStartIsReadWhenDownloading()
    {
        QFETCH(QString, window);
        // The administrator names another key while the program runs, and
        // the server signs with it: the download checks with that key.
        const testcrypto::SigningKey rootsNewKey;
        QVERIFY(writeTrust(rootsNewKey));
        m_channel.serveInstaller(HttpResponse::text(m_installer, "application/octet-stream"),
                                 rootsNewKey.sign(m_installer));
        auto shown = InstallerWindow::open(window);
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        QVERIFY(!shown->isFailureShown());
        QCOMPARE(m_launched, QList<QByteArray>{m_installer});
        QCOMPARE(m_server.requestCount(kInstallerRoute), 1);
        m_running.takeFirst()(ElevatedInstall::Installed);
        QTRY_COMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("1"));

        // A key set directly stays whatever the file says.
        QVERIFY(UpdateTrust::setPublicKey(m_channel.key().publicKeyBase64()));
        QVERIFY(!UpdateTrust::refreshSystemTrust() || UpdateTrust::publicKey() == m_channel.key().publicKey());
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
        QCOMPARE(shown->failureText(), QString(kNoKey));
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

    void sessionStartsNothingWhileAnInstallRuns_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("a new download") << "start";
        QTest::newRow("the download continued") << "resume";
        QTest::newRow("a second install") << "install";
    }

    void sessionStartsNothingWhileAnInstallRuns()
    {
        QFETCH(QString, call);
        InstallerSession *session = InstallerSession::instance();
        auto window = InstallerWindow::open("optional");
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        // Past the windows, which guard the same themselves.
        const bool taken = call == "start" ? session->startDownload()
                           : call == "resume" ? session->resumeDownload()
                                              : session->install(true);
        QVERIFY(!taken);
        settleInstallStarts();
        QCOMPARE(m_server.requestCount(kInstallerRoute), 1);
        QCOMPARE(m_launched.size(), 1);
        QCOMPARE(m_running.size(), 1);
        QCOMPARE(testsupport::readFile(session->download()->installerPath()), m_installer);
        QVERIFY(session->download()->isComplete());
        m_running.takeFirst()(ElevatedInstall::Installed);
        QTRY_VERIFY(!session->isInstalling());
    }

    void exitQuestionSaysARunningInstallGoesOn()
    {
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        slow.bytesPerSecond = 40000;
        m_channel.serveInstaller(slow, m_channel.key().sign(m_installer));
        QStringList asked;
        ModalWatcher watcher([&](QWidget *modal) {
            if (auto *box = qobject_cast<StdMessageBox *>(modal)) {
                asked << box->findChild<QLabel *>("msgText")->text();
                box->accept(); // "NO"
            }
        });
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        auto *close = dialog.findChild<QPushButton *>("closeBtn");
        // While the download runs, exiting stops the update.
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        // Once root has the install, it goes on without the program.
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(asked.size(), 2);
        QVERIFY2(asked.at(0).contains("Exit will close Zintra and stop update."), qPrintable(asked.at(0)));
        QVERIFY2(asked.at(1).contains("Exit will close Zintra. The update being installed goes on."),
                 qPrintable(asked.at(1)));
        QVERIFY(!asked.at(1).contains("stop update"));
        m_running.takeFirst()(ElevatedInstall::Installed);
        QTRY_VERIFY(!InstallerSession::instance()->isInstalling());
    }

    void installOutlivingItsRunIsCountedOnce_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("next"); // what the next start runs
        QTest::addColumn<bool>("counted");
        QTest::newRow("optional window, the installed version") << "optional" << "installed" << true;
        QTest::newRow("required dialog, the installed version") << "required" << "installed" << true;
        QTest::newRow("optional window, the version before") << "optional" << "before" << false;
        QTest::newRow("optional window, a record not readable") << "optional" << "garbled" << false;
    }

    void installOutlivingItsRunIsCountedOnce()
    {
        QFETCH(QString, window);
        QFETCH(QString, next);
        QFETCH(bool, counted);
        const QString before = AppInfo::instance()->version();
        const int webBefore = AppInfo::instance()->webVersion().toInt();
        {
            // The run ends while root's install waits for its password.
            auto shown = InstallerWindow::open(window);
            QTRY_COMPARE_WITH_TIMEOUT(m_running.size(), 1, 30000);
        }
        QVERIFY(!settingRow(kPendingInstallSetting).isEmpty());
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString());
        if (next == "garbled")
            Database::instance()->setConfigValue(kPendingInstallSetting, "{\"version\": ");

        // The next start, as the version it installed or another.
        QVERIFY(runAs(next == "installed" ? m_version : before, QString::number(webBefore + 1)));
        InstallerSession::settleEarlierInstall();
        QCOMPARE(settingRow(kPendingInstallSetting), QString());
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString(counted ? "1" : ""));
        QCOMPARE(settingRow(ConfigKeys::kVersionBeforeUpgrade), counted ? QString::number(webBefore) : QString());
        QCOMPARE(settingRow(DbKeys::kClearWebCacheFlag), QString(counted && window == "optional" ? "0" : ""));
        QCOMPARE(Config::instance()->isVersionUpgradeSuccessDialog(), counted);

        // Once: the start after finds nothing to count.
        Database::instance()->setConfigValue(ConfigKeys::kVersionUpgradeSuccessDialog, "0");
        InstallerSession::settleEarlierInstall();
        QCOMPARE(settingRow(ConfigKeys::kVersionUpgradeSuccessDialog), QString("0"));
        QVERIFY(runAs(before, QString::number(webBefore)));

        // An install whose end the run saw leaves nothing for the next start.
        m_running.takeFirst()(ElevatedInstall::Dismissed);
        QTRY_VERIFY(!InstallerSession::instance()->isInstalling());
        QCOMPARE(settingRow(kPendingInstallSetting), QString());
    }

private:
    // The version record the next start reads.
    bool runAs(const QString &version, const QString &webVersion)
    {
        const QString record = m_dir.path() + "/config.json";
        if (!testsupport::writeFile(record, QJsonDocument(QJsonObject{{kVersionRecordVersionKey, version},
                                                                      {kVersionRecordWebVersionKey, webVersion}})
                                                .toJson()))
            return false;
        AppInfo::instance()->readConfigFile(record);
        return AppInfo::instance()->version() == version;
    }

    // Root's system file names this key and the channel's CA, and the
    // program reads it.
    bool trustKey(const testcrypto::SigningKey &key)
    {
        return writeTrust(key) && (UpdateTrust::loadSystemTrust(), UpdateTrust::publicKey() == key.publicKey());
    }

    // The administrator's file names this key; the program has not read it.
    bool writeTrust(const testcrypto::SigningKey &key)
    {
        const QString ca = m_system->writeBeside("update-ca.pem", m_channel.tls().caPem);
        return !ca.isEmpty() && m_system->write({{"updatePublicKey", key.publicKeyBase64()}, {"updateCaFile", ca}});
    }

    bool useManifest(QString version = QString())
    {
        if (version.isEmpty())
            version = m_version;
        m_server.route(kManifestRoute, HttpResponse::json(manifest(version, false, QString(), m_installer.size())));
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        Upgrade::instance()->checkUpdate(false);
        return need.wait(30000);
    }

    UpdateChannel m_channel;
    TestHttpServer &m_server = m_channel.server();
    QTemporaryDir m_dir;
    std::unique_ptr<testsupport::SystemRoot> m_system;
    QByteArray m_installer;
    QString m_version;
    int m_case = 0;
    QList<QByteArray> m_launched;
    QList<Finish> m_running;
};

ZINTRA_TEST_MAIN(InstallerSessionTest)
#include "tst_installersession.moc"
