// Site cookies as the engine hands them to curl and yt-dlp: bound to the
// registrable domain of the page they came for, and to https when they came
// for https, so no redirect carries them elsewhere.
#include "engine/sitecookies.h"

#include "support/testmain.h"

// Each expected line is a Netscape cookie-file record: domain, subdomain flag, path, secure flag,
// expiry 0, name and value, tab separated and newline ended.
class SiteCookiesTest : public QObject
{
    Q_OBJECT
private slots:
    void linesForTheirSiteOnly_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<QByteArray>("cookies");
        QTest::addColumn<QByteArray>("lines");
        QTest::newRow("https site and its subdomains, https only")
            << QByteArray("https://www.example.co.uk/watch?v=1") << QByteArray("sid=abc; pref=dark")
            << QByteArray(".example.co.uk\tTRUE\t/\tTRUE\t0\tsid\tabc\n.example.co.uk\tTRUE\t/\tTRUE\t0\tpref\tdark\n");
        QTest::newRow("http site") << QByteArray("http://media.example.com/a") << QByteArray("a=1")
                                   << QByteArray(".example.com\tTRUE\t/\tFALSE\t0\ta\t1\n");
        // An IP address is bound to that exact host, without port, leading dot or subdomain flag.
        QTest::newRow("address: that host alone") << QByteArray("http://127.0.0.1:8080/p") << QByteArray("a=1")
                                                  << QByteArray("127.0.0.1\tFALSE\t/\tFALSE\t0\ta\t1\n");
        QTest::newRow("single label") << QByteArray("https://localhost/p") << QByteArray("a=1")
                                      << QByteArray("localhost\tFALSE\t/\tTRUE\t0\ta\t1\n");
        // A public suffix alone is bound to itself only, never widened to its subdomains.
        QTest::newRow("public suffix is no site") << QByteArray("http://co.uk/") << QByteArray("a=1")
                                                  << QByteArray("co.uk\tFALSE\t/\tFALSE\t0\ta\t1\n");
        // bare lacks '=', =x has no name and a\tb holds a tab, so all are dropped; ok = 2 is
        // trimmed, and the empty piece after the final ';' adds nothing.
        QTest::newRow("malformed pairs dropped") << QByteArray("http://example.com/") << QByteArray("bare; =x; a\tb=1; ok = 2 ;")
                                                 << QByteArray(".example.com\tTRUE\t/\tFALSE\t0\tok\t2\n");
        // Without a host no line is produced at all.
        QTest::newRow("no host") << QByteArray("not a url") << QByteArray("a=1") << QByteArray();
    }

    void linesForTheirSiteOnly()
    {
        QFETCH(QByteArray, url);
        QFETCH(QByteArray, cookies);
        QFETCH(QByteArray, lines);
        QCOMPARE(spindral::siteCookieLines(url, cookies), lines);
    }
};

ZINTRA_TEST_MAIN(SiteCookiesTest)
#include "tst_sitecookies.moc"
