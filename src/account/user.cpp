/*
 * Keeps the signed-in account in one shared object. At construction the cached user record is read
 * from Config and parsed into fields, and about a second later the signed-in state is announced if
 * the record holds a token. State changes go out through sUserInfoUpdate and the user record
 * through sUserInfo. The object also receives sUserInfo itself and hands the record to the web
 * page once onSitesPageReady has run, re-emitting it every second until then. addUserQuery
 * decorates store URLs with either the account's fields or a new guest id on each call.
 */
#include "account/user.h"

#include "account/accountnet.h"
#include "account/accountreply.h"
#include "app/appurl.h"
#include "app/config.h"
#include "common/jsonparse.h"
#include "common/logging.h"
#include "common/systemproxy.h"
#include "common/textcrypto.h"
#include "data/database.h"
#include "engine/spindralutil.h"
#include "web/webfunctions.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QUrl>

namespace {
constexpr int kRestoreDelayMs = 1000;
// Interval at which onTimerWebloginTimeout re-emits a pending user record while the page is not
// ready.
constexpr int kWebPageRetryMs = 1000;
constexpr char kEmptyUserInfo[] = "{}";
constexpr char kHidden[] = "<hidden>";
// The guest stamp keeps only this many trailing digits of the millisecond clock: a reading of
// 1234567890123 becomes 67890123.
constexpr int kGuidStampDigits = 8;

// Query values travel inside a URL: each is percent-encoded.
QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

const QString kHttps = QStringLiteral("https");
constexpr int kHttpsPort = 443;

// The account's token and e-mail go only to the maker's own services, and
// only encrypted: an https address on the exact origin (scheme, host, port)
// of the page, web-application or API server.
bool isServiceOrigin(const QUrl &url)
{
    // Plain http, any other scheme and host-less URLs fail at once; the scheme test ignores case.
    if (url.scheme().compare(kHttps, Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        return false;
    AppUrl *urls = AppUrl::instance();
    for (const QString &origin : {urls->pageServer(), urls->jsServer(), urls->apiBase()}) {
        const QUrl own(origin);
        if (own.scheme().compare(kHttps, Qt::CaseInsensitive) == 0 && !own.host().isEmpty()
            && own.host().compare(url.host(), Qt::CaseInsensitive) == 0
            && own.port(kHttpsPort) == url.port(kHttpsPort))
            return true;
    }
    return false;
}
} // namespace

User *User::instance()
{
    // Created on the first call; every later call returns the same object.
    static User *user = new User;
    return user;
}

User::User(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    m_webPageTimer.setInterval(kWebPageRetryMs);
    connect(m_network, &QNetworkAccessManager::finished, this, &User::onNetworkFinished);
    // These are self-connections. Emitting sUseUserToken starts a token login, sUserInfo feeds the
    // web page through onUserInfo, and sLogin carries password re-sends to onLogin.
    connect(this, &User::sUseUserToken, this, &User::onUseUserToken);
    connect(Spindralutil::instance(), &Spindralutil::sPerformRemoteUrl, this, &User::onPerformRemoteUrl);
    connect(this, &User::sUserInfo, this, &User::onUserInfo);
    connect(this, &User::sLogin, this, &User::onLogin);
    connect(&m_webPageTimer, &QTimer::timeout, this, &User::onTimerWebloginTimeout);
    // Runs after the connections; the signed-in notice it schedules fires later from the event
    // loop.
    restoreUserInfo();
}

User::~User()
{
    m_webPageTimer.stop();
}

void User::restoreUserInfo()
{
    QJsonObject info;
    // A cached record that does not parse as a JSON object (parseJsonObject nonzero) leaves every
    // field empty and schedules nothing.
    if (parseJsonObject(Config::instance()->userInfo(), info) != 0)
        return;
    m_userInfoJson = Config::instance()->userInfo();
    parseUserInfo(info);
    QTimer::singleShot(accountnet::scaled(kRestoreDelayMs), this, &User::applyLoginState);
}

void User::parseUserInfo(const QJsonObject &info)
{
    m_token = info.value(QLatin1String(AccountKeys::kToken)).toString();
    m_userId = info.value(QLatin1String(AccountKeys::kId)).toInt();
    m_username = info.value(QLatin1String(AccountKeys::kUsername)).toString();
    m_lastname = info.value(QLatin1String(AccountKeys::kLastname)).toString();
    m_email = info.value(QLatin1String(AccountKeys::kEmail)).toString();
    // Example: username "jo" and lastname "x" give "jo x"; an empty lastname gives just "jo".
    m_fullName = m_lastname.isEmpty() ? m_username : m_username + QLatin1Char(' ') + m_lastname;
    m_pwdNotice = info.value(QLatin1String(AccountKeys::kPwdNotice)).toString();
    Config *config = Config::instance();
    // Config is kept in step so the next start reads the same token and e-mail.
    config->setAccountToken(m_token);
    config->setAccountEmail(m_email);
    // Remembered addresses keep no password.
    if (!m_email.isEmpty())
        Database::instance()->saveLoginEmail(m_email, QString());
}

void User::applyLoginState()
{
    // Without a token the state is left as it is, yet sTokenLoginSuccess(true) is still emitted.
    if (!m_token.isEmpty())
        setUserState(USER_SIGNED_IN, m_username, QString());
    emit sTokenLoginSuccess(true);
}

void User::setUserState(int type, const QString &name, const QString &code)
{
    Q_UNUSED(name)
    Q_UNUSED(code)
    if (type == USER_SIGNED_IN || type == 2) {
        m_state = USER_SIGNED_IN;
        emit sUserInfoUpdate(USER_SIGNED_IN);
        qCDebug(lcAccount) << "login";
        QString proxy;
        QString credentials;
        // On sign-in, a system proxy reported by system_proxy_server is handed to Spindralutil
        // together with its credentials.
        if (system_proxy_server(proxy, credentials))
            Spindralutil::instance()->setProxyServer(proxy, credentials);
    } else if (type == USER_SIGNED_OUT) {
        m_state = USER_SIGNED_OUT;
        m_fullName.clear();
        m_email.clear();
        emit sUserInfoUpdate(USER_SIGNED_OUT);
        emit sUserInfo(QLatin1String(kEmptyUserInfo));
        qCDebug(lcAccount) << "login out";
    }
}

void User::signOut()
{
    // setUserState runs first: it clears the full name and e-mail and sends "{}" to the page. The
    // token and the login pair are cleared after it, and Config loses token, e-mail and cached
    // record, so nothing is restored at the next start.
    setUserState(USER_SIGNED_OUT);
    m_token.clear();
    m_loginEmail.clear();
    m_loginPassword.clear();
    Config *config = Config::instance();
    config->setAccountEmail(QString());
    config->setAccountToken(QString());
    config->setUserInfo(QString());
    m_userInfoJson = QLatin1String(kEmptyUserInfo);
}

void User::logout()
{
    qCDebug(lcAccount) << "log out";
    // Blocks tryLogin until a later setToken clears the flag.
    m_signedOutByUser = true;
    signOut();
}

void User::requestLoginWindow()
{
    emit sShowLoginWindow();
}

void User::onUserInfo(const QString &userInfo)
{
    if (m_pageReady) {
        // A signed-out account always hands the page "{}", whatever record was passed in.
        WebFunctions::getUserInfo(isLogin() ? userInfo : QString::fromLatin1(kEmptyUserInfo));
        m_userInfoPending = false;
        m_webPageTimer.stop();
        return;
    }
    // The page is not ready, so the record is marked as owed. The timer re-emits m_userInfoJson
    // each interval through onUserInfo, and the first delivery stops it.
    m_userInfoPending = true;
    if (!m_webPageTimer.isActive())
        m_webPageTimer.start();
}

void User::onTimerWebloginTimeout()
{
    if (m_userInfoPending)
        emit sUserInfo(m_userInfoJson);
}

void User::onSitesPageReady()
{
    m_pageReady = true;
    // An empty m_userInfoJson (nothing restored or fetched yet) sends nothing here.
    if (!m_userInfoJson.isEmpty())
        emit sUserInfo(m_userInfoJson);
}

QString User::errorMessage(const QString &code) const
{
    Q_UNUSED(code)
    return QString();
}

void User::setLocation(const QString &country, const QString &city)
{
    // The location fields are the only ones under a mutex, since other threads may set and read
    // them.
    QMutexLocker lock(&m_locationMutex);
    m_country = country;
    m_city = city;
}

QString User::country() const
{
    QMutexLocker lock(&m_locationMutex);
    return m_country;
}

QString User::city() const
{
    QMutexLocker lock(&m_locationMutex);
    return m_city;
}

QString User::addUserQuery(const QString &url) const
{
    // Only the first PRODUCT[<digits>] counts: "...&PRODUCT[42]" gives productId "42". Without a
    // match the URL comes back unchanged.
    static const QRegularExpression productPattern(QStringLiteral("PRODUCT\\[(\\d+)\\]"));
    const QRegularExpressionMatch match = productPattern.match(url);
    if (!match.hasMatch())
        return url;
    const QString productId = match.captured(1);
    qCDebug(lcAccount) << "[PRODUCT_ID]" << productId;

    // A signed-in user on a host outside the service origins is only logged and falls through to
    // the guest branch below.
    const bool ownService = isServiceOrigin(QUrl(url));
    if (isLogin() && !ownService)
        qCDebug(lcAccount) << "[AD URL] not one of the service origins; the account stays out:" << QUrl(url).host();
    if (isLogin() && ownService) {
        // arg() with five values fills the lowest markers in order: %1 product id, %2 user id, %3
        // e-mail, %4 name and %5 token. The token therefore lands in the token field even though
        // %5 is written before %3.
        const QString query = QStringLiteral("&HADD[%1][site]=1&HADD[%1][user_id]=%2&HADD[%1][token]=%5&EMAIL=%3"
                                             "&FIRSTNAME=%4");
        const QString id = QString::number(m_userId);
        const QString email = queryValue(m_email);
        const QString name = queryValue(m_username);
        const QString result = url + query.arg(productId, id, email, name, queryValue(m_token));
        // The logged copy uses the same template with "<hidden>" in place of the token.
        qCDebug(lcAccount) << "[AD URL]" << url + query.arg(productId, id, email, name, QLatin1String(kHidden));
        qCDebug(lcAccount) << "[UserId]" << m_userId;
        return result;
    }
    // Guest branch (signed out, or not a service origin). The field name carries the last 8 clock
    // digits, so 1234567890123 gives [67890123guid]. Its value is the MD5 hex of a second clock
    // reading, so the id changes from call to call.
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch()).right(kGuidStampDigits);
    const QString guid = md5Hex(QString::number(QDateTime::currentMSecsSinceEpoch()));
    const QString result =
        url
        + QStringLiteral("&HADD[%1][%2guid]=%3&HADD[%1][site]=1&HADD[%1][product]=1&HADD[%1][platform]=1")
              .arg(productId, stamp, guid);
    qCDebug(lcAccount) << "[AD URL]" << result;
    qCDebug(lcAccount) << "[Guid]" << guid;
    return result;
}
