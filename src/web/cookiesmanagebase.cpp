/*
 * Holds the machinery shared by the site-login cookie managers: turning a URL into a host and a
 * registrable domain key, per-domain CookieInfo records fed by cookie-added and cookie-removed
 * events, and a reader that copies the browser's SQLite cookie file before opening it.
 * requestWebLogin puts an operation on the records of the login page and the target page; a
 * subclass later calls scheduleCompletion, which after a delay emits the operation with cookie
 * text and a page to show, then clears it. Mutexes guard the domain table and each record's cookie
 * map, since engine threads ask from outside the GUI thread.
 */
#include "web/cookiesmanagebase.h"

#include "app/appurl.h"
#include "cef/qcefcontext.h"
#include "common/logging.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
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
const char kJournalSuffix[] = "-journal";
// A browser's cookie file holds thousands of rows at most; far bigger is no
// cookie file.
const qint64 kMaxCookieFileBytes = 64 * 1024 * 1024;
// The browser writes its file about twice a minute, each write a few
// milliseconds: a copy taken between writes needs a retry or two at most.
const int kSnapshotAttempts = 40;
// With 40 attempts 25 ms apart, a copy gives up after about a second of waiting.
const int kSnapshotRetryMs = 25;

// What tells that a file and its journal changed while they were copied.
struct FileState
{
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    qint64 journalSize = 0;
    QDateTime journalModified;

    // A missing journal counts as size 0 with no time, so a journal that appears or vanishes
    // between two looks makes the states differ.
    static FileState of(const QString &path, const QString &journal)
    {
        const QFileInfo file(path);
        const QFileInfo side(journal);
        FileState state;
        state.exists = file.exists();
        state.size = file.size();
        state.modified = file.lastModified();
        state.journalSize = side.exists() ? side.size() : 0;
        state.journalModified = side.exists() ? side.lastModified() : QDateTime();
        return state;
    }
    bool operator==(const FileState &o) const
    {
        return exists == o.exists && size == o.size && modified == o.modified && journalSize == o.journalSize
            && journalModified == o.journalModified;
    }
};

// The page numbers toPage sends once an operation completes: search-type operations get one, the
// parse panel the other.
const int kSearchPage = 2;
const int kBrowserPage = 4;

// The maker's own sites: their cookies are the account's, not a site login.
bool isServiceDomain(const QString &domainKey)
{
    // Registrable domains are compared, so any sub-domain of the three service origins counts; an
    // empty key never matches.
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
    // Joins with ';' and puts no separator before the first entry: "" then "a" then "b" gives
    // "a;b". The list is changed in place and also returned.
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
        // Only text without a scheme is taken as a bare domain: "site.com/path?q" is cut at the
        // first '/', '?', '#' or ':' to "site.com".
        const int end = host.indexOf(QRegularExpression(QStringLiteral("[/?#:]")));
        if (end >= 0)
            host.truncate(end);
    }
    // Leading and trailing dots go, so ".site.com." and "site.com" give the same host.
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
    // An IP address is its own key; no suffix rule applies to it.
    if (host.isEmpty() || QHostAddress(host).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
        return host;
    const QString suffix = publicSuffixOf(host);
    // A public suffix is no site: its key would cover every site below it.
    if (host == suffix)
        return QString();
    const QStringList labels = host.split(QLatin1Char('.'));
    // A single-label host such as "localhost" is its own key.
    if (labels.size() < 2)
        return host;
    if (suffix.isEmpty()) // unknown ending: its last label is the suffix
        return labels.mid(labels.size() - 2).join(QLatin1Char('.'));
    // The key is the suffix plus one label: "a.b.site.co.uk" with suffix "co.uk" (2 labels) keeps
    // the last 3 labels, "site.co.uk"; with no known suffix, "x.site.internal" gives
    // "site.internal".
    const int suffixLabels = suffix.count(QLatin1Char('.')) + 1;
    return labels.mid(labels.size() - suffixLabels - 1).join(QLatin1Char('.'));
}

QSharedPointer<CookieInfo> CookiesManageBase::getCookieInfo(const QString &site)
{
    qCDebug(lcWeb) << "getCookieInfo: " << site;
    const QString key = domainKey(site);
    QMutexLocker lock(&m_mutex);
    // Found or made under the table lock, so two threads asking for one domain get the same
    // record; "a.site.com" and "b.site.com" share one.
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
    // hasSameIdentifier compares name, domain and path, not the value.
    for (const QNetworkCookie &c : qAsConst(m_cookies)) {
        if (c.hasSameIdentifier(cookie))
            return true;
    }
    return false;
}

bool CookiesManageBase::readCookieFile(const std::function<void(QSqlDatabase &db)> &work)
{
    // Works on a copy in a temporary folder, never on the browser's live file; the folder and the
    // copy are deleted when folder goes out of scope.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("Cookies"));
    if (!folder.isValid() || !snapshotCookieFile(StoragePath::webCookiesFile(), copy))
        return false;
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kCookieConnection));
        db.setDatabaseName(copy);
        opened = db.open();
        if (opened)
            work(db);
        else
            qCWarning(lcWeb) << "[CookiesManage] cookie file not readable:" << db.lastError().text();
        db.close();
    }
    // The connection name is fixed, so two reads must not overlap on different threads.
    QSqlDatabase::removeDatabase(QLatin1String(kCookieConnection));
    return opened;
}

bool CookiesManageBase::snapshotCookieFile(const QString &path, const QString &copy)
{
    const QString journal = path + QLatin1String(kJournalSuffix);
    const QString copyJournal = copy + QLatin1String(kJournalSuffix);
    // Each attempt records size and times before and after copying; equal states mean no write
    // happened in between, and the copy is kept.
    for (int attempt = 0; attempt < kSnapshotAttempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(kSnapshotRetryMs);
        const FileState before = FileState::of(path, journal);
        if (!before.exists) {
            qCWarning(lcWeb) << "[CookiesManage] no cookie file";
            return false;
        }
        if (before.size + before.journalSize > kMaxCookieFileBytes) {
            qCWarning(lcWeb) << "[CookiesManage] cookie file larger than" << kMaxCookieFileBytes << "bytes; not read";
            return false;
        }
        // Leftovers from a failed attempt are removed first, since QFile::copy does not overwrite.
        QFile::remove(copy);
        QFile::remove(copyJournal);
        // The journal of a write in progress comes along: SQLite then rolls
        // the copy back to the last finished write.
        if (before.journalSize > 0 && !QFile::copy(journal, copyJournal))
            continue;
        if (!QFile::copy(path, copy))
            continue;
        if (FileState::of(path, journal) == before)
            return true;
    }
    qCWarning(lcWeb) << "[CookiesManage] cookie file kept changing; not read";
    return false;
}

void CookiesManageBase::clearSignInCookies()
{
    const QString signIn = QLatin1String(kSignInCookieDomain);
    // The browser owns the file while it runs; it deletes them there itself.
    if (QCefContext *context = QCefContext::instance()) {
        // Matches any cookie whose domain contains the sign-in cookie domain, sub-domains
        // included.
        context->deleteCookies([&signIn](const QNetworkCookie &cookie) { return cookie.domain().contains(signIn); });
        return;
    }
    const QString path = StoragePath::webCookiesFile();
    if (!QFileInfo::exists(path))
        return;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kCookieConnection));
        db.setDatabaseName(path);
        // Waits up to 3 seconds for a lock on the live file instead of failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
        if (db.open()) {
            QSqlQuery query(db);
            // With no browser context, the live file itself is changed here, not a copy.
            query.prepare(QStringLiteral("DELETE from cookies where host_key like ?;"));
            query.addBindValue(QLatin1Char('%') + signIn + QLatin1Char('%'));
            if (!query.exec())
                qCWarning(lcWeb) << "[CookiesManage] clearSignInCookies:" << query.lastError().text();
        } else {
            qCWarning(lcWeb) << "[CookiesManage] cookie file not writable:" << db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kCookieConnection));
}

void CookiesManageBase::requestWebLogin(const QString &loginUrl, const QString &webUrl, const QString &param,
                                        SpindralOperate op, int oldCallbackId)
{
    // Both records get the operation, the login page's domain and the target's, so whichever of
    // them later shows the login can complete it.
    getCookieInfo(siteHost(loginUrl))->setPendingOperation(webUrl, param, op, oldCallbackId);
    getCookieInfo(siteHost(webUrl))->setPendingOperation(webUrl, param, op, oldCallbackId);
    emit toWebLogin(loginUrl);
}

QString CookiesManageBase::siteLoginUrl(const QString &site) const
{
    // Empty when onSitesLoginUrlInfo gave the site no entry.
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
    // Cookies of the service's own domains are neither recorded nor listed.
    if (isServiceDomain(domainKey(cookie.domain())))
        return;
    getCookieInfo(cookie.domain())->pushCookies(QString::fromUtf8(cookie.name()), QString::fromUtf8(cookie.value()));
    QMutexLocker lock(&m_mutex);
    // The list takes every added cookie, even one with the same identifier as an earlier one;
    // hasCookie only asks whether any matches.
    m_cookies.append(cookie);
}

void CookiesManageBase::onCookieRemoved(const QNetworkCookie &cookie)
{
    {
        QMutexLocker lock(&m_mutex);
        // removeAll drops only entries equal in every field to the removed cookie.
        m_cookies.removeAll(cookie);
    }
    getCookieInfo(cookie.domain())->removeCookies(QString::fromUtf8(cookie.name()));
}

QString CookiesManageBase::completionSite(const QString &url)
{
    // Any URL holding the sign-in domain is taken as the video site, so a login seen there
    // completes that site's pending operation.
    return url.contains(QLatin1String(kSignInDomain)) ? QString::fromLatin1(kVideoSiteDomain) : url;
}

void CookiesManageBase::scheduleCompletion(const QSharedPointer<CookieInfo> &record, const QString &cookies)
{
    // Runs on this object's thread after m_completionDelayMs; the record is read only when the
    // timer fires, so an operation set in the meantime is the one sent.
    QTimer::singleShot(m_completionDelayMs, this, [this, record, cookies] {
        // The login was seen on record's domain; an operation whose page is on
        // another domain gets that site's own cookies, never these.
        QString text = cookies;
        if (!record->webUrl.isEmpty() && domainKey(record->webUrl) != record->domain)
            text = ownCookieText(record->webUrl);
        const SpindralOperate op = record->op;
        emit toSpindralOpearate(record->webUrl, text, op, record->param, record->oldCallbackId);
        // The branches are tried in order and the first match wins: an operation with both
        // SpindralParse and SpindralReparseItem goes to the search page and never to the
        // downloading window.
        if (op & (SpindralSearch | SpindralParseUrl | SpindralParse))
            emit toPage(kSearchPage);
        else if (op & SpindralParsePanel)
            emit toPage(kBrowserPage);
        else if (op & SpindralReparseItem)
            emit toDownloadingWindow(record->webUrl);
        // Cleared after the emit, so one login sends the operation only once.
        record->clearPendingOperation();
    });
}

void CookieInfo::pushCookies(const QString &name, const QString &value)
{
    {
        QMutexLocker lock(&mutex);
        // A name seen again replaces its value: a record keeps one value per cookie name.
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
    // QMap runs in name order, so the text is stable: {b:2, a:1} gives "a=1;b=2".
    for (auto it = cookies.cbegin(); it != cookies.cend(); ++it)
        pairs << it.key() + QLatin1Char('=') + it.value();
    text = pairs.join(QLatin1Char(';'));
    return !text.isEmpty();
}

// Names are copied under the lock and matched outside it, so the engine's check never runs while
// the record is locked.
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
    // The other record's map is copied under its lock, then this map is replaced under this
    // record's lock; the two locks are never held at once.
    QMap<QString, QString> copy;
    {
        QMutexLocker lock(&other.mutex);
        copy = other.cookies;
    }
    QMutexLocker lock(&mutex);
    cookies = copy;
}

// Replaces any operation already pending on this record.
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
    // An operation counts as pending only with both a flag set and a page address.
    return op != CookiesManageBase::SpindralNone && !webUrl.isEmpty();
}
