// The settings window: the page each navigation entry shows, the Account
// entry offered only when the window opens signed in (a real token login
// against the local test server), the account page's e-mail and dialogs,
// the notification page's settings, and how openers open and leave it.
#include "settings/settingdialog.h"

#include "account/accounttestutil.h"
#include "account/changeemailwindow.h"
#include "account/changepasswordwindow.h"
#include "account/user.h"
#include "app/configkeys.h"
#include "settings/downloadsetting.h"
#include "settings/generalsetting.h"
#include "settings/notificationsttting.h"
#include "settings/settingaccountpage.h"
#include "settingstestutil.h"
#include "support/analyticsqueue.h"
#include "support/modalanswer.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

using settingstest::part;
using settingstest::stored;

// Registers the enum with the meta-type system. Without this, addColumn<SettingDialog::Page> and
// QFETCH cannot use it.
Q_DECLARE_METATYPE(SettingDialog::Page)

namespace {
// The address the test server's user-info route returns. Both signIn and the account page are
// checked against it.
const QString kEmail = QStringLiteral("ada@mail.example");

// Counts the queued analytics events with this name. Cases compare the count before and after an
// action.
int events(const char *name)
{
    return testsupport::queuedAnalyticsEvents().count(QLatin1String(name));
}

// The page widget inside the stack's current scroll area.
QWidget *shownPage(SettingDialog &dialog)
{
    // Each stack page wraps its settings page in a scroll area, and this returns that inner
    // widget. If the current stack page has no scroll area, it returns nullptr, which fails any
    // comparison with an expected page.
    auto *stack = part<QStackedWidget>(&dialog, "stackedWidget");
    auto *area = stack->currentWidget()->findChild<QScrollArea *>();
    return area ? area->widget() : nullptr;
}
} // namespace

class SettingDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        QVERIFY(m_server.start());
        // Sends account requests to the local server and answers user info with kEmail, so a token
        // login there signs in as that address.
        accounttest::useServer(m_server);
        QVERIFY(settingstest::clearSettings());
        m_server.route(accounttest::kUserInfoPath,
                       HttpResponse::json(accounttest::success(accounttest::userInfo(kEmail))));
    }

    void init() { QVERIFY(settingstest::clearSettings()); }
    // Signs out after every case, so each case starts signed out unless it calls signIn itself.
    void cleanup() { signOut(); }

    void freshWindowOpensOnGeneral()
    {
        SettingDialog dialog;
        QCOMPARE(dialog.currentPage(), SettingDialog::GeneralPage);
        QCOMPARE(shownPage(dialog), dialog.generalPage());
        QVERIFY(part<QPushButton>(&dialog, "settingsNavGeneralBtn")->isChecked());
        QVERIFY(!part<QPushButton>(&dialog, "settingsNavDownloadBtn")->isChecked());
        QCOMPARE(dialog.downloadPage()->objectName(), QStringLiteral("downloadPage"));
        QCOMPARE(dialog.generalPage()->objectName(), QStringLiteral("generalPage"));
        // The fixed 700 x 530 size is also what openerRunsItModallyUntilClosed uses to work out
        // where the dialog is placed.
        QCOMPARE(dialog.size(), QSize(700, 530));
    }

    void eachEntryShowsItsPage_data()
    {
        QTest::addColumn<SettingDialog::Page>("page");
        QTest::addColumn<QString>("button");
        QTest::newRow("download") << SettingDialog::DownloadPage << "settingsNavDownloadBtn";
        QTest::newRow("notification") << SettingDialog::NotificationPage << "settingsNotificationBtn";
        QTest::newRow("account") << SettingDialog::AccountPage << "settingsNavAccountBtn";
        QTest::newRow("general") << SettingDialog::GeneralPage << "settingsNavGeneralBtn";
    }

    void eachEntryShowsItsPage()
    {
        QFETCH(SettingDialog::Page, page);
        QFETCH(QString, button);
        // The account row needs the Account entry, which exists only when the window opens signed
        // in.
        signIn();
        SettingDialog dialog;
        const QMap<SettingDialog::Page, QWidget *> pages{{SettingDialog::GeneralPage, dialog.generalPage()},
                                                         {SettingDialog::DownloadPage, dialog.downloadPage()},
                                                         {SettingDialog::AccountPage, dialog.accountPage()},
                                                         {SettingDialog::NotificationPage, dialog.notificationPage()}};
        // From another page, through the opener's call and through a click.
        dialog.showPage(page == SettingDialog::DownloadPage ? SettingDialog::AccountPage : SettingDialog::DownloadPage);
        // The DownloadPage row starts from Account and every other row starts from Download, so
        // the page always changes.
        dialog.showPage(page);
        QCOMPARE(dialog.currentPage(), page);
        QCOMPARE(shownPage(dialog), pages.value(page));
        dialog.showPage(page == SettingDialog::DownloadPage ? SettingDialog::AccountPage : SettingDialog::DownloadPage);
        part<QPushButton>(&dialog, button.toLatin1().constData())->click();
        QCOMPARE(shownPage(dialog), pages.value(page));
        // Exactly one navigation button may be checked after the click.
        int checked = 0;
        for (QPushButton *b : part<QWidget>(&dialog, "menuWd")->findChildren<QPushButton *>())
            checked += b->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
    }

    void accountEntryFollowsSignInAtOpening()
    {
        {
            // Opened signed out, so the Account entry is hidden and the Notification entry is not.
            SettingDialog signedOut;
            QVERIFY(part<QPushButton>(&signedOut, "settingsNavAccountBtn")->isHidden());
            QVERIFY(!part<QPushButton>(&signedOut, "settingsNotificationBtn")->isHidden());
            // An opener asking for it gets General instead of an empty account.
            signedOut.showPage(SettingDialog::AccountPage);
            QCOMPARE(signedOut.currentPage(), SettingDialog::GeneralPage);
            // The account page was never filled, so its e-mail field is still empty.
            QVERIFY(part<QLineEdit>(signedOut.accountPage(), "emailEdit")->text().isEmpty());

            // Signing in while it is open changes nothing until it opens again.
            signIn();
            QVERIFY(part<QPushButton>(&signedOut, "settingsNavAccountBtn")->isHidden());
        }
        // A window opened after signing in offers the Account entry and can show the account page.
        SettingDialog signedIn;
        QVERIFY(!part<QPushButton>(&signedIn, "settingsNavAccountBtn")->isHidden());
        signedIn.showPage(SettingDialog::AccountPage);
        QCOMPARE(signedIn.currentPage(), SettingDialog::AccountPage);
    }

    void accountPageShowsTheAccount()
    {
        // Created while signed out, the page fills the e-mail field once sign-in completes.
        SettingAccountPage page;
        auto *email = part<QLineEdit>(&page, "emailEdit");
        QVERIFY(email->text().isEmpty());
        signIn();
        QCOMPARE(email->text(), kEmail);
        auto *password = part<QLineEdit>(&page, "lineEdit");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // The password field is masked, read-only and shows six characters.
        QCOMPARE(password->text().size(), 6);
        QVERIFY(email->isReadOnly() && password->isReadOnly());
        // Signing out leaves the last address shown.
        signOut();
        QCOMPARE(email->text(), kEmail);
    }

    void editButtonsOpenTheAccountDialogs()
    {
        signIn();
        SettingAccountPage page;
        // Shown at a real size so the dialogs open over a visible page. Each handler checks the
        // page is the dialog's parent, then rejects it so the click returns.
        page.resize(488, 450);
        page.show();
        bool emailShown = false;
        whenModal<ChangeEmailWindow>(this, [&](ChangeEmailWindow *dialog) {
            emailShown = dialog->parentWidget() == &page;
            dialog->reject();
        });
        part<QPushButton>(&page, "changeEmailBtn")->click();
        QVERIFY(emailShown);
        bool passwordShown = false;
        whenModal<ChangePasswordWindow>(this, [&](ChangePasswordWindow *dialog) {
            passwordShown = dialog->parentWidget() == &page;
            dialog->reject();
        });
        part<QPushButton>(&page, "changePwdBtn")->click();
        QVERIFY(passwordShown);
    }

    void notificationPageStoresEachClick()
    {
        // After the store is cleared, the tray box still opens unchecked and nothing is stored
        // until a click.
        Config::instance()->setUseSystemTrayWhenClose(false);
        QVERIFY(settingstest::clearSettings());
        NotificationSttting page;
        auto *notify = part<QCheckBox>(&page, "showNotificationWhenDownloadedBtn");
        auto *tray = part<QCheckBox>(&page, "systemTrayWhenCloseBtn");
        QVERIFY(notify->isChecked());
        QVERIFY(!tray->isChecked());
        QVERIFY(part<QCheckBox>(&page, "showHomeAdultBtn")->isHidden());
        QCOMPARE(stored(ConfigKeys::kUseSystemTrayWhenClose), QStringLiteral("<unset>"));

        const int trayEvents = events("set_notification_minimize_app");
        tray->setChecked(true);
        QCOMPARE(stored(ConfigKeys::kUseSystemTrayWhenClose), QStringLiteral("1"));
        tray->setChecked(false);
        QCOMPARE(stored(ConfigKeys::kUseSystemTrayWhenClose), QStringLiteral("0"));
        // Switching tray on and then off queues one set_notification_minimize_app event in all.
        QCOMPARE(events("set_notification_minimize_app"), trayEvents + 1);

        const int notifyEvents = events("set_notification_download_complete");
        notify->setChecked(false);
        QCOMPARE(stored(ConfigKeys::kShowNotificationWhenDownloaded), QStringLiteral("0"));
        // Unchecking download notifications queues no event, while checking them again queues one.
        QCOMPARE(events("set_notification_download_complete"), notifyEvents);
        notify->setChecked(true);
        QCOMPARE(stored(ConfigKeys::kShowNotificationWhenDownloaded), QStringLiteral("1"));
        QCOMPARE(events("set_notification_download_complete"), notifyEvents + 1);

        // Written elsewhere (the close reminder): shown at the next opening.
        Config::instance()->setUseSystemTrayWhenClose(true);
        NotificationSttting reopened;
        QVERIFY(part<QCheckBox>(&reopened, "systemTrayWhenCloseBtn")->isChecked());
    }

    void openerRunsItModallyUntilClosed()
    {
        QWidget owner;
        owner.setGeometry(100, 100, 1000, 800);
        owner.show();
        QPoint placed;
        SettingDialog::Page shown = SettingDialog::GeneralPage;
        bool survivedEsc = false;
        // Runs while openPage shows the dialog modally. Escape must leave it open, and only the
        // close button ends it, letting openPage return.
        whenModal<SettingDialog>(this, [&](SettingDialog *dialog) {
            placed = dialog->pos();
            shown = dialog->currentPage();
            QTest::keyClick(dialog, Qt::Key_Escape);
            survivedEsc = dialog->isVisible();
            part<QPushButton>(dialog, "closeBtn")->click();
        });
        SettingDialog::openPage(&owner, SettingDialog::DownloadPage);
        QCOMPARE(shown, SettingDialog::DownloadPage);
        QVERIFY(survivedEsc);
        // The owner is 1000 x 800 and the dialog is 700 x 530. The dialog's top-left is therefore
        // (150, 135 - 24) = (150, 111) in owner coordinates, mapped to global.
        const QPoint centre = owner.mapToGlobal(QPoint((1000 - 700) / 2, (800 - 530) / 2 - 24));
        QCOMPARE(placed, centre);
    }

private:
    void signIn()
    {
        // A token login against the local server, then a check that the account's e-mail is
        // kEmail.
        QVERIFY(settingstest::signIn());
        QCOMPARE(User::instance()->email(), kEmail);
    }

    void signOut()
    {
        // Logs out only when signed in, so cleanup can run after cases that never signed in.
        if (User::instance()->isLogin())
            User::instance()->logout();
    }

    TestHttpServer m_server;
};

ZINTRA_TEST_MAIN(SettingDialogTest)
#include "tst_settingdialog.moc"
