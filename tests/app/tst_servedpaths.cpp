// Paths, words and page addresses of a remote client configuration served
// by the local test server: a served path stays a path on the origin it is
// put after, in any encoding, and a served page stays on the brand's own
// domains; anything else keeps the value in force, with a warning.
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

void servedColumns()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");
}

void row(const char *tag, const char *member, const QJsonValue &value, bool accepted)
{
    QTest::newRow(tag) << QString(member) << value << accepted;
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
        // As a deployment file may set them: one page on the brand's
        // domain, one on a social network's.
        m_trusted["productTabUrl"] = "https://www.zintra.example/products";
        m_trusted["shareFacebook"] = "https://www.facebook.com/zintra";
        AppUrl::setRemoteConfigTimeout(10 * kRemoteConfigTimeoutMs);
    }

    void init()
    {
        setAppUrlJson(m_trusted);
        m_server.clearRoutes();
    }

    void servedPathsStayOnTheirOrigin_data()
    {
        servedColumns();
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
        LogCapture log;
        checkServedMember(member, value, accepted, log);
        if (QTest::currentTestFailed() || accepted)
            return;
        QVERIFY(m_trusted.contains(member));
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

    void servedPagesStayOnTheBrandsDomains_data()
    {
        servedColumns();
        row("product tab on a brand subdomain", "productTabUrl", "https://shop.zintra.example/tab?x=1", true);
        row("default site", "sitesDefaultUrl", "https://sites.zintra.example/", true);
        row("share link on the brand's domain", "shareTwitter", "https://social.zintra.example/t", true);
        row("share link of another site", "shareInstagram", "https://social.zintra.example/i", true);
        row("OEM page", "oemHelpCenterPage", "https://help.zintra.example/center", true);
        row("OEM page for one language", "oemProductPage_de", "https://oem.zintra.example/de", true);
        row("another OEM page", "oemDownloadPage", "https://oem.zintra.example/download", true);
        row("contact page", "contactUs", "https://www.zintra.example/contact", true);
        row("contact mail address", "contactUs", "help@zintra.example", true);
        row("contact mailto address", "contactUs", "mailto:help@support.zintra.example", true);
        row("social page in force served again", "shareFacebook", "https://www.facebook.com/zintra", true);
        row("empty where the value in force is empty", "shareYoutube", "", true);

        row("outside host", "productTabUrl", "https://evil.example/tab", false);
        row("other social page", "shareFacebook", "https://www.facebook.com/evil", false);
        row("outside share link", "shareInstagram", "https://evil.example/i", false);
        row("outside OEM page", "oemHelpCenterPage", "https://evil.example/help", false);
        row("outside OEM page for one language", "oemProductPage_pt", "https://evil.example/pt", false);
        row("outside OEM page of another name", "oemProductsRecommendPage_zh-tw", "https://evil.example", false);
        row("brand as a subdomain", "sitesDefaultUrl", "https://zintra.example.evil.com/", false);
        row("look-alike name", "productTabUrl", "https://shop.evilzintra.example/tab", false);
        row("http", "productTabUrl", "http://www.zintra.example/products", false);
        row("http for one language", "oemProductPage_de", "http://oem.zintra.example/de", false);
        row("javascript", "sitesDefaultUrl", "javascript:alert(1)", false);
        row("file", "contactUs", "file:///etc/passwd", false);
        row("user information", "shareTwitter", "https://www.zintra.example@evil.example/", false);
        row("no address", "sitesDefaultUrl", "sites", false);
        row("malformed host", "productTabUrl", "https://[zintra.example/tab", false);
        row("empty where a page is in force", "productTabUrl", "", false);
        row("number", "contactUs", 1, false);
        row("outside mail address", "contactUs", "help@evil.example", false);
        row("mail address with a second recipient", "contactUs", "mailto:help@zintra.example?cc=spy@evil.example",
            false);
        row("mail address of a page", "productTabUrl", "help@zintra.example", false);
    }

    void servedPagesStayOnTheBrandsDomains()
    {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(bool, accepted);
        LogCapture log;
        checkServedMember(member, value, accepted, log);
    }

    void refusedPagesKeepTheValueInForce()
    {
        AppUrl *urls = AppUrl::instance();
        const QString languageVariant = "oemProductPage_" + urls->language();
        const QJsonObject served{{"productTabUrl", "https://evil.example/tab"},
                                 {"shareFacebook", "https://evil.example/f"},
                                 {"oemProductPage", "https://oem.zintra.example/product"},
                                 {languageVariant, "https://evil.example/product"},
                                 {"oemHelpCenterPage", "http://help.zintra.example"},
                                 {"contactUs", "spy@evil.example"}};
        m_server.route("/cliconf/*", HttpResponse::json(encryptedReply(served)));
        QVERIFY(urls->requestRemoteConfig());
        QCOMPARE(urls->productTabUrl(), m_trusted.value("productTabUrl").toString());
        QCOMPARE(urls->shareFacebook(), m_trusted.value("shareFacebook").toString());
        // The page for the interface language was refused; its plain one stands.
        QCOMPARE(urls->oemProductPage(), QStringLiteral("https://oem.zintra.example/product"));
        QCOMPARE(urls->oemHelpCenterPage(), QString());
        QCOMPARE(urls->contactUs(), QString());
    }

private:
    // Serves `member` beside another member and checks that it was taken,
    // or refused with a warning and the value in force (or none) kept.
    void checkServedMember(const QString &member, const QJsonValue &value, bool accepted, const LogCapture &log)
    {
        const QJsonObject served{{"supportEmail", "help@zintra.example"}, {member, value}};
        m_server.route("/cliconf/*", HttpResponse::json(encryptedReply(served)));
        QVERIFY(AppUrl::instance()->requestRemoteConfig());

        // The rest of the served configuration applies either way.
        QCOMPARE(AppUrl::instance()->supportEmail(), QStringLiteral("help@zintra.example"));
        if (accepted) {
            QCOMPARE(appUrlJson().value(member), value);
            QVERIFY2(!log.contains("refused"), qPrintable(log.text()));
            return;
        }
        QCOMPARE(appUrlJson().value(member), m_trusted.value(member));
        QVERIFY2(log.warned("served " + member + " refused"), qPrintable(log.text()));
    }

    TestHttpServer m_server;
    QJsonObject m_trusted;
};

ZINTRA_TEST_MAIN(ServedPathsTest)
#include "tst_servedpaths.moc"
