// The browser context's cookie copy answers "which cookies for this address"
// and "which cookies for this site" the way a browser would send them.
#include "cef/cefcookiecopy.h"
#include "support/testmain.h"

#include <QtConcurrent>

namespace {
// Builds a test cookie; a domain with a leading dot makes a domain cookie, and one without a dot
// makes a host-only cookie, as init labels them.
QNetworkCookie cookie(const QByteArray &name, const QByteArray &value, const QString &domain,
                      const QString &path = "/", bool secure = false)
{
    QNetworkCookie c(name, value);
    c.setDomain(domain);
    c.setPath(path);
    c.setSecure(secure);
    return c;
}

// A fixed clock is passed to the queries, so expiry is judged against this moment and not against
// real time.
const QDateTime kNow = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
}

class CefCookieCopyTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cookiesForUrl_data();
    void cookiesForUrl();
    void cookiesForDomain_data();
    void cookiesForDomain();
    void sameIdentityReplaced();
    void removal();
    void expiredLeftOut();
    void concurrentReaders();

private:
    CefCookieCopy m_copy;
};

void CefCookieCopyTest::init()
{
    // init runs before every slot, so each test starts from the same seven cookies whatever
    // earlier slots added or removed.
    m_copy.clear();
    m_copy.add(cookie("host", "h", "example.com"));              // host-only
    m_copy.add(cookie("dom", "d", ".example.com"));              // domain cookie
    m_copy.add(cookie("deep", "p", ".example.com", "/account"));
    m_copy.add(cookie("sec", "s", ".example.com", "/", true));
    m_copy.add(cookie("www", "w", "www.example.com"));
    m_copy.add(cookie("other", "o", ".example.org"));
    // badexample.com ends in the letters example.com, yet no expected result contains it, so
    // matching has to respect label boundaries.
    m_copy.add(cookie("lookalike", "l", ".badexample.com"));
}

void CefCookieCopyTest::cookiesForUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    // Cookies with longer paths come first (deep=p ahead of host=h), secure ones only over https,
    // and the rest in the order they were added.
    QTest::newRow("bare host") << "http://example.com/" << "host=h; dom=d";
    // host=h is host-only for example.com, so a sub-domain does not get it; www=w matches its own
    // host.
    QTest::newRow("sub-domain") << "http://www.example.com/x" << "dom=d; www=w";
    QTest::newRow("path prefix") << "http://example.com/account/settings" << "deep=p; host=h; dom=d";
    QTest::newRow("path exact") << "http://example.com/account" << "deep=p; host=h; dom=d";
    // /accountant shares the text /account but not a whole path segment, so deep=p is left out.
    QTest::newRow("path not a segment") << "http://example.com/accountant" << "host=h; dom=d";
    QTest::newRow("secure over https") << "https://example.com/" << "host=h; dom=d; sec=s";
    QTest::newRow("host case") << "http://EXAMPLE.com/" << "host=h; dom=d";
    QTest::newRow("other site") << "http://example.net/" << "";
    // about:blank has no host, so nothing matches it.
    QTest::newRow("no host") << "about:blank" << "";
}

void CefCookieCopyTest::cookiesForUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(CefCookieCopy::cookieText(m_copy.cookiesForUrl(QUrl(url), kNow)), expected);
}

void CefCookieCopyTest::cookiesForDomain_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // By domain there is no path sorting: cookies come in the order added, and both key forms
    // include sub-domain cookies such as www=w.
    QTest::newRow("dotted key") << ".example.com" << "host=h; dom=d; deep=p; sec=s; www=w";
    QTest::newRow("plain key") << "example.com" << "host=h; dom=d; deep=p; sec=s; www=w";
    // Asking for a sub-domain does not return cookies of its parent domain.
    QTest::newRow("sub-domain key") << ".www.example.com" << "www=w";
    QTest::newRow("other") << ".example.org" << "other=o";
    QTest::newRow("unknown") << ".nothing.test" << "";
    // An empty key or a lone dot matches nothing rather than everything.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("dots only") << "." << "";
}

void CefCookieCopyTest::cookiesForDomain()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(CefCookieCopy::cookieText(m_copy.cookiesForDomain(key, kNow)), expected);
}

void CefCookieCopyTest::sameIdentityReplaced()
{
    const int before = m_copy.size();
    m_copy.add(cookie("dom", "new", ".example.com"));
    m_copy.add(cookie("dom", "other-path", ".example.com", "/x"));
    // Same name, domain and path replaces the cookie, while a different path makes a new one, so
    // the size grows by one and not two.
    QCOMPARE(m_copy.size(), before + 1);
    // dom=other-path is not sent for / because its path /x does not match.
    QCOMPARE(CefCookieCopy::cookieText(m_copy.cookiesForUrl(QUrl("http://example.com/"), kNow)),
             QStringLiteral("host=h; dom=new"));
}

void CefCookieCopyTest::removal()
{
    // Removal ignores the value but respects the domain.
    m_copy.remove(cookie("dom", "any value", ".example.com"));
    m_copy.remove(cookie("host", "h", "other.com"));   // same name elsewhere: kept
    QCOMPARE(CefCookieCopy::cookieText(m_copy.cookiesForUrl(QUrl("http://example.com/"), kNow)),
             QStringLiteral("host=h"));
}

void CefCookieCopyTest::expiredLeftOut()
{
    QNetworkCookie old = cookie("old", "1", ".example.com");
    // One second before kNow is already expired, and one day after is still live.
    old.setExpirationDate(kNow.addSecs(-1));
    QNetworkCookie fresh = cookie("fresh", "1", ".example.com");
    fresh.setExpirationDate(kNow.addDays(1));
    m_copy.add(old);
    m_copy.add(fresh);
    const QString text = CefCookieCopy::cookieText(m_copy.cookiesForDomain(".example.com", kNow));
    QVERIFY(text.contains("fresh=1"));
    QVERIFY(!text.contains("old=1"));
}

void CefCookieCopyTest::concurrentReaders()
{
    // Engine requests read from their own threads while the store reports
    // changes on the GUI thread.
    auto reader = QtConcurrent::run([this] {
        // The seven cookies from init are never touched by the writer below, so every read should
        // find some.
        int seen = 0;
        for (int i = 0; i < 2000; ++i)
            seen += m_copy.cookiesForDomain(".example.com").isEmpty() ? 0 : 1;
        return seen;
    });
    for (int i = 0; i < 2000; ++i) {
        // Each round adds n(i%50) and removes the name 25 further on, so the store keeps changing
        // while the reader runs.
        m_copy.add(cookie("n" + QByteArray::number(i % 50), "v", ".example.com"));
        m_copy.remove(cookie("n" + QByteArray::number((i + 25) % 50), "v", ".example.com"));
    }
    // result() waits for the reader; 2000 means no read came back empty during the concurrent
    // writes.
    QCOMPARE(reader.result(), 2000);
}

ZINTRA_TEST_MAIN(CefCookieCopyTest)
#include "tst_cefcookiecopy.moc"
