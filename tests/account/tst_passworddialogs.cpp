// The change-password and default-password dialogs against the local test
// server playing the maker's API.
#include "account/changedefaultpasswordwindow.h"
#include "account/changepasswordwindow.h"
#include "account/user.h"
#include "accounttestutil.h"
#include "support/testmain.h"

using namespace accounttest;

namespace {
// Tests ChangePasswordWindow and ChangeDefaultPasswordWindow: their field checks, the exact reset
// and set-password requests, what they store in Config on success, the re-login that follows, and
// what a failed reply leaves behind. init resets the server, short timeouts and account settings
// and stores kEmail as the account address, which ChangePasswordWindow sends in its body. The
// message constants are the label texts the row tables expect under each field.
const QString kEmail = QStringLiteral("ada@mail.example");
const QString kEnter = QStringLiteral("Please enter your password.");
const QString kLength = QStringLiteral("Password must be 6-18 characters.");
const QString kBlank = QStringLiteral("Password cannot be only spaces.");
const QString kMismatch = QStringLiteral("The password does not match the previous one.");
} // namespace

class PasswordDialogsTest : public QObject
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
        // The account address set here is what the reset request carries.
        Config::instance()->setAccountEmail(kEmail);
    }

    void changeFieldChecks_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QStringList>("labels");

        // The first field is checked first, and the other labels stay empty.
        QTest::newRow("all empty: only the first field") << "" << "" << "" << QStringList{kEnter, "", ""};
        // An empty current password wins over a short new one.
        QTest::newRow("current empty, new short") << "" << "abc" << "abc" << QStringList{kEnter, "", ""};
        // A 5-character current password fails the length rule too.
        QTest::newRow("5 characters") << "12345" << "123456" << "123456" << QStringList{kLength, "", ""};
        QTest::newRow("19 characters") << "123456" << QString(19, 'x') << QString(19, 'x')
                                       << QStringList{"", kLength, ""};
        // Six blanks meet the minimum length, so the blanks-only rule is reached.
        QTest::newRow("blanks only") << "123456" << "      " << "      " << QStringList{"", kBlank, ""};
        // The comparison is case sensitive.
        QTest::newRow("confirm differs") << "123456" << "abcdef" << "abcdeF" << QStringList{"", "", kMismatch};
        // Compared as typed: blanks count.
        QTest::newRow("confirm differs in blanks") << "123456" << "ab  cdef" << "ab cdef"
                                                   << QStringList{"", "", kMismatch};
    }

    void changeFieldChecks()
    {
        QFETCH(QString, current);
        QFETCH(QString, fresh);
        QFETCH(QString, confirm);
        QFETCH(QStringList, labels);

        ChangePasswordWindow dialog;
        dialog.show();
        type(&dialog, "changePwdEdit", current);
        type(&dialog, "changeNewPwdEdit", fresh);
        type(&dialog, "changeNewPwd2Edit", confirm);
        dialog.onSubmitBtnClicked();
        QCOMPARE((QStringList{text(&dialog, "changePwdLabel"), text(&dialog, "changeNewPwdLabel"),
                              text(&dialog, "changeNewPwd2Label")}),
                 labels);
        QVERIFY(!dialog.isLoading());
        QTest::qWait(100);
        // The pause lets any stray request arrive before the zero count is checked.
        QCOMPARE(m_server.requestCount(), 0);
    }

    // Lengths 6 and 18 pass; the passwords go out as typed, and on success
    // the new one is remembered and used to sign in again.
    void changeSucceeds()
    {
        m_server.route(kResetPath, HttpResponse::json(success()));
        // The re-login is refused, because the test checks only that a login is attempted with the
        // new password.
        m_server.route(kLoginPath, HttpResponse::json(reply("30001", "later")));
        ChangePasswordWindow dialog;
        dialog.show();
        // Blanks, a quote and a backslash show in the body as typed, JSON-escaped as \" and \\.
        const QString current = QStringLiteral(" o\"ld\\ ");
        // Exactly 18 characters: 3 + 2 blanks + 8 + 2 blanks + 3, with inner blanks kept.
        const QString fresh = QStringLiteral("new  password  18c");
        type(&dialog, "changePwdEdit", current);
        type(&dialog, "changeNewPwdEdit", fresh);
        type(&dialog, "changeNewPwd2Edit", fresh);
        dialog.onSubmitBtnClicked();
        QVERIFY(dialog.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);

        const RecordedRequest request = m_server.requests(kResetPath).first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.body, QByteArray("{\"email\": \"ada@mail.example\", \"password\": \" o\\\"ld\\\\ \", "
                                          "\"new_password\": \"new  password  18c\", \"site\": 8 }"));
        // On success the account address and the new password become the remembered sign-in.
        QCOMPARE(Config::instance()->memberRememberLoginAccount(), kEmail);
        QCOMPARE(Config::instance()->memberRememberLoginPwd(), fresh);
        QVERIFY(m_server.waitForRequests(1, 5000, kLoginPath));
        // The re-login sends the new password.
        QCOMPARE(bodyOf(m_server.requests(kLoginPath).first()).value("password").toString(), fresh);
    }

    void changeFailures_data()
    {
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

        useShortTimeouts(delayMs > 0);

        m_server.route(kResetPath, respond(status, body, delayMs));
        ChangePasswordWindow dialog;
        dialog.show();
        type(&dialog, "changePwdEdit", "old-pass");
        type(&dialog, "changeNewPwdEdit", "new-pass");
        type(&dialog, "changeNewPwd2Edit", "new-pass");
        dialog.onSubmitBtnClicked();
        // The wait is shorter than in the other dialogs' tests, 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isLoading(), 10000);
        QCOMPARE(text(&dialog, "changeNewPwd2Label"), shown);
        QCOMPARE(m_server.requestCount(kResetPath), requests);
        QVERIFY(dialog.isVisible());
        // A failed reset stores no password.
        QVERIFY(Config::instance()->memberRememberLoginPwd().isEmpty());

        // The next submit has its own re-sends.
        m_server.clearRequests();
        dialog.onSubmitBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isLoading(), 10000);
        // If the first submit's re-sends carried over, this count would differ from the row's
        // number.
        QCOMPARE(m_server.requestCount(kResetPath), requests);
    }

    void defaultPasswordChange()
    {
        Config *config = Config::instance();
        // The default-password dialog uses the register address, not the account address from
        // init.
        config->setRegisterEmail(QStringLiteral("reg@mail.example"));
        config->setRegisterPwdNotice(QStringLiteral("reset"));
        m_server.route(kSetPasswordPath, HttpResponse::json(success()));
        m_server.route(kLoginPath, HttpResponse::json(reply("30001", "later")));
        ChangeDefaultPasswordWindow dialog;
        dialog.show();

        // Escape in a field does not close it.
        QTest::keyClick(part<QLineEdit>(&dialog, "changePwdEdit"), Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // With both fields empty, only the first label gets a message.
        dialog.onSubmitBtnClicked();
        QCOMPARE(text(&dialog, "changePwdLabel"), kEnter);
        QCOMPARE(text(&dialog, "changePwd2Label"), QString());

        type(&dialog, "changePwdEdit", " secret 1");
        type(&dialog, "changePwd2Edit", " secret 1");
        dialog.onSubmitBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
        // The body has the register address and the password with its blanks kept.
        QCOMPARE(m_server.requests(kSetPasswordPath).first().body,
                 QByteArray("{\"email\": \"reg@mail.example\", \"password\": \" secret 1\", \"site\": 8 }"));
        // Success clears the notice and turns remembering on with the register address and new
        // password.
        QVERIFY(config->registerPwdNotice().isEmpty());
        QVERIFY(config->isMemberRememberLogin());
        QCOMPARE(config->memberRememberLoginAccount(), QStringLiteral("reg@mail.example"));
        QCOMPARE(config->memberRememberLoginPwd(), QStringLiteral(" secret 1"));
        // A re-login follows, even though its reply is a refusal.
        QVERIFY(m_server.waitForRequests(1, 5000, kLoginPath));
    }

    void defaultPasswordFailures_data()
    {
        addReplyColumns();
        addFailureRows(kTimeoutRowDelayMs);
    }

    void defaultPasswordFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delayMs);
        QFETCH(int, requests);
        QFETCH(QString, shown);

        useShortTimeouts(delayMs > 0);

        // The notice is set so that the test can show it survives a failure.
        Config::instance()->setRegisterPwdNotice(QStringLiteral("reset"));
        m_server.route(kSetPasswordPath, respond(status, body, delayMs));
        ChangeDefaultPasswordWindow dialog;
        dialog.show();
        type(&dialog, "changePwdEdit", "new-pass");
        type(&dialog, "changePwd2Edit", "new-pass");
        dialog.onSubmitBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isLoading(), 10000);
        QCOMPARE(text(&dialog, "changePwd2Label"), shown);
        QCOMPARE(m_server.requestCount(kSetPasswordPath), requests);
        // A failed set keeps the notice.
        QCOMPARE(Config::instance()->registerPwdNotice(), QStringLiteral("reset"));

        // Closing drops the notice, so it does not come back at once.
        part<QPushButton>(&dialog, "closeBtn")->click();
        QVERIFY(Config::instance()->registerPwdNotice().isEmpty());
    }

private:
    // One server serves every test; init resets its routes and recorded requests.
    TestHttpServer m_server;
};

// The .moc include below is needed because this Q_OBJECT class is declared in a .cpp file.
ZINTRA_TEST_MAIN(PasswordDialogsTest)
#include "tst_passworddialogs.moc"
