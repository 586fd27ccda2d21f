#include "common/systemproxy.h"
#include "support/logcapture.h"
#include "support/testmain.h"

#include <QNetworkProxy>

namespace {
const char *const kProxyVariables[] = {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY",
                                       "all_proxy",   "ALL_PROXY",   "no_proxy",   "NO_PROXY"};
}

class SystemProxyTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        for (const char *name : kProxyVariables)
            qunsetenv(name);
    }

    void cleanupTestCase() { init(); }

    // Each row sets "NAME=value" pairs separated by ";".
    void proxyTexts_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("proxy");
        QTest::addColumn<QString>("credentials");
        QTest::newRow("none") << "" << false << "" << "";
        QTest::newRow("http proxy") << "https_proxy=http://10.0.0.1:8080" << true << "10.0.0.1:8080" << "";
        QTest::newRow("credentials") << "https_proxy=http://bob:s3cret@proxy.lan:3128" << true << "proxy.lan:3128"
                                     << "bob:s3cret";
        QTest::newRow("user without password") << "https_proxy=http://bob@proxy.lan:3128" << true << "proxy.lan:3128"
                                               << "";
        QTest::newRow("blanks trimmed") << "https_proxy=http://%20bob%20:%20pw%20@proxy.lan:3128" << true
                                        << "proxy.lan:3128" << "bob:pw";
        QTest::newRow("socks5") << "https_proxy=socks5://10.0.0.2:1081" << true << "socks5h://10.0.0.2:1081" << "";
        QTest::newRow("socks5h default port") << "https_proxy=socks5h://socks.lan" << true
                                              << "socks5h://socks.lan:1080" << "";
        QTest::newRow("http default port") << "https_proxy=http://proxy.lan" << true << "proxy.lan:8080" << "";
        QTest::newRow("http_proxy fallback") << "http_proxy=http://plain.lan:81" << true << "plain.lan:81" << "";
        QTest::newRow("https first") << "http_proxy=http://plain.lan:81;https_proxy=http://secure.lan:82" << true
                                     << "secure.lan:82" << "";
        QTest::newRow("upper case") << "HTTPS_PROXY=http://upper.lan:3128" << true << "upper.lan:3128" << "";
        QTest::newRow("all_proxy") << "all_proxy=socks5://all.lan:9050" << true << "socks5h://all.lan:9050" << "";
        QTest::newRow("no scheme") << "https_proxy=bare.lan:3128" << true << "bare.lan:3128" << "";
        QTest::newRow("no_proxy star") << "https_proxy=http://10.0.0.1:8080;no_proxy=*" << false << "" << "";
        QTest::newRow("no_proxy suffix") << "https_proxy=http://10.0.0.1:8080;no_proxy=localhost,.wikipedia.org"
                                         << false << "" << "";
        QTest::newRow("no_proxy other host") << "https_proxy=http://10.0.0.1:8080;no_proxy=example.org" << true
                                             << "10.0.0.1:8080" << "";
        QTest::newRow("unusable scheme") << "https_proxy=ftp://x.lan:21" << false << "" << "";
    }

    void proxyTexts()
    {
        QFETCH(QString, environment);
        QFETCH(bool, found);
        QFETCH(QString, proxy);
        QFETCH(QString, credentials);
        for (const QString &pair : environment.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int eq = pair.indexOf(QLatin1Char('='));
            qputenv(pair.left(eq).toLatin1().constData(), pair.mid(eq + 1).toUtf8());
        }
        // Old contents must be overwritten whatever the outcome.
        QString gotProxy = QStringLiteral("stale");
        QString gotCredentials = QStringLiteral("stale");
        QCOMPARE(system_proxy_server(gotProxy, gotCredentials), found);
        QCOMPARE(gotProxy, proxy);
        QCOMPARE(gotCredentials, credentials);
    }

    void passwordNeverLogged()
    {
        qputenv("https_proxy", "http://bob:s3cret@proxy.lan:3128");
        QString proxy, credentials;
        QStringList lines;
        {
            LogCapture log;
            QVERIFY(system_proxy_server(proxy, credentials));
            QVERIFY(use_system_proxy_server());
            lines = log.lines();
        }
        QVERIFY(!lines.isEmpty());
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QLatin1String("s3cret")), qPrintable(line));
        QCOMPARE(credentials, QStringLiteral("bob:s3cret"));
    }

    void applicationProxyInstalled()
    {
        qputenv("https_proxy", "socks5://10.0.0.2:1081");
        QVERIFY(use_system_proxy_server());
        const QNetworkProxy installed = QNetworkProxy::applicationProxy();
        QCOMPARE(installed.type(), QNetworkProxy::Socks5Proxy);
        QCOMPARE(installed.hostName(), QStringLiteral("10.0.0.2"));
        QCOMPARE(installed.port(), quint16(1081));

        qunsetenv("https_proxy");
        QVERIFY(!use_system_proxy_server());
        // A failed lookup leaves the installed proxy alone.
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("10.0.0.2"));
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
};

ZINTRA_TEST_MAIN(SystemProxyTest)
#include "tst_systemproxy.moc"
