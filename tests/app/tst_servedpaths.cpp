// Paths and words of a remote client configuration served by the local test
// server: a served path stays a path on the origin it is put after, in any
// encoding; anything else keeps the value in force, with a warning.
#include "aes/qaesencryption.h"
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "support/logcapture.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QJsonDocument>

namespace {
QByteArray encryptedReply(const QJsonObject &served)
{
    const QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
    const QByteArray data = aes.encode(QJsonDocument(served).toJson(), QByteArray(kDefaultRemoteConfigKey).left(32),
                                       kDefaultRemoteConfigIv)
                                .toBase64();
    return QJsonDocument(QJsonObject{{"code", "0000"}, {"data", QString::fromLatin1(data)}}).toJson();
}
} // namespace

class ServedPathsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(loadBrandConfig());
        m_trusted = appUrlJson();
        m_trusted["clientConfigServer"] = m_server.baseUrl();
        AppUrl::setRemoteConfigTimeout(10 * kRemoteConfigTimeoutMs);
    }

    void init()
    {
        setAppUrlJson(m_trusted);
        m_server.clearRoutes();
    }

    void servedPathsStayOnTheirOrigin_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("accepted");
        const auto row = [](const char *tag, const char *member, const QJsonValue &value, bool accepted) {
            QTest::newRow(tag) << QString(member) << value << accepted;
        };
        row("API path", "login", "/v5/login", true);
        row("web application folder", "jsServerDirectory", "/client-zintra/12.0.0", true);
        row("no path", "productPage", "", true);
        row("encoded ordinary letter", "upgradeJsonLinux", "/updates/zintra%2Dlinux.json", true);
        row("segment parameters", "homeSitesData", "/win/v5/zintra/home;chunk=1", true);
        row("dots inside a name", "downloadFileUrlLinux", "/software/zintra..linux.deb", true);
        row("product word", "argProductName", "zintra-pro", true);
        row("platform word", "argPlatformNameWin", "linux", true);

        row("https address", "upgradeJsonLinux", "https://evil.example/zintra-linux.json", false);
        row("scheme of its own", "about", "javascript:alert(1)", false);
        row("protocol-relative host", "downloadFileUrlLinux", "//evil.example/zintra-linux.deb", false);
        row("host glued to the origin", "about", ".evil.example/", false);
        row("user information glued to the origin", "login", "@evil.example/login", false);
        row("relative path", "getUserInfo", "win/v4/zintra/getUserInfo", false);
        row("dot-dot", "downloadFileUrlLinux", "/download-software/../../evil/zintra-linux.deb", false);
        row("dot-dot at the end", "jsServerDirectory", "/client-zintra/..", false);
        row("encoded dot-dot", "upgradeJsonLinux", "/download-software/%2e%2e/evil.json", false);
        row("encoded dot-dot, upper case", "upgradeJsonLinux", "/download-software/%2E%2E/evil.json", false);
        row("half-encoded dot-dot", "setPassword", "/win/.%2e/evil", false);
        row("double-encoded dot-dot", "upgradeJsonLinux", "/a/%252e%252e/evil.json", false);
        row("encoded past the decoding rounds", "login", "/a/%252525252e/login", false);
        row("encoded slash making a host", "downloadFileUrlLinux", "/%2fevil.example/zintra-linux.deb", false);
        row("backslash", "about", "/\\evil.example/", false);
        row("encoded backslash", "about", "/%5cevil.example/", false);
        row("space", "login", "/ login", false);
        row("leading space", "login", " /login", false);
        row("tab", "login", "/log\tin", false);
        row("line break", "login", "/login\r\nHost: evil.example", false);
        row("encoded line break", "login", "/login%0d%0aHost:%20evil.example", false);
        row("encoded NUL", "upgradeJsonLinux", "/updates/zintra-linux.json%00.txt", false);
        row("non-ASCII letter", "login", QString::fromUtf8("/l\xc3\xb6gin"), false);
        row("encoded line separator", "login", "/login%e2%80%a8", false);
        row("query", "login", "/login?next=//evil.example", false);
        row("fragment", "login", "/login#evil", false);
        row("percent that encodes nothing", "login", "/login%zz", false);
        row("number", "login", 5, false);
        row("object", "upgradeJsonLinux", QJsonObject{{"path", "/x"}}, false);
        row("word with a parameter", "argProductName", "zintra&platform=mac", false);
        row("word with a fragment", "argPlatformNameWin", "win#", false);
        row("word with a space", "argProductName", "zin tra", false);
    }

    void servedPathsStayOnTheirOrigin()
    {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(bool, accepted);
        const QJsonObject served{{"supportEmail", "help@zintra.example"}, {member, value}};
        m_server.route("/cliconf/*", HttpResponse::json(encryptedReply(served)));
        LogCapture log;
        QVERIFY(AppUrl::instance()->requestRemoteConfig());

        // The rest of the served configuration applies either way.
        QCOMPARE(AppUrl::instance()->supportEmail(), QStringLiteral("help@zintra.example"));
        if (accepted) {
            QCOMPARE(appUrlJson().value(member), value);
            QVERIFY2(!log.contains("refused"), qPrintable(log.text()));
            return;
        }
        QVERIFY(m_trusted.contains(member));
        QCOMPARE(appUrlJson().value(member), m_trusted.value(member));
        QVERIFY2(log.warned("served " + member + " refused"), qPrintable(log.text()));
        // Only the name and the reason: the value may carry private addresses.
        QVERIFY2(!log.contains("evil.example"), qPrintable(log.text()));
    }

    void refusedPathsKeepTheValueInForce()
    {
        // What the update channel and the API ask for stays as it was; a
        // refused path the configuration in force lacks stays absent.
        QJsonObject before = m_trusted;
        before.remove("productPage");
        setAppUrlJson(before);
        const QJsonObject served{{"upgradeJsonLinux", "https://evil.example/zintra-linux.json"},
                                 {"downloadFileUrlLinux", "/%2e%2e/evil.deb"},
                                 {"login", "//evil.example/login"},
                                 {"productPage", "/..\\evil"}};
        m_server.route("/cliconf/*", HttpResponse::json(encryptedReply(served)));
        QVERIFY(AppUrl::instance()->requestRemoteConfig());
        AppUrl *urls = AppUrl::instance();
        QCOMPARE(urls->upgradeJson(), m_trusted.value("upgradeJsonLinux").toString());
        QCOMPARE(urls->downloadFileUrl(), m_trusted.value("downloadFileUrlLinux").toString());
        QCOMPARE(urls->login(), QString(kBuiltInApiOrigin) + m_trusted.value("login").toString());
        QVERIFY(!appUrlJson().contains("productPage"));
        QCOMPARE(urls->productPage(), QString());
    }

private:
    TestHttpServer m_server;
    QJsonObject m_trusted;
};

ZINTRA_TEST_MAIN(ServedPathsTest)
#include "tst_servedpaths.moc"
