// Password login, token login and their re-sends.
#include "account/user.h"

#include "account/accountfields.h"
#include "account/accountnet.h"
#include "account/accountreply.h"
#include "app/appurl.h"
#include "app/config.h"
#include "common/ganalytics.h"
#include "common/jsonparse.h"
#include "common/jsonutils.h"
#include "common/logging.h"
#include "common/qreplytimeout.h"
#include "engine/spindralutil.h"

#include <QEventLoop>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {
// Both re-send series allow six re-sends after the first attempt, seven tries in all before giving
// up.
constexpr int kMaxRetries = 6;
constexpr int kLoginRetryDelayMs = 200;
constexpr int kTokenRetryDelayMs = 500;
// Passed through accountnet::timeout to the QReplyTimeout guard on each token request.
constexpr int kTokenLoginTimeoutMs = 10000;
constexpr int kRefreshTimeoutMs = 5000;
constexpr int kNoticeDelayMs = 500;
constexpr int kStateNoticeDelayMs = 2000;
constexpr char kLoginEventPrefix[] = "user_login_";
constexpr char kUserAgent[] = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                              "Chrome/36.0.1985.143 Safari/537.36";
// The token a token-login reply was asked with; a reply for an older token
// is stale.
constexpr char kSentTokenProperty[] = "sentToken";
} // namespace

void User::tryLogin()
{
    // After logout() nothing starts until setToken clears m_signedOutByUser.
    if (m_signedOutByUser)
        return;
    qCDebug(lcAccount) << "[tryLogin]";
    Config *config = Config::instance();
    // The e-mail stored with a password notice takes precedence over the account e-mail.
    m_email = config->registerEmail();
    if (m_email.isEmpty())
        m_email = config->accountEmail();
    m_pwdNotice = config->registerPwdNotice();
    // A pending reset notice for a known e-mail ends the call here: sUserChangePwd is emitted
    // after a short delay and no login runs.
    if (!m_email.isEmpty() && m_pwdNotice == QLatin1String(AccountKeys::kNoticeReset)) {
        QTimer::singleShot(accountnet::scaled(kNoticeDelayMs), this, &User::sUserChangePwd);
        return;
    }

    QString token = config->accountToken();
    // A stored token is never reused as it is; it is swapped for a fresh one from the remembered
    // password. An empty result (no remembered pair, a refusal or a failed transfer) drops into
    // the signed-out branch.
    if (!token.isEmpty())
        token = refreshTokenSync();
    if (!token.isEmpty()) {
        // The wait above ran events; the user may have signed out meanwhile.
        if (m_signedOutByUser)
            return;
        qCDebug(lcAccount) << "[use Token]";
        m_tokenLoginInProgress = true;
        emit sUseUserToken(token);
    } else {
        m_userInfoJson = QStringLiteral("{}");
        // Sends "{}" toward the page so it shows no account.
        onUserInfo(m_userInfoJson);
    }
    // Whichever branch ran, widgets get the current state about two seconds later unless the user
    // signed out in between.
    QTimer::singleShot(accountnet::scaled(kStateNoticeDelayMs), this, [this] {
        if (!m_signedOutByUser)
            emit sUserInfoUpdate(m_state);
    });
}

QString User::refreshTokenSync()
{
    Config *config = Config::instance();
    const QString email = config->memberRememberLoginAccount();
    const QString password = config->memberRememberLoginPwd();
    // Without a remembered e-mail and password, or with no token to replace, no request is made.
    if (email.isEmpty() || password.isEmpty() || config->accountToken().isEmpty())
        return QString();

    // Blocks the caller in a local event loop on its own manager. The reply is deleted before the
    // manager leaves scope.
    QNetworkAccessManager manager;
    QNetworkReply *reply =
        accountnet::postJson(&manager, AppUrl::instance()->login(), accountLoginBody(email, password), 0);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    // The guard aborts a slow reply, which also finishes it and so ends the loop.
    connect(&guard, &QTimer::timeout, reply, &QNetworkReply::abort);
    guard.start(accountnet::timeout(kRefreshTimeoutMs));
    // A reply that finished before exec would never signal again, so the loop is skipped for it.
    if (reply->isRunning())
        loop.exec();
    QString body;
    const bool read = accountnet::readReply(reply, "[refreshToken]", &body);
    delete reply;
    if (!read)
        return QString();
    const AccountReply answer = parseAccountReply(body);
    // Only a successful answer yields its token; a refusal gives an empty string.
    return answer.isSuccess() ? answer.token() : QString();
}

void User::login(const QString &email, const QString &pwd)
{
    m_loginEmail = email;
    m_loginPassword = pwd;
    // A new password login starts from zero re-sends, unlike onLogin.
    m_loginRetryCount = 0;
    sendLogin();
}

void User::onLogin(const QString &email, const QString &pwd)
{
    // Re-sends come here and keep their count.
    m_loginEmail = email;
    m_loginPassword = pwd;
    sendLogin();
}

void User::sendLogin()
{
    m_loginCallbackId = Spindralutil::instance()->performRemoteUrl(
        AppUrl::instance()->login(), accountLoginBody(m_loginEmail, m_loginPassword), true);
}

void User::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    // Replies for other requests, and a second delivery after the id was reset, are ignored; 0
    // means no login is pending.
    if (callbackId == 0 || callbackId != m_loginCallbackId)
        return;
    m_loginCallbackId = 0;
    qCDebug(lcAccount) << "[Login]" << "callbackId" << callbackId << "httperror" << httperror << "response"
                       << redactedForLog(response);
    const QString networkError = AccountText::text(AccountText::kNetworkError);
    const AccountReply reply = parseBridgeReply(httperror, response);
    // A reply that cannot be parsed counts as a network failure and is re-sent.
    if (!reply.parsed) {
        retryLogin(networkError);
        return;
    }
    GAnalytics::instance()->sendEventByName(QLatin1String(kLoginEventPrefix) + reply.code);
    if (reply.isRefusal()) {
        // The server said no; asking again gets the same answer.
        m_loginRetryCount = 0;
        emit sLoginFailed(reply.message);
        return;
    }
    const QString token = reply.token();
    // A reply that is accepted but carries no token is treated as a transfer failure too.
    if (token.isEmpty()) {
        retryLogin(networkError);
        return;
    }
    m_loginRetryCount = 0;
    // setToken starts the token login. The e-mail is always remembered; the password only when
    // remember-login is on.
    setToken(token);
    Config *config = Config::instance();
    config->setMemberRememberLoginAccount(m_loginEmail);
    if (config->isMemberRememberLogin())
        config->setMemberRememberLoginPwd(m_loginPassword);
    m_email = m_loginEmail;
    config->setAccountEmail(m_loginEmail);
}

void User::retryLogin(const QString &failure)
{
    // Example: failures one through six raise the count to 6, and each schedules a delayed re-send
    // through sLogin and onLogin. The seventh failure finds 6, resets the count and emits
    // sLoginFailed with the given text.
    if (m_loginRetryCount < kMaxRetries) {
        ++m_loginRetryCount;
        QTimer::singleShot(accountnet::scaled(kLoginRetryDelayMs), this,
                           [this] { emit sLogin(m_loginEmail, m_loginPassword); });
        return;
    }
    m_loginRetryCount = 0;
    qCWarning(lcAccount) << "[Login] gave up after" << kMaxRetries << "re-sends";
    emit sLoginFailed(failure);
}

void User::setToken(const QString &token)
{
    m_token = token;
    Config::instance()->setAccountToken(token);
    // A fresh token cancels an earlier logout, so tryLogin works again.
    m_signedOutByUser = false;
    emit sUseUserToken(token);
}

void User::onUseUserToken(const QString &token)
{
    // Marks this token as the one in flight; replies and pending re-sends for any other token are
    // dropped.
    m_lastSentToken = token;
    m_tokenRetryCount = 0;
    sendTokenLogin();
}

void User::sendTokenLogin()
{
    const QString url = AppUrl::instance()->getUserInfo();
    const QString body = jsonObjectToString(QJsonObject{{QLatin1String(AccountKeys::kToken), m_lastSentToken}});
    qCDebug(lcAccount) << "[Token User Info]" << url << " [with token]";
    qCDebug(lcAccount) << "url:" << url;
    QNetworkReply *reply = accountnet::postJson(m_network, url, body, 0, QByteArray(kUserAgent));
    // Tags the reply so onNetworkFinished can recognise a reply for an older token.
    reply->setProperty(kSentTokenProperty, m_lastSentToken);
    // The guard's abort finishes the reply, which is what counts as the
    // failure: one time-out, one re-send.
    new QReplyTimeout(reply, accountnet::timeout(kTokenLoginTimeoutMs));
}

void User::onNetworkFinished(QNetworkReply *reply)
{
    // Scheduled before any return so every finished reply is freed, stale or not.
    reply->deleteLater();
    // An empty m_lastSentToken means no token login is in flight (finished, refused or given up).
    if (reply->property(kSentTokenProperty).toString() != m_lastSentToken || m_lastSentToken.isEmpty())
        return;
    QString body;
    if (!accountnet::readReply(reply, "[Token User Info]", &body)) {
        retry();
        return;
    }
    processResponse(body);
}

void User::processResponse(const QString &text)
{
    qCDebug(lcAccount) << "[User::processResponse]" << redactedForLog(text);
    const AccountReply reply = parseAccountReply(text);
    if (!reply.parsed) {
        retry();
        return;
    }
    if (reply.isRefusal()) {
        // The server no longer accepts this token: nothing of the account
        // may stay in use, neither in this run nor at the next start.
        qCWarning(lcAccount) << "[User::processResponse] token refused with code" << reply.code;
        m_tokenRetryCount = 0;
        m_lastSentToken.clear();
        m_tokenLoginInProgress = false;
        signOut();
        emit sTokenLoginSuccess(false);
        return;
    }

    QJsonObject info = reply.data;
    // The token is written into the cached record so restoreUserInfo can sign in from it at the
    // next start.
    const QString token = m_lastSentToken;
    m_lastSentToken.clear();
    m_tokenLoginInProgress = false;
    m_tokenRetryCount = 0;
    info.insert(QLatin1String(AccountKeys::kToken), token);
    m_userInfoJson = jsonObjectToString(info);
    Config *config = Config::instance();
    config->setUserInfo(m_userInfoJson);
    qCDebug(lcAccount) << "[UserInfo Detail save to JS]" << redactedForLog(m_userInfoJson);
    parseUserInfo(info);

    // parseUserInfo has just set m_pwdNotice from the server. A real notice is saved with the
    // e-mail for tryLogin; otherwise the notice saved earlier is read back.
    if (!m_pwdNotice.isEmpty() && m_pwdNotice != QLatin1String(AccountKeys::kNoticeNone)) {
        config->setRegisterEmail(m_email);
        config->setRegisterPwdNotice(m_pwdNotice);
    } else {
        m_pwdNotice = config->registerPwdNotice();
    }
    // applyLoginState signs in and emits sTokenLoginSuccess(true) before the reset prompt and the
    // page record go out.
    applyLoginState();
    if (m_pwdNotice == QLatin1String(AccountKeys::kNoticeReset))
        emit sUserChangePwd();
    emit sUserInfo(m_userInfoJson);
    emit sUpdateUcContent();
}

void User::retry()
{
    // Same limit as retryLogin: six delayed re-sends, then give up.
    if (m_tokenRetryCount < kMaxRetries) {
        ++m_tokenRetryCount;
        const QString token = m_lastSentToken;
        QTimer::singleShot(accountnet::scaled(kTokenRetryDelayMs), this, [this, token] {
            // A newer token login took over meanwhile.
            if (token == m_lastSentToken && !token.isEmpty())
                sendTokenLogin();
        });
        return;
    }
    m_tokenRetryCount = 0;
    // When the offline path below is taken, parseUserInfo sets m_token again from the cached
    // record.
    m_token.clear();
    qCWarning(lcAccount) << "[Token User Info] gave up after" << kMaxRetries << "re-sends";
    QJsonObject cached;
    // Only a token login started by tryLogin and still in flight falls back to the cached record.
    // Otherwise, or when the cache does not parse, failure is reported.
    if (m_tokenLoginInProgress && !m_lastSentToken.isEmpty()
        && parseJsonObject(Config::instance()->userInfo(), cached) == 0) {
        // Offline: the account works from its cached information.
        m_userInfoJson = Config::instance()->userInfo();
        parseUserInfo(cached);
        applyLoginState();
    } else {
        emit sTokenLoginSuccess(false);
    }
    m_lastSentToken.clear();
    m_tokenLoginInProgress = false;
}
