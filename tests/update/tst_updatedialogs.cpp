// The check, offer and failure dialogs with the real checker and manifests
// from the local test server: which dialog follows which outcome, what they
// say, and what they open.
#include "update/updateflow.h"
#include "update/updatetimings.h"
#include "update/upgrade.h"
#include "update/upgrade10dlg.h"
#include "update/upgradechecking.h"
#include "update/upgradefailed10dlg.h"
#include "update/upgradeforce10dlg.h"
#include "update/upgradelatestversion.h"
#include "update/upgradeprogress10dlg.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "engine/pages.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "updatefixture.h"
#include "widgets/stdlabel.h"
#include "widgets/stdmessagebox.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

using namespace updatetest;

namespace {
// QTest::mouseClick without a position presses at the widget's centre, which is how the StdLabel
// buttons of these dialogs are clicked.
void clickLabel(QWidget *label)
{
    QTest::mouseClick(label, Qt::LeftButton);
}
} // namespace

class UpdateDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_channel.start());
        UpdateTimings &timings = UpdateTimings::current();
        // These two timings stay for the whole run and keep the checking dialog's runs short; init
        // resets only checkTimeoutMs.
        timings.manifestReadDelayMs = 50;
        timings.checkingTickMs = 20;
        // The installer route answers slowly, so windows that start the
        // download stay in their downloading state while tested.
        const QByteArray body(200000, 'i');
        HttpResponse installer = HttpResponse::text(body, "application/octet-stream");
        // 200000 bytes at 20000 bytes per second take about ten seconds to send. The signature
        // passed along is computed over the same body the route serves.
        installer.bytesPerSecond = 20000;
        m_channel.serveInstaller(installer, m_channel.key().sign(body));
    }

    void init()
    {
        // Resets state shared by all slots: Upgrade::instance() outlives each test, so a check
        // left running (the cancel test leaves one) is cancelled, the running release and the
        // dialog-shown flag are cleared, and the manifest route is removed so each test installs
        // its own.
        m_channel.pointHere();
        UpdateTimings::current().checkTimeoutMs = 60000;
        Upgrade::instance()->onCancelChekcUpdate();
        Upgrade::instance()->setRunningRelease(QString());
        Upgrade::setDialogShown(false);
        m_server.removeRoute(kManifestRoute);
    }

    void checkingDialogEndsWithTheOutcome_data()
    {
        // Columns: status and body of the manifest route, the running release, class names of the
        // dialogs expected on top of the checking dialog, and the heading and a line expected in
        // the latest-version notice; an empty heading skips those two checks.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("release");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("line");
        const QString running = AppInfo::instance()->version();
        const QString latest = QString("You're on the latest version %1").arg(running);
        QTest::newRow("up to date") << 200 << manifest(running) << "" << QStringList{"UpgradeLatestVersion"}
                                    << "You're up to date!" << latest;
        QTest::newRow("older online") << 200 << manifest(olderVersion()) << "" << QStringList{"UpgradeLatestVersion"}
                                      << "You're up to date!" << latest;
        // Both rows run release "7" against a manifest built with "10": with nothing newer the
        // notice still says up to date, while a newer version gets "Not available for this system"
        // and names that version.
        QTest::newRow("system not served, nothing newer")
            << 200 << manifest(running, false, "10") << "7" << QStringList{"UpgradeLatestVersion"}
            << "You're up to date!" << latest;
        QTest::newRow("system not served, newer")
            << 200 << manifest(newerVersion(), false, "10") << "7" << QStringList{"UpgradeLatestVersion"}
            << "Not available for this system" << newerVersion();
        QTest::newRow("404") << 404 << QByteArray("gone") << "" << QStringList{"UpgradeFailed10Dlg"} << "" << "";
        QTest::newRow("bad json") << 200 << QByteArray("{") << "" << QStringList{"UpgradeFailed10Dlg"} << "" << "";
        // No nested dialog is expected here; instead the test expects exactly one sNeedUpgrade
        // emission.
        QTest::newRow("newer: the main window offers") << 200 << manifest(newerVersion()) << "" << QStringList{}
                                                       << "" << "";
    }

    void checkingDialogEndsWithTheOutcome()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, release);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, heading);
        QFETCH(QString, line);
        m_server.route(kManifestRoute, HttpResponse::json(body, status));
        Upgrade::instance()->setRunningRelease(release);
        QString seenHeading;
        QString seenLine;
        bool flagWhileFailed = false;
        // Records heading and version text from the notice, samples the dialog-shown flag while
        // the failure dialog is up, and closes every modal but the checking dialog, so exec
        // returns only once the checking dialog ends by itself.
        ModalWatcher watcher([&](QWidget *modal) {
            if (auto *notice = qobject_cast<UpgradeLatestVersion *>(modal)) {
                seenHeading = notice->headingText();
                seenLine = notice->versionText();
            }
            if (qobject_cast<UpgradeFailed10Dlg *>(modal))
                flagWhileFailed = Upgrade::isDialogShown();
            if (!qobject_cast<UpgradeChecking *>(modal))
                modal->close();
        });
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        UpgradeChecking checking(false, nullptr);
        // Closes the dialog after 60 s so a check that never ends fails the comparisons below
        // instead of blocking exec forever.
        QTimer::singleShot(60000, &checking, &QDialog::close);
        checking.exec();

        QStringList nested = watcher.seen();
        nested.removeAll("UpgradeChecking");
        QCOMPARE(nested, dialogs);
        QVERIFY(!checking.isVisible());
        if (!heading.isEmpty()) {
            QCOMPARE(seenHeading, heading);
            QVERIFY2(seenLine.contains(line), qPrintable(seenLine));
        }
        if (dialogs.contains("UpgradeFailed10Dlg"))
            QVERIFY(flagWhileFailed);
        QVERIFY(!Upgrade::isDialogShown());
        // sNeedUpgrade fires once exactly when no dialog followed the check, which only the newer
        // row expects.
        QCOMPARE(need.count(), dialogs.isEmpty() ? 1 : 0);
    }

    void checkingBarFillsInTenStepsAndCancelLeavesTheCheck()
    {
        // Delaying the manifest answer by 30 s keeps the check running while the bar fills; after
        // ten ticks a further 100 ms must add none, so the bar stops at ten ticks and 100 percent.
        HttpResponse stalled = HttpResponse::json(manifest(newerVersion()));
        stalled.delayMs = 30000;
        m_server.route(kManifestRoute, stalled);
        UpgradeChecking checking(false, nullptr);
        checking.show();
        QTRY_COMPARE_WITH_TIMEOUT(checking.tickCount(), 10, 5000);
        QTest::qWait(100);
        QCOMPARE(checking.tickCount(), 10);
        QCOMPARE(checking.progress(), 100);
        // Cancel hides the dialog but leaves the check running; init cancels that check before the
        // next slot.
        QTest::mouseClick(checking.findChild<QPushButton *>("cancelBtn"), Qt::LeftButton);
        QVERIFY(!checking.isVisible());
        QVERIFY(Upgrade::instance()->isChecking());
    }

    void closeAtOnceStartsNoCheck()
    {
        m_server.clearRequests();
        // Constructed with true, the dialog must return from exec within 5 s without any manifest
        // request reaching the server.
        UpgradeChecking checking(true, nullptr);
        QElapsedTimer clock;
        clock.start();
        checking.exec();
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(m_server.requestCount(kManifestRoute), 0);
    }

    void optionalOfferHandsOverToTheInstallerWindow()
    {
        // The manifest read last declares the installer's size.
        m_server.route(kManifestRoute, HttpResponse::json(manifest(newerVersion(), false, QString(), 200000)));
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        // checkUpdate(false) reads the manifest and emits sNeedUpgrade for the newer version; the
        // offer built afterwards starts the download when its update label is clicked.
        Upgrade::instance()->checkUpdate(false);
        QVERIFY(need.wait(30000));
        Upgrade10Dlg offer(nullptr);
        offer.setVersion("9.9.9");
        offer.setRemark("a < b & c");
        // The remark's < and & come out as literal characters, not as markup.
        QCOMPARE(offer.findChild<QTextBrowser *>("releaseNotesText")->toPlainText(), QString("a < b & c"));
        offer.show();
        clickLabel(offer.findChild<StdLabel *>("updateBtnLabel"));
        QVERIFY(!offer.isVisible());
        // This QPointer turns null once the progress window is deleted, which the QTRY after
        // onCloseClicked waits for.
        QPointer<UpgradeProgress10Dlg> progress = UpgradeProgress10Dlg::current();
        QVERIFY(progress);
        QVERIFY(progress->isVisible());
        QVERIFY(!progress->isMinimized());
        QVERIFY(Upgrade::isDialogShown());
        // Waiting for a request on the installer route shows that the download really started.
        QVERIFY(m_server.waitForRequests(1, 30000, kInstallerRoute));

        // A manual check now brings the window forward instead of checking.
        m_server.clearRequests();
        // Minimized first, so that the manual check restoring the window can be observed.
        progress->showMinimized();
        UpdateFlow::runManualCheck(nullptr);
        QVERIFY(!progress->isMinimized());
        QCOMPARE(m_server.requestCount(kManifestRoute), 0);

        progress->onCloseClicked();
        QTRY_VERIFY(!progress);
        QVERIFY(!UpgradeProgress10Dlg::current());
        QVERIFY(!Upgrade::isDialogShown());
    }

    void optionalOfferClosesWithoutOpeningAnything()
    {
        // Three ways out of the optional offer; none may leave it visible or create a progress
        // window.
        for (const QString how : {"cancelBtnLabel", "closeBtn", "escape"}) {
            Upgrade10Dlg offer(nullptr);
            offer.show();
            if (how == "escape")
                QTest::keyClick(&offer, Qt::Key_Escape);
            else if (how == "closeBtn")
                QTest::mouseClick(offer.findChild<QPushButton *>(how), Qt::LeftButton);
            else
                clickLabel(offer.findChild<StdLabel *>(how));
            QVERIFY2(!offer.isVisible(), qPrintable(how));
            QVERIFY(!UpgradeProgress10Dlg::current());
        }
    }

    void requiredOfferCannotBeDismissed()
    {
        UpgradeForce10Dlg offer(nullptr);
        offer.show();
        // Neither close() nor Escape or Return may hide the required offer.
        offer.close();
        QVERIFY(offer.isVisible());
        QTest::keyClick(&offer, Qt::Key_Escape);
        QTest::keyClick(&offer, Qt::Key_Return);
        QVERIFY(offer.isVisible());
        // The close button asks; "NO" keeps the dialog.
        ModalWatcher watcher([](QWidget *modal) {
            if (auto *box = qobject_cast<StdMessageBox *>(modal))
                box->accept();
        });
        QTest::mouseClick(offer.findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
        // Exactly one confirmation box appears for the close button.
        QCOMPARE(watcher.seen().filter("StdMessageBox").size(), 1);
        QVERIFY(offer.isVisible());
    }

    void failedDialogHoldsTheFlagAndOffersTheDownloadPage()
    {
        QJsonObject urls = appUrlJson();
        // The app URL settings ask for the OEM site page and not the system browser, set before
        // the dialog is built.
        urls.insert("useOemSitePage", true);
        urls.insert("useSysBrowseOemSitePage", false);
        setAppUrlJson(urls);
        QSignalSpy browse(Pages::instance(), &Pages::sBrowseUrl);
        {
            UpgradeFailed10Dlg failed(nullptr);
            // The dialog-shown flag is set by construction alone, before show; it stays set after
            // OK hides the dialog and clears only when the dialog is destroyed at the end of this
            // scope.
            QVERIFY(Upgrade::isDialogShown());
            failed.show();
            QTest::mouseClick(failed.findChild<QPushButton *>("clickHereDownloadBtn"), Qt::LeftButton);
            QCOMPARE(browse.count(), 1);
            // The download page request goes out as one sBrowseUrl emission with the server's
            // /product URL and false, and the dialog stays open.
            QCOMPARE(browse.first(), (QList<QVariant>{m_server.baseUrl() + "/product", false}));
            QVERIFY(failed.isVisible());
            clickLabel(failed.findChild<StdLabel *>("okBtnLabel"));
            QVERIFY(!failed.isVisible());
            QVERIFY(Upgrade::isDialogShown());
        }
        QVERIFY(!Upgrade::isDialogShown());
    }

    void dragOnTheBackgroundMovesTheDialog()
    {
        Upgrade10Dlg offer(nullptr);
        offer.show();
        offer.move(100, 100);
        const QPoint start = offer.pos();
        QWidget *background = offer.findChild<QWidget *>("widget");
        QTest::mousePress(background, Qt::LeftButton, Qt::NoModifier, QPoint(200, 300));
        // Built by hand so the move event carries the held left button; pressing at (200,300) and
        // moving to (230,340) must shift the dialog by (30,40).
        QMouseEvent move(QEvent::MouseMove, QPoint(230, 340), background->mapToGlobal(QPoint(230, 340)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(background, &move);
        QTest::mouseRelease(background, Qt::LeftButton, Qt::NoModifier, QPoint(230, 340));
        QCOMPARE(offer.pos(), start + QPoint(30, 40));

        // A push button takes its own presses.
        QPushButton *close = offer.findChild<QPushButton *>("closeBtn");
        const QPoint before = offer.pos();
        // A press and move on closeBtn must leave the dialog where it was, since the button takes
        // the press itself.
        QTest::mousePress(close, Qt::LeftButton);
        QMouseEvent moveOnButton(QEvent::MouseMove, QPoint(40, 40), close->mapToGlobal(QPoint(40, 40)), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(close, &moveOnButton);
        QCOMPARE(offer.pos(), before);
    }

private:
    UpdateChannel m_channel;
    // A reference into m_channel, valid because m_channel is declared first and so is constructed
    // before this initializer runs.
    TestHttpServer &m_server = m_channel.server();
};

ZINTRA_TEST_MAIN(UpdateDialogsTest)
#include "tst_updatedialogs.moc"
