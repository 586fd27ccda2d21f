// The login dialog with the remembered addresses of the real library
// database, the sign-up dialog and the account pop-up, against the local
// test server playing the maker's API.
#include "account/loginitemdelegate.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/ucnormal.h"
#include "account/user.h"
#include "accounttestutil.h"
#include "data/database.h"
#include "support/remotemarkup.h"
#include "support/testmain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSqlQuery>

using namespace accounttest;

namespace {
// Covers LoginWindow, SignupWindow and UcNormal, together with the login_emails table of the
// shared Database, against a TestHttpServer that records every request. Helpers in the anonymous
// namespace empty that table, refill it with fixed timestamps, and read back the address combo
// box. init resets server routes and requests, short timeouts, account settings, the table and the
// User singleton's sign-in, so each test starts signed out with no remembered addresses. Tests
// then call dialog slots directly, route only the endpoints they need, and compare labels, Config,
// table rows and exact request bodies.
const QString kAda = QStringLiteral("ada@mail.example");
const QString kGrace = QStringLiteral("grace@mail.example");

// Deletes every row so that remembered addresses from earlier runs or tests cannot leak in.
void forgetLoginEmails()
{
    QSqlQuery query(Database::instance()->acquireConnection());
    // QVERIFY inside a void helper returns only from the helper: the failure is recorded, but the
    // caller carries on.
    QVERIFY(query.exec(QStringLiteral("DELETE FROM login_emails")));
}

// Saves the addresses oldest first, with distinct times.
void rememberEmails(const QStringList &emails)
{
    // Clearing first makes the table hold exactly the given addresses.
    forgetLoginEmails();
    int minute = 0;
    for (const QString &email : emails) {
        Database::instance()->saveLoginEmail(email, QString());
        QSqlQuery query(Database::instance()->acquireConnection());
        // The time written by saveLoginEmail is overwritten, so the order does not depend on how
        // fast the loop runs.
        query.prepare(QStringLiteral("UPDATE login_emails SET createtm = ? WHERE email = ?"));
        // The minute is padded to two digits: for {kGrace, kAda}, kGrace gets 10:00:00 and kAda
        // gets 10:01:00, so kAda counts as newer.
        query.addBindValue(QStringLiteral("2024-01-01 10:%1:00").arg(minute++, 2, 10, QLatin1Char('0')));
        query.addBindValue(email);
        QVERIFY(query.exec());
    }
}

// Returns the combo's item texts in display order.
QStringList boxItems(LoginWindow *dialog)
{
    auto *box = part<QComboBox>(dialog, "loginEmailComboBox");
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The address field is the combo box's editable line edit, not a separate widget.
QLineEdit *emailField(LoginWindow *dialog)
{
    return part<QComboBox>(dialog, "loginEmailComboBox")->lineEdit();
}
} // namespace

class LoginDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        useServer(m_server);
    }

    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
        useShortTimeouts(false);
        clearAccountSettings();
        forgetLoginEmails();
        // The User singleton outlives each dialog, so a sign-in left by a previous test is undone
        // here.
        User::instance()->logout();
    }

    // The addresses that signed in before, newest first; the remembered one
    // brings its password along.
    void rememberedAddresses()
    {
        // kGrace is saved first and kAda second, so kAda is newest and must come first in the box.
        rememberEmails({kGrace, kAda});
        Config *config = Config::instance();
        config->setMemberRememberLogin(true);
        config->setMemberRememberLoginAccount(kGrace);
        // Blanks on both sides show that the password is restored exactly, not trimmed.
        config->setMemberRememberLoginPwd(QStringLiteral(" grace pw "));
        LoginWindow dialog;
        dialog.show();
        QCOMPARE(boxItems(&dialog), (QStringList{kAda, kGrace}));
        QCOMPARE(emailField(&dialog)->text(), kGrace);
        QCOMPARE(part<QLineEdit>(&dialog, "loginPwdEdit")->text(), QStringLiteral(" grace pw "));
        QVERIFY(part<QPushButton>(&dialog, "rememberCheck")->isChecked());

        // Choosing an address other than the remembered account empties the password, and choosing
        // the remembered one again brings it back.
        dialog.setEmail(kAda);
        QVERIFY(part<QLineEdit>(&dialog, "loginPwdEdit")->text().isEmpty());
        dialog.setEmail(kGrace);
        QCOMPARE(part<QLineEdit>(&dialog, "loginPwdEdit")->text(), QStringLiteral(" grace pw "));

        // A press on a row's cross deletes it; another address than the
        // remembered one keeps the remembered sign-in.
        auto *box = part<QComboBox>(&dialog, "loginEmailComboBox");
        // The popup must be visible before the view's visual rects mean anything.
        box->showPopup();
        QAbstractItemView *view = box->view();
        QTRY_VERIFY(view->isVisible());
        // Row 0 is kAda, the newest address.
        const QRect row = view->visualRect(box->model()->index(0, 0));
        // A click at the centre of the delegate's hit rect deletes kAda from both the box and the
        // table.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, LoginItemDelegate::hitRect(row).center());
        QTRY_COMPARE(boxItems(&dialog), QStringList{kGrace});
        QCOMPARE(Database::instance()->getLoginEmails(), QStringList{kGrace});
        // kAda was not the remembered account, so the remembered sign-in is untouched.
        QCOMPARE(config->memberRememberLoginAccount(), kGrace);
        // While items remain, the style sheet keeps the drop-down arrow image.
        QVERIFY(box->styleSheet().contains(QLatin1String("std_dropdown.png")));

        // Deleting the remembered one forgets it, and the arrow goes.
        dialog.removeLoginItem(box->model()->index(0, 0));
        // removeLoginItem is called directly on the last row, kGrace, which is the remembered
        // account.
        QTRY_VERIFY(boxItems(&dialog).isEmpty());
        QVERIFY(Database::instance()->getLoginEmails().isEmpty());
        QVERIFY(config->memberRememberLoginAccount().isEmpty());
        QVERIFY(config->memberRememberLoginPwd().isEmpty());
        // The remember flag itself stays on; only the account and password are cleared.
        QVERIFY(config->isMemberRememberLogin());
        QVERIFY(!box->styleSheet().contains(QLatin1String("std_dropdown.png")));
    }

    void deleteCrossHitsItsRow()
    {
        // For a row 344 wide at y 24 and 24 high, the cross is 12 by 12 at x 314 (18 px in from
        // the right edge) and y 30 (24 + (24 - 12) / 2, vertically centred).
        const QRect row(0, 24, 344, 24);
        QCOMPARE(LoginItemDelegate::crossRect(row), QRect(314, 30, 12, 12));
        // (320, 37) lies inside the cross, while (300, 37) lies 14 px to its left and outside the
        // hit rect.
        QVERIFY(LoginItemDelegate::hitRect(row).contains(QPoint(320, 37)));
        QVERIFY(!LoginItemDelegate::hitRect(row).contains(QPoint(300, 37)));
    }

    void loginFieldChecks_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailLabel");
        QTest::addColumn<QString>("passwordLabel");

        QTest::newRow("address empty") << "" << "secret-1" << "Please enter your email." << "";
        // An address of blanks counts as empty.
        QTest::newRow("address of blanks") << "   " << "secret-1" << "Please enter your email." << "";
        // With the address valid, the password checks are reached.
        QTest::newRow("password empty") << kAda << "" << "" << "Please enter your password.";
        QTest::newRow("5 characters") << kAda << "abcde" << "" << "Password must be 6-18 characters.";
        QTest::newRow("19 characters") << kAda << QString(19, 'a') << "" << "Password must be 6-18 characters.";
        // Seven blanks pass the length check and reach the blanks-only rule.
        QTest::newRow("blanks only") << kAda << "       " << "" << "Password cannot be only spaces.";
    }

    void loginFieldChecks()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailLabel);
        QFETCH(QString, passwordLabel);

        LoginWindow dialog;
        dialog.show();
        // setEmail is used because the address field sits inside the combo box.
        dialog.setEmail(email);
        type(&dialog, "loginPwdEdit", password);
        dialog.onLoginBtnClicked();
        QCOMPARE(text(&dialog, "loginEmailLabel"), emailLabel);
        QCOMPARE(text(&dialog, "loginPwdLabel"), passwordLabel);
        QVERIFY(!dialog.isLoading());
        QTest::qWait(100);
        // A refused form sends nothing at all, not even the address check.
        QCOMPARE(m_server.requestCount(), 0);
    }

    void loginSucceeds()
    {
        m_server.route(kLoginPath, HttpResponse::json(tokenReply("tok-login")));
        m_server.route(kUserInfoPath, HttpResponse::json(success(userInfo(kAda))));
        LoginWindow dialog;
        dialog.show();
        // Blanks and a quote are typed into the address; the login body shows them removed, while
        // the password's blanks and quotes go out untouched.
        dialog.setEmail(QStringLiteral(" ada@\"mail.example "));
        type(&dialog, "loginPwdEdit", QStringLiteral(" pw \"1\" "));
        // With the remember box checked, the password is stored after success.
        part<QPushButton>(&dialog, "rememberCheck")->setChecked(true);
        dialog.onLoginBtnClicked();
        QVERIFY(dialog.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);

        const QJsonObject body = bodyOf(m_server.requests(kLoginPath).first());
        QCOMPARE(body.value("email").toString(), kAda);
        QCOMPARE(body.value("password").toString(), QStringLiteral(" pw \"1\" "));
        // User info is requested with the token from the login reply.
        QCOMPARE(bodyOf(m_server.requests(kUserInfoPath).first()).value("token").toString(),
                 QStringLiteral("tok-login"));
        QVERIFY(User::instance()->isLogin());
        Config *config = Config::instance();
        QCOMPARE(config->memberRememberLoginAccount(), kAda);
        QCOMPARE(config->memberRememberLoginPwd(), QStringLiteral(" pw \"1\" "));
        QVERIFY(Database::instance()->getLoginEmails().contains(kAda));
        // Neither link flag is set by a plain login.
        QVERIFY(!dialog.forgetPwdClicked);
        QVERIFY(!dialog.signupClicked);
    }

    void loginFailures_data()
    {
        addReplyColumns();
        addFailureRows(kTimeoutRowDelayMs);
        // A 200 success that lacks a token is treated as a failure: the login is sent 7 times and
        // then kNetworkError is shown.
        QTest::newRow("success without token") << 200 << success() << 0 << 7 << kNetworkError;
    }

    void loginFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delayMs);
        QFETCH(int, requests);
        QFETCH(QString, shown);

        // Short timeouts are turned on only for delayed rows, so they finish within the 15 s wait.
        useShortTimeouts(delayMs > 0);

        m_server.route(kLoginPath, respond(status, body, delayMs));
        LoginWindow dialog;
        dialog.show();
        dialog.setEmail(kAda);
        type(&dialog, "loginPwdEdit", QStringLiteral("secret-1"));
        dialog.onLoginBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isLoading(), 15000);
        QCOMPARE(text(&dialog, "loginPwdLabel"), shown);
        // The label must be visible, not just filled.
        QVERIFY(part<QLabel>(&dialog, "loginPwdLabel")->isVisibleTo(&dialog));
        QCOMPARE(m_server.requestCount(kLoginPath), requests);
        // No user info is asked for after a failed login.
        QCOMPARE(m_server.requestCount(kUserInfoPath), 0);
        QVERIFY(dialog.isVisible());
    }

    // A token the server refuses after the password login leaves the dialog
    // open for another try.
    void refusedTokenKeepsDialogOpen()
    {
        m_server.route(kLoginPath, HttpResponse::json(tokenReply("tok-login")));
        // The login succeeds, but user info refuses its token with code 30001.
        m_server.route(kUserInfoPath, HttpResponse::json(reply("30001", "Token expired")));
        LoginWindow dialog;
        dialog.show();
        dialog.setEmail(kAda);
        type(&dialog, "loginPwdEdit", QStringLiteral("secret-1"));
        dialog.onLoginBtnClicked();
        QVERIFY(m_server.waitForRequests(1, 5000, kUserInfoPath));
        QTRY_VERIFY(!dialog.isLoading());
        // The pause makes sure no late reply closes the dialog before visibility is checked.
        QTest::qWait(100);
        QVERIFY(dialog.isVisible());
        QVERIFY(!User::instance()->isLogin());
    }

    void loginEmailCheck()
    {
        m_server.route(kCheckEmailPath, HttpResponse::json(reply("30006", "Email is not registered.")));
        LoginWindow dialog;
        dialog.show();
        // An address with a quote goes to the check unchanged.
        dialog.setEmail(QStringLiteral("who\"@mail.example"));
        dialog.onLoginEmailEditFocusOut();
        QTRY_COMPARE(text(&dialog, "loginEmailLabel"), QStringLiteral("Email is not registered."));
        // The body is a single line with the quote escaped and action reset, unlike the indented
        // body that ChangeEmailWindow sends.
        QCOMPARE(m_server.requests(kCheckEmailPath).first().body,
                 QByteArray("{\"email\": \"who\\\"@mail.example\", \"site\": 8, \"action\": \"reset\" }"));
    }

    // The service's refusal texts are shown as text: markup in them drew a
    // local picture.
    void serverMessagesAreShownAsText()
    {
        RemoteMarkup markup;
        const QString refusal = markup.text(QStringLiteral("Refused"));
        // The same refusal answers both the login and the check, so both labels are exercised.
        m_server.route(kLoginPath, HttpResponse::json(reply("30002", refusal)));
        m_server.route(kCheckEmailPath, HttpResponse::json(reply("30006", refusal)));
        LoginWindow dialog;
        dialog.show();
        // Waiting for the window to be exposed means the labels have been laid out on screen
        // before they are inspected.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.setEmail(kAda);
        dialog.onLoginEmailEditFocusOut();
        type(&dialog, "loginPwdEdit", QStringLiteral("secret-1"));
        dialog.onLoginBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isLoading(), 15000);
        // Both labels hold the refusal string unchanged.
        QTRY_COMPARE(text(&dialog, "loginEmailLabel"), refusal);
        QCOMPARE(text(&dialog, "loginPwdLabel"), refusal);
        QVERIFY(!markup.drawnIn(part<QLabel>(&dialog, "loginEmailLabel")));
        QVERIFY(!markup.drawnIn(part<QLabel>(&dialog, "loginPwdLabel")));
    }

    void emailValidity_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "ada@mail.example" << true;
        QTest::newRow("dots and capitals") << "Ada.Lovelace@Mail.Example.org" << true;
        QTest::newRow("no dot after the at") << "ada@mail" << false;
        // A plus sign in the local part is refused.
        QTest::newRow("plus sign") << "ada+x@mail.example" << false;
        // A domain ending in a dot is refused.
        QTest::newRow("domain ends in a dot") << "ada@mail.example." << false;
        QTest::newRow("blank inside") << "ada @mail.example" << false;
        // A trailing line break fails, so the match covers the whole string.
        QTest::newRow("trailing line break") << "ada@mail.example\n" << false;
    }

    void emailValidity()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(SignupWindow::isEmailValid(email), valid);
    }

    void signupFieldChecks_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("labels");

        // Unlike login, sign-up reports every empty field at once.
        QTest::newRow("all empty: every message")
            << "" << "" << ""
            << QStringList{"Please enter your email.", "Please enter your password.", "Please enter your name."};
        // An invalid address and a short password are reported together while the valid name stays
        // clean.
        QTest::newRow("invalid address, short password")
            << "ada@mail" << "12345" << "Ada"
            << QStringList{"Please enter a valid email address.", "Password must be 6-18 characters.", ""};
        QTest::newRow("blanks-only password") << kAda << "          " << "Ada"
                                              << QStringList{"", "Password cannot be only spaces.", ""};
    }

    void signupFieldChecks()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, name);
        QFETCH(QStringList, labels);

        SignupWindow dialog;
        dialog.show();
        type(&dialog, "signupEmailEdit", email);
        type(&dialog, "signupPwdEdit", password);
        type(&dialog, "signupNameEdit", name);
        dialog.onSignupBtnClicked();
        QCOMPARE((QStringList{text(&dialog, "signupEmailLabel"), text(&dialog, "signupPwdLabel"),
                              text(&dialog, "signupNameLabel")}),
                 labels);
        QVERIFY(!dialog.isLoading());
        QTest::qWait(100);
        // Only the register path is counted; a refused form must not reach it.
        QCOMPARE(m_server.requestCount(kRegisterPath), 0);
    }

    void signupSucceeds()
    {
        m_server.route(kCheckEmailPath, HttpResponse::json(success()));
        m_server.route(kRegisterPath, HttpResponse::json(tokenReply("tok-new")));
        m_server.route(kUserInfoPath, HttpResponse::json(success(userInfo(kAda))));
        // Remembering is off, so the password must not be stored after sign-up.
        Config::instance()->setMemberRememberLogin(false);
        SignupWindow dialog;
        dialog.show();
        type(&dialog, "signupEmailEdit", kAda);
        type(&dialog, "signupPwdEdit", QStringLiteral(" my \"pw\" "));
        // The expected body below shows the name's surrounding and repeated blanks collapsed and
        // its quotes removed, while the password keeps its blanks and quotes, JSON-escaped.
        type(&dialog, "signupNameEdit", QStringLiteral("  Ada   \"Lady\" "));
        dialog.onSignupBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);

        // The address check runs first, with action store.
        QCOMPARE(m_server.requests(kCheckEmailPath).first().body,
                 QByteArray("{\"email\": \"ada@mail.example\", \"site\": 8, \"action\": \"store\" }"));
        // The register body sends lastname as an empty string and adds product 1 and platform 1.
        QCOMPARE(m_server.requests(kRegisterPath).first().body,
                 QByteArray("{\"email\": \"ada@mail.example\", \"username\": \"Ada Lady\", \"lastname\": \"\", "
                            "\"password\": \" my \\\"pw\\\" \", \"site\": 8, \"product\": 1, \"platform\": 1 }"));
        // A successful sign-up records the address and does not ask to return to login.
        QCOMPARE(dialog.signedUpEmail(), kAda);
        QVERIFY(!dialog.toLogin());
        QTRY_VERIFY(User::instance()->isLogin());
        // The account is remembered even with remembering off, but without a password.
        QCOMPARE(Config::instance()->memberRememberLoginAccount(), kAda);
        QVERIFY(Config::instance()->memberRememberLoginPwd().isEmpty());
    }

    void signupFailures_data()
    {
        addReplyColumns();
        addFailureRows(kTimeoutRowDelayMs);
    }

    void signupFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delayMs);
        QFETCH(int, requests);
        QFETCH(QString, shown);

        useShortTimeouts(delayMs > 0);

        // The check refuses, yet the register request is still sent, so the failure rows reach the
        // register route.
        m_server.route(kCheckEmailPath, HttpResponse::json(reply("30005", "Already registered.")));
        m_server.route(kRegisterPath, respond(status, body, delayMs));
        SignupWindow dialog;
        dialog.show();
        type(&dialog, "signupEmailEdit", kAda);
        type(&dialog, "signupPwdEdit", QStringLiteral("secret-1"));
        type(&dialog, "signupNameEdit", QStringLiteral("Ada"));
        dialog.onSignupBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isLoading(), 15000);
        // Register failures show under the name field.
        QCOMPARE(text(&dialog, "signupNameLabel"), shown);
        QCOMPARE(m_server.requestCount(kRegisterPath), requests);
        // The check's refusal shows under the address without blocking.
        QCOMPARE(text(&dialog, "signupEmailLabel"), QStringLiteral("Already registered."));
        // No signed-up address is recorded on failure.
        QVERIFY(dialog.signedUpEmail().isEmpty());
    }

    void accountPopup()
    {
        m_server.route(kLoginPath, HttpResponse::json(tokenReply("tok-pop")));
        m_server.route(kUserInfoPath, HttpResponse::json(success(userInfo(kAda))));
        // The spy is created before login so that it cannot miss the signal.
        QSignalSpy done(User::instance(), &User::sTokenLoginSuccess);
        // Login goes straight through User, with no dialog, to set up a signed-in account for the
        // pop-up.
        User::instance()->login(kAda, QStringLiteral("secret-1"));
        QVERIFY(done.wait(5000));
        QVERIFY(User::instance()->isLogin());

        UcNormal popup;
        popup.show();
        // The name and address come from the user-info reply.
        QCOMPARE(text(&popup, "ucNormalNameLabel"), QStringLiteral("Ada Lovelace"));
        QCOMPARE(text(&popup, "ucNormalEmailLabel"), kAda);
        QSignalSpy changePwd(&popup, &UcNormal::sChangePwd);
        part<QPushButton>(&popup, "changePwdBtn")->click();
        // The change-password button emits sChangePwd once and hides the pop-up.
        QCOMPARE(changePwd.size(), 1);
        QVERIFY(!popup.isVisible());

        // A second pop-up is used because the first is hidden.
        UcNormal second;
        second.show();
        part<QPushButton>(&second, "logoutBtn")->click();
        QVERIFY(!second.isVisible());
        // Logout signs out, empties the stored token and sets first_setup to no.
        QVERIFY(!User::instance()->isLogin());
        QVERIFY(Config::instance()->accountToken().isEmpty());
        QCOMPARE(Config::instance()->getConfigValue(QStringLiteral("first_setup")), QStringLiteral("no"));
    }

private:
    // One server serves every test; init resets its routes and recorded requests.
    TestHttpServer m_server;
};

// The .moc include below is needed because this Q_OBJECT class is declared in a .cpp file.
ZINTRA_TEST_MAIN(LoginDialogsTest)
#include "tst_logindialogs.moc"
