/*
 * Answers every address, flag and page object of the program by looking up a member of the current
 * URL configuration at each call, so a replacement through setAppUrlJson is seen by the next call.
 * The getters follow a few patterns: plain text; text with a built-in origin when empty; the API
 * base followed by a path; a "<key>_<language>" variant that falls back to the plain key; and
 * notice objects gated by their "open" flag and picked by language. apiBase and jsServer switch to
 * the oem servers when useOemSitePage is set, and isBrandHost compares against those same origins.
 */
#include "app/appurl.h"

#include "app/appurlkeys.h"
#include "app/brandconfig.h"
#include "app/storedlanguage.h"
#include "common/logging.h"

#include <QUrl>

using namespace UrlKeys;

namespace {
constexpr char kPageServer[] = "pageServer";
constexpr char kArgSite[] = "argSite";
constexpr char kArgProduct[] = "argProduct";
constexpr char kArgPlatformWin[] = "argPlatformWin";
constexpr char kUseOemSitePage[] = "useOemSitePage";
constexpr char kUseSysBrowseOemSitePage[] = "useSysBrowseOemSitePage";
constexpr char kOemApiServer[] = "oemApiServer";
constexpr char kOemJsServer[] = "oemJsServer";
constexpr char kShowProductTab[] = "showProductTab";
constexpr char kHomePageAd[] = "homePageAd";
constexpr char kTarget[] = "target";
constexpr char kTargetDownloaded[] = "downloaded";
constexpr char kFixDialogProgress[] = "fix_dialog_progress";
constexpr char kFixDialogCompleted[] = "fix_dialog_completed";
constexpr char kNoticeOpen[] = "open";
// Origins that replace the built-in ones when the configuration names them.
constexpr char kApiServer[] = "apiServer";
constexpr char kJsServer[] = "jsServer";
constexpr char kDownloadServer[] = "downloadServer";
constexpr char kClientConfigServer[] = "clientConfigServer";
constexpr char kGeolocationServer[] = "geolocationServer";
constexpr char kAnalyticsServer[] = "analyticsServer";
constexpr char kMediaProxyServer[] = "mediaProxyServer";

constexpr char kEnglish[] = "en";
constexpr char kSimplifiedChinese[] = "zh-cn";

// A missing member, or one that is not a string, gives empty text.
QString text(const char *key)
{
    return jsonText(appUrlJson(), QLatin1String(key));
}

// Logs at debug level and hands the value back unchanged, so a getter can wrap its return in it.
QString logged(const char *tag, const QString &value)
{
    qCDebug(lcApp) << tag << value;
    return value;
}

// Both a missing member and an empty string take the fallback.
QString textOr(const char *key, const char *fallback)
{
    const QString value = text(key);
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

// Example: key "oemProductPage" with language "de" reads "oemProductPage_de". If that text is
// empty, it reads "oemProductPage" instead. The language is used as stored, without lower-casing.
QString languageSuffixed(const char *key, const QString &language)
{
    const QString suffixed = jsonText(appUrlJson(), QLatin1String(key) + QLatin1Char(kLanguageSeparator) + language);
    return suffixed.isEmpty() ? text(key) : suffixed;
}
} // namespace

AppUrl *AppUrl::instance()
{
    // Created on the first call and kept for the whole run. The constructor is private, so this is
    // the only instance.
    static AppUrl *urls = new AppUrl;
    return urls;
}

QString AppUrl::apiBase() const
{
    // With the oem switch set, oemApiServer is returned as it stands, with no built-in fallback.
    if (useOemSitePage())
        return oemApiServer();
    return textOr(kApiServer, kBuiltInApiOrigin);
}

bool AppUrl::isBrandHost(const QString &host) const
{
    if (host.isEmpty())
        return false;
    // Scheme and port are ignored; only the host part of each origin is compared. Origins that are
    // empty or have no host are skipped, and an empty host is rejected above.
    for (const QString &origin : {pageServer(), jsServer(), apiBase()}) {
        const QString own = QUrl(origin).host();
        if (!own.isEmpty() && own.compare(host, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString AppUrl::clientConfigServer() const
{
    // There is no built-in fallback. An empty result makes requestRemoteConfig skip the request.
    return text(kClientConfigServer);
}

QString AppUrl::geolocationServer() const
{
    return textOr(kGeolocationServer, kBuiltInGeolocationOrigin);
}

QString AppUrl::analyticsServer() const
{
    return textOr(kAnalyticsServer, kBuiltInAnalyticsOrigin);
}

QString AppUrl::mediaProxyServer() const
{
    // There is no fallback, so this is empty when the configuration names no proxy.
    return text(kMediaProxyServer);
}

// There is no fallback, so this is empty when the member is missing.
QString AppUrl::pageServer() const { return text(kPageServer); }

QString AppUrl::jsServer() const
{
    if (useOemSitePage())
        return oemJsServer();
    // With the oem switch set, oemJsServer is returned even when empty.
    return textOr(kJsServer, kBuiltInJsOrigin);
}

QString AppUrl::about() const { return logged("[appUrl about:]", text(kAbout)); }
QString AppUrl::productPage() const { return logged("[appUrl productPage:]", text(kProductPage)); }
QString AppUrl::downloadPage() const { return logged("[appUrl downloadPage:]", text(kDownloadPageWin)); }
QString AppUrl::downloadFileUrl() const
{
    return logged("[appUrl downloadFileUrl:]", text(kDownloadFileUrlLinux));
}
QString AppUrl::upgradeJson() const { return logged("[appUrl upgradeJson:]", text(kUpgradeJsonLinux)); }
QString AppUrl::downloadServer() const { return textOr(kDownloadServer, kBuiltInDownloadOrigin); }
QString AppUrl::jsServerDirectory() const
{
    return logged("[appUrl jsServerDirectory:]", text(kJsServerDirectory));
}
QString AppUrl::sitesDefaultUrl() const
{
    return logged("[appUrl sitesDefaultUrl:]", text(kSitesDefaultUrl));
}

QString AppUrl::getAdvertisement() const
{
    return logged("[appUrl getAdvertisement:]", apiBase() + text(kGetAdvertisement));
}
// The base and the path are joined with nothing between them, so the slash must come from the
// configured path or the base. Example: base "B" and path "/x" give "B/x".
QString AppUrl::getOnlineSearch() const { return apiBase() + text(kGetOnlineSearch); }
QString AppUrl::downloadRecord() const { return apiBase() + text(kDownloadRecord); }
QString AppUrl::addFeedback() const { return apiBase() + text(kAddFeedback); }
QString AppUrl::homeSitesData() const
{
    return logged("[appUrl homeSitesData:]", apiBase() + text(kHomeSitesData));
}
QString AppUrl::registerUser() const { return apiBase() + text(kRegisterUser); }
QString AppUrl::resetPassword() const { return apiBase() + text(kResetPassword); }
QString AppUrl::changeEmail() const { return apiBase() + text(kChangeEmail); }
QString AppUrl::checkEmail() const { return apiBase() + text(kCheckEmail); }
QString AppUrl::login() const { return apiBase() + text(kLogin); }
QString AppUrl::getUserInfo() const { return apiBase() + text(kGetUserInfo); }
QString AppUrl::forgetPasswordEmail() const { return apiBase() + text(kForgetPasswordEmail); }
QString AppUrl::setPassword() const { return apiBase() + text(kSetPassword); }

// A missing or non-numeric member reads as 0.
int AppUrl::argSite() const { return jsonInt(appUrlJson(), QLatin1String(kArgSite)); }
int AppUrl::argProduct() const { return jsonInt(appUrlJson(), QLatin1String(kArgProduct)); }
int AppUrl::argPlatform() const { return jsonInt(appUrlJson(), QLatin1String(kArgPlatformWin)); }
QString AppUrl::argProductName() const { return text(kArgProductName); }
QString AppUrl::argPlatformName() const { return text(kArgPlatformNameWin); }
QString AppUrl::shareFacebook() const { return text(kShareFacebook); }
QString AppUrl::shareTwitter() const { return text(kShareTwitter); }
QString AppUrl::shareYoutube() const { return text(kShareYoutube); }
QString AppUrl::supportEmail() const { return text(kSupportEmail); }
QString AppUrl::contactUs() const { return text(kContactUs); }

bool AppUrl::useOemSitePage() const { return jsonBool(appUrlJson(), QLatin1String(kUseOemSitePage)); }
bool AppUrl::useSysBrowseOemSitePage() const
{
    return jsonBool(appUrlJson(), QLatin1String(kUseSysBrowseOemSitePage));
}
QString AppUrl::oemApiServer() const { return text(kOemApiServer); }
QString AppUrl::oemJsServer() const { return text(kOemJsServer); }
QString AppUrl::oemHelpCenterPage() const { return languageSuffixed(kOemHelpCenterPage, language()); }
QString AppUrl::oemProductPage() const { return languageSuffixed(kOemProductPage, language()); }
QString AppUrl::oemProductsRecommendPage() const
{
    return languageSuffixed(kOemProductsRecommendPage, language());
}

// An empty result from the stored-language lookup falls back to "en".
QString AppUrl::language() const
{
    const QString code = StoredLanguage::language(QString());
    return code.isEmpty() ? QString::fromLatin1(kEnglish) : code;
}

bool AppUrl::showProductTab() const { return jsonBool(appUrlJson(), QLatin1String(kShowProductTab)); }
QString AppUrl::productTabUrl() const { return text(kProductTabUrl); }
QJsonObject AppUrl::homePageAd() const { return jsonObject(appUrlJson(), QLatin1String(kHomePageAd)); }

// The "downloaded" object inside "target". It is empty when either level is missing or is not an
// object.
QJsonObject AppUrl::targetDownloaded() const
{
    const QJsonObject target = jsonObject(appUrlJson(), QLatin1String(kTarget));
    if (target.isEmpty())
        return {};
    return jsonObject(target, QLatin1String(kTargetDownloaded));
}

// Empty when the notice is missing, or when "open" is false or missing. Otherwise it is the
// notice's member named by the language code, e.g. "de". That member is empty when the notice has
// no entry for the language; there is no fallback to English.
QJsonObject AppUrl::fixDialogProgress() const
{
    const QJsonObject notice = jsonObject(appUrlJson(), QLatin1String(kFixDialogProgress));
    if (notice.isEmpty())
        return notice;
    if (!jsonBool(notice, QLatin1String(kNoticeOpen)))
        return {};
    return jsonObject(notice, language());
}

QJsonObject AppUrl::fixDialogCompleted() const
{
    // Shown once the repair is over, so the language object comes back
    // while "open" is false.
    const QJsonObject notice = jsonObject(appUrlJson(), QLatin1String(kFixDialogCompleted));
    if (notice.isEmpty())
        return notice;
    // A missing "open" reads as false, so a completed notice without that member still yields its
    // language object.
    if (jsonBool(notice, QLatin1String(kNoticeOpen)))
        return {};
    return jsonObject(notice, language());
}

QString AppUrl::webLanguagePath() const
{
    // The code is lower-cased first, so "EN" and "zh-CN" also give empty. Example: "pt-BR" gives
    // "/pt-br".
    const QString code = language().toLower();
    if (code.isEmpty() || code == QLatin1String(kEnglish) || code == QLatin1String(kSimplifiedChinese))
        return QString();
    return QLatin1Char('/') + code;
}
