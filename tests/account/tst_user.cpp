// The account service against the local test server playing the maker's API.
#include "account/user.h"
#include "accounttestutil.h"
#include "app/secretstore.h"
#include "data/database.h"
#include "support/logcapture.h"
#include "support/testmain.h"

#include <QSqlQuery>

using namespace accounttest;

namespace {
const QString kEmail = QStringLiteral("ada@mail.example");
// Leading and trailing blanks, a double quote and a backslash make this password check that the
// login body keeps the text as typed and only JSON-escapes it.
const QString kPassword = QStringLiteral(" pa\"ss\\ word ");
const QString kToken = QStringLiteral("tok-9f8e7d");

// Waits until the server has seen `count` requests on `path` and then a
// while longer, so that requests beyond the expected ones would show.
int settledCount(const TestHttpServer &server, const QString &path, int count, int quietMs = 300)
{
    // The boolean result is ignored on purpose: if fewer than `count` requests arrive within ten
    // seconds, the count returned below is too small and the caller's comparison fails instead.
    server.waitForRequests(count, 10000, path);
    // The quiet period lets any surplus re-send reach the server, so a count above `count` also
    // shows up.
    QTest::qWait(quietMs);
    return server.requestCount(path);
}

// Returns the `pwd` column of the remembered address, or the text "<no row>" when no row exists,
// so a missing row never compares equal to an empty stored password.
QString storedLoginPassword(const QString &email)
{
    QSqlQuery query(Database::instance()->acquireConnection());
    query.prepare(QStringLiteral("SELECT pwd FROM login_emails WHERE email = ?"));
    query.addBindValue(email);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.value(0).toString();
}
} // namespace

// One test server serves every test function; init() resets it and the account settings before
// each function and each data row, so no test depends on another's routes, requests or stored
// account.
class UserTest : public QObject
{
    Q_OBJECT
private slots:
    // QVERIFY here stops the whole test case when the server cannot start, because every test
    // needs it.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        useServer(m_server);
    }

    // Clearing routes also drops handlers from earlier tests that capture those tests' local
    // counters by reference, so no later request can reach them.
    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
        // Time-out rows switch on short time-outs; switching them off here keeps other rows from
        // inheriting them.
        useShortTimeouts(false);
        clearAccountSettings();
    }

    // The login request and the token login it leads to, as the server
    // receives them, and what a successful sign-in leaves behind.
    void passwordLoginSignsIn()
    {
        m_server.route(kLoginPath, HttpResponse::json(tokenReply(kToken)));
        m_server.route(kUserInfoPath, HttpResponse::json(success(userInfo(kEmail))));
        // With remember-login on, a successful login stores the address and password in the
        // settings, which the checks further down rely on.
        Config::instance()->setMemberRememberLogin(true);
        User user;
        // The spies are created before login() so that no emission is missed, even one made before
        // the event loop runs.
        QSignalSpy state(&user, &User::sUserInfoUpdate);
        QSignalSpy done(&user, &User::sTokenLoginSuccess);
        QSignalSpy failed(&user, &User::sLoginFailed);

        user.login(kEmail, kPassword);
        // login() returns at once; wait() runs the event loop until the token login that follows
        // the password login reports.
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().first().toBool(), true);
        // The first update after sign-in carries the signed-in state as its integer argument.
        QCOMPARE(state.first().first().toInt(), int(USER_SIGNED_IN));
        QVERIFY(user.isLogin());
        QVERIFY(failed.isEmpty());

        const RecordedRequest login = m_server.requests(kLoginPath).first();
        QCOMPARE(login.method, QByteArray("POST"));
        QCOMPARE(login.header("Content-Type"), QByteArray("application/json"));
        // Passwords go out as typed: blanks, quotes and backslashes included.
        const QByteArray expected = "{\n"
                                    "    \"email\": \"ada@mail.example\",\n"
                                    "    \"encryption_key\": \"" + QByteArray(kDefaultAccountApiKey) + "\",\n"
                                    "    \"password\": \" pa\\\"ss\\\\ word \",\n"
                                    "    \"platform\": 1,\n"
                                    "    \"product\": 1,\n"
                                    "    \"site\": 8\n"
                                    "}\n";
        // The comparison is byte for byte: key order, four-space indentation and escaping all
        // matter, so the password reaches the wire with `\"` for its quote and `\\` for its
        // backslash and keeps its blanks.
        QCOMPARE(login.body, expected);

        const RecordedRequest info = m_server.requests(kUserInfoPath).first();
        QCOMPARE(info.method, QByteArray("POST"));
        QCOMPARE(info.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(info.header("User-Agent").startsWith("Mozilla/5.0 (X11; Linux x86_64)"));
        // The token login sends only the token that the password login returned.
        QCOMPARE(info.body, QByteArray("{\n    \"token\": \"tok-9f8e7d\"\n}\n"));

        Config *config = Config::instance();
        QCOMPARE(config->accountToken(), kToken);
        QCOMPARE(config->accountEmail(), kEmail);
        QCOMPARE(config->memberRememberLoginAccount(), kEmail);
        QCOMPARE(config->memberRememberLoginPwd(), kPassword);
        // The cached user info is stored as JSON text and carries the token next to the profile
        // fields.
        const QJsonObject cached = QJsonDocument::fromJson(config->userInfo().toUtf8()).object();
        QCOMPARE(cached.value("token").toString(), kToken);
        QCOMPARE(cached.value("isAllowChangeEmail").toBool(), true);
        // The name and id come from the reply built by the userInfo helper.
        QCOMPARE(user.fullName(), QStringLiteral("Ada Lovelace"));
        QCOMPARE(user.userId(), 42);
        // The address is remembered for the login dialog, without a password.
        QVERIFY(Database::instance()->getLoginEmails().contains(kEmail));
        // Comparing with an empty string needs the row to exist, because a missing row yields "<no
        // row>", and needs its password column to be empty or NULL.
        QCOMPARE(storedLoginPassword(kEmail), QString());
    }

    // Each row gives the reply the login path answers with, the number of login requests expected
    // in total and the message the failure signal must carry.
    void passwordLoginFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("message");

        const QString network = QStringLiteral("Network error. Please try again.");
        // A refusal with an error code is final: one request and the server's own message.
        QTest::newRow("refusal is not retried")
            << 200 << reply("30001", "Wrong password") << 0 << 1 << QStringLiteral("Wrong password");
        // An object without a success marker counts as a refusal too, so it is not re-sent and the
        // message is empty.
        QTest::newRow("refusal without message") << 200 << QByteArray("{}") << 0 << 1 << QString();
        // Seven requests means the first one plus six re-sends before the generic network message
        // is reported.
        QTest::newRow("malformed reply") << 200 << QByteArray("<html>busy</html>") << 0 << 7 << network;
        // A 500 status is re-sent even though the body holds a valid token.
        QTest::newRow("server error") << 500 << tokenReply(kToken) << 0 << 7 << network;
        // A success reply that carries no token is handled like a network failure and re-sent.
        QTest::newRow("success without token") << 200 << success() << 0 << 7 << network;
        QTest::newRow("time-out") << 200 << tokenReply(kToken) << kTimeoutRowDelayMs << 7 << network;
    }

    void passwordLoginFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delayMs);
        QFETCH(int, requests);
        QFETCH(QString, message);

        // Only the delayed row needs short time-outs; the others fail without waiting for any.
        useShortTimeouts(delayMs > 0);

        HttpResponse response = HttpResponse::json(body, status);
        response.delayMs = delayMs;
        m_server.route(kLoginPath, response);
        User user;
        QSignalSpy failed(&user, &User::sLoginFailed);
        QSignalSpy done(&user, &User::sTokenLoginSuccess);

        user.login(kEmail, kPassword);
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.first().first().toString(), message);
        // Checks that re-sending stops at the expected count rather than just reaching it.
        QCOMPARE(settledCount(m_server, kLoginPath, requests), requests);
        // All re-sends together produce a single failure signal.
        QCOMPARE(failed.size(), 1);
        // No token login starts after a failed password login.
        QCOMPARE(m_server.requestCount(kUserInfoPath), 0);
        QVERIFY(done.isEmpty());
        QVERIFY(!user.isLogin());
        QVERIFY(Config::instance()->accountToken().isEmpty());
    }

    // Re-sends left over from one login are not taken from the next.
    void eachLoginHasItsOwnResends()
    {
        // The counter is shared by both logins below, so the second login's requests are counted
        // from four upward and all get 503.
        int answered = 0;
        m_server.route(kLoginPath, [&answered](const RecordedRequest &) {
            // The first login succeeds at its third request; all later fail.
            return ++answered == 3 ? HttpResponse::json(tokenReply(kToken)) : HttpResponse::text("down", "text/plain", 503);
        });
        m_server.route(kUserInfoPath, HttpResponse::json(success(userInfo(kEmail))));
        User user;
        QSignalSpy failed(&user, &User::sLoginFailed);
        QSignalSpy done(&user, &User::sTokenLoginSuccess);
        user.login(kEmail, kPassword);
        QVERIFY(done.wait(5000));
        // The first two 503 replies were re-sent and the third request succeeded.
        QCOMPARE(m_server.requestCount(kLoginPath), 3);

        // Clearing the recorded requests lets the next count cover the second login alone.
        m_server.clearRequests();
        user.login(kEmail, kPassword);
        QVERIFY(failed.wait(10000));
        // Seven, as for a fresh login in passwordLoginFailures, shows that the two re-sends spent
        // by the first login are not charged to the second.
        QCOMPARE(settledCount(m_server, kLoginPath, 7), 7);
    }

    void tokenLoginReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("success");

        QTest::newRow("success") << 200 << success(userInfo(kEmail)) << 0 << 1 << true;
        // The body parses as JSON but is an array, not an object, so it counts as malformed.
        QTest::newRow("malformed reply") << 200 << QByteArray("[1,2]") << 0 << 7 << false;
        QTest::newRow("server error") << 502 << success(userInfo(kEmail)) << 0 << 7 << false;
        QTest::newRow("time-out") << 200 << success(userInfo(kEmail)) << kTimeoutRowDelayMs << 7 << false;
        // Leading blanks alone would still parse, so padding a valid reply with kMaxReplyBytes +
        // 10 spaces makes the size cap the only reason it can fail.
        QTest::newRow("reply over its size cap")
            << 200 << QByteArray(int(accountnet::kMaxReplyBytes) + 10, ' ') + success(userInfo(kEmail)) << 0 << 7
            << false;
    }

    void tokenLoginReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delayMs);
        QFETCH(int, requests);
        QFETCH(bool, success);

        useShortTimeouts(delayMs > 0);

        HttpResponse response = HttpResponse::json(body, status);
        response.delayMs = delayMs;
        m_server.route(kUserInfoPath, response);
        User user;
        QSignalSpy done(&user, &User::sTokenLoginSuccess);
        // Setting a token starts a token login against the user-info path.
        user.setToken(kToken);
        // The longer wait leaves room for six re-sends, each after a time-out in the time-out row.
        QVERIFY(done.wait(15000));
        QCOMPARE(done.first().first().toBool(), success);
        QCOMPARE(settledCount(m_server, kUserInfoPath, requests), requests);
        // One result signal whatever the number of re-sends.
        QCOMPARE(done.size(), 1);
        QCOMPARE(user.isLogin(), success);
    }

    // One time-out gives one re-send, not two.
    void timeoutResendsOnce()
    {
        int answered = 0;
        m_server.route(kUserInfoPath, [&answered](const RecordedRequest &) {
            HttpResponse response = HttpResponse::json(success(userInfo(kEmail)));
            // Only the first request is held back long enough to time out; its re-send is answered
            // at once.
            if (++answered == 1)
                response.delayMs = kTimeoutRowDelayMs;
            return response;
        });
        // Scaling the client's time-outs down lets the held-back request time out and its re-send
        // finish inside the five-second wait below.
        accountnet::setTimeoutScale(0.15);
        User user;
        QSignalSpy done(&user, &User::sTokenLoginSuccess);
        user.setToken(kToken);
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().first().toBool(), true);
        // The longer quiet period gives a second re-send, or a late reply to the first request,
        // time to show up as a third request or a second signal.
        QCOMPARE(settledCount(m_server, kUserInfoPath, 2, 600), 2);
        QCOMPARE(done.size(), 1);
    }

    // A token login that a newer one replaced does not apply its late reply.
    void newerTokenLoginWins()
    {
        // The reply depends on the token in the request, and the first token's reply is delayed
        // 300 ms, so it arrives after the second one's.
        m_server.route(kUserInfoPath, [](const RecordedRequest &request) {
            const QString token = bodyOf(request).value("token").toString();
            HttpResponse response = HttpResponse::json(
                success(userInfo(token == QLatin1String("first") ? "first@mail.example" : "second@mail.example")));
            if (token == QLatin1String("first"))
                response.delayMs = 300;
            return response;
        });
        User user;
        QSignalSpy done(&user, &User::sTokenLoginSuccess);
        user.setToken(QStringLiteral("first"));
        // Waiting until the first request has reached the server makes the second setToken()
        // overlap a login still in flight.
        QVERIFY(m_server.waitForRequests(1, 5000, kUserInfoPath));
        user.setToken(QStringLiteral("second"));
        QVERIFY(done.wait(5000));
        // 500 ms outlasts the 300 ms delay, so the first login's late reply has arrived and would
        // show as a second signal or a changed address.
        QTest::qWait(500);
        QCOMPARE(done.size(), 1);
        QCOMPARE(user.email(), QStringLiteral("second@mail.example"));
        QCOMPARE(user.token(), QStringLiteral("second"));
        QCOMPARE(Config::instance()->accountToken(), QStringLiteral("second"));
    }

    // A token the server refuses leaves nothing of the account in use.
    void refusedTokenSignsOut()
    {
        Config *config = Config::instance();
        QJsonObject cached = userInfo(kEmail);
        cached.insert("token", "old-token");
        // The cached info holds a token, so constructing a User signs in from the cache.
        config->setUserInfo(QString::fromUtf8(QJsonDocument(cached).toJson()));
        config->setMemberRememberLoginAccount(kEmail);
        User user;
        QSignalSpy state(&user, &User::sUserInfoUpdate);
        // Restoring from the cache happens after construction, so the check retries until it has
        // taken place.
        QTRY_VERIFY(user.isLogin());

        QSignalSpy done(&user, &User::sTokenLoginSuccess);
        QSignalSpy offered(&user, &User::sUserInfo);
        m_server.route(kUserInfoPath, HttpResponse::json(reply("30001", "Token expired")));
        user.setToken(QStringLiteral("old-token"));
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().first().toBool(), false);
        QVERIFY(!user.isLogin());
        QCOMPARE(state.last().first().toInt(), int(USER_SIGNED_OUT));
        // The user info offered after sign-out is an empty JSON object.
        QCOMPARE(offered.last().first().toString(), QStringLiteral("{}"));
        QVERIFY(user.token().isEmpty());
        QVERIFY(user.email().isEmpty());
        QVERIFY(config->accountToken().isEmpty());
        QVERIFY(config->userInfo().isEmpty());
        QVERIFY(config->accountEmail().isEmpty());
        // Signing out clears the account in use but keeps the remembered login address.
        QCOMPARE(config->memberRememberLoginAccount(), kEmail);
        // A refusal is not re-sent: exactly one user-info request.
        QCOMPARE(settledCount(m_server, kUserInfoPath, 1), 1);

        // Nothing signs it in again at the next start.
        User next;
        QSignalSpy nextDone(&next, &User::sTokenLoginSuccess);
        QTest::qWait(200);
        QVERIFY(!next.isLogin());
        QVERIFY(nextDone.isEmpty());
    }

    // Each row gives the cached user-info text, whether it signs in and whether a token-login
    // result is emitted.
    void restoreFromCache_data()
    {
        QTest::addColumn<QString>("cache");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("emitted");

        QJsonObject withToken = userInfo(kEmail);
        withToken.insert("token", kToken);
        QTest::newRow("with token") << QString::fromUtf8(QJsonDocument(withToken).toJson()) << true << true;
        // Without a token a result is still emitted, but the user stays signed out and no state
        // update follows.
        QTest::newRow("without token") << QString::fromUtf8(QJsonDocument(userInfo(kEmail)).toJson()) << false
                                       << true;
        // A truncated JSON text and an empty cache both produce no signal within 300 ms.
        QTest::newRow("broken cache") << QStringLiteral("{\"id\": ") << false << false;
        QTest::newRow("empty cache") << QString() << false << false;
    }

    void restoreFromCache()
    {
        QFETCH(QString, cache);
        QFETCH(bool, signedIn);
        QFETCH(bool, emitted);

        Config::instance()->setUserInfo(cache);
        User user;
        QSignalSpy done(&user, &User::sTokenLoginSuccess);
        QSignalSpy state(&user, &User::sUserInfoUpdate);
        // Even the row with a token is not signed in right after construction, since restoring
        // runs later from the event loop.
        QVERIFY(!user.isLogin());
        if (emitted)
            QVERIFY(done.wait(5000));
        else
            QVERIFY(!done.wait(300));
        QCOMPARE(user.isLogin(), signedIn);
        QCOMPARE(state.size(), signedIn ? 1 : 0);
        // Restoring uses the cached data only and sends no request at all.
        QCOMPARE(m_server.requestCount(), 0);
    }

    // Each row sets the password notice, the stored token and the remembered password, then gives
    // the number of password logins expected, whether a new password is asked for and whether
    // sign-in follows.
    void tryLoginPaths_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("storedToken");
        QTest::addColumn<QString>("rememberedPwd");
        QTest::addColumn<int>("loginRequests");
        QTest::addColumn<bool>("changePwd");
        QTest::addColumn<bool>("signedIn");

        // A reset notice asks for a new password and makes no login, even with a token and
        // password stored.
        QTest::newRow("reset notice asks for a new password") << "reset" << kToken << kPassword << 0 << true << false;
        // A stored token without a remembered password sends no login request.
        QTest::newRow("token without remembered password") << "" << kToken << "" << 0 << false << false;
        QTest::newRow("nothing stored") << "" << "" << kPassword << 0 << false << false;
        // With a token and a remembered password, tryLogin() logs in again with the password to
        // get a fresh token.
        QTest::newRow("remembered login refreshes the token") << "none" << kToken << kPassword << 1 << false << true;
    }

    void tryLoginPaths()
    {
        QFETCH(QString, notice);
        QFETCH(QString, storedToken);
        QFETCH(QString, rememberedPwd);
        QFETCH(int, loginRequests);
        QFETCH(bool, changePwd);
        QFETCH(bool, signedIn);

        m_server.route(kLoginPath, HttpResponse::json(tokenReply(QStringLiteral("fresh-token"))));
        m_server.route(kUserInfoPath, HttpResponse::json(success(userInfo(kEmail))));
        Config *config = Config::instance();
        config->setRegisterEmail(kEmail);
        config->setRegisterPwdNotice(notice);
        config->setAccountToken(storedToken);
        config->setMemberRememberLoginAccount(kEmail);
        config->setMemberRememberLoginPwd(rememberedPwd);
        User user;
        QSignalSpy askPwd(&user, &User::sUserChangePwd);
        QSignalSpy state(&user, &User::sUserInfoUpdate);

        user.tryLogin();
        // The state notice follows every path but the password notice.
        if (changePwd) {
            // On the password path no state update follows, even after a further 300 ms.
            QTRY_COMPARE(askPwd.size(), 1);
            QTest::qWait(300);
            QVERIFY(state.isEmpty());
        } else {
            QTRY_VERIFY(!state.isEmpty());
            QVERIFY(askPwd.isEmpty());
        }
        QTRY_COMPARE_WITH_TIMEOUT(user.isLogin(), signedIn, 5000);
        QCOMPARE(m_server.requestCount(kLoginPath), loginRequests);
        if (signedIn) {
            // The token login uses the token from the new password login, not the stored one.
            QCOMPARE(user.token(), QStringLiteral("fresh-token"));
            QCOMPARE(bodyOf(m_server.requests(kUserInfoPath).first()).value("token").toString(),
                     QStringLiteral("fresh-token"));
        }
    }

    void logoutStopsAutomaticLogin()
    {
        m_server.route(kLoginPath, HttpResponse::json(tokenReply(kToken)));
        m_server.route(kUserInfoPath, HttpResponse::json(success(userInfo(kEmail))));
        Config *config = Config::instance();
        config->setMemberRememberLogin(true);
        User user;
        QSignalSpy done(&user, &User::sTokenLoginSuccess);
        user.login(kEmail, kPassword);
        QVERIFY(done.wait(5000));
        QVERIFY(user.isLogin());

        QSignalSpy state(&user, &User::sUserInfoUpdate);
        user.logout();
        // The signed-out state is checked without waiting, so logout() emits it before it returns.
        QCOMPARE(state.last().first().toInt(), int(USER_SIGNED_OUT));
        QVERIFY(config->accountToken().isEmpty());
        QVERIFY(config->accountEmail().isEmpty());
        QVERIFY(config->userInfo().isEmpty());
        // Logging out keeps the remembered address and password.
        QCOMPARE(config->memberRememberLoginAccount(), kEmail);
        QCOMPARE(config->memberRememberLoginPwd(), kPassword);

        m_server.clearRequests();
        // A stored token with a remembered password, which leads to a login in tryLoginPaths, now
        // leads to no request at all.
        config->setAccountToken(kToken);
        user.tryLogin();
        QTest::qWait(300);
        QCOMPARE(m_server.requestCount(), 0);
        QVERIFY(!user.isLogin());
    }

    void secretsStayOutOfTheLog()
    {
        const QString password = QStringLiteral("Pw-in-the-clear-7");
        const QString token = QStringLiteral("token-in-the-clear-8");
        m_server.route(kLoginPath, HttpResponse::json(tokenReply(token)));
        m_server.route(kUserInfoPath, HttpResponse::json(success(userInfo(kEmail))));
        // The capture starts before the User exists, so it records every log line of the login.
        LogCapture log;
        User user;
        QSignalSpy done(&user, &User::sTokenLoginSuccess);
        user.login(kEmail, password);
        QVERIFY(done.wait(5000));
        // Building a store link handles the token too, so its logging is covered as well.
        user.addUserQuery(QStringLiteral("https://store.example/buy?PRODUCT[7]=1"));
        // Finding these tags shows the log was captured, so the absence checks below cannot pass
        // on an empty log.
        QVERIFY(log.contains(QStringLiteral("[Login]")));
        QVERIFY(log.contains(QStringLiteral("[UserInfo Detail save to JS]")));
        QVERIFY2(!log.contains(password), qPrintable(log.text()));
        QVERIFY2(!log.contains(token), qPrintable(log.text()));
        QVERIFY(!log.contains(QLatin1String(kDefaultAccountApiKey)));
    }

    // An empty expected URL means the account must not be added; the test then checks for a guest
    // id instead.
    void addUserQuery_data()
    {
        QTest::addColumn<QString>("url");
        // Empty: the guest id is added, never the account.
        QTest::addColumn<QString>("expected");

        // Without the bracketed product form the URL is returned unchanged.
        QTest::newRow("no product") << "https://store.example/buy?PRODUCT=7" << "https://store.example/buy?PRODUCT=7";
        QTest::newRow("signed in, values encoded")
            << "https://store.example/buy?PRODUCT[123]=1"
            << "https://store.example/buy?PRODUCT[123]=1&HADD[123][site]=1&HADD[123][user_id]=42"
               "&HADD[123][token]=t%26k%3Dv%2B1&EMAIL=a%2Bb%40mail.example&FIRSTNAME=Ada%20%26%20Co";
        // Only the first product id, 5, gets the added parameters.
        QTest::newRow("first product counts")
            << "https://store.example/?PRODUCT[5]=1&PRODUCT[6]=1"
            << "https://store.example/?PRODUCT[5]=1&PRODUCT[6]=1&HADD[5][site]=1&HADD[5][user_id]=42"
               "&HADD[5][token]=t%26k%3Dv%2B1&EMAIL=a%2Bb%40mail.example&FIRSTNAME=Ada%20%26%20Co";
        QTest::newRow("default port written out")
            << "https://STORE.example:443/b?PRODUCT[1]"
            << "https://STORE.example:443/b?PRODUCT[1]&HADD[1][site]=1&HADD[1][user_id]=42"
               "&HADD[1][token]=t%26k%3Dv%2B1&EMAIL=a%2Bb%40mail.example&FIRSTNAME=Ada%20%26%20Co";
        // The API host matches only with its own port, 8086.
        QTest::newRow("api origin with its port")
            << "https://api.store.example:8086/b?PRODUCT[1]"
            << "https://api.store.example:8086/b?PRODUCT[1]&HADD[1][site]=1&HADD[1][user_id]=42"
               "&HADD[1][token]=t%26k%3Dv%2B1&EMAIL=a%2Bb%40mail.example&FIRSTNAME=Ada%20%26%20Co";
        // A banner could send the token in clear or to another service.
        QTest::newRow("brand host over http") << "http://store.example/buy?PRODUCT[123]=1" << "";
        // Port 8443 differs from the page server's implied 443.
        QTest::newRow("brand host, other port") << "https://store.example:8443/buy?PRODUCT[123]=1" << "";
        // Without a port the API host means 443, which differs from 8086.
        QTest::newRow("api host, default port") << "https://api.store.example/b?PRODUCT[1]" << "";
        // This origin matches neither configured server.
        QTest::newRow("http api server") << "http://127.0.0.1/b?PRODUCT[1]" << "";
        QTest::newRow("other host") << "https://shop.example.net/buy?PRODUCT[123]=1" << "";
        QTest::newRow("look-alike suffix") << "https://store.example.evil.net/buy?PRODUCT[123]=1" << "";
        QTest::newRow("user info") << "https://store.example@evil.net/buy?PRODUCT[123]=1" << "";
        QTest::newRow("other scheme") << "ftp://store.example/buy?PRODUCT[123]=1" << "";
    }

    void addUserQuery()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);

        // The two servers are replaced for this test and the saved copy is put back afterwards.
        QJsonObject urls = appUrlJson();
        const QJsonObject saved = urls;
        urls.insert(QStringLiteral("pageServer"), QStringLiteral("https://store.example"));
        urls.insert(QStringLiteral("jsServer"), QStringLiteral("https://api.store.example:8086"));
        setAppUrlJson(urls);
        // Every field holds characters that must be percent-encoded in the result.
        QJsonObject info{{"id", 42}, {"username", "Ada & Co"}, {"email", "a+b@mail.example"}, {"token", "t&k=v+1"}};
        Config::instance()->setUserInfo(QString::fromUtf8(QJsonDocument(info).toJson()));
        User user;
        // The account comes from the cache, which is restored after construction.
        QTRY_VERIFY(user.isLogin());
        const QString result = user.addUserQuery(url);
        // Restored before any comparison, because a failing QCOMPARE returns from the function and
        // would leave the altered URLs for later rows.
        setAppUrlJson(saved);
        if (!expected.isEmpty()) {
            QCOMPARE(result, expected);
            return;
        }
        // In the guest case the given URL is kept as written and parameters follow it.
        QVERIFY2(result.startsWith(url + QStringLiteral("&HADD[")), qPrintable(result));
        QVERIFY2(result.contains(QStringLiteral("guid]=")), qPrintable(result));
        // Only the appended part is searched, since the given URL is kept unchanged and is not
        // under test.
        for (const char *secret : {"t%26k", "token", "EMAIL", "mail.example", "user_id", "Ada"})
            QVERIFY2(!result.mid(url.size()).contains(QLatin1String(secret)), qPrintable(result));
    }

    // init() cleared the account settings, so this User is a guest.
    void addUserQueryAsGuest()
    {
        User user;
        const QString result = user.addUserQuery(QStringLiteral("https://store.example/?PRODUCT[123]=1"));
        // The guest key is eight digits followed by "guid" and its value is 32 lowercase hex
        // digits; site, product and platform follow in that order.
        const QRegularExpression guest(QStringLiteral(
            "^https://store\\.example/\\?PRODUCT\\[123\\]=1&HADD\\[123\\]\\[\\d{8}guid\\]=[0-9a-f]{32}"
            "&HADD\\[123\\]\\[site\\]=1&HADD\\[123\\]\\[product\\]=1&HADD\\[123\\]\\[platform\\]=1$"));
        QVERIFY2(guest.match(result).hasMatch(), qPrintable(result));
    }

private:
    // Started once in initTestCase() and reset by init() before every test.
    TestHttpServer m_server;
};

ZINTRA_TEST_MAIN(UserTest)
#include "tst_user.moc"
