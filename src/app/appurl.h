#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Built-in origins, in force unless the URL configuration names another
// ("apiServer", "jsServer"), so a served configuration or a test can point
// them elsewhere.
inline constexpr char kBuiltInApiOrigin[] = "https://api.zintra.example:8086";
inline constexpr char kBuiltInJsOrigin[] = "https://app.zintra.example";
// A served configuration replaces the compiled-in one whole and need not
// name these two, so they keep a built-in origin as well.
inline constexpr char kBuiltInGeolocationOrigin[] = "https://geo.zintra.example";
inline constexpr char kBuiltInAnalyticsOrigin[] = "https://analytics.zintra.example";
// Host of the installer downloads, the same for every brand ("downloadServer"
// names another).
inline constexpr char kBuiltInDownloadOrigin[] = "https://download.zintra.example";
// How long start-up waits for the remote client configuration.
inline constexpr int kRemoteConfigTimeoutMs = 3000;

// Where things are: product pages, the web application, the maker's API
// endpoints and the numbers sent with account requests. Every getter reads
// the URL configuration at its call.
class AppUrl
{
public:
    static AppUrl *instance();

    QString pageServer() const;
    QString jsServer() const;
    QString about() const;
    QString productPage() const;
    QString downloadPage() const;
    // Paths of this platform's installer (on downloadServer) and update
    // manifest (on jsServer).
    QString downloadFileUrl() const;
    QString upgradeJson() const;
    QString downloadServer() const;
    QString jsServerDirectory() const;
    QString sitesDefaultUrl() const;

    // API base followed by the path.
    QString getAdvertisement() const;
    QString getOnlineSearch() const;
    QString downloadRecord() const;
    QString addFeedback() const;
    QString homeSitesData() const;
    QString registerUser() const;
    QString resetPassword() const;
    QString changeEmail() const;
    QString checkEmail() const;
    QString login() const;
    QString getUserInfo() const;
    QString forgetPasswordEmail() const;
    QString setPassword() const;

    int argSite() const;
    int argProduct() const;
    int argPlatform() const;
    QString argProductName() const;
    QString argPlatformName() const;
    QString shareFacebook() const;
    QString shareTwitter() const;
    QString shareYoutube() const;
    QString supportEmail() const;
    QString contactUs() const;

    bool useOemSitePage() const;
    bool useSysBrowseOemSitePage() const;
    QString oemApiServer() const;
    QString oemJsServer() const;
    // The "<key>_<language>" text when not empty, else the plain key.
    QString oemHelpCenterPage() const;
    QString oemProductPage() const;
    QString oemProductsRecommendPage() const;

    // The stored interface language, "en" when none is stored.
    QString language() const;
    bool showProductTab() const;
    QString productTabUrl() const;
    QJsonObject homePageAd() const;
    QJsonObject targetDownloaded() const;
    QJsonObject fixDialogProgress() const;
    QJsonObject fixDialogCompleted() const;
    // "/<code>" for the web application's addresses; empty for English and
    // simplified Chinese.
    QString webLanguagePath() const;

    // Whether a host is one of the brand's own: the page server, the web
    // application server or the API server (case-insensitive).
    bool isBrandHost(const QString &host) const;

    // API origin used by the path getters.
    QString apiBase() const;
    // Origin of the client-configuration service ("clientConfigServer" of
    // the compiled-in configuration).
    QString clientConfigServer() const;
    // Origins of the IP-geolocation service ("geolocationServer") and of the
    // analytics collection service ("analyticsServer"); the built-in ones
    // when the configuration names none.
    QString geolocationServer() const;
    QString analyticsServer() const;
    // Origin of the maker's media proxy ("mediaProxyServer"), through which
    // the preview fetches media of sites that refuse outside players.
    QString mediaProxyServer() const;

    // Asks the client-configuration service for this product's URL
    // configuration and applies the reply. Blocks the caller (running its
    // events) for at most the time-out; false on any network error.
    bool requestRemoteConfig();
    // Applies a reply body: a "data" member that decrypts to a non-empty
    // JSON object replaces the URL configuration; anything else leaves the
    // configuration in force. True when it was replaced.
    bool parseRemoteConfig(const QString &reply);
    // Shortens the wait for tests; the default stays kRemoteConfigTimeoutMs.
    static void setRemoteConfigTimeout(int ms);

private:
    AppUrl() = default;
};

// Product word sent in the request path, from the lower-cased application name.
QString remoteConfigProductKey(const QString &applicationName);
// Plain text of an encrypted "data" member; empty when it does not decrypt.
// Only the first 32 characters of the key text take part.
QByteArray decryptRemoteConfigData(const QString &base64, const QString &keyText, const QString &ivText);
