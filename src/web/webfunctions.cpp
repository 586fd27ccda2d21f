/*
 * Sends JavaScript calls to the program's own web views and keeps one ready flag per page kind in
 * file-level state. Most calls do nothing while their flag is unset. searchResult and
 * gtagClientEvent instead park their script in a one-slot buffer, which the matching ready setter
 * sends and empties. Scripts go through the bridge singleton to the first view of a page type,
 * except changeLocation, and are dropped when no bridge exists.
 */
#include "web/webfunctions.h"

#include "app/appinfo.h"
#include "common/logging.h"
#include "web/cefbridge.h"
#include "web/jsliteral.h"
#include "web/pagetype.h"

#include <QDebug>
#include <QJsonDocument>

namespace {
bool s_searchPageReady = false;
bool s_homePageReady = false;
bool s_sitesPageReady = false;
bool s_userPageReady = false;
// One slot each: a newer held-back script replaces the older one, so only the latest search result
// or analytics event waits for the page.
QString s_pendingSearchScript;
QString s_pendingSitesScript;

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// To the first app view of a kind.
void sendToFirst(int pageType, const QString &script)
{
    // Without a bridge the script is lost, yet the ready setters still clear what they held.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->runJsEx(kNoPageId, pageType, script, false);
}

QString call(const char *function, const QString &argument)
{
    // The argument always goes through jsStringLiteral, so downloadDefaultQuality(720) reaches the
    // page as the string 720, not as a number.
    return QStringLiteral("window.%1(%2);").arg(QLatin1String(function), jsStringLiteral(argument));
}
} // namespace

bool WebFunctions::isSearchPageReady() { return s_searchPageReady; }
bool WebFunctions::isHomePageReady() { return s_homePageReady; }
bool WebFunctions::isSitesPageReady() { return s_sitesPageReady; }
bool WebFunctions::isUserPageReady() { return s_userPageReady; }

void WebFunctions::setSearchPageReady(bool ready)
{
    // The flag is set before the flush. Setting it false leaves any held script in place for a
    // later true.
    s_searchPageReady = ready;
    qCDebug(lcWeb, "[setSearchPageReady] %s", boolText(ready));
    if (ready && !s_pendingSearchScript.isEmpty()) {
        sendToFirst(PAGE_SEARCH, s_pendingSearchScript);
        s_pendingSearchScript.clear();
    }
}

void WebFunctions::setHomePageReady(bool ready)
{
    s_homePageReady = ready;
    qCDebug(lcWeb, "[setHomePageReady] %s", boolText(ready));
}

void WebFunctions::setSitesPageReady(bool ready)
{
    s_sitesPageReady = ready;
    qCDebug(lcWeb, "[setSitesPageReady] %s", boolText(ready));
    if (ready && !s_pendingSitesScript.isEmpty()) {
        sendToFirst(PAGE_INDEX, s_pendingSitesScript);
        s_pendingSitesScript.clear();
    }
}

void WebFunctions::setUserPageReady(bool ready)
{
    s_userPageReady = ready;
    qCDebug(lcWeb, "[setUserPageReady] %s", boolText(ready));
}

void WebFunctions::userDialogLogin()
{
    if (s_userPageReady)
        sendToFirst(PAGE_USER, QStringLiteral("window.userDialog('login');"));
}

void WebFunctions::userDialogLogout()
{
    if (s_userPageReady)
        sendToFirst(PAGE_USER, QStringLiteral("window.userDialog('logout');"));
}

void WebFunctions::userDialogUserCenter()
{
    if (s_userPageReady)
        sendToFirst(PAGE_USER, QStringLiteral("window.userDialog('userCenter');"));
}

void WebFunctions::userDialogAbout()
{
    if (s_userPageReady)
        sendToFirst(PAGE_USER, QStringLiteral("window.userDialog('about');"));
}

void WebFunctions::userReload()
{
    if (s_userPageReady)
        sendToFirst(PAGE_USER, QStringLiteral("window.userReload();"));
}

void WebFunctions::reloadUserPage()
{
    if (s_searchPageReady)
        sendToFirst(PAGE_USER, QStringLiteral("window.userReload()"));
}

void WebFunctions::progress(int value)
{
    // %1 of an int gives only digits and a sign, so the value is inserted without quoting.
    if (s_searchPageReady)
        sendToFirst(PAGE_SEARCH, QStringLiteral("window.progress(%1)").arg(value));
}

void WebFunctions::downloadDefaultQuality(int quality)
{
    if (s_searchPageReady)
        sendToFirst(PAGE_SEARCH, call("downloadDefaultQuality", QString::number(quality)));
}

void WebFunctions::downloadSubtitles(const QString &language)
{
    if (s_searchPageReady)
        sendToFirst(PAGE_SEARCH, call("downloadSubtitles", language));
}

void WebFunctions::downloadLocation(const QString &path)
{
    if (s_searchPageReady)
        sendToFirst(PAGE_SEARCH, call("downloadLocation", path));
}

void WebFunctions::imageTip(const QString &text)
{
    if (s_searchPageReady)
        sendToFirst(PAGE_SEARCH, call("imageTip", text));
}

void WebFunctions::versionCode()
{
    if (!s_searchPageReady)
        return;
    // The web version is digits; anything else goes as text, never as code.
    const QString version = AppInfo::instance()->webVersion();
    bool numeric = false;
    // A version of "1203" parses and becomes window.versionCode(1203); "1.2.3" or an empty string
    // fails and is sent quoted.
    version.toLongLong(&numeric);
    sendToFirst(PAGE_SEARCH,
                QStringLiteral("window.versionCode(%1)").arg(numeric ? version : jsStringLiteral(version)));
}

void WebFunctions::changeLocation(const QString &path, int n)
{
    if (!s_searchPageReady)
        return;
    // Unlike the other calls, this one targets the page the bridge reports as current, not the
    // first view of a kind.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->runJs(bridge->currentPageId(),
                      QStringLiteral("window.changeLocation(%1, %2);").arg(jsStringLiteral(path), QString::number(n)), false);
}

void WebFunctions::saveLocation(const QString &path)
{
    // Built once and sent to up to two page kinds, each behind its own flag.
    const QString script = call("saveLocation", path);
    if (s_searchPageReady)
        sendToFirst(PAGE_SEARCH, script);
    if (s_homePageReady)
        sendToFirst(PAGE_DOWNLOAD, script);
}

void WebFunctions::adultContent()
{
    if (s_searchPageReady)
        sendToFirst(PAGE_HOME, QStringLiteral("window.adultContent();"));
}

void WebFunctions::popup(const QString &a, const QString &b)
{
    // Not gated by any flag: the call goes out whenever a bridge exists.
    sendToFirst(PAGE_UPDATE_INFO, QStringLiteral("window.popup(%1,%2);").arg(jsStringLiteral(a), jsStringLiteral(b)));
}

void WebFunctions::hideAdult(bool hide)
{
    if (!s_sitesPageReady)
        return;
    // boolText's word lands inside quotes, so the page receives the string 'true' or 'false', not
    // a boolean.
    const QString script = QStringLiteral("window.hideAdult('%1');").arg(QLatin1String(boolText(hide)));
    qCDebug(lcWeb).noquote() << "[hideAdult]" << script;
    if (CefBridge *bridge = CefBridge::instance())
        bridge->runJs(PAGE_HOME, script, true);
    sendToFirst(PAGE_INDEX, script);
}

void WebFunctions::getUserInfo(const QString &json)
{
    if (!s_sitesPageReady || json.isEmpty())
        return;
    // One expression goes to both the PAGE_INDEX and PAGE_HELP views; an empty one stops both.
    const QString value = jsJsonExpression(json);
    if (value.isEmpty())
        return;
    const QString script = QStringLiteral("window.getUserInfo(%1)").arg(value);
    sendToFirst(PAGE_INDEX, script);
    sendToFirst(PAGE_HELP, script);
}

void WebFunctions::searchResult(const QString &text)
{
    // While the search page is not ready, the script waits in its slot and goes out when
    // setSearchPageReady(true) runs.
    const QString script = call("searchResult", text);
    if (s_searchPageReady)
        sendToFirst(PAGE_SEARCH, script);
    else
        s_pendingSearchScript = script;
}

void WebFunctions::gtagClientEvent(const QString &args)
{
    // Checked before anything is built, so a rejected argument leaves any earlier held-back event
    // untouched.
    if (!QJsonDocument::fromJson(args.toUtf8()).isArray())
        return;
    // apply spreads the array into separate arguments: args of ["a", 1] becomes the call
    // gtagClientEvent("a", 1).
    const QString script =
        QStringLiteral("window.gtagClientEvent.apply(window, %1)").arg(jsJsonExpression(args));
    if (s_sitesPageReady)
        sendToFirst(PAGE_INDEX, script);
    else
        s_pendingSitesScript = script;
}

void WebFunctions::resetState()
{
    // Sends nothing; the flags and held scripts return to their start-up values.
    s_searchPageReady = s_homePageReady = s_sitesPageReady = s_userPageReady = false;
    s_pendingSearchScript.clear();
    s_pendingSitesScript.clear();
}
