// URL configuration getters and the remote client configuration, served by
// the local test server.
#include "aes/qaesencryption.h"
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/servicedomains.h"
#include "engine/storagepath.h"
#include "support/testhttpserver.h"
#include "support/logcapture.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <functional>

namespace {
// Builds a served "data" text the way the service does: AES-256 in CBC mode with PKCS7 padding,
// then Base64. Only the first 32 bytes of the key text are used, because AES-256 takes a 32-byte
// key. A longer key text, as in keyAndIvComeFromSettings, therefore encrypts the same as its
// 32-byte prefix.
QByteArray encrypt(const QByteArray &plain, const QByteArray &keyText = kDefaultRemoteConfigKey,
                   const QByteArray &iv = kDefaultRemoteConfigIv)
{
    const QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return aes.encode(plain, keyText.left(32), iv).toBase64();
}

// Wraps a data text in the service's reply envelope: code "0000" plus a "data" string. Latin-1 is
// enough because the Base64 produced by encrypt is plain ASCII. Rows that need a broken envelope
// build their bytes by hand instead.
QByteArray replyWithData(const QByteArray &data)
{
    return QJsonDocument(QJsonObject{{"code", "0000"}, {"data", QString::fromLatin1(data)}}).toJson();
}

// Reads the URL file straight from the source tree, so initTestCase can check the loaded
// configuration against the shipped file rather than against itself.
QJsonObject compiledUrlJson()
{
    const QByteArray data = testsupport::readFile(testsupport::sourceDir() + "/src/resources/config/url_zintra.json");
    return QJsonDocument::fromJson(data).object();
}

// Deleting the ".lan" file leaves no stored language, so the getters report the default. A null
// code stops there. Any other code, including a display name, is then stored through
// StoragePath::language.
void setLanguage(const QString &code)
{
    QFile::remove(StoragePath::storagePath() + ".lan");
    if (!code.isNull())
        StoragePath::language(code);
}

} // namespace

// Each test starts from the shipped URL configuration and talks to a local HTTP server that stands
// in for the client-configuration service. AppUrl is a process-wide instance, so init restores
// everything a test may change.
class AppUrlTest : public QObject
{
    Q_OBJECT
private slots:
    // The brand configuration must load before appUrlJson holds anything. The snapshot taken here
    // is the baseline that init and the helpers restore, and the compare proves that it equals the
    // shipped file.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(loadBrandConfig());
        m_compiled = appUrlJson();
        QCOMPARE(m_compiled, compiledUrlJson());
    }

    // Runs before every test row. It resets the URL configuration, the stored language, the
    // server's routes and recorded requests, the request timeout and the application name, because
    // tests change each of these.
    void init()
    {
        setAppUrlJson(m_compiled);
        setLanguage(QString());
        m_server.clearRoutes();
        m_server.clearRequests();
        // Generous under a loaded machine; the time-out case sets its own.
        AppUrl::setRemoteConfigTimeout(10 * kRemoteConfigTimeoutMs);
        // The application name picks the path of the configuration request: with this name the
        // request goes to /cliconf/tst_appurl. servedConfigurationReplacesTheCompiledOne changes
        // the name, so it is set back here.
        QCoreApplication::setApplicationName("tst_appurl");
    }

    // Each row pairs a getter name with its expected text for the shipped configuration. Paths
    // that are sent to the API come back joined to the built-in API origin. Page paths such as
    // "about" come back as stored. Rows marked "served only" expect an empty or false value,
    // because the shipped file has no such key.
    void compiledGetters_data()
    {
        QTest::addColumn<QString>("getter");
        QTest::addColumn<QString>("expected");
        const QString api = kBuiltInApiOrigin;
        QTest::newRow("pageServer") << "pageServer" << "https://www.zintra.example";
        QTest::newRow("jsServer") << "jsServer" << QString(kBuiltInJsOrigin);
        QTest::newRow("about") << "about" << "/";
        QTest::newRow("productPage") << "productPage" << "";
        QTest::newRow("downloadPage") << "downloadPage" << "/download/zintra-for-windows";
        QTest::newRow("downloadFileUrl") << "downloadFileUrl" << "/download-software/zintra-linux.deb";
        QTest::newRow("upgradeJson") << "upgradeJson" << "/download-software/updates/zintra-linux.json";
        QTest::newRow("downloadServer") << "downloadServer" << QString(kBuiltInDownloadOrigin);
        QTest::newRow("jsServerDirectory") << "jsServerDirectory" << "/client-zintra/11.0.0";
        QTest::newRow("sitesDefaultUrl") << "sitesDefaultUrl" << "";
        QTest::newRow("getAdvertisement") << "getAdvertisement" << api + "/advertisement/getAdvertisement";
        QTest::newRow("getOnlineSearch") << "getOnlineSearch" << api + "/onlineSearch";
        QTest::newRow("downloadRecord") << "downloadRecord" << api + "/downloadRecord";
        QTest::newRow("addFeedback") << "addFeedback" << api + "/feedback/addFeedback";
        QTest::newRow("homeSitesData") << "homeSitesData" << api + "/win/v4/zintra/home/getChunkData";
        QTest::newRow("registerUser") << "registerUser" << api + "/win/v4/zintra/register";
        QTest::newRow("resetPassword") << "resetPassword" << api + "/win/v4/zintra/reset";
        QTest::newRow("changeEmail") << "changeEmail" << api + "/win/v4/zintra/changeEmail";
        QTest::newRow("checkEmail") << "checkEmail" << api + "/win/v4/zintra/checkEmail";
        QTest::newRow("login") << "login" << api + "/win/v4/zintra/login";
        QTest::newRow("getUserInfo") << "getUserInfo" << api + "/win/v4/zintra/getUserInfo";
        QTest::newRow("forgetPasswordEmail") << "forgetPasswordEmail" << api + "/win/v4/zintra/password/email";
        QTest::newRow("setPassword") << "setPassword" << api + "/win/v4/zintra/setPassword";
        QTest::newRow("argSite") << "argSite" << "8";
        QTest::newRow("argProduct") << "argProduct" << "1";
        QTest::newRow("argPlatform") << "argPlatform" << "1";
        QTest::newRow("argProductName") << "argProductName" << "zintra";
        QTest::newRow("argPlatformName") << "argPlatformName" << "win";
        QTest::newRow("shareFacebook") << "shareFacebook" << "";
        QTest::newRow("supportEmail") << "supportEmail" << "support@zintra.example";
        QTest::newRow("useOemSitePage") << "useOemSitePage" << "false";
        QTest::newRow("contactUs served only") << "contactUs" << "";
        QTest::newRow("showProductTab served only") << "showProductTab" << "false";
        QTest::newRow("language none stored") << "language" << "en";
        QTest::newRow("clientConfigServer") << "clientConfigServer" << "https://config.zintra.example";
        QTest::newRow("geolocationServer built in") << "geolocationServer" << "https://geo.zintra.example";
        QTest::newRow("analyticsServer built in") << "analyticsServer" << "https://analytics.zintra.example";
    }

    // Looks the getter up by the row's name. The QVERIFY is needed because a name missing from the
    // table would give a default-constructed std::function, and calling that throws
    // std::bad_function_call instead of failing the row.
    void compiledGetters()
    {
        QFETCH(QString, getter);
        QFETCH(QString, expected);
        const AppUrl *u = AppUrl::instance();
        const QHash<QString, std::function<QString()>> getters{
            {"pageServer", [u] { return u->pageServer(); }},
            {"jsServer", [u] { return u->jsServer(); }},
            {"about", [u] { return u->about(); }},
            {"productPage", [u] { return u->productPage(); }},
            {"downloadPage", [u] { return u->downloadPage(); }},
            {"downloadFileUrl", [u] { return u->downloadFileUrl(); }},
            {"upgradeJson", [u] { return u->upgradeJson(); }},
            {"downloadServer", [u] { return u->downloadServer(); }},
            {"jsServerDirectory", [u] { return u->jsServerDirectory(); }},
            {"sitesDefaultUrl", [u] { return u->sitesDefaultUrl(); }},
            {"getAdvertisement", [u] { return u->getAdvertisement(); }},
            {"getOnlineSearch", [u] { return u->getOnlineSearch(); }},
            {"downloadRecord", [u] { return u->downloadRecord(); }},
            {"addFeedback", [u] { return u->addFeedback(); }},
            {"homeSitesData", [u] { return u->homeSitesData(); }},
            {"registerUser", [u] { return u->registerUser(); }},
            {"resetPassword", [u] { return u->resetPassword(); }},
            {"changeEmail", [u] { return u->changeEmail(); }},
            {"checkEmail", [u] { return u->checkEmail(); }},
            {"login", [u] { return u->login(); }},
            {"getUserInfo", [u] { return u->getUserInfo(); }},
            {"forgetPasswordEmail", [u] { return u->forgetPasswordEmail(); }},
            {"setPassword", [u] { return u->setPassword(); }},
            {"argSite", [u] { return QString::number(u->argSite()); }},
            {"argProduct", [u] { return QString::number(u->argProduct()); }},
            {"argPlatform", [u] { return QString::number(u->argPlatform()); }},
            {"argProductName", [u] { return u->argProductName(); }},
            {"argPlatformName", [u] { return u->argPlatformName(); }},
            {"shareFacebook", [u] { return u->shareFacebook(); }},
            {"supportEmail", [u] { return u->supportEmail(); }},
            {"useOemSitePage", [u] { return QString(u->useOemSitePage() ? "true" : "false"); }},
            {"contactUs", [u] { return u->contactUs(); }},
            {"showProductTab", [u] { return QString(u->showProductTab() ? "true" : "false"); }},
            {"language", [u] { return u->language(); }},
            {"clientConfigServer", [u] { return u->clientConfigServer(); }},
            {"geolocationServer", [u] { return u->geolocationServer(); }},
            {"analyticsServer", [u] { return u->analyticsServer(); }},
        };
        QVERIFY(getters.contains(getter));
        QCOMPARE(getters.value(getter)(), expected);
    }

    // With the OEM switch on, API paths are joined to oemApiServer instead of the normal API
    // origin. While no OEM server is set, login is the bare path and jsServer is empty.
    void oemServers()
    {
        const AppUrl *u = AppUrl::instance();
        QJsonObject json = m_compiled;
        json["useOemSitePage"] = true;
        setAppUrlJson(json);
        QCOMPARE(u->login(), QStringLiteral("/win/v4/zintra/login"));
        QCOMPARE(u->jsServer(), QString());
        json["oemApiServer"] = "https://oem-api.example";
        json["oemJsServer"] = "https://oem-app.example";
        setAppUrlJson(json);
        QCOMPARE(u->login(), QStringLiteral("https://oem-api.example/win/v4/zintra/login"));
        QCOMPARE(u->jsServer(), QStringLiteral("https://oem-app.example"));
        json.remove("login");
        setAppUrlJson(json);
        // With no "login" path left, the getter returns the OEM API origin alone.
        QCOMPARE(u->login(), QStringLiteral("https://oem-api.example"));
    }

    void configurationNamesTheOrigins()
    {
        QJsonObject json = m_compiled;
        // Only the API origin points at the live server, so getUserInfo must read the local base
        // URL followed by the path.
        json["apiServer"] = m_server.baseUrl();
        json["jsServer"] = "http://127.0.0.1:1";
        json["geolocationServer"] = "http://127.0.0.1:2";
        json["analyticsServer"] = "http://127.0.0.1:3";
        setAppUrlJson(json);
        QCOMPARE(AppUrl::instance()->getUserInfo(), m_server.baseUrl() + "/win/v4/zintra/getUserInfo");
        QCOMPARE(AppUrl::instance()->jsServer(), QStringLiteral("http://127.0.0.1:1"));
        QCOMPARE(AppUrl::instance()->geolocationServer(), QStringLiteral("http://127.0.0.1:2"));
        QCOMPARE(AppUrl::instance()->analyticsServer(), QStringLiteral("http://127.0.0.1:3"));
    }

    // language is the stored code, where null means none is stored. suffixed is the value given
    // for oemProductPage_pt.
    void languageSuffixedPages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("suffixed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("suffixed present") << "pt" << "https://oem.example/pt/product" << "https://oem.example/pt/product";
        QTest::newRow("suffixed empty") << "pt" << "" << "https://oem.example/product";
        QTest::newRow("other language") << "de" << "https://oem.example/pt/product" << "https://oem.example/product";
        QTest::newRow("no language stored reads en") << QString() << "" << "https://oem.example/en/product";
    }

    // A language-suffixed key wins only when it exists and is not empty; otherwise the plain
    // oemProductPage applies. With no stored language the language reads "en", so the _en value is
    // chosen.
    void languageSuffixedPages()
    {
        QFETCH(QString, language);
        QFETCH(QString, suffixed);
        setLanguage(language);
        // The recommend-page key is built from the same language. It reads "rec" only if the
        // suffix lookup uses the stored code. The help-centre page has no suffixed variant and is
        // read plainly.
        QJsonObject json{{"oemProductPage", "https://oem.example/product"},
                         {"oemProductPage_pt", suffixed},
                         {"oemProductPage_en", "https://oem.example/en/product"},
                         {"oemHelpCenterPage", "help"},
                         {"oemProductsRecommendPage_" + (language.isEmpty() ? "en" : language), "rec"}};
        setAppUrlJson(json);
        QTEST(AppUrl::instance()->oemProductPage(), "expected");
        QCOMPARE(AppUrl::instance()->oemHelpCenterPage(), QStringLiteral("help"));
        QCOMPARE(AppUrl::instance()->oemProductsRecommendPage(), QStringLiteral("rec"));
    }

    // English and simplified Chinese, in either case, give no path. Every other code gives "/"
    // followed by the code, for example "de" gives "/de".
    void webLanguagePath_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("path");
        QTest::newRow("none stored") << QString() << "";
        QTest::newRow("english stored") << "en" << "";
        QTest::newRow("EN") << "EN" << "";
        QTest::newRow("zh-cn") << "zh-cn" << "";
        QTest::newRow("ZH-CN") << "ZH-CN" << "";
        QTest::newRow("zh-tw") << "zh-tw" << "/zh-tw";
        QTest::newRow("de") << "de" << "/de";
    }

    void webLanguagePath()
    {
        QFETCH(QString, language);
        setLanguage(language);
        QTEST(AppUrl::instance()->webLanguagePath(), "path");
    }

    // Older versions stored display names; a line end may follow.
    void storedLanguageFile_data()
    {
        // content is the raw text of the ".lan" file, and language is the code that the getter
        // should report for it.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("language");
        QTest::newRow("empty file is English") << QByteArray() << "en";
        QTest::newRow("code") << QByteArray("pt") << "pt";
        QTest::newRow("German") << QByteArray("German") << "de";
        QTest::newRow("TC-Chinese with line end") << QByteArray("TC-Chinese\r\n") << "zh-tw";
        QTest::newRow("English name") << QByteArray("English") << "en";
        // A text that is neither a known code nor a known name is returned unchanged.
        QTest::newRow("unknown name kept") << QByteArray("Klingon") << "Klingon";
    }

    // The file is written directly instead of through setLanguage, so the getter parses exactly
    // these bytes. init removes the file again before the next row.
    void storedLanguageFile()
    {
        QFETCH(QByteArray, content);
        QVERIFY(testsupport::writeFile(StoragePath::storagePath() + ".lan", content));
        QTEST(AppUrl::instance()->language(), "language");
    }

    // The progress notice shows only while "open" is true. The completed notice shows otherwise,
    // and a missing "open" counts as closed.
    void repairNotices_data()
    {
        QTest::addColumn<QJsonValue>("open");
        QTest::addColumn<bool>("progressShown");
        QTest::addColumn<bool>("completedShown");
        QTest::newRow("open") << QJsonValue(true) << true << false;
        QTest::newRow("closed") << QJsonValue(false) << false << true;
        QTest::newRow("no open member") << QJsonValue(QJsonValue::Undefined) << false << true;
    }

    // Both notices share one object keyed by language code. The getter returns the entry for the
    // stored language, or an empty object when the notice is hidden.
    void repairNotices()
    {
        QFETCH(QJsonValue, open);
        QFETCH(bool, progressShown);
        QFETCH(bool, completedShown);
        setLanguage("de");
        const QJsonObject german{{"title", "T"}, {"content", "C"}, {"button", "B"}};
        // The "fr" entry makes sure the entry is chosen by language, not by position.
        QJsonObject notice{{"de", german}, {"fr", QJsonObject{{"title", "F"}}}};
        if (!open.isUndefined())
            notice["open"] = open;
        setAppUrlJson(QJsonObject{{"fix_dialog_progress", notice}, {"fix_dialog_completed", notice}});
        QCOMPARE(AppUrl::instance()->fixDialogProgress(), progressShown ? german : QJsonObject());
        QCOMPARE(AppUrl::instance()->fixDialogCompleted(), completedShown ? german : QJsonObject());

        // For a language with no entry, the getter returns an empty object even though the notice
        // is not hidden.
        setLanguage("ja"); // no object for that language
        QCOMPARE(AppUrl::instance()->fixDialogCompleted(), QJsonObject());
        // With no notice at all, the result is also empty.
        setAppUrlJson({});
        QCOMPARE(AppUrl::instance()->fixDialogProgress(), QJsonObject());
    }

    // Nested objects are returned exactly as served. Members of another JSON type, such as a
    // string or a number, read as an empty object.
    void servedObjects()
    {
        const QJsonObject downloaded{{"open", 1}, {"url", "https://x.example"}, {"all_word", QJsonObject{{"en", "Go"}}}};
        const QJsonObject ad{{"show", true}, {"arry", QJsonArray{QJsonObject{{"url", "u"}, {"x", 1}}}}};
        setAppUrlJson(QJsonObject{{"target", QJsonObject{{"downloaded", downloaded}}}, {"homePageAd", ad}});
        QCOMPARE(AppUrl::instance()->targetDownloaded(), downloaded);
        QCOMPARE(AppUrl::instance()->homePageAd(), ad);
        setAppUrlJson(QJsonObject{{"target", QJsonObject{{"downloaded", "text"}}}, {"homePageAd", 3}});
        QCOMPARE(AppUrl::instance()->targetDownloaded(), QJsonObject());
        QCOMPARE(AppUrl::instance()->homePageAd(), QJsonObject());
    }

    // name is the application name, and key is the path segment used in the configuration request.
    void productKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("pellyra") << "PELLYRA" << "tovrisk";
        // The match ignores case: both spellings give the same key.
        QTest::newRow("Pellyra") << "Pellyra" << "tovrisk";
        QTest::newRow("dorsetta") << "dorsetta" << "brannic";
        QTest::newRow("haskow") << "Haskow" << "haskow";
        QTest::newRow("grastow") << "grastow" << "wendle";
        // The result is lower-case, as "Zintra" gives "zintra".
        QTest::newRow("own name") << "Zintra" << "zintra";
    }

    void productKeys()
    {
        QFETCH(QString, name);
        QTEST(remoteConfigProductKey(name), "key");
    }

    // The request is made with the brand name PELLYRA and the stored language "de". The served
    // text replaces the compiled configuration as a whole.
    void servedConfigurationReplacesTheCompiledOne()
    {
        const QByteArray served = "{\"pageServer\":\"https://served.zintra.example\",\"login\":\"/v5/login\"}";
        m_server.route("/cliconf/*", HttpResponse::json(replyWithData(encrypt(served))));
        pointAtServer();
        // This brand name sends the request to /cliconf/tovrisk, which is checked below. The
        // wildcard route answers any product key.
        QCoreApplication::setApplicationName("PELLYRA");
        setLanguage("de");
        LogCapture log;
        QVERIFY(AppUrl::instance()->requestRemoteConfig());

        QCOMPARE(AppUrl::instance()->pageServer(), QStringLiteral("https://served.zintra.example"));
        // The served data has no apiServer, so the relative login path is joined to the built-in
        // API origin.
        QCOMPARE(AppUrl::instance()->login(), QString(kBuiltInApiOrigin) + "/v5/login");
        // Only the served keys remain.
        QCOMPARE(AppUrl::instance()->argSite(), 0);
        QCOMPARE(AppUrl::instance()->supportEmail(), QString());
        // The lookup and analytics posts still have an absolute address.
        QCOMPARE(AppUrl::instance()->geolocationServer(), QString(kBuiltInGeolocationOrigin));
        QCOMPARE(AppUrl::instance()->analyticsServer(), QString(kBuiltInAnalyticsOrigin));
        // The served address must not be written to the log.
        QVERIFY(!log.text().contains("served.zintra.example"));

        const QList<RecordedRequest> requests = m_server.requests("/cliconf/tovrisk");
        QCOMPARE(requests.size(), 1);
        const RecordedRequest &request = requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        // The X-Version header carries the application version; 3.1.0 is the built-in version when
        // no version record is present.
        QCOMPARE(request.header("X-Version"), QByteArray("3.1.0"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        // The body is QJsonDocument's indented output: four-space indent and a closing newline.
        QCOMPARE(request.body, QByteArray("{\n    \"lang\": \"de\"\n}\n"));
    }

    // With no stored language the request asks for "en". The reply "{}" has no data, so the
    // configuration stays as it was, apart from the server address set by pointAtServer.
    void languageDefaultsToEnglishInTheRequest()
    {
        m_server.route("/cliconf/*", HttpResponse::json("{}"));
        pointAtServer();
        QVERIFY(AppUrl::instance()->requestRemoteConfig());
        QCOMPARE(m_server.requests("/cliconf/tst_appurl").size(), 1);
        QCOMPARE(QJsonDocument::fromJson(m_server.requests().first().body).object().value("lang").toString(),
                 QStringLiteral("en"));
        QCOMPARE(appUrlJson(), compiledWithServer());
    }

    // Every row is a reply that reaches the client but cannot be used. A Base64 text of 10 bytes
    // is not a whole number of 16-byte AES blocks. A 64-byte key of 'f' is cut to 32 bytes that
    // differ from the built-in key. A data text that decrypts to an array, to an empty object or
    // to plain text is refused as well.
    void unusableRepliesKeepTheCompiledConfiguration_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty data") << replyWithData("");
        QTest::newRow("no data") << QByteArray(R"({"code":"0000"})");
        QTest::newRow("data not text") << QByteArray(R"({"data":{"pageServer":"x"}})");
        QTest::newRow("not json") << QByteArray("<html>busy</html>");
        QTest::newRow("empty body") << QByteArray();
        QTest::newRow("wrong key") << replyWithData(encrypt(R"({"pageServer":"x"})", QByteArray(64, 'f')));
        QTest::newRow("not whole blocks") << replyWithData(QByteArray("0123456789").toBase64());
        QTest::newRow("not base64 cipher") << replyWithData("!!!***");
        QTest::newRow("decrypts to an array") << replyWithData(encrypt("[1,2]"));
        QTest::newRow("decrypts to an empty object") << replyWithData(encrypt("{}"));
        QTest::newRow("decrypts to text") << replyWithData(encrypt("pageServer=x"));
    }

    // requestRemoteConfig still returns true here: the service answered, and only the content was
    // refused. Network failures return false instead. argSite still reads 8 from the compiled
    // file.
    void unusableRepliesKeepTheCompiledConfiguration()
    {
        QFETCH(QByteArray, body);
        m_server.route("/cliconf/*", HttpResponse::json(body));
        pointAtServer();
        QVERIFY(AppUrl::instance()->requestRemoteConfig());
        QCOMPARE(appUrlJson(), compiledWithServer());
        QCOMPARE(AppUrl::instance()->argSite(), 8);
    }

    // The result is the part of the host one label above its public suffix, after lower-casing and
    // dropping a trailing dot. A public suffix such as "co.uk" comes back as it is. Non-ASCII
    // letters come back as their "xn--" ASCII form. IP addresses are kept, with IPv6 brackets
    // removed. A host containing an empty label gives an empty text.
    void registrableDomains_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("domain");
        QTest::newRow("brand host") << "api.zintra.example" << "zintra.example";
        QTest::newRow("bare domain") << "zintra.example" << "zintra.example";
        QTest::newRow("upper case, trailing dot") << "WWW.Zintra.Example." << "zintra.example";
        QTest::newRow("two-label suffix") << "www.shop.co.uk" << "shop.co.uk";
        QTest::newRow("suffix itself") << "co.uk" << "co.uk";
        QTest::newRow("brand as a subdomain") << "zintra.example.evil.com" << "evil.com";
        QTest::newRow("look-alike name") << "evilzintra.example" << "evilzintra.example";
        QTest::newRow("look-alike letter") << QString::fromUtf8("z\xd1\x96ntra.example") << "xn--zntra-n2e.example";
        QTest::newRow("address") << "127.0.0.1" << "127.0.0.1";
        QTest::newRow("IPv6 address") << "[::1]" << "::1";
        QTest::newRow("one label") << "localhost" << "localhost";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("empty label") << "a..example" << "";
    }

    void registrableDomains()
    {
        QFETCH(QString, host);
        QTEST(registrableDomain(host), "domain");
    }

    // The row lambda keeps each case on one line: member name, served value and whether the value
    // should be taken.
    void servedServerMembersMustBeTheBrandsOwn_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("accepted");
        const auto row = [](const char *tag, const char *member, const QJsonValue &value, bool accepted) {
            QTest::newRow(tag) << QString(member) << value << accepted;
        };
        // https is accepted for any host in the brand's registrable domain, with any port, and for
        // members that the compiled file lacks.
        row("https, brand host", "apiServer", "https://api2.zintra.example:8443", true);
        row("https, trailing dot", "pageServer", "https://www.zintra.example.", true);
        row("https, new member", "oemJsServer", "https://oem.zintra.example", true);
        // "local" stands for the local server's own http address.
        row("http where the trusted value is http", "clientConfigServer", "local", true);
        // http is accepted only where the value already in use is http. The local server is http
        // and sits in clientConfigServer, so that row passes. geolocationServer is https built in,
        // so the same local address is refused there.
        row("http where the trusted value is https", "pageServer", "http://www.zintra.example", false);
        row("http where the built-in value is https", "geolocationServer", "local", false);
        row("http without a trusted value", "oemApiServer", "http://oem.zintra.example", false);
        // Schemes other than http and https, a user-information part and hosts outside the brand's
        // domain, including other addresses and look-alike names, are all refused. So are empty
        // and non-text values.
        row("javascript", "jsServer", "javascript:alert(1)", false);
        row("file", "jsServer", "file:///etc/passwd", false);
        row("data", "pageServer", "data:text/html,<b>x</b>", false);
        row("outside host", "pageServer", "https://evil.example", false);
        row("brand as a subdomain", "apiServer", "https://zintra.example.evil.com", false);
        row("look-alike name", "downloadServer", "https://download.evilzintra.example", false);
        row("look-alike letter", "downloadServer", QString::fromUtf8("https://download.z\xd1\x96ntra.example"), false);
        row("user information", "apiServer", "https://api.zintra.example@evil.example", false);
        row("other address", "jsServer", "https://127.0.0.2", false);
        row("empty", "pageServer", "", false);
        row("number", "apiServer", 8086, false);
    }

    // Each row serves one server member beside a relative login path. The member either takes the
    // served value or keeps the value in use before the request.
    void servedServerMembersMustBeTheBrandsOwn()
    {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(bool, accepted);
        // The local server stands for the brand's (http) client-configuration host.
        if (value == QJsonValue("local"))
            value = m_server.baseUrl();
        pointAtServer();
        // This snapshot is taken after pointAtServer and before the request, so a refused member
        // is compared with the value that was in use.
        const QJsonObject trusted = appUrlJson();
        QJsonObject served{{"login", "/v5/login"}, {member, value}};
        m_server.route("/cliconf/*", HttpResponse::json(replyWithData(encrypt(QJsonDocument(served).toJson()))));
        LogCapture log;
        QVERIFY(AppUrl::instance()->requestRemoteConfig());

        // The rest of the served configuration applies either way.
        QCOMPARE(appUrlJson().value("login").toString(), QStringLiteral("/v5/login"));
        if (accepted) {
            QCOMPARE(appUrlJson().value(member), value);
            QVERIFY2(!log.contains("refused"), qPrintable(log.text()));
            return;
        }
        QCOMPARE(appUrlJson().value(member), trusted.value(member));
        // A refusal is logged as a warning that names the member.
        QVERIFY2(log.warned("served " + member + " refused"), qPrintable(log.text()));
    }

    // parseRemoteConfig is given the reply text directly, with no request. Every served address
    // points outside the brand, so each getter keeps its compiled or built-in value. The
    // brand-host checks stay unaffected by the refused host.
    void servedOutsideHostsTakeOverNothing()
    {
        pointAtServer();
        const QJsonObject served{{"pageServer", "https://evil.example"}, {"apiServer", "https://evil.example"},
                                 {"jsServer", "https://evil.example"}, {"downloadServer", "http://evil.example"},
                                 {"useOemSitePage", false}, {"login", "/v5/login"}};
        QVERIFY(AppUrl::instance()->parseRemoteConfig(replyWithData(encrypt(QJsonDocument(served).toJson()))));
        AppUrl *urls = AppUrl::instance();
        QCOMPARE(urls->pageServer(), m_compiled.value("pageServer").toString());
        // The relative login path is still taken, joined to the built-in API origin.
        QCOMPARE(urls->login(), QString(kBuiltInApiOrigin) + "/v5/login");
        QCOMPARE(urls->jsServer(), QString(kBuiltInJsOrigin));
        QCOMPARE(urls->downloadServer(), QString(kBuiltInDownloadOrigin));
        QVERIFY(!urls->isBrandHost("evil.example"));
        QVERIFY(!isOnBrandDomain(QUrl("https://evil.example/app")));
        QVERIFY(isOnBrandDomain(QUrl("https://cdn.zintra.example/app")));
        // A served OEM switch cannot bring an outside API either.
        const QJsonObject oem{{"useOemSitePage", true}, {"oemApiServer", "https://evil.example"},
                              {"oemJsServer", "javascript:x"}};
        // A second served text turns the OEM switch on and names outside or javascript OEM
        // servers. Neither server reaches apiBase or jsServer.
        QVERIFY(urls->parseRemoteConfig(replyWithData(encrypt(QJsonDocument(oem).toJson()))));
        QVERIFY(!urls->apiBase().contains("evil"));
        QVERIFY(!urls->jsServer().contains("javascript"));
    }

    void deploymentHostsAreTheBrandsOwn()
    {
        // A deployment's own hosts count as the brand's, and a served
        // address may move within their domain.
        QJsonObject deployed = m_compiled;
        // Once the compiled pageServer is on example.org, that domain counts as the brand's own.
        // Served hosts under it, including a new apiServer, are then accepted.
        deployed["pageServer"] = "https://www.example.org";
        setAppUrlJson(deployed);
        const QJsonObject served{{"pageServer", "https://pages.example.org"}, {"apiServer", "https://api.example.org"}};
        QVERIFY(AppUrl::instance()->parseRemoteConfig(replyWithData(encrypt(QJsonDocument(served).toJson()))));
        QCOMPARE(AppUrl::instance()->pageServer(), QStringLiteral("https://pages.example.org"));
        QCOMPARE(AppUrl::instance()->apiBase(), QStringLiteral("https://api.example.org"));
    }

    void oversizedReplyIsRefusedWhileItArrives()
    {
        // Larger than any configuration, sent slowly enough to be cut short.
        HttpResponse huge = HttpResponse::json(QByteArray(8 * 1024 * 1024, ' '));
        // At 4 MiB a second the 8 MiB body takes about two seconds. The size limit is therefore
        // met while the body is still arriving, and the request returns false.
        huge.bytesPerSecond = 4 * 1024 * 1024;
        m_server.route("/cliconf/*", huge);
        pointAtServer();
        LogCapture log;
        QVERIFY(!AppUrl::instance()->requestRemoteConfig());
        QVERIFY(log.contains("reply larger than"));
        QCOMPARE(appUrlJson(), compiledWithServer());
        // The client must close the connection instead of reading the body to its end. The server
        // is polled for up to 5 seconds until no connection is open.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 5000);
    }

    // status is the HTTP status to answer with. drop closes the connection instead of sending the
    // reply.
    void networkFailuresReturnFalse_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drop");
        QTest::newRow("server error") << 500 << false;
        QTest::newRow("not found") << 404 << false;
        QTest::newRow("dropped connection") << 200 << true;
    }

    // The reply body is a valid served text that would otherwise replace pageServer. The
    // configuration stays unchanged and the request returns false for any of these failures.
    void networkFailuresReturnFalse()
    {
        QFETCH(int, status);
        QFETCH(bool, drop);
        HttpResponse response = HttpResponse::json(replyWithData(encrypt(R"({"pageServer":"x"})")), status);
        response.dropConnection = drop;
        m_server.route("/cliconf/*", response);
        pointAtServer();
        QVERIFY(!AppUrl::instance()->requestRemoteConfig());
        QCOMPARE(appUrlJson(), compiledWithServer());
    }

    // The reply is held back for 5000 ms while the timeout is 300 ms. Finishing well under 4500 ms
    // shows the request gave up at its timeout instead of waiting for the late reply.
    void slowServiceCountsAsUnreachable()
    {
        HttpResponse response = HttpResponse::json(replyWithData(encrypt(R"({"pageServer":"late"})")));
        response.delayMs = 5000;
        m_server.route("/cliconf/*", response);
        pointAtServer();
        AppUrl::setRemoteConfigTimeout(300);
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!AppUrl::instance()->requestRemoteConfig());
        QVERIFY2(elapsed.elapsed() < 4500, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(appUrlJson(), compiledWithServer());
    }

    // Without a clientConfigServer no request is made: the call returns false and the
    // configuration is left exactly as set.
    void noServiceConfiguredAsksNothing()
    {
        QJsonObject json = m_compiled;
        json.remove("clientConfigServer");
        setAppUrlJson(json);
        QVERIFY(!AppUrl::instance()->requestRemoteConfig());
        QCOMPARE(appUrlJson(), json);
    }

    // A key and IV taken from the settings replace the built-in ones. The key text is longer than
    // 32 bytes, and only its first 32 bytes are used on both sides.
    void keyAndIvComeFromSettings()
    {
        const QByteArray key = "0123456789abcdef0123456789abcdef-unused-tail";
        const QByteArray iv = "fedcba9876543210";
        Config::instance()->setRemoteConfigKey(key);
        Config::instance()->setRemoteConfigIv(iv);
        const QString reply = replyWithData(encrypt("{\"pageServer\":\"https://custom.zintra.example\"}", key, iv));
        const bool applied = AppUrl::instance()->parseRemoteConfig(reply);
        // The settings are cleared before any QVERIFY, because a failing check returns at once and
        // would leave the custom key in place for later tests.
        Config::instance()->setRemoteConfigKey(QString());
        Config::instance()->setRemoteConfigIv(QString());
        QVERIFY(applied);
        QCOMPARE(AppUrl::instance()->pageServer(), QStringLiteral("https://custom.zintra.example"));
        // Back to the built-in key: the default-key text decrypts again.
        setAppUrlJson(m_compiled);
        const QByteArray again = "{\"pageServer\":\"https://again.zintra.example\"}";
        QVERIFY(AppUrl::instance()->parseRemoteConfig(replyWithData(encrypt(again))));
        QCOMPARE(AppUrl::instance()->pageServer(), QStringLiteral("https://again.zintra.example"));
    }

    // The data is encrypted with zero padding instead of PKCS7, so the decrypted text ends in an
    // arbitrary byte.
    void paddingOnlyDroppedWhenPlausible()
    {
        // A final byte beyond the text's length is no padding and stays.
        const QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::ZERO);
        QByteArray block(16, 'a');
        // 0x40 is 64, more than the 16 bytes of text, so it cannot be a padding count. All 16
        // bytes must come back.
        block[15] = char(0x40);
        const QByteArray cipher =
            aes.encode(block, QByteArray(kDefaultRemoteConfigKey).left(32), kDefaultRemoteConfigIv).toBase64();
        QCOMPARE(decryptRemoteConfigData(cipher, kDefaultRemoteConfigKey, kDefaultRemoteConfigIv), block);
    }

private:
    // Applies the shipped configuration with the service address set to the local server, so
    // requestRemoteConfig reaches the routes registered in each test.
    void pointAtServer()
    {
        QJsonObject json = m_compiled;
        json["clientConfigServer"] = m_server.baseUrl();
        setAppUrlJson(json);
    }

    // The state expected after a refused or failed request: the same JSON as pointAtServer, built
    // without applying it.
    QJsonObject compiledWithServer() const
    {
        QJsonObject json = m_compiled;
        json["clientConfigServer"] = m_server.baseUrl();
        return json;
    }

    // Started once in initTestCase. Its routes and recorded requests are cleared in init.
    TestHttpServer m_server;
    // The URL configuration as loaded from the brand bundle. Every test rebuilds its state from
    // this.
    QJsonObject m_compiled;
};

ZINTRA_TEST_MAIN(AppUrlTest)
#include "tst_appurl.moc"
