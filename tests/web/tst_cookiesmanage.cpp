// The site-login cookie managers without a browser: domain keys, parameter
// lists, the login-URL table from the real engine, the older manager reading
// a real cookie file in the browser's format, and its login cycle with the
// real engine deciding which cookie proves a login.
#include "app/brandconfig.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "support/logcapture.h"
#include "support/queuedsignalspy.h"
#include "support/testmain.h"
#include "web/cefcookiesmanage.h"
#include "web/cookiesmanage.h"

#include <QSignalSpy>

#include <memory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Builds a cookie for the given domain with path "/", the form the manager's onCookieAdded,
// onCookieRemoved and hasCookie take in the login tests below.
QNetworkCookie cookie(const QByteArray &domain, const QByteArray &name, const QByteArray &value)
{
    QNetworkCookie c(name, value);
    c.setDomain(QString::fromLatin1(domain));
    c.setPath("/");
    return c;
}

// A cookie file as the browser keeps it (the columns this program reads,
// within the browser's own table layout).
void writeCookieFile(const QList<QStringList> &rows)
{
    // The old file is removed first, so the file holds exactly the given rows and nothing left by
    // an earlier test.
    const QString path = StoragePath::webCookiesFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    {
        // A connection of its own name keeps the fixture apart from any connection the manager
        // opens. The enclosing block destroys db and the query before removeDatabase, which Qt
        // requires of a connection that is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Only host_key, name and value come from the caller. The other columns get fixed values
        // in the INSERT below: path "/", expiry 0, not secure, not http-only and an empty
        // encrypted_value.
        QVERIFY(q.exec("CREATE TABLE cookies(creation_utc INTEGER NOT NULL, host_key TEXT NOT NULL, name TEXT NOT "
                       "NULL, value TEXT NOT NULL, path TEXT NOT NULL, expires_utc INTEGER NOT NULL, is_secure "
                       "INTEGER NOT NULL, is_httponly INTEGER NOT NULL, encrypted_value BLOB DEFAULT '')"));
        // creation_utc runs 1, 2, 3… in row order, so each row gets a distinct value.
        int n = 0;
        for (const QStringList &row : rows) {
            // Each row is read as {host, name, value}; for example {".youtube.com", "SID",
            // "sid-value"} becomes host_key ".youtube.com", name "SID", value "sid-value".
            q.prepare("INSERT INTO cookies VALUES (?, ?, ?, ?, '/', 0, 0, 0, '')");
            q.addBindValue(++n);
            q.addBindValue(row.at(0));
            q.addBindValue(row.at(1));
            q.addBindValue(row.at(2));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase("fixture");
}

// The browser's cookie file caught in the middle of a write: the rows of
// `pending` are on their way in, the file's journal beside it holds what it
// was before. Made by copying the pair while a transaction that spilled its
// pages to the file is still open.
void writeCookieFileMidWrite(const QList<QStringList> &committed, const QList<QStringList> &pending)
{
    const QString path = StoragePath::webCookiesFile();
    const QString work = path + ".work";
    // Both removals clear leftovers of an earlier run: QFile::rename below fails when the target
    // already exists, and a stale journal would belong to the wrong file.
    QFile::remove(work);
    QFile::remove(work + "-journal");
    writeCookieFile(committed);
    // The committed rows move to the work file, where the transaction runs. The path the manager
    // reads is filled only by the copies taken mid-transaction.
    QVERIFY(QFile::rename(path, work));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "writer");
        db.setDatabaseName(work);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // With a one-page cache, SQLite must write changed pages into the database file before
        // commit, after saving their old contents in the rollback journal.
        QVERIFY(q.exec("PRAGMA cache_size=1"));
        // An explicit transaction keeps every insert below uncommitted.
        QVERIFY(q.exec("BEGIN"));
        // Pending rows take creation_utc from 1001 up, so they don't collide with the committed
        // rows' 1, 2, 3… as long as fewer than 1000 rows were committed.
        int n = 1000;
        for (const QStringList &row : pending) {
            q.prepare("INSERT INTO cookies VALUES (?, ?, ?, ?, '/', 0, 0, 0, '')");
            q.addBindValue(++n);
            q.addBindValue(row.at(0));
            q.addBindValue(row.at(1));
            q.addBindValue(row.at(2));
            QVERIFY(q.exec());
        }
        // Enough to spill changed pages into the file itself.
        for (int i = 0; i < 200; ++i) {
            q.prepare("INSERT INTO cookies VALUES (?, 'filler.example', ?, ?, '/', 0, 0, 0, '')");
            q.addBindValue(++n);
            q.addBindValue(QString::number(i));
            q.addBindValue(QString(200, 'f'));
            QVERIFY(q.exec());
        }
        // Both copies are taken while the transaction is open. The copied file holds half-written
        // pages, and the copied journal holds the pages as committed: a hot journal, which SQLite
        // rolls back on its next access that can write.
        QVERIFY(QFile::copy(work, path));
        QVERIFY(QFile::copy(work + "-journal", path + "-journal"));
        // Only the work file is rolled back and then deleted; the copies at the read path keep the
        // mid-write state.
        QVERIFY(q.exec("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase("writer");
    QFile::remove(work);
}
} // namespace

// Lets the operation enum travel in QVariant, which QSignalSpy needs to record it and the
// value<…>() check in classicLoginCycle needs to read it.
Q_DECLARE_METATYPE(CookiesManageBase::SpindralOperate)

class CookiesManageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void domainKey_data();
    void domainKey();
    void parameterLists();
    void loginUrlsFromEngine();
    void repeatRequestReachesEngineBridge();
    void browserManagerWithoutBrowser();

    void fileReadStaysOnSite();
    void fileReadWithoutHost();
    void fileReadLeavesBrowserWriteAlone();
    void clearSignInCookies();
    void classicLoginCycle();
    void otherSiteKeepsItsCookies();
    void serviceCookiesAreNoSiteLogin();
    void cookieValuesStayOutOfLog();

private:
    // Installed once the test runner has set up its own log handling.
    std::unique_ptr<LogCapture> m_log;
};

void CookiesManageTest::initTestCase()
{
    m_log = std::make_unique<LogCapture>();
    // Runtime registration as well, so the enum can be carried by queued and spied signal
    // arguments.
    qRegisterMetaType<CookiesManageBase::SpindralOperate>();
    // Every test below uses the real engine: its login-URL table and its decision on which cookie
    // proves a login.
    QVERIFY(Spindralutil::instance()->isLoaded());
    // CookiesManage::instance() is one shared object for the whole run, so this delay and every
    // cookie it records carry on into later tests. classicLoginCycle, for example, expects PREF=f1
    // left there by fileReadStaysOnSite.
    CookiesManage::instance()->setCompletionDelay(50);
}

void CookiesManageTest::domainKey_data()
{
    // Each row maps a site, URL or cookie domain to the key cookies are filed under. Sub-domains
    // and "www" reduce to the registrable domain; "co.uk" counts as a suffix, so news.bbc.co.uk
    // keeps bbc.co.uk, while a bare suffix gives "". IP addresses and single labels stay whole.
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("key");
    QTest::newRow("url") << "https://www.youtube.com/watch?v=1" << "youtube.com";
    QTest::newRow("sub-domain") << "https://m.music.youtube.com/x" << "youtube.com";
    QTest::newRow("bare domain") << "youtube.com" << "youtube.com";
    QTest::newRow("bare with path") << "www.Example.com/a.b/c" << "example.com";
    QTest::newRow("upper-case WWW") << "HTTPS://WWW.SITE.ORG/" << "site.org";
    QTest::newRow("www inside a label") << "https://awww.site.com/" << "site.com";
    QTest::newRow("dot in path") << "https://www.youtube.com/watch/a.b.c?x=y.z" << "youtube.com";
    QTest::newRow("public suffix") << "https://news.bbc.co.uk/" << "bbc.co.uk";
    QTest::newRow("other site on it") << "https://shop.other.co.uk/" << "other.co.uk";
    QTest::newRow("suffix alone") << "co.uk" << "";
    QTest::newRow("top-level alone") << "com" << "";
    QTest::newRow("suffix as url") << "http://co.uk/" << "";
    // Hosted pages keep the user's own label, so different users on the same hosting domain get
    // different keys.
    QTest::newRow("hosted pages") << "https://someone.github.io/x" << "someone.github.io";
    // A cookie's leading dot is dropped, so cookies and page URLs meet at the same key.
    QTest::newRow("cookie domain") << ".youtube.com" << "youtube.com";
    QTest::newRow("ip address") << "http://127.0.0.1:8080/a.html" << "127.0.0.1";
    QTest::newRow("single label") << "http://localhost:8080/" << "localhost";
    QTest::newRow("no host") << "http://" << "";
}

void CookiesManageTest::domainKey()
{
    QFETCH(QString, site);
    QFETCH(QString, key);
    QCOMPARE(CookiesManageBase::domainKey(site), key);
}

void CookiesManageTest::parameterLists()
{
    QString list;
    // Both helpers append to the list they are given and return it, with ";" between entries and
    // none before the first: "" → "3" → "3;-1" → "3;-1;en".
    QCOMPARE(CookiesManageBase::appendParamNumber(3, list), QStringLiteral("3"));
    QCOMPARE(CookiesManageBase::appendParamNumber(-1, list), QStringLiteral("3;-1"));
    QCOMPARE(CookiesManageBase::appendParam("en", list), QStringLiteral("3;-1;en"));
    QCOMPARE(list, QStringLiteral("3;-1;en"));
}

void CookiesManageTest::loginUrlsFromEngine()
{
    // The engine reports its sites' login pages once it has its paths; the
    // bridge hands the report to the cookie manager.
    CefCookiesManage *manager = CefCookiesManage::instance();
    // The engine gets its data path and its bundled archive's path in one string, with a double
    // quote between them.
    Spindralutil::instance()->checkUpdateYoutbueDl(StoragePath::appDataPath() + '"'
                                                   + QCoreApplication::applicationDirPath() + "/python3.zip");
    // The report comes back asynchronously, so the test polls for up to 10 s.
    QVERIFY(testsupport::waitUntil([&] { return !manager->siteLoginUrl("youtube.com").isEmpty(); }, 10000));
    QCOMPARE(manager->siteLoginUrl("youtube.com"), QStringLiteral("https://accounts.google.com/ServiceLogin?service=youtube"));

    // Malformed entries are skipped: ["b.com"] has no URL and "x" is not an array. A later entry
    // for a domain replaces an earlier one, so a.com ends at /in.
    manager->onSitesLoginUrlInfo(R"([["a.com","https://a.com/login"],["b.com"],"x",["a.com","https://a.com/in"]])");
    QCOMPARE(manager->siteLoginUrl("a.com"), QStringLiteral("https://a.com/in"));
    QVERIFY(manager->siteLoginUrl("b.com").isEmpty());
    // Text that doesn't parse leaves the table as it was.
    manager->onSitesLoginUrlInfo("{not json");
    QCOMPARE(manager->siteLoginUrl("a.com"), QStringLiteral("https://a.com/in"));
}

void CookiesManageTest::repeatRequestReachesEngineBridge()
{
    QueuedSignalSpy reparse(Spindralutil::instance(), &Spindralutil::sReparseDownloadItem);
    QueuedSignalSpy all(Spindralutil::instance(), &Spindralutil::sReparseAllItems);
    // Emitting the browser manager's repeat signal with a re-parse of item "123" should reach the
    // engine as a re-parse of item 123 and of all items.
    emit CefCookiesManage::instance()->toSpindralOpearate("", "", CookiesManageBase::SpindralReparseItem, "123", -1);
    QTRY_COMPARE(reparse.size(), 1);
    QCOMPARE(reparse.at(0).at(0).toInt(), 123);
    QTRY_COMPARE(all.size(), 1);
}

void CookiesManageTest::browserManagerWithoutBrowser()
{
    // The preset value shows that a failed lookup leaves the out-parameter untouched.
    QString cookies = "untouched";
    QVERIFY(!CefCookiesManage::instance()->getSiteLoginCookies("https://www.youtube.com/", cookies));
    QCOMPARE(cookies, QStringLiteral("untouched"));
    // With no browser running, the browser-backed manager has no cookie info for any key and
    // cannot walk its cookies.
    QVERIFY(CefCookiesManage::instance()->getCefCookiesInfo("youtube.com").isEmpty());
    QVERIFY(!CefCookiesManage::instance()->visitAllCookies());
}

void CookiesManageTest::fileReadStaysOnSite()
{
    // The decoy hosts contain the site's name without being on it (".notyoutube.com",
    // ".youtube.com.evil.net"), so a text match would let their values in.
    writeCookieFile({{".youtube.com", "SID", "sid-value"},
                     {"www.youtube.com", "PREF", "f1"},
                     {".notyoutube.com", "SID", "evil-sid"},
                     {".youtube.com.evil.net", "HSID", "evil-hsid"},
                     {".bbc.co.uk", "ckns", "bbc"},
                     {".other.co.uk", "ckns", "other"}});
    CookiesManage *manager = CookiesManage::instance();
    QString cookies;
    QVERIFY(manager->getSiteLoginCookies("https://www.youtube.com/watch?v=1", cookies));
    // The login string follows the file's row order; only the site's two rows appear.
    QCOMPARE(cookies, QStringLiteral("SID=sid-value;PREF=f1"));
    // No connection named "cookies" remains after the read, so the file is not held open.
    QVERIFY(!QSqlDatabase::contains("cookies"));
    QString table;
    manager->getCookieInfo("youtube.com")->cookieString(table);
    // The per-site record lists the same two cookies in another order, PREF first.
    QCOMPARE(table, QStringLiteral("PREF=f1;SID=sid-value"));

    // A site behind a public suffix reads its own rows only (and the engine
    // knows no login for it).
    QVERIFY(!manager->getSiteLoginCookies("https://news.bbc.co.uk/", cookies));
    QVERIFY(cookies.isEmpty());
    manager->getCookieInfo("bbc.co.uk")->cookieString(table);
    QCOMPARE(table, QStringLiteral("ckns=bbc"));

    // Once the record holds a login, it answers without the file.
    QFile::remove(StoragePath::webCookiesFile());
    // music.youtube.com reduces to the same key, so the answer comes from the record (in its
    // order) with the file gone.
    QVERIFY(manager->getSiteLoginCookies("https://music.youtube.com/", cookies));
    QCOMPARE(cookies, QStringLiteral("PREF=f1;SID=sid-value"));
}

void CookiesManageTest::fileReadWithoutHost()
{
    writeCookieFile({{".instagram.com", "sessionid", "insta"}});
    QString cookies = "x";
    // A URL with no host gives an empty key: the lookup fails and clears the preset "x".
    QVERIFY(!CookiesManage::instance()->getSiteLoginCookies("http://", cookies));
    QVERIFY(cookies.isEmpty());
    QString table;
    // The record for the empty key stays empty even though the file has rows, so an empty key
    // matches no host.
    QVERIFY(!CookiesManage::instance()->getCookieInfo("")->cookieString(table));
}

void CookiesManageTest::fileReadLeavesBrowserWriteAlone()
{
    // The browser writes the file from its own SQLite in this process, whose
    // locks ours cannot see: a read must take what was last written and
    // leave the half-done write and its journal as they are.
    writeCookieFileMidWrite({{".bilibili.com", "SESSDATA", "written"}}, {{".bilibili.com", "bili_jct", "on-its-way"}});
    const QString path = StoragePath::webCookiesFile();
    const QByteArray file = testsupport::readFile(path);
    const QByteArray journal = testsupport::readFile(path + "-journal");
    // A non-empty journal confirms the fixture really caught a write in progress.
    QVERIFY(!journal.isEmpty());

    QString cookies;
    QVERIFY(CookiesManage::instance()->getSiteLoginCookies("https://www.bilibili.com/video/1", cookies));
    // Only the committed cookie is returned; the pending bili_jct row is not.
    QCOMPARE(cookies, QStringLiteral("SESSDATA=written"));
    // Byte-for-byte checks: the read neither rolled back the hot journal nor touched the file.
    QVERIFY(testsupport::readFile(path) == file);
    QVERIFY(testsupport::readFile(path + "-journal") == journal);
    // writeCookieFile removes only the database file, so a journal left here would sit beside the
    // next fixture's file as if it were its own.
    QFile::remove(path + "-journal");
}

void CookiesManageTest::clearSignInCookies()
{
    // Two rows are on the sign-in provider's hosts, one on the video site.
    writeCookieFile({{".google.com", "SID", "g"}, {"accounts.google.com", "LSID", "l"}, {".youtube.com", "SID", "y"}});
    CookiesManage::instance()->clearSignInCookies();
    // The browser's file is not left open (the browser could no longer save it).
    QVERIFY(!QSqlDatabase::contains("cookies"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(StoragePath::webCookiesFile());
        QVERIFY(db.open());
        // Read back through a connection of its own, scoped and removed below, as in the fixture
        // writers.
        QSqlQuery q("SELECT host_key FROM cookies", db);
        QStringList hosts;
        while (q.next())
            hosts << q.value(0).toString();
        // Only the video site's row survives; both sign-in provider hosts are gone.
        QCOMPARE(hosts, QStringList{".youtube.com"});
    }
    QSqlDatabase::removeDatabase("check");
}

void CookiesManageTest::classicLoginCycle()
{
    CookiesManage *manager = CookiesManage::instance();
    QSignalSpy logins(manager, &CookiesManageBase::toWebLogin);
    QSignalSpy repeats(manager, &CookiesManageBase::toSpindralOpearate);
    QSignalSpy pages(manager, &CookiesManageBase::toPage);
    QString param;
    // Builds the parameter list "0;2", which the repeat must carry back unchanged.
    CookiesManageBase::appendParamNumber(0, param);
    CookiesManageBase::appendParamNumber(2, param);
    // A login is requested for an operation of kind SpindralParsePanel with id 41 on a video page.
    // Exactly one login request goes out at once.
    manager->requestWebLogin("https://accounts.google.com/ServiceLogin?service=youtube",
                             "https://www.youtube.com/watch?v=abc", param, CookiesManageBase::SpindralParsePanel, 41);
    QCOMPARE(logins.size(), 1);

    // A signed-out page load and an audio-site page load complete nothing.
    manager->onDownloadComplete("https://soundcloud.com/youtube.com");
    // Removing SID leaves the site signed out, so its next page load completes nothing.
    manager->onCookieRemoved(cookie(".youtube.com", "SID", "sid-value"));
    manager->onDownloadComplete("https://www.youtube.com/");
    // Long enough for any delayed completion to fire; none may.
    QTest::qWait(200);
    QCOMPARE(repeats.size(), 0);

    // The sign-in provider's page counts as the video site's.
    manager->onCookieAdded(cookie(".youtube.com", "SID", "sid-value"));
    // hasCookie matches on domain and name, not on the value: "other" still finds the SID cookie.
    QVERIFY(manager->hasCookie(cookie(".youtube.com", "SID", "other")));
    manager->onDownloadComplete("https://accounts.google.com/CheckCookie?continue=x");
    QVERIFY(repeats.wait(5000));
    QCOMPARE(repeats.at(0).at(0).toString(), QStringLiteral("https://www.youtube.com/watch?v=abc"));
    // PREF=f1 comes from the record filled in fileReadStaysOnSite, since the manager is shared.
    QCOMPARE(repeats.at(0).at(1).toString(), QStringLiteral("PREF=f1;SID=sid-value"));
    QCOMPARE(repeats.at(0).at(2).value<CookiesManageBase::SpindralOperate>(), CookiesManageBase::SpindralParsePanel);
    // The repeat carries the request's page URL, the site's cookies, and its kind, parameters and
    // id as given.
    QCOMPARE(repeats.at(0).at(3).toString(), QStringLiteral("0;2"));
    QCOMPARE(repeats.at(0).at(4).toInt(), 41);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.at(0).at(0).toInt(), 4);

    // Done once: later loads of the signed-in site repeat nothing.
    manager->onDownloadComplete("https://www.youtube.com/feed");
    QTest::qWait(200);
    QCOMPARE(repeats.size(), 1);
}

void CookiesManageTest::otherSiteKeepsItsCookies()
{
    // The login is seen on one site while the operation's page is on another:
    // the repeat carries the other site's own cookies.
    CookiesManage *manager = CookiesManage::instance();
    QSignalSpy repeats(manager, &CookiesManageBase::toSpindralOpearate);
    // A re-parse request is also expected to notify the downloading window once.
    QSignalSpy queue(manager, &CookiesManageBase::toDownloadingWindow);
    manager->requestWebLogin("https://www.instagram.com/accounts/login/", "https://vimeo.com/123", "77",
                             CookiesManageBase::SpindralReparseItem, -1);
    manager->onCookieAdded(cookie(".instagram.com", "sessionid", "insta-secret"));
    manager->onDownloadComplete("https://www.instagram.com/");
    QVERIFY(repeats.wait(5000));
    QCOMPARE(repeats.at(0).at(0).toString(), QStringLiteral("https://vimeo.com/123"));
    // The login site's session value must not reach the operation's site.
    QVERIFY(!repeats.at(0).at(1).toString().contains("insta-secret"));
    QCOMPARE(queue.size(), 1);
    QString table;
    manager->getCookieInfo("vimeo.com")->cookieString(table);
    // The operation's site gets no cookies copied into its record.
    QVERIFY(table.isEmpty());
}

void CookiesManageTest::serviceCookiesAreNoSiteLogin()
{
    // The program's own service addresses are configured before its cookies arrive.
    setAppUrlJson(QJsonObject{{"apiServer", "https://api.zintra.example:8086"}, {"jsServer", "https://app.zintra.example"}});
    CookiesManage *manager = CookiesManage::instance();
    manager->onCookieAdded(cookie(".api.zintra.example", "token", "account"));
    manager->onCookieAdded(cookie("app.zintra.example", "session", "web"));
    manager->onCookieAdded(cookie("zintra.example.evil.net", "c", "kept"));
    QString table;
    // Cookies from the program's own servers are filed under no site key and are not counted as
    // held.
    QVERIFY(!manager->getCookieInfo("zintra.example")->cookieString(table));
    QVERIFY(!manager->hasCookie(cookie(".api.zintra.example", "token", "")));
    // The look-alike host ends in evil.net, so its cookie is filed there and kept.
    QVERIFY(manager->getCookieInfo("evil.net")->cookieString(table));
}

void CookiesManageTest::cookieValuesStayOutOfLog()
{
    // This slot is declared last, and QtTest runs slots in declaration order, so the log holds
    // every cookie event from the tests above.
    const QString log = m_log->text();
    QVERIFY(log.contains("[CookiesManage] onCookieAdded"));
    for (const char *secret : {"sid-value", "insta-secret"})
        QVERIFY2(!log.contains(QLatin1String(secret)), secret);
}

ZINTRA_TEST_MAIN(CookiesManageTest)
#include "tst_cookiesmanage.moc"
