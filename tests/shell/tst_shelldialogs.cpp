// The main window's dialogs: the close reminder's choices and what it
// stores, what a close comes to by the reminder and the tray setting, the
// windows' tray menu, the About box's update choice, and the web overlays'
// layout and page-message handling (without pages: views are only made by
// loadUrl).
#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "shell/aboutdialog.h"
#include "shell/closetipdialog.h"
#include "shell/fullframewebview.h"
#include "shell/mainwindowclose.h"
#include "shell/openframewebview.h"
#include "shell/openframewebviewclose.h"
#include "support/menus.h"
#include "support/modalanswer.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>

// Each slot builds its own dialog or widget and starts no web engine; the only state shared
// between slots is the Config singleton, whose two close settings init() resets before every test.
class ShellDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void closeReminderStoresChoices_data();
    void closeReminderStoresChoices();
    void closeReminderCancelStoresNothing();
    void closeChoice_data();
    void closeChoice();
    void trayMenuShowsAndExits();
    void aboutRecordsTheUpdateChoice_data();
    void aboutRecordsTheUpdateChoice();
    void fullFrameOverlayLayoutAndMessages();
    void framedPopupLayout();
    void exitPageFrameMessages();

private:
    // Taken once in initTestCase; tests write and read stored settings through it, and its values
    // outlast a test unless init() clears them.
    Config *m_config = nullptr;
};

void ShellDialogsTest::initTestCase()
{
    // Any dialog built below reads the brand config, so the whole run stops here if it cannot be
    // loaded from the test binary's folder.
    QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
    m_config = Config::instance();
}

void ShellDialogsTest::init()
{
    // Both keys set to empty strings give every test the fresh state: no tray choice stored and
    // the reminder not hidden; the rows of closeReminderStoresChoices_data begin from this empty
    // value.
    m_config->setConfigKeyValue("settings_use_system_tray_when_close", QString());
    m_config->setConfigKeyValue("settings_hide_close_tip_dialog", QString());
}

void ShellDialogsTest::closeReminderStoresChoices_data()
{
    QTest::addColumn<QString>("storedTray");
    QTest::addColumn<bool>("pickTray");
    QTest::addColumn<bool>("neverShow");
    QTest::addColumn<QString>("trayAfter");
    QTest::addColumn<QString>("hideAfter");
    // storedTray is written before the dialog opens; trayAfter and hideAfter are what Config holds
    // after OK. For example "tray, switch to exit" turns the stored "1" into "0", while "fresh,
    // keep exit" leaves both keys empty because exit was already checked.
    QTest::newRow("fresh, keep exit") << "" << false << false << "" << "";
    QTest::newRow("fresh, pick tray") << "" << true << false << "1" << "";
    QTest::newRow("tray, switch to exit") << "1" << false << false << "0" << "";
    QTest::newRow("tray kept, never again") << "1" << true << true << "1" << "1";
}

void ShellDialogsTest::closeReminderStoresChoices()
{
    QFETCH(QString, storedTray);
    QFETCH(bool, pickTray);
    QFETCH(bool, neverShow);
    QFETCH(QString, trayAfter);
    QFETCH(QString, hideAfter);
    m_config->setConfigKeyValue("settings_use_system_tray_when_close", storedTray);
    CloseTipDialog dialog;
    auto *tray = dialog.findChild<QCheckBox *>("trayCheckBtn");
    auto *exit = dialog.findChild<QCheckBox *>("exitCheckBtn");
    // The dialog preselects from the stored value: tray only for exactly "1", exit for anything
    // else, empty included.
    QCOMPARE(tray->isChecked(), storedTray == "1");
    QCOMPARE(exit->isChecked(), storedTray != "1");
    (pickTray ? tray : exit)->click();
    // Clicking a box that is already checked must still leave exactly one of the two checked, so
    // they act as a single either-or choice.
    QVERIFY(tray->isChecked() != exit->isChecked());
    if (neverShow)
        dialog.findChild<QCheckBox *>("neverShowThisBtn")->click();
    // exec() runs its own event loop and blocks, so the OK click is queued on a zero-delay timer
    // that fires once that loop is running.
    QTimer::singleShot(0, dialog.findChild<QPushButton *>("okBtn"), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.isExitChecked(), !pickTray);
    QCOMPARE(m_config->getConfigValue("settings_use_system_tray_when_close"), trayAfter);
    QCOMPARE(m_config->getConfigValue("settings_hide_close_tip_dialog"), hideAfter);
}

// Tray and "never show" are both picked, then the close button rejects the dialog; both keys stay
// empty, so choices are written only on OK.
void ShellDialogsTest::closeReminderCancelStoresNothing()
{
    CloseTipDialog dialog;
    dialog.findChild<QCheckBox *>("trayCheckBtn")->click();
    dialog.findChild<QCheckBox *>("neverShowThisBtn")->click();
    QTimer::singleShot(0, dialog.findChild<QPushButton *>("closeBtn"), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(m_config->getConfigValue("settings_use_system_tray_when_close"), QString());
    QCOMPARE(m_config->getConfigValue("settings_hide_close_tip_dialog"), QString());
}

void ShellDialogsTest::closeChoice_data()
{
    // hideReminder and trayStored go into Config first; fromTray and needsDesktopTray are passed
    // to askCloseReminder; answer is what the handler does with the reminder, empty when none
    // should appear; expected names the outcome.
    QTest::addColumn<bool>("hideReminder");
    QTest::addColumn<bool>("trayStored");
    QTest::addColumn<bool>("fromTray");
    QTest::addColumn<bool>("needsDesktopTray");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("reminder dismissed") << false << true << false << false << "reject" << "stay";
    QTest::newRow("reminder picks exit") << false << true << false << false << "exit" << "exit";
    QTest::newRow("reminder picks the tray") << false << false << false << false << "tray" << "tray";
    QTest::newRow("exit from the tray skips the reminder") << false << true << true << false << "" << "exit";
    QTest::newRow("no reminder, tray stored") << true << true << false << false << "" << "tray";
    QTest::newRow("no reminder, exit stored") << true << false << false << false << "" << "exit";
    QTest::newRow("no reminder, exit from the tray") << true << true << true << false << "" << "exit";
    QTest::newRow("tray only with the desktop's") << true << true << false << true << "" << "desktop tray";
}

void ShellDialogsTest::closeChoice()
{
    using mainwindowclose::CloseChoice;
    QFETCH(bool, hideReminder);
    QFETCH(bool, trayStored);
    QFETCH(bool, fromTray);
    QFETCH(bool, needsDesktopTray);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    m_config->setHideCloseTipDialog(hideReminder);
    m_config->setUseSystemTrayWhenClose(trayStored);
    QWidget window;
    bool asked = false;
    // The last argument waits 300 ms when no reminder is expected and 5000 ms when one has to be
    // answered, so rows without a reminder do not hold the test up.
    whenModal<CloseTipDialog>(this, [&](CloseTipDialog *dialog) {
        asked = true;
        if (answer == "reject") {
            dialog->reject();
            return;
        }
        dialog->findChild<QCheckBox *>(answer == "tray" ? "trayCheckBtn" : "exitCheckBtn")->click();
        dialog->findChild<QPushButton *>("okBtn")->click();
    }, answer.isEmpty() ? 300 : 5000);
    // Returns only once the reminder has been answered or skipped, so the handler above has run by
    // the next line.
    const CloseChoice choice = mainwindowclose::askCloseReminder(&window, fromTray, needsDesktopTray);
    QCOMPARE(asked, !answer.isEmpty());
    // The reminder brings the window to the front before it asks.
    QCOMPARE(window.isVisible(), !hideReminder);
    // The "desktop tray" row depends on the machine: with a system tray available the wanted
    // choice is ToTray, otherwise Exit, so on a display with no tray a stored tray setting still
    // ends as Exit.
    const bool desktopTray = QSystemTrayIcon::isSystemTrayAvailable();
    const CloseChoice wanted = expected == "stay"           ? CloseChoice::Stay
                               : expected == "exit"         ? CloseChoice::Exit
                               : expected == "tray"         ? CloseChoice::ToTray
                               : desktopTray                ? CloseChoice::ToTray
                                                            : CloseChoice::Exit;
    QCOMPARE(int(choice), int(wanted));
}

void ShellDialogsTest::trayMenuShowsAndExits()
{
    QWidget window;
    int shown = 0;
    int exits = 0;
    // The two callbacks count how often the tray asks to show the window and to exit, so each
    // later step can check that exactly one of them ran.
    const mainwindowclose::Tray tray =
        mainwindowclose::buildTray(&window, [&] { ++shown; }, [&] { ++exits; });
    QCOMPARE(tray.icon->parent(), &window);
    QCOMPARE(tray.icon->contextMenu(), tray.menu);
    QCOMPARE(tray.icon->toolTip(), AppInfo::instance()->appName());
    // The icon is shown only where the platform reports a system tray, so this holds both with and
    // without one.
    QCOMPARE(tray.icon->isVisible(), QSystemTrayIcon::isSystemTrayAvailable());
    QCOMPARE(testsupport::menuEntryTexts(tray.menu), QStringList({"Show Window", "Exit"}));
    testsupport::menuEntry(tray.menu, "Show Window")->trigger();
    QCOMPARE(shown, 1);
    QCOMPARE(exits, 0);
    // Only a double click on the icon shows the window.
    emit tray.icon->activated(QSystemTrayIcon::Trigger);
    QCOMPARE(shown, 1);
    // Emitting activated directly stands for the click without a real tray, which keeps this check
    // working on machines without one.
    emit tray.icon->activated(QSystemTrayIcon::DoubleClick);
    QCOMPARE(shown, 2);
    testsupport::menuEntry(tray.menu, "Exit")->trigger();
    QCOMPARE(exits, 1);
    QCOMPARE(shown, 2);
}

void ShellDialogsTest::aboutRecordsTheUpdateChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("update");
    QTest::newRow("check for updates") << "checkUpdateBtn" << true;
    QTest::newRow("close") << "closeBtn" << false;
}

void ShellDialogsTest::aboutRecordsTheUpdateChoice()
{
    QFETCH(QString, button);
    QFETCH(bool, update);
    AboutDialog dialog;
    // Both rows also check the product texts before the click, so each button is tested on a fully
    // built dialog.
    QCOMPARE(dialog.findChild<QLabel *>("label_2")->text(), QStringLiteral("Zintra"));
    QVERIFY(dialog.findChild<QLabel *>("learnMoreLabel")->text().contains("Zintra official website: "));
    // Either button ends exec(); only checkUpdateBtn leaves isCheckUpdateClicked true, which the
    // caller can read after the dialog has closed.
    QTimer::singleShot(0, dialog.findChild<QPushButton *>(button), &QPushButton::click);
    dialog.exec();
    QCOMPARE(dialog.isCheckUpdateClicked(), update);
}

void ShellDialogsTest::fullFrameOverlayLayoutAndMessages()
{
    FullFrameWebview overlay;
    overlay.resize(1200, 800);
    overlay.show();
    // The web view fills the overlay and the navigation bar spans its full width; the close button
    // sits at a fixed x for this 1200-pixel width.
    QCOMPARE(overlay.findChild<QWidget *>("webView")->geometry(), QRect(0, 0, 1200, 800));
    QCOMPARE(overlay.findChild<QWidget *>("openFrameWebNav")->width(), 1200);
    QCOMPARE(overlay.closeButton()->x(), 1163);
    // "hide-webview-close" hides only the close button, an unknown message leaves the overlay as
    // it is, and "main-full-page-close" hides the overlay itself.
    overlay.onWebJsNotify("hide-webview-close", QJsonValue());
    QVERIFY(!overlay.closeButton()->isVisible());
    overlay.onWebJsNotify("something-else", QJsonValue());
    QVERIFY(overlay.isVisible());
    overlay.onWebJsNotify("main-full-page-close", QJsonValue());
    QVERIFY(!overlay.isVisible());
}

void ShellDialogsTest::framedPopupLayout()
{
    // The close button first sits at 750 for an 800-pixel pop-up and is moved later, which is why
    // the final 776 is polled with QTRY_COMPARE.
    OpenFrameWebview popup(nullptr, true);
    popup.resize(800, 500);
    popup.show();
    QCOMPARE(popup.closeButton()->x(), 750);
    QCOMPARE(popup.findChild<QWidget *>("webView")->geometry(), QRect(0, 0, 800, 500));
    // Moved into the corner once the pop-up has settled.
    QTRY_COMPARE(popup.closeButton()->x(), 776);
}

void ShellDialogsTest::exitPageFrameMessages()
{
    OpenFrameWebviewClose frame;
    // loadUrl makes the frame's view; with the second argument true the page type becomes
    // PAGE_FULL_FRAME before the frame is even shown.
    frame.loadUrl("https://www.zintra.example/", true);
    QCOMPARE(frame.pageType(), PAGE_FULL_FRAME);
    frame.show();
    // "hide-exit-ads-x" hides just the close button, and "close-exit-ads" then hides the whole
    // frame.
    frame.onWebJsNotify("hide-exit-ads-x", QJsonValue());
    QVERIFY(!frame.closeButton()->isVisible());
    frame.onWebJsNotify("close-exit-ads", QJsonValue());
    QVERIFY(!frame.isVisible());
}

ZINTRA_TEST_MAIN(ShellDialogsTest)
#include "tst_shelldialogs.moc"
