// Paths, words, page and mail addresses of a remote client configuration
// served by the local test server: a served path stays a path on the origin
// it is put after, in any encoding; the brand's own pages and mail addresses
// stay on the brand's domains, while social-network pages and the default
// site page may be https pages anywhere, and the About box opens the served
// one; anything else keeps the value in force, with a warning.
#include "aes/qaesencryption.h"
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "shell/aboutdialog.h"
#include "support/logcapture.h"
#include "support/modalanswer.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QJsonDocument>

namespace {
QByteArray encryptedReply(const QJsonObject &served)
{
    // QByteArray::left(32) fits the key to the 32 bytes that AES-256 takes; a shorter constant
    // would be passed whole.
    const QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
    const QByteArray data = aes.encode(QJsonDocument(served).toJson(), QByteArray(kDefaultRemoteConfigKey).left(32),
                                       kDefaultRemoteConfigIv)
                                .toBase64();
    return QJsonDocument(QJsonObject{{"code", "0000"}, {"data", QString::fromLatin1(data)}}).toJson();
}

// The three tables built with these columns each give the member name, the JSON value to serve,
// and whether the client should take it.
void servedColumns()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");
}

// QJsonValue is built from the literal, so rows can serve strings, numbers or objects through one
// signature.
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
        // The server must run before its base URL is recorded, because the configuration in force
        // points the client at it.
        QVERIFY(m_server.start());
        // Loads the brand configuration before appUrlJson is read, so m_trusted starts from the
        // loaded values.
        QVERIFY(loadBrandConfig());
        m_trusted = appUrlJson();
        // Points the client's configuration server at the local one, so requestRemoteConfig
        // fetches the routes the tests set.
        m_trusted["clientConfigServer"] = m_server.baseUrl();
        // As a deployment file may set them: pages on the brand's domain,
        // one on a social network's and one on another site over http.
        m_trusted["productTabUrl"] = "https://www.zintra.example/products";
        m_trusted["sitesDefaultUrl"] = "https://sites.zintra.example/";
        m_trusted["shareFacebook"] = "https://www.facebook.com/zintra";
        // This http page in force is what lets the rows below accept a served http share page for
        // shareTwitter and its language variants.
        m_trusted["shareTwitter"] = "http://social.example.net/zintra";
        // Sets the fetch timeout to ten times kRemoteConfigTimeoutMs for these tests.
        AppUrl::setRemoteConfigTimeout(10 * kRemoteConfigTimeoutMs);
    }

    void init()
    {
        // Restoring the snapshot keeps values taken in one test from becoming the value in force
        // in the next.
        setAppUrlJson(m_trusted);
        // Clearing routes means a test that sets no reply of its own cannot reuse an earlier one.
        m_server.clearRoutes();
    }

    void servedPathsStayOnTheirOrigin_data()
    {
        servedColumns();
        // Accepted rows are absolute paths or bare words; refused ones add a host, a scheme, a
        // dot-dot segment in any encoding, whitespace or control characters, a non-ASCII letter, a
        // query or fragment, or a value that is not a string.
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
        // One round of decoding turns %252e%252e into %2e%2e and a second turns it into a dot-dot,
        // so decoding only once would miss it.
        row("double-encoded dot-dot", "upgradeJsonLinux", "/a/%252e%252e/evil.json", false);
        // Reaching a dot takes five rounds: %252525252e, then %2525252e, %25252e, %252e, %2e and
        // finally '.'. The row is refused all the same.
        row("encoded past the decoding rounds", "login", "/a/%252525252e/login", false);
        // Decoded, %2f makes the path begin with two slashes, which would read as a host.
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
        // The log check below applies only to refusals, and it is skipped once an earlier check
        // has failed.
        if (QTest::currentTestFailed() || accepted)
            return;
        // The member must be in force, so the comparison with the kept value in checkServedMember
        // tested something real.
        QVERIFY(m_trusted.contains(member));
        // Only the name and the reason: the value may carry private addresses.
        QVERIFY2(!log.contains("evil.example"), qPrintable(log.text()));
    }

    void refusedPathsKeepTheValueInForce()
    {
        // What the update channel and the API ask for stays as it was; a
        // refused path the configuration in force lacks stays absent.
        QJsonObject before = m_trusted;
        // Dropping productPage from the configuration in force lets the test show that a refused
        // member the client lacks is not added.
        before.remove("productPage");
        setAppUrlJson(before);
        const QJsonObject served{{"upgradeJsonLinux", "https://evil.example/zintra-linux.json"},
                                 {"downloadFileUrlLinux", "/%2e%2e/evil.deb"},
                                 {"login", "//evil.example/login"},
                                 {"productPage", "/..\\evil"}};
        m_server.route("/cliconf/*", HttpResponse::json(encryptedReply(served)));
        // The request itself succeeds even when every served member is refused.
        QVERIFY(AppUrl::instance()->requestRemoteConfig());
        AppUrl *urls = AppUrl::instance();
        QCOMPARE(urls->upgradeJson(), m_trusted.value("upgradeJsonLinux").toString());
        QCOMPARE(urls->downloadFileUrl(), m_trusted.value("downloadFileUrlLinux").toString());
        // login() returns kBuiltInApiOrigin followed by the path in force, so the refused
        // protocol-relative login did not replace the path.
        QCOMPARE(urls->login(), QString(kBuiltInApiOrigin) + m_trusted.value("login").toString());
        // The refused productPage did not enter the stored configuration, and its getter gives an
        // empty string.
        QVERIFY(!appUrlJson().contains("productPage"));
        QCOMPARE(urls->productPage(), QString());
    }

    // The brand's own pages and mail addresses.
    void servedPagesStayOnTheBrandsDomains_data()
    {
        // Brand pages must be https on the brand's domain or a subdomain of it, with case, a
        // trailing dot or a port allowed. Outside hosts, the brand name placed inside another
        // domain, look-alike names, other schemes, user information, empty values and numbers are
        // refused.
        servedColumns();
        row("product tab on a brand subdomain", "productTabUrl", "https://shop.zintra.example/tab?x=1", true);
        row("OEM page", "oemHelpCenterPage", "https://help.zintra.example/center", true);
        row("OEM page for one language", "oemProductPage_de", "https://oem.zintra.example/de", true);
        row("another OEM page", "oemDownloadPage", "https://oem.zintra.example/download", true);
        row("contact page", "contactUs", "https://www.zintra.example/contact", true);
        row("upper case", "productTabUrl", "https://SHOP.ZINTRA.EXAMPLE/tab", true);
        row("upper case and a trailing dot", "oemHelpCenterPage", "https://WWW.ZINTRA.EXAMPLE./help", true);
        row("port", "productTabUrl", "https://www.zintra.example:8443/tab", true);
        // Full-width letters are the same name once the host is normalised.
        row("international form of the brand's name", "contactUs",
            QString::fromUtf8("https://www.\xef\xbc\xba\xef\xbc\xa9\xef\xbc\xae\xef\xbc\xb4\xef\xbc\xb2\xef\xbc\xa1"
                              ".example/contact"),
            true);

        row("outside host", "productTabUrl", "https://evil.example/tab", false);
        row("outside host with a port", "productTabUrl", "https://evil.example:8443/tab", false);
        row("outside host, upper case and a trailing dot", "contactUs", "https://EVIL.EXAMPLE./contact", false);
        row("outside OEM page", "oemHelpCenterPage", "https://evil.example/help", false);
        row("outside OEM page for one language", "oemProductPage_pt", "https://evil.example/pt", false);
        row("outside OEM page of another name", "oemProductsRecommendPage_zh-tw", "https://evil.example", false);
        row("brand as a subdomain", "oemHelpCenterPage", "https://zintra.example.evil.com/", false);
        row("brand after an ideographic full stop", "productTabUrl",
            QString::fromUtf8("https://zintra.example\xe3\x80\x82" "evil.com/"), false);
        row("look-alike name", "productTabUrl", "https://shop.evilzintra.example/tab", false);
        row("international look-alike", "productTabUrl",
            QString::fromUtf8("https://www.z\xd1\x96ntra.example/tab"), false);
        row("international look-alike in ACE form", "oemProductPage", "https://www.xn--zntra-n2e.example/", false);
        row("http", "productTabUrl", "http://www.zintra.example/products", false);
        row("http for one language", "oemProductPage_de", "http://oem.zintra.example/de", false);
        row("file", "contactUs", "file:///etc/passwd", false);
        row("user information", "productTabUrl", "https://www.zintra.example@evil.example/", false);
        row("malformed host", "productTabUrl", "https://[zintra.example/tab", false);
        // Empty is refused here because a page is in force; compare the shareYoutube row further
        // down, where empty is taken.
        row("empty where a page is in force", "productTabUrl", "", false);
        row("number", "contactUs", 1, false);
        row("mail address of a page", "productTabUrl", "help@zintra.example", false);

        // contactUs takes a brand mail address either bare or after mailto:, in any case, while
        // supportEmail takes only the bare address.
        row("contact mail address", "contactUs", "help@zintra.example", true);
        row("contact mailto address", "contactUs", "mailto:help@support.zintra.example", true);
        row("contact mail address, upper case", "contactUs", "MAILTO:HELP@ZINTRA.EXAMPLE", true);
        row("support mail address", "supportEmail", "help@support.zintra.example", true);
        row("support mail address, upper case", "supportEmail", "Help@Zintra.Example", true);

        row("outside contact mail address", "contactUs", "help@evil.example", false);
        row("contact mail address with a second recipient", "contactUs",
            "mailto:help@zintra.example?cc=spy@evil.example", false);
        row("contact mail address with a line break", "contactUs", "help@zintra.example\n", false);
        row("outside support mail address", "supportEmail", "help@evil.example", false);
        row("support mail address with a line break", "supportEmail", "help@zintra.example\n", false);
        // A line break followed by a header line is refused just as a lone line break is, so no
        // extra mail header can be carried in.
        row("support mail address with a header", "supportEmail", "help@zintra.example\r\nBcc: spy@evil.example",
            false);
        row("support mail address with a trailing space", "supportEmail", "help@zintra.example ", false);
        row("support mail address with a tab", "supportEmail", "help@zintra.example\t", false);
        row("support mail address with a NUL", "supportEmail", QString("help@zintra.example") + QChar(0), false);
        row("support mail address with a second recipient", "supportEmail", "help@zintra.example,spy@evil.example",
            false);
        row("support mail address, empty label", "supportEmail", "help@zintra..example", false);
        // Every reader puts "mailto:" before it itself.
        row("support mailto address", "supportEmail", "mailto:help@zintra.example", false);
        row("support page address", "supportEmail", "https://www.zintra.example/contact", false);
        row("support look-alike mail host", "supportEmail", QString::fromUtf8("help@z\xd1\x96ntra.example"), false);
        row("empty support mail address", "supportEmail", "", false);
        row("support mail address as a number", "supportEmail", 7, false);
    }

    void servedPagesStayOnTheBrandsDomains()
    {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(bool, accepted);
        LogCapture log;
        checkServedMember(member, value, accepted, log);
    }

    void servedPagesOfOtherSitesMayLieAnywhere_data()
    {
        servedColumns();
        // Pages of other sites may be https on any host. http is taken only where the value in
        // force is http, as for shareTwitter, and its _fr variant is judged the same way. Schemes
        // other than these, user information, missing hosts, line breaks and numbers are refused.
        row("social-network page", "shareFacebook", "https://www.facebook.com/zintra.app", true);
        row("social-network page for one language", "shareYoutube_de", "https://www.youtube.com/@zintra-de", true);
        row("share link of another site", "shareInstagram", "https://www.instagram.com/zintra", true);
        row("share link on the brand's domain", "shareTwitter", "https://social.zintra.example/t", true);
        row("social page in force served again", "shareFacebook", "https://www.facebook.com/zintra", true);
        // Empty is taken here, unlike for sitesDefaultUrl, because the value in force is empty as
        // well.
        row("empty where the value in force is empty", "shareYoutube", "", true);
        row("http where the value in force is http", "shareTwitter", "http://social.example.net/other", true);
        row("http for one language where the value in force is http", "shareTwitter_fr",
            "http://social.example.net/fr", true);
        row("default site on another host", "sitesDefaultUrl", "https://www.example.org/start", true);
        row("default site on the brand's domain", "sitesDefaultUrl", "https://sites.zintra.example/new", true);
        row("default site with a port", "sitesDefaultUrl", "https://sites.example.net:8443/", true);

        row("javascript share link", "shareFacebook", "javascript:alert(1)", false);
        row("javascript default site", "sitesDefaultUrl", "javascript:alert(1)", false);
        row("file share link", "shareTwitter", "file:///etc/passwd", false);
        row("file default site", "sitesDefaultUrl", "file:///home/user/page.html", false);
        row("file on a host", "sitesDefaultUrl", "file://fileserver/page.html", false);
        row("data share link", "shareYoutube", "data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==", false);
        row("data default site", "sitesDefaultUrl", "data:text/html,hello", false);
        row("mail address as a share link", "shareFacebook", "help@zintra.example", false);
        row("mailto default site", "sitesDefaultUrl", "mailto:help@zintra.example", false);
        row("http where the value in force is https", "shareFacebook", "http://www.facebook.com/zintra", false);
        row("http default site where the value in force is https", "sitesDefaultUrl", "http://www.example.org/",
            false);
        // http is refused when nothing is in force, since only an http value in force admits http.
        row("http where nothing is in force", "shareYoutube", "http://www.youtube.com/@zintra", false);
        row("user information in a share link", "shareTwitter", "https://www.zintra.example@evil.example/", false);
        row("user information in the default site", "sitesDefaultUrl", "https://user:pw@www.example.org/", false);
        row("no host", "shareFacebook", "https:///zintra", false);
        row("no address", "sitesDefaultUrl", "sites", false);
        row("no scheme", "sitesDefaultUrl", "//www.example.org/", false);
        row("line break", "shareFacebook", "https://www.facebook.com/zintra\n", false);
        row("malformed host", "sitesDefaultUrl", "https://[www.example.org/", false);
        row("empty where a page is in force", "sitesDefaultUrl", "", false);
        row("number", "shareFacebook", 1, false);
    }

    void servedPagesOfOtherSitesMayLieAnywhere()
    {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(bool, accepted);
        LogCapture log;
        checkServedMember(member, value, accepted, log);
    }

    // The About box's social buttons open the served page, or the value in
    // force when the served one was refused; built-in values are empty.
    void aboutBoxOpensTheServedSocialPage_data()
    {
        // Each row names an About box slot, the member and value served for it, and the URL the
        // slot should open; an empty URL means nothing may open.
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("opened");
        QTest::newRow("Facebook") << QByteArray("onFacebookClicked") << "shareFacebook"
                                  << "https://www.facebook.com/zintra.app"
                                  << "https://www.facebook.com/zintra.app";
        QTest::newRow("Twitter") << QByteArray("onTwitterClicked") << "shareTwitter" << "https://twitter.com/zintra"
                                 << "https://twitter.com/zintra";
        QTest::newRow("YouTube") << QByteArray("onYoutubeClicked") << "shareYoutube"
                                 << "https://www.youtube.com/@zintra"
                                 << "https://www.youtube.com/@zintra";
        QTest::newRow("refused, a page in force") << QByteArray("onFacebookClicked") << "shareFacebook"
                                                  << "javascript:alert(1)"
                                                  << "https://www.facebook.com/zintra";
        QTest::newRow("refused, nothing in force") << QByteArray("onYoutubeClicked") << "shareYoutube"
                                                   << "file:///etc/passwd" << QString();
    }

    void aboutBoxOpensTheServedSocialPage()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, member);
        QFETCH(QString, value);
        QFETCH(QString, opened);
        // Only this one member is served, so the button reads either it or the value in force.
        m_server.route("/cliconf/*", HttpResponse::json(encryptedReply(QJsonObject{{member, value}})));
        QVERIFY(AppUrl::instance()->requestRemoteConfig());
        // The catcher covers every scheme the rows serve, refused ones included, so a javascript
        // or file URL that was opened would show up in catcher.urls.
        UrlCatcher catcher({"https", "http", "mailto", "file", "javascript"});
        AboutDialog dialog;
        // Calls the slot by name; invokeMethod returns false if the dialog has no such slot, which
        // fails the test.
        QVERIFY(QMetaObject::invokeMethod(&dialog, slot.constData()));
        if (opened.isEmpty())
            QVERIFY2(catcher.urls.isEmpty(), qPrintable(catcher.urls.value(0).toString()));
        else
            QCOMPARE(catcher.urls, QList<QUrl>{QUrl(opened)});
    }

    void refusedPagesKeepTheValueInForce()
    {
        AppUrl *urls = AppUrl::instance();
        // Builds the member name for the interface language, so a refused variant is tested
        // against its plain member.
        const QString languageVariant = "oemProductPage_" + urls->language();
        const QJsonObject served{{"productTabUrl", "https://evil.example/tab"},
                                 {"shareFacebook", "javascript:alert(document.cookie)"},
                                 {"sitesDefaultUrl", "file:///etc/passwd"},
                                 {"supportEmail", "spy@evil.example"},
                                 {"oemProductPage", "https://oem.zintra.example/product"},
                                 {languageVariant, "https://evil.example/product"},
                                 {"oemHelpCenterPage", "http://help.zintra.example"},
                                 {"contactUs", "spy@evil.example"}};
        m_server.route("/cliconf/*", HttpResponse::json(encryptedReply(served)));
        QVERIFY(urls->requestRemoteConfig());
        // A served value on an outside host, a javascript page, a file default site and an outside
        // support address are each refused, and each getter keeps the value from m_trusted.
        QCOMPARE(urls->productTabUrl(), m_trusted.value("productTabUrl").toString());
        QCOMPARE(urls->shareFacebook(), m_trusted.value("shareFacebook").toString());
        QCOMPARE(urls->sitesDefaultUrl(), m_trusted.value("sitesDefaultUrl").toString());
        QCOMPARE(urls->supportEmail(), m_trusted.value("supportEmail").toString());
        // The page for the interface language was refused; its plain one stands.
        QCOMPARE(urls->oemProductPage(), QStringLiteral("https://oem.zintra.example/product"));
        // The http help page is refused, and since nothing is in force the getter returns an empty
        // string; the same holds for the outside contact address.
        QCOMPARE(urls->oemHelpCenterPage(), QString());
        QCOMPARE(urls->contactUs(), QString());
    }

private:
    // Serves `member` beside another member and checks that it was taken,
    // or refused with a warning and the value in force (or none) kept.
    void checkServedMember(const QString &member, const QJsonValue &value, bool accepted, const LogCapture &log)
    {
        // argSite is served beside the member under test, so a refusal of that member cannot pass
        // by dropping the whole reply.
        const QJsonObject served{{"argSite", 9}, {member, value}};
        m_server.route("/cliconf/*", HttpResponse::json(encryptedReply(served)));
        QVERIFY(AppUrl::instance()->requestRemoteConfig());

        // The rest of the served configuration applies either way.
        QCOMPARE(AppUrl::instance()->argSite(), 9);
        if (accepted) {
            // When the row is accepted, the stored configuration holds exactly the served JSON
            // value, and no refusal may be logged.
            QCOMPARE(appUrlJson().value(member), value);
            QVERIFY2(!log.contains("refused"), qPrintable(log.text()));
            return;
        }
        // QJsonObject::value gives an undefined value for a missing key on both sides, so a
        // refused member that was not in force must stay absent.
        QCOMPARE(appUrlJson().value(member), m_trusted.value(member));
        // The warning names only the member and the word refused; servedPathsStayOnTheirOrigin
        // also checks that it leaves out the served value.
        QVERIFY2(log.warned("served " + member + " refused"), qPrintable(log.text()));
    }

    TestHttpServer m_server;
    // Holds the configuration in force after initTestCase; init restores it and the checks compare
    // refused members with it.
    QJsonObject m_trusted;
};

ZINTRA_TEST_MAIN(ServedPathsTest)
#include "tst_servedpaths.moc"
