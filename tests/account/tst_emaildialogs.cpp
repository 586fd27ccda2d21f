// The change-e-mail and forgotten-password dialogs against the local test
// server playing the maker's API.
#include "account/changeemailwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/user.h"
#include "accounttestutil.h"
#include "support/testmain.h"
#include "widgets/stdlineedit.h"

using namespace accounttest;

namespace {
// Drives ChangeEmailWindow and ForgetpwdWindow through their field checks, server replies and
// buttons, while a TestHttpServer records every request they send. initTestCase starts the server
// once and points the account code at it. init then empties routes and recorded requests, turns
// short timeouts off, clears account settings and stores kOldEmail with token tok-1, so each test
// starts with a known current address and token. Each test routes only the paths it needs, drives
// a dialog by object name, and compares labels, Config values and exact request bodies, with each
// *_data method feeding rows through QFETCH.
const QString kOldEmail = QStringLiteral("old@mail.example");
const QString kNewEmail = QStringLiteral("new@mail.example");
// Both dialogs show this text under an empty address field.
const QString kEnterEmail = QStringLiteral("Please enter your email.");
} // namespace

class EmailDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // If initTestCase fails, QtTest runs none of the test functions, so no test can run
        // against a server that never started.
        QVERIFY(m_server.start());
        useServer(m_server);
    }

    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
        // Failure rows may turn short timeouts on, and resetting them here keeps that from
        // carrying into the next test.
        useShortTimeouts(false);
        clearAccountSettings();
        // The address set here is what the dialog prefills, and tok-1 is the token that
        // changeSucceeds expects in its request body.
        Config::instance()->setAccountEmail(kOldEmail);
        Config::instance()->setAccountToken(QStringLiteral("tok-1"));
    }

    void changeFieldChecks_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailLabel");
        QTest::addColumn<QString>("passwordLabel");

        // Both fields are empty but only the address message appears, so the checks stop at the
        // first failing field.
        QTest::newRow("both empty: only the address") << "" << "" << kEnterEmail << "";
        QTest::newRow("password empty") << kNewEmail << "" << "" << "Please enter your password.";
        // Lengths 5 and 19 sit one step outside the accepted 6 to 18 range, one row on each side.
        QTest::newRow("5 characters") << kNewEmail << "12345" << "" << "Password must be 6-18 characters.";
        QTest::newRow("19 characters") << kNewEmail << QString(19, 'p') << ""
                                       << "Password must be 6-18 characters.";
        // Eight blanks pass the length check, so this row reaches the blanks-only rule.
        QTest::newRow("blanks only") << kNewEmail << "        " << "" << "Password cannot be only spaces.";
    }

    void changeFieldChecks()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailLabel);
        QFETCH(QString, passwordLabel);

        ChangeEmailWindow dialog;
        dialog.show();
        // The current-address field shows the account address stored in init.
        QCOMPARE(part<QLineEdit>(&dialog, "changeEmailEdit")->text(), kOldEmail);
        type(&dialog, "changeNewEmailEdit", email);
        type(&dialog, "changePwdEdit", password);
        // The submit slot is called directly, so the checks run synchronously and the labels can
        // be read at once.
        dialog.onSubmitBtnClicked();
        QCOMPARE(text(&dialog, "changeNewEmailLabel"), emailLabel);
        QCOMPARE(text(&dialog, "changePwdLabel"), passwordLabel);
        // A refused form must not enter loading.
        QVERIFY(!dialog.isLoading());
        // The 100 ms wait gives any stray request time to reach the server before the count of
        // zero is checked.
        QTest::qWait(100);
        QCOMPARE(m_server.requestCount(), 0);
    }

    // Leaving the new-address field asks the server whether the address may
    // be taken; its refusal shows under the field.
    void emailCheck_data()
    {
        // Raw reply body for the check endpoint, wrapped as JSON by the route.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("free") << success() << "";
        QTest::newRow("taken") << reply("30005", "This email is already registered.")
                               << "This email is already registered.";
        // A body that is not JSON leaves the label empty instead of showing an error.
        QTest::newRow("malformed") << QByteArray("oops") << "";
    }

    void emailCheck()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);

        m_server.route(kCheckEmailPath, HttpResponse::json(answer));
        ChangeEmailWindow dialog;
        dialog.show();
        auto *edit = part<StdLineedit>(&dialog, "changeNewEmailEdit");
        // The leading blank is typed on purpose, and the expected body below shows that the check
        // sends the address untrimmed, unlike the submit in changeSucceeds.
        type(&dialog, "changeNewEmailEdit", " new@mail.example");
        // Emitting the field's focus-out signal starts the check without moving real focus.
        emit edit->sStdLineeditFocusOut();
        QVERIFY(m_server.waitForRequests(1, 5000, kCheckEmailPath));
        // The byte-exact comparison fixes key order, indentation, action store and site 8.
        QCOMPARE(m_server.requests(kCheckEmailPath).first().body,
                 QByteArray("{\n    \"action\": \"store\",\n    \"email\": \" new@mail.example\",\n    \"site\": 8\n}\n"));
        // The request has arrived, but its reply is applied later, so the label is read only after
        // this pause.
        QTest::qWait(100);
        QCOMPARE(text(&dialog, "changeNewEmailLabel"), shown);
        QVERIFY(!dialog.isLoading());
    }

    // On success the new address is stored before the account signs in
    // again, so the re-login already uses it.
    void changeSucceeds()
    {
        Config *config = Config::instance();
        // The remembered account and the register address both start as the old address so the
        // test can see each one rewritten.
        config->setMemberRememberLoginAccount(kOldEmail);
        config->setMemberRememberLoginPwd(QStringLiteral("secret-1"));
        config->setRegisterEmail(kOldEmail);
        m_server.route(kChangeEmailPath, HttpResponse::json(success()));
        m_server.route(kLoginPath, HttpResponse::json(tokenReply("tok-2")));
        // User info answers with the new address, so the re-login can end signed in under it.
        m_server.route(kUserInfoPath, HttpResponse::json(success(userInfo(kNewEmail))));
        ChangeEmailWindow dialog;
        dialog.show();
        // Surrounding blanks and an inner quote are typed, and the expected body shows all of them
        // removed from the address, while the password keeps its leading blank as typed.
        type(&dialog, "changeNewEmailEdit", QStringLiteral("  new@mail.\"example  "));
        type(&dialog, "changePwdEdit", QStringLiteral(" secret-1"));
        dialog.onSubmitBtnClicked();
        // A hidden dialog marks success; QTRY polls for up to 5 s while the replies arrive.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);

        const RecordedRequest change = m_server.requests(kChangeEmailPath).first();
        QCOMPARE(change.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(change.body, QByteArray("{\n    \"email\": \"new@mail.example\",\n    \"password\": \" secret-1\",\n"
                                         "    \"token\": \"tok-1\"\n}\n"));
        QCOMPARE(config->accountEmail(), kNewEmail);
        QCOMPARE(config->memberRememberLoginAccount(), kNewEmail);
        QCOMPARE(config->registerEmail(), kNewEmail);
        // Exactly one login follows the change, and it already carries the new address.
        QCOMPARE(m_server.requestCount(kLoginPath), 1);
        QCOMPARE(bodyOf(m_server.requests(kLoginPath).first()).value("email").toString(), kNewEmail);
        // The re-login ends signed in with the new address.
        QTRY_VERIFY(User::instance()->isLogin());
        QCOMPARE(User::instance()->email(), kNewEmail);
    }

    void changeFailures_data()
    {
        // Columns are status, body, delayMs, requests and shown, as the test fetches them.
        addReplyColumns();
        addFailureRows(kTimeoutRowDelayMs);
    }

    void changeFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delayMs);
        QFETCH(int, requests);
        QFETCH(QString, shown);

        // Short timeouts are turned on only for rows with a delayed reply, so such a row ends
        // within the 15 s wait below.
        useShortTimeouts(delayMs > 0);

        m_server.route(kChangeEmailPath, respond(status, body, delayMs));
        ChangeEmailWindow dialog;
        dialog.show();
        type(&dialog, "changeNewEmailEdit", kNewEmail);
        type(&dialog, "changePwdEdit", QStringLiteral("secret-1"));
        dialog.onSubmitBtnClicked();
        // Loading starts as soon as the valid form is submitted, before any reply.
        QVERIFY(dialog.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isLoading(), 15000);
        QCOMPARE(text(&dialog, "changePwdLabel"), shown);
        // The expected count comes from the row, because a failing reply can make the dialog send
        // more than once.
        QCOMPARE(m_server.requestCount(kChangeEmailPath), requests);
        // A failed change keeps the old address and leaves the dialog open.
        QCOMPARE(Config::instance()->accountEmail(), kOldEmail);
        QVERIFY(dialog.isVisible());
    }

    void forgetRequests()
    {
        // The check refuses the address while the forget path accepts, so the test can show that
        // the refusal does not block sending.
        m_server.route(kCheckEmailPath, HttpResponse::json(reply("30006", "No account with this email.")));
        m_server.route(kForgetPath, HttpResponse::json(success()));
        ForgetpwdWindow dialog;
        dialog.show();
        auto *edit = part<StdLineedit>(&dialog, "forgetEmailEdit");
        // Focus-out on the still-empty field shows the empty-address message.
        emit edit->sStdLineeditFocusOut();
        QCOMPARE(text(&dialog, "forgetEmailLabel"), kEnterEmail);
        // Sending with an empty field gives the same message.
        dialog.onSendMailBtnClicked();
        QCOMPARE(text(&dialog, "forgetEmailLabel"), kEnterEmail);

        // A trailing blank is typed to compare how the check and the send treat it.
        type(&dialog, "forgetEmailEdit", QStringLiteral("ada@mail.example "));
        emit edit->sStdLineeditFocusOut();
        QTRY_COMPARE(text(&dialog, "forgetEmailLabel"), QStringLiteral("No account with this email."));
        // The check keeps the trailing blank and uses action reset.
        QCOMPARE(bodyOf(m_server.requests(kCheckEmailPath).first()),
                 (QJsonObject{{"action", "reset"}, {"email", "ada@mail.example "}, {"site", 8}}));

        // The mail is still sent after the check's refusal is shown.
        dialog.onSendMailBtnClicked();
        QVERIFY(m_server.waitForRequests(1, 5000, kForgetPath));
        QTRY_VERIFY(!dialog.isLoading());
        // The sent body has the trailing blank trimmed and adds product 1.
        QCOMPARE(m_server.requests(kForgetPath).first().body,
                 QByteArray("{\n    \"email\": \"ada@mail.example\",\n    \"product\": 1,\n    \"site\": 8\n}\n"));
        // The dialog stays for another mail.
        QVERIFY(dialog.isVisible());
        // After success the label is emptied.
        QCOMPARE(text(&dialog, "forgetEmailLabel"), QString());
    }

    void forgetFailures_data()
    {
        addReplyColumns();
        addFailureRows(kTimeoutRowDelayMs);
    }

    void forgetFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delayMs);
        QFETCH(int, requests);
        QFETCH(QString, shown);

        useShortTimeouts(delayMs > 0);

        m_server.route(kForgetPath, respond(status, body, delayMs));
        ForgetpwdWindow dialog;
        dialog.show();
        type(&dialog, "forgetEmailEdit", QStringLiteral("ada@mail.example"));
        dialog.onSendMailBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isLoading(), 15000);
        // Failure text shows under the address field.
        QCOMPARE(text(&dialog, "forgetEmailLabel"), shown);
        QCOMPARE(m_server.requestCount(kForgetPath), requests);
    }

    void forgetLinks()
    {
        ForgetpwdWindow dialog;
        dialog.show();
        // The back-to-login button hides the dialog and sets isToLogin.
        part<QPushButton>(&dialog, "signupToLoginBtn")->click();
        QVERIFY(dialog.isToLogin());
        QVERIFY(!dialog.isVisible());
        // A fresh dialog is used so the first one's isToLogin does not affect the close-button
        // check.
        ForgetpwdWindow closed;
        closed.show();
        // The close button hides the dialog without setting isToLogin.
        part<QPushButton>(&closed, "closeBtn")->click();
        QVERIFY(!closed.isToLogin());
        QVERIFY(!closed.isVisible());
    }

private:
    // One server serves every test; init resets its routes and recorded requests.
    TestHttpServer m_server;
};

// The .moc include below is needed because this Q_OBJECT class is declared in a .cpp file.
ZINTRA_TEST_MAIN(EmailDialogsTest)
#include "tst_emaildialogs.moc"
