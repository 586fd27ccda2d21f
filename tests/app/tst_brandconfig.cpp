// Brand configuration: the loader, the info, colour and search-site holders
// and the version record, against the compiled-in resources.
#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/appsource.h"
#include "app/brandconfig.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <functional>

namespace {
// Reads a configuration file from the source tree, so getters are checked against the shipped file
// and not against the loader's own copy.
QJsonObject sourceJson(const QString &name)
{
    const QByteArray data = testsupport::readFile(testsupport::sourceDir() + "/src/resources/config/" + name);
    return QJsonDocument::fromJson(data).object();
}

// Joins each kind as "first/second" with "; " between kinds, so one compare checks order and both
// parts; an empty list gives an empty text.
QString kinds(const SearchKindList &list)
{
    QStringList parts;
    for (const SearchKind &kind : list)
        parts << kind.first + '/' + kind.second;
    return parts.join("; ");
}
} // namespace

// Tests the brand loader against the compiled resources and against odd test brands. AppInfo,
// AppColor and AppSource are shared instances, so tests that change them either reload or reset
// them.
class BrandConfigTest : public QObject
{
    Q_OBJECT
private slots:
    // Reloads the default brand before every test, because tests load broken brands or set the
    // colour and info JSON directly.
    void init() { QVERIFY(loadBrandConfig()); }

    void bundleIsRegistered()
    {
        // The bundle next to the program carries the translations.
        QVERIFY(QFile::exists(":/zintra/ts/zintra/en.qm"));
        QVERIFY(QFile::exists(":/zintra/ts/zintra/zh-tw.qm"));
        // The URL configuration is also served from the resources.
        QVERIFY(QFile::exists(":/config/url_zintra.json"));
    }

    // A directory with no bundle makes the loader fail.
    void missingBundleFails()
    {
        const QString dir = makeDir("nobundle");
        // The info JSON is emptied first, so finding it still empty afterwards shows the loader
        // read nothing.
        setAppInfoJson({});
        QVERIFY(!loadBrandConfig(dir));
        // Nothing was read.
        QVERIFY(appInfoJson().isEmpty());
    }

    void damagedBundleDoesNotStopStart()
    {
        const QString dir = makeDir("badbundle");
        // The bundle file exists but holds junk. Loading still succeeds, and the application name
        // comes from the built-in resources.
        QVERIFY(testsupport::writeFile(dir + "/dovelskin.dll", "this is no resource bundle"));
        QVERIFY(loadBrandConfig(dir));
        QCOMPARE(AppInfo::instance()->appName(), QStringLiteral("Zintra"));
    }

    // The "arrayurl" brand has a URL file that is a JSON array. Info and colour are loaded before
    // the failure, and the URL configuration set beforehand is left untouched.
    void urlArrayFailsAfterInfoAndColour()
    {
        setAppUrlJson(QJsonObject{{"pageServer", "kept"}});
        QVERIFY(!loadBrandConfig(QString(), "arrayurl"));
        QCOMPARE(AppInfo::instance()->appName(), QStringLiteral("Array Brand"));
        QVERIFY(AppInfo::instance()->useMP4());
        QCOMPARE(AppColor::instance()->appTheme(), QStringLiteral("rgb(1,2,3)"));
        QCOMPARE(appUrlJson().value("pageServer").toString(), QStringLiteral("kept"));
    }

    // Info is loaded before colour, so a brand without a colour file still sets its name before
    // the loader fails.
    void missingColourFails()
    {
        QVERIFY(!loadBrandConfig(QString(), "nocolor"));
        QCOMPARE(AppInfo::instance()->appName(), QStringLiteral("No Colour Brand"));
    }

    // A missing search-site file is not an error for the brand loader.
    void missingSourceDoesNotFail()
    {
        QVERIFY(loadBrandConfig(QString(), "nosource"));
        QJsonArray list{QJsonObject{{"searchSiteType", 1}}};
        // Loading a brand that has no source file does not touch the list it is given.
        AppSource::load(list, "nosource");
        QCOMPARE(list.size(), 1); // left as it was
    }

    void mistypedKeysReadEmpty()
    {
        QVERIFY(loadBrandConfig(QString(), "nosource"));
        QVERIFY(!AppInfo::instance()->hideUser()); // "yes" is no bool
        // The -1 starting values show that the getter writes zeros, not that it leaves the
        // arguments untouched.
        int r = -1, g = -1, b = -1, a = -1;
        AppColor::instance()->appThemeRgba(r, g, b, a);
        QCOMPARE(r, 0); // "4" is no number
        QCOMPARE(g, 0);
        QCOMPARE(AppColor::instance()->badge(), QString());
    }

    // The measurement ID is compared with the shipped file. The Mac variants return the same
    // values as the others, and 86400 is one day in seconds.
    void infoGetters()
    {
        const QJsonObject info = sourceJson("info_zintra.json");
        AppInfo *app = AppInfo::instance();
        QCOMPARE(app->appName(), QStringLiteral("Zintra"));
        QCOMPARE(app->appFileName(), QStringLiteral("zintra"));
        QCOMPARE(app->gaMeasurementId(), info.value("gaMeasurementId").toString());
        QCOMPARE(app->gaMeasurementId().size(), 12);
        QCOMPARE(app->gaApiSecret(), QStringLiteral("Nz4OvY1bLk9SjG0sZv6SvN"));
        QCOMPARE(app->gaMeasurementIdMac(), app->gaMeasurementId());
        QCOMPARE(app->gaApiSecretMac(), app->gaApiSecret());
        QVERIFY(!app->hideUser());
        QVERIFY(!app->useMP4());
        QCOMPARE(app->refreshInterval(), 86400);
    }

    // The record is the version file's content, where null means no file. Values that are missing,
    // not text or empty fall back to the built-in version, web version and upgrade date. The
    // fallback applies key by key, as the "version only" row shows. An array or a non-JSON text is
    // ignored as a whole.
    void versionRecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("webVersion");
        QTest::addColumn<QString>("upgradeDate");
        QTest::newRow("missing") << QByteArray() << "3.1.0" << "3100" << "2025/12/26";
        QTest::newRow("all given") << QByteArray(R"({"INFO_APP_VERSION":"3.2.1","INFO_APP_VERSION_FOR_WEB":"3210",)"
                                                 R"("INFO_APP_UPGRADE_DATE":"2026/01/02"})")
                                   << "3.2.1" << "3210" << "2026/01/02";
        QTest::newRow("version only") << QByteArray(R"({"INFO_APP_VERSION":"3.3"})") << "3.3" << "3100"
                                      << "2025/12/26";
        QTest::newRow("number instead of text") << QByteArray(R"({"INFO_APP_VERSION":3.2})") << "3.1.0" << "3100"
                                                << "2025/12/26";
        QTest::newRow("empty text") << QByteArray(R"({"INFO_APP_VERSION":""})") << "3.1.0" << "3100" << "2025/12/26";
        QTest::newRow("array") << QByteArray(R"(["3.9"])") << "3.1.0" << "3100" << "2025/12/26";
        QTest::newRow("not json") << QByteArray("INFO_APP_VERSION=3.9") << "3.1.0" << "3100" << "2025/12/26";
    }

    void versionRecord()
    {
        QFETCH(QByteArray, record);
        AppInfo *app = AppInfo::instance();
        // No record beside the test program: built-in values to start with.
        const QString reset = makeDir("records") + "/reset.json";
        QVERIFY(testsupport::writeFile(reset, "{}"));
        // Reading an empty object puts the built-in values back. Earlier rows' versions would
        // otherwise carry over, because an unreadable file keeps the previous values.
        app->readConfigFile(reset);
        const QString path = m_tmp.path() + "/records/config.json";
        // Removed so that the "missing" row really reads no file.
        QFile::remove(path);
        if (!record.isNull())
            QVERIFY(testsupport::writeFile(path, record));
        app->readConfigFile(path);
        QTEST(app->version(), "version");
        QTEST(app->webVersion(), "webVersion");
        QTEST(app->upgradeDate(), "upgradeDate");
        // The refresh interval is not taken from the record.
        QCOMPARE(app->refreshInterval(), 86400);
    }

    // After a good record, an unparsable file and a missing file both leave its version in place.
    void unreadableRecordKeepsEarlierValues()
    {
        AppInfo *app = AppInfo::instance();
        const QString dir = makeDir("records2");
        QVERIFY(testsupport::writeFile(dir + "/good.json", R"({"INFO_APP_VERSION":"4.0"})"));
        QVERIFY(testsupport::writeFile(dir + "/bad.json", "{"));
        app->readConfigFile(dir + "/good.json");
        app->readConfigFile(dir + "/bad.json");
        QCOMPARE(app->version(), QStringLiteral("4.0"));
        app->readConfigFile(dir + "/empty.json.missing");
        QCOMPARE(app->version(), QStringLiteral("4.0"));
        QVERIFY(testsupport::writeFile(dir + "/reset.json", "{}"));
        // Reading an empty object puts the built-in values back for the tests that follow, since
        // AppInfo is shared.
        app->readConfigFile(dir + "/reset.json");
    }

    // Each row is a colour key and its value in the shipped file, including the spacing inside the
    // text, which the getters return as stored.
    void colourGetters_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("appTheme") << "appTheme" << "rgb(81,177,243)";
        QTest::newRow("appButton") << "appButton" << "rgb(81,177,243)";
        QTest::newRow("appButtonHover") << "appButtonHover" << "rgba(81,177,243,0.8)";
        QTest::newRow("appGradientButtonBegin") << "appGradientButtonBegin" << "rgb(107,195,255)";
        QTest::newRow("appGradientButtonEnd") << "appGradientButtonEnd" << "rgb(44,152,226)";
        QTest::newRow("appGradientButtonHoverBegin") << "appGradientButtonHoverBegin" << "rgba(107,195,255,0.8)";
        QTest::newRow("appGradientButtonHoverEnd") << "appGradientButtonHoverEnd" << "rgba(44,152,226,0.8)";
        QTest::newRow("appButtonShadow") << "appButtonShadow" << "rgba(46,153,227,0.5)";
        QTest::newRow("appButtonText") << "appButtonText" << "rgb(255,255,255)";
        QTest::newRow("appButtonLight") << "appButtonLight" << "rgb(248,251,255)";
        QTest::newRow("sliderHandle") << "sliderHandle" << "rgb(125,202,255)";
        QTest::newRow("appMenuActive") << "appMenuActive" << "rgb(125,202,255)";
        QTest::newRow("appSubmenuActive") << "appSubmenuActive" << "rgb(240,240,240)";
        QTest::newRow("menuHelpTranslate") << "menuHelpTranslate" << "rgb(230,245,255)";
        QTest::newRow("menuHelpTranslateHover") << "menuHelpTranslateHover" << "rgb(245,245,245)";
        QTest::newRow("navGradientBegin") << "navGradientBegin" << "rgb(255, 255, 255)";
        QTest::newRow("navGradientEnd") << "navGradientEnd" << "rgb(255, 255, 255)";
        QTest::newRow("navSearchEditBack") << "navSearchEditBack" << "rgb(241, 244, 248)";
        QTest::newRow("navSearchEditText") << "navSearchEditText" << "rgb(156, 156, 156)";
        QTest::newRow("navPasteButton") << "navPasteButton" << "rgb(83, 170, 255)";
        QTest::newRow("navPasteButtonHover") << "navPasteButtonHover" << "rgb(127,204,255)";
        QTest::newRow("navPasteButtonText") << "navPasteButtonText" << "rgb(255,255,255)";
        QTest::newRow("badge") << "badge" << "rgb(255, 85, 85)";
        QTest::newRow("howToDownloadBack") << "howToDownloadBack" << "rgb(234,242,245)";
    }

    void colourGetters()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const AppColor *c = AppColor::instance();
        const QHash<QString, std::function<QString()>> getters{
            {"appTheme", [c] { return c->appTheme(); }},
            {"appButton", [c] { return c->appButton(); }},
            {"appButtonHover", [c] { return c->appButtonHover(); }},
            {"appGradientButtonBegin", [c] { return c->appGradientButtonBegin(); }},
            {"appGradientButtonEnd", [c] { return c->appGradientButtonEnd(); }},
            {"appGradientButtonHoverBegin", [c] { return c->appGradientButtonHoverBegin(); }},
            {"appGradientButtonHoverEnd", [c] { return c->appGradientButtonHoverEnd(); }},
            {"appButtonShadow", [c] { return c->appButtonShadow(); }},
            {"appButtonText", [c] { return c->appButtonText(); }},
            {"appButtonLight", [c] { return c->appButtonLight(); }},
            {"sliderHandle", [c] { return c->sliderHandle(); }},
            {"appMenuActive", [c] { return c->appMenuActive(); }},
            {"appSubmenuActive", [c] { return c->appSubmenuActive(); }},
            {"menuHelpTranslate", [c] { return c->menuHelpTranslate(); }},
            {"menuHelpTranslateHover", [c] { return c->menuHelpTranslateHover(); }},
            {"navGradientBegin", [c] { return c->navGradientBegin(); }},
            {"navGradientEnd", [c] { return c->navGradientEnd(); }},
            {"navSearchEditBack", [c] { return c->navSearchEditBack(); }},
            {"navSearchEditText", [c] { return c->navSearchEditText(); }},
            {"navPasteButton", [c] { return c->navPasteButton(); }},
            {"navPasteButtonHover", [c] { return c->navPasteButtonHover(); }},
            {"navPasteButtonText", [c] { return c->navPasteButtonText(); }},
            {"badge", [c] { return c->badge(); }},
            {"howToDownloadBack", [c] { return c->howToDownloadBack(); }},
        };
        QVERIFY(getters.contains(key));
        QCOMPARE(getters.value(key)(), value);
        // The table above must match the shipped colour file itself, not only the getter.
        QCOMPARE(sourceJson("color_zintra.json").value(key).toString(), value);
    }

    // Channels are parsed from the colour texts. rgb gives an alpha of 255, and rgba alpha 0.5
    // gives 128 (0.5 × 255 = 127.5, rounded up).
    void colourChannelsAndShadow()
    {
        int r = 0, g = 0, b = 0, a = 0;
        AppColor::instance()->appThemeRgba(r, g, b, a);
        QCOMPARE(QList<int>({r, g, b, a}), QList<int>({81, 177, 243, 255}));
        AppColor::instance()->appButtonShadowRgba(r, g, b, a);
        QCOMPARE(QList<int>({r, g, b, a}), QList<int>({46, 153, 227, 128}));
        // The effect is created by the call and owned by the scoped pointer. Its colour is the
        // button-shadow colour.
        QScopedPointer<QGraphicsDropShadowEffect> effect(AppColor::instance()->buttonShadowEffect());
        QCOMPARE(effect->blurRadius(), 16.0);
        QCOMPARE(effect->offset(), QPointF(2, 4));
        QCOMPARE(effect->color(), QColor(46, 153, 227, 128));
    }

    // With only appTheme set, a missing key reads as an empty text, and its channels read as
    // zeros, alpha included.
    void colourKeyMissing()
    {
        setAppColorJson(QJsonObject{{"appTheme", "rgb(9,9,9)"}});
        QCOMPARE(AppColor::instance()->appButton(), QString());
        int r = -1, g = -1, b = -1, a = -1;
        AppColor::instance()->appButtonShadowRgba(r, g, b, a);
        QCOMPARE(QList<int>({r, g, b, a}), QList<int>({0, 0, 0, 0}));
    }

    // expected lists the group's kinds for a site type. defaultKey is "caller's" where the call
    // must leave the caller's value as it was. Type 9 has no group and gives an empty list.
    void keywordKinds_data()
    {
        QTest::addColumn<int>("siteType");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("defaultKey");
        QTest::newRow("none") << 0 << "Videos/Videos" << "caller's";
        QTest::newRow("youtube") << 1 << "Music/Music; Videos/Videos; Shorts/Shorts" << "Videos";
        QTest::newRow("4shared") << 2 << "Videos/Videos" << "caller's";
        QTest::newRow("instagram") << 6 << "Videos/Videos" << "caller's";
        QTest::newRow("tiktok") << 7 << "tiktok_videos/Videos; tiktok_live/Live" << "tiktok_videos";
        QTest::newRow("adult group") << 8
                                     << "Pornhub/Pornhub; XVideos/XVideos; xHamster/xHamster; XNXX/XNXX; "
                                        "YouPorn/YouPorn; RedTube/RedTube"
                                     << "Pornhub";
        QTest::newRow("no group") << 9 << "" << "caller's";
    }

    // defaultKey is passed in and out: a group that names a default overwrites it.
    void keywordKinds()
    {
        QFETCH(int, siteType);
        QFETCH(QString, expected);
        QString defaultKey = "caller's";
        QCOMPARE(kinds(AppSource::keywordSearchItems(siteType, defaultKey)), expected);
        QTEST(defaultKey, "defaultKey");
    }

    void urlKinds()
    {
        QCOMPARE(kinds(AppSource::urlSearchItems(1)),
                 QStringLiteral("yt_channel_videos/Videos; yt_channel_shorts/Videos; yt_channel_streams/Videos; "
                                "playlist/playlist"));
        QCOMPARE(kinds(AppSource::urlSearchItems(7)),
                 QStringLiteral("tiktok_account_videos/Videos; tiktok_account_image/Image; "
                                "tiktok_account_favorites/Favorites; tiktok_account_liked/Liked; "
                                "tiktok_tag/tiktok_tag; playlist/playlist; slideshow/slideshow"));
        // Site type 2 has no URL kinds, and type 1 has no channel kinds.
        QVERIFY(AppSource::urlSearchItems(2).isEmpty());
        QVERIFY(AppSource::channelItems(1).isEmpty());
        // Groups stand in the order of their site types.
        const QJsonArray &list = AppSource::instance();
        // Nine groups, for site types 0 to 8, matching the keyword rows.
        QCOMPARE(list.size(), 9);
        for (int i = 0; i < list.size(); ++i)
            QCOMPARE(list.at(i).toObject().value("searchSiteType").toInt(), i);
    }

    void oddSourceEntries()
    {
        QJsonArray list;
        AppSource::load(list, "oddsource");
        QString defaultKey = "x";
        // The first group of a type counts; a non-object entry reads as empty
        // texts; "isCheck" counts by presence and the last one wins.
        QCOMPARE(kinds(AppSource::keywordSearchItems(list, 3, defaultKey)),
                 QStringLiteral("A/First; /; B/Second; /No key"));
        // The call replaced the caller's "x" with an empty text.
        QCOMPARE(defaultKey, QString());
        QCOMPARE(kinds(AppSource::keywordSearchItems(list, 0, defaultKey)), QStringLiteral("typeless/Typeless"));

        // A source that is not an array empties the list, unlike a missing source, which leaves it
        // as it was.
        QJsonArray notArray{1, 2};
        AppSource::load(notArray, "badsource");
        QVERIFY(notArray.isEmpty());
    }

private:
    // Creates a folder under the fixture's temporary directory. mkpath also succeeds when the
    // folder exists, which matters because data-driven rows call this with the same name.
    QString makeDir(const QString &name)
    {
        const QString path = m_tmp.path() + '/' + name;
        QDir().mkpath(path);
        return path;
    }

    // Holds every folder and file the tests write. It is deleted with the fixture at the end of
    // the run.
    QTemporaryDir m_tmp;
};

ZINTRA_TEST_MAIN(BrandConfigTest)
#include "tst_brandconfig.moc"
