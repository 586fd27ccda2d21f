#pragma once

// Members of the URL configuration that are put into request addresses:
// paths after one of the brand's origins, and words sent as they stand; and
// full addresses of pages the program opens or shows. A served
// configuration may change them only within limits (app/servedpaths.h,
// app/servicedomains.h).
namespace UrlKeys {

// Paths on the page server.
inline constexpr char kAbout[] = "about";
inline constexpr char kProductPage[] = "productPage";
inline constexpr char kDownloadPageWin[] = "downloadPageWin";
// This build installs and updates the Linux package; the Windows and Mac
// keys of the same file belong to the other builds. The installer's path
// is on the download server, the manifest's on the web-application server.
inline constexpr char kDownloadFileUrlLinux[] = "downloadFileUrlLinux";
inline constexpr char kUpgradeJsonLinux[] = "upgradeJsonLinux";
// Folder of the web application on its server.
inline constexpr char kJsServerDirectory[] = "jsServerDirectory";

// Paths on the API server.
inline constexpr char kGetAdvertisement[] = "getAdvertisement";
inline constexpr char kGetOnlineSearch[] = "getOnlineSearch";
inline constexpr char kDownloadRecord[] = "downloadRecord";
inline constexpr char kAddFeedback[] = "addFeedback";
inline constexpr char kHomeSitesData[] = "homeSitesData";
inline constexpr char kRegisterUser[] = "registerUser";
inline constexpr char kResetPassword[] = "resetPassword";
inline constexpr char kChangeEmail[] = "changeEmail";
inline constexpr char kCheckEmail[] = "checkEmail";
inline constexpr char kLogin[] = "login";
inline constexpr char kGetUserInfo[] = "getUserInfo";
inline constexpr char kForgetPasswordEmail[] = "forgetPasswordEmail";
inline constexpr char kSetPassword[] = "setPassword";

// Words sent in request addresses and forms.
inline constexpr char kArgProductName[] = "argProductName";
inline constexpr char kArgPlatformNameWin[] = "argPlatformNameWin";

// Full addresses of pages, opened or shown as they stand.
inline constexpr char kSitesDefaultUrl[] = "sitesDefaultUrl";
inline constexpr char kProductTabUrl[] = "productTabUrl";
// A contact page or a mail address.
inline constexpr char kContactUs[] = "contactUs";
// A mail address, put after "mailto:" by its readers; stands in for the
// contact page where there is none.
inline constexpr char kSupportEmail[] = "supportEmail";
inline constexpr char kShareFacebook[] = "shareFacebook";
inline constexpr char kShareTwitter[] = "shareTwitter";
inline constexpr char kShareYoutube[] = "shareYoutube";
inline constexpr char kOemHelpCenterPage[] = "oemHelpCenterPage";
inline constexpr char kOemProductPage[] = "oemProductPage";
inline constexpr char kOemProductsRecommendPage[] = "oemProductsRecommendPage";
// The families these belong to: every "share..." member and every
// "oem...Page" one, served for more sites and pages than the getters above.
inline constexpr char kSharePrefix[] = "share";
inline constexpr char kOemPrefix[] = "oem";
inline constexpr char kPageSuffix[] = "Page";
// "<key>_<language>": a page's variant for one interface language.
inline constexpr char kLanguageSeparator = '_';

} // namespace UrlKeys
