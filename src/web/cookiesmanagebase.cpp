#include "web/cookiesmanagebase.h"

#include "app/appurl.h"
#include "common/logging.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {
// The sign-in provider whose pages count as pages of the video site.
const char kSignInDomain[] = "accounts.google.com";
const char kSignInCookieDomain[] = "google.com";
const char kVideoSiteDomain[] = "youtube.com";
const char kSecureIdCookie[] = "SAPISID";
const QLatin1String kWww("www.");
const char kCookieConnection[] = "cookies";

const int kSearchPage = 2;
const int kBrowserPage = 4;

// The maker's own sites: their cookies are the account's, not a site login.
bool isServiceDomain(const QString &domainKey)
{
    AppUrl *urls = AppUrl::instance();
    for (const QString &origin : {urls->apiBase(), urls->jsServer(), urls->pageServer()}) {
        if (!domainKey.isEmpty() && CookiesManageBase::domainKey(origin) == domainKey)
            return true;
    }
    return false;
}

QString publicSuffixOf(const QString &host)
{
    // Qt's copy of the public suffix list; deprecated only as a URL method.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QString suffix = QUrl(QStringLiteral("http://") + host).topLevelDomain();
    QT_WARNING_POP
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    return suffix;
}
} // namespace

CookiesManageBase::CookiesManageBase(QObject *parent) : QObject(parent)
{
    // Slots and completion timers belong to the GUI thread, whichever thread
    // asked for the manager first.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
}

QString CookiesManageBase::appendParam(const QString &text, QString &list)
{
    if (!list.isEmpty())
        list += QLatin1Char(';');
    list += text;
    return list;
}

QString CookiesManageBase::appendParamNumber(int number, QString &list)
{
    return appendParam(QString::number(number), list);
}

QString CookiesManageBase::siteHost(const QString &url)
{
    QString host = QUrl::fromEncoded(url.toUtf8()).host(QUrl::FullyDecoded).toLower();
    if (host.isEmpty() && !url.contains(QLatin1String("://"))) {
        // A bare domain, perhaps with a path or port.
        host = url.trimmed().toLower();
        const int end = host.indexOf(QRegularExpression(QStringLiteral("[/?#:]")));
        if (end >= 0)
            host.truncate(end);
    }
    while (host.startsWith(QLatin1Char('.')))
        host.remove(0, 1);
    while (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    // Only a leading label: "awww.site.com" is another site than "asite.com".
    if (host.startsWith(kWww))
        host.remove(0, kWww.size());
    return host;
}

QString CookiesManageBase::domainKey(const QString &site)
{
    const QString host = siteHost(site);
    if (host.isEmpty() || QHostAddress(host).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
        return host;
    const QString suffix = publicSuffixOf(host);
    // A public suffix is no site: its key would cover every site below it.
    if (host == suffix)
        return QString();
    const QStringList labels = host.split(QLatin1Char('.'));
    if (labels.size() < 2)
        return host;
    if (suffix.isEmpty()) // unknown ending: its last label is the suffix
        return labels.mid(labels.size() - 2).join(QLatin1Char('.'));
    const int suffixLabels = suffix.count(QLatin1Char('.')) + 1;
    return labels.mid(labels.size() - suffixLabels - 1).join(QLatin1Char('.'));
}

QSharedPointer<CookieInfo> CookiesManageBase::getCookieInfo(const QString &site)
{
    qCDebug(lcWeb) << "getCookieInfo: " << site;
    const QString key = domainKey(site);
    QMutexLocker lock(&m_mutex);
    QSharedPointer<CookieInfo> &record = m_domains[key];
    if (!record) {
        record = QSharedPointer<CookieInfo>::create();
        record->domain = key;
    }
    return record;
}

bool CookiesManageBase::isSiteLoggedIn(const QString &url)
{
    return getCookieInfo(siteHost(url))->hasLoginTag();
}

bool CookiesManageBase::hasCookie(const QNetworkCookie &cookie)
{
    QMutexLocker lock(&m_mutex);
    for (const QNetworkCookie &c : qAsConst(m_cookies)) {
        if (c.hasSameIdentifier(cookie))
            return true;
    }
    return false;
}

bool CookiesManageBase::withCookieFile(const std::function<void(QSqlDatabase &db)> &work)
{
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kCookieConnection));
        db.setDatabaseName(StoragePath::webCookiesFile());
        // The browser may be writing; wait for its lock rather than fail.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
        opened = QFileInfo::exists(db.databaseName()) && db.open();
        if (opened)
            work(db);
        else
            qCWarning(lcWeb) << "[CookiesManage] cookie file not readable:" << db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kCookieConnection));
    return opened;
}

void CookiesManageBase::clearSignInCookies()
{
    withCookieFile([](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE from cookies where host_key like ?;"));
        query.addBindValue(QLatin1Char('%') + QLatin1String(kSignInCookieDomain) + QLatin1Char('%'));
        if (!query.exec())
            qCWarning(lcWeb) << "[CookiesManage] clearSignInCookies:" << query.lastError().text();
    });
}

void CookiesManageBase::requestWebLogin(const QString &loginUrl, const QString &webUrl, const QString &param,
                                        SpindralOperate op, int oldCallbackId)
{
    getCookieInfo(siteHost(loginUrl))->setPendingOperation(webUrl, param, op, oldCallbackId);
    getCookieInfo(siteHost(webUrl))->setPendingOperation(webUrl, param, op, oldCallbackId);
    emit toWebLogin(loginUrl);
}

QString CookiesManageBase::siteLoginUrl(const QString &site) const
{
    return m_loginUrls.value(site);
}

void CookiesManageBase::onSitesLoginUrlInfo(const QString &json)
{
    qCDebug(lcWeb) << "[CookiesManage] loadAllCookies after python script loaded.";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return;
    for (const QJsonValue &element : document.array()) {
        const QJsonArray pair = element.toArray();
        if (!element.isArray() || pair.size() != 2)
            continue;
        m_loginUrls.insert(pair.at(0).toVariant().toString(), pair.at(1).toVariant().toString());
    }
}

void CookiesManageBase::onCookieAdded(const QNetworkCookie &cookie)
{
    // Names only: cookie values are credentials.
    qCDebug(lcWeb) << "[CookiesManage] onCookieAdded" << cookie.domain() + QLatin1Char(':') + QString::fromUtf8(cookie.name());
    if (isServiceDomain(domainKey(cookie.domain())))
        return;
    getCookieInfo(cookie.domain())->pushCookies(QString::fromUtf8(cookie.name()), QString::fromUtf8(cookie.value()));
    QMutexLocker lock(&m_mutex);
    m_cookies.append(cookie);
}

void CookiesManageBase::onCookieRemoved(const QNetworkCookie &cookie)
{
    {
        QMutexLocker lock(&m_mutex);
        m_cookies.removeAll(cookie);
    }
    getCookieInfo(cookie.domain())->removeCookies(QString::fromUtf8(cookie.name()));
}

QString CookiesManageBase::completionSite(const QString &url)
{
    return url.contains(QLatin1String(kSignInDomain)) ? QString::fromLatin1(kVideoSiteDomain) : url;
}

void CookiesManageBase::scheduleCompletion(const QSharedPointer<CookieInfo> &record, const QString &cookies)
{
    QTimer::singleShot(m_completionDelayMs, this, [this, record, cookies] {
        // The login was seen on record's domain; an operation whose page is on
        // another domain gets that site's own cookies, never these.
        QString text = cookies;
        if (!record->webUrl.isEmpty() && domainKey(record->webUrl) != record->domain)
            text = ownCookieText(record->webUrl);
        const SpindralOperate op = record->op;
        emit toSpindralOpearate(record->webUrl, text, op, record->param, record->oldCallbackId);
        if (op & (SpindralSearch | SpindralParseUrl | SpindralParse))
            emit toPage(kSearchPage);
        else if (op & SpindralParsePanel)
            emit toPage(kBrowserPage);
        else if (op & SpindralReparseItem)
            emit toDownloadingWindow(record->webUrl);
        record->clearPendingOperation();
    });
}

void CookieInfo::pushCookies(const QString &name, const QString &value)
{
    {
        QMutexLocker lock(&mutex);
        cookies.insert(name, value);
    }
    if (name == QLatin1String(kSecureIdCookie))
        qCDebug(lcWeb) << "@@@pushCookies SAPISID";
}

void CookieInfo::removeCookies(const QString &name)
{
    {
        QMutexLocker lock(&mutex);
        cookies.remove(name);
    }
    if (name == QLatin1String(kSecureIdCookie))
        qCDebug(lcWeb) << "@@@removeCookies SAPISID";
}

bool CookieInfo::cookieString(QString &text)
{
    QMutexLocker lock(&mutex);
    QStringList pairs;
    for (auto it = cookies.cbegin(); it != cookies.cend(); ++it)
        pairs << it.key() + QLatin1Char('=') + it.value();
    text = pairs.join(QLatin1Char(';'));
    return !text.isEmpty();
}

bool CookieInfo::hasLoginTag()
{
    QStringList names;
    {
        QMutexLocker lock(&mutex);
        names = cookies.keys();
    }
    Spindralutil *engine = Spindralutil::instance();
    for (const QString &name : qAsConst(names)) {
        if (engine->isLoginCookiesTagMatched(domain, name))
            return true;
    }
    return false;
}

void CookieInfo::takeCookies(CookieInfo &other)
{
    QMap<QString, QString> copy;
    {
        QMutexLocker lock(&other.mutex);
        copy = other.cookies;
    }
    QMutexLocker lock(&mutex);
    cookies = copy;
}

void CookieInfo::setPendingOperation(const QString &url, const QString &parameters,
                                     CookiesManageBase::SpindralOperate operation, int callbackId)
{
    webUrl = url;
    param = parameters;
    op = operation;
    oldCallbackId = callbackId;
}

void CookieInfo::clearPendingOperation()
{
    op = CookiesManageBase::SpindralNone;
    webUrl.clear();
    param.clear();
}

bool CookieInfo::hasPendingOperation() const
{
    return op != CookiesManageBase::SpindralNone && !webUrl.isEmpty();
}
