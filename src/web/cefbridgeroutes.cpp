/*
 * Builds the addresses of the program's pages and decides whether an address is one of them. Page
 * ids come from two counters held under the page mutex. pageUrl joins the web-application base, a
 * route and a shared query of language, minute stamp, version and program name. isOwnPageUrl
 * compares an address's origin with the configured servers, or checks a local file path against
 * the player directory.
 */
#include "web/cefbridge.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/brandnames.h"
#include "engine/storagepath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMutexLocker>
#include <QUrl>

namespace {
const char kDownloadBase[] = "/download2";
const char kUserBase[] = "/user2";
const char kQueryTemplate[] = "?language=%1&dt=%2&Version=%3&product=%4";
const char kQueryTimeFormat[] = "yyMMddHHmm";
const char kUpdateInfoTemplate[] = "%1/download-software/updates/%2-win.json";
const char kPlayerPage[] = "play.html";
const char kExplorePage[] = "https://www.tiktok.com/explore";
const char kOutsideSearchPage[] = "https://duckduckgo.com/";

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    // Same origin means equal scheme and host, both compared without case, and equal port, with -1
    // for none. An explicit port 443 against an address with no port gives 443 against -1, so they
    // do not match. An empty host never matches, which keeps hostless addresses out.
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(-1) == b.port(-1) && !a.host().isEmpty();
}
} // namespace

int CefBridge::newPageId(bool second)
{
    QMutexLocker lock(&m_pageMutex);
    // Main and second pages count separately. The reference makes the post-increment land on the
    // chosen counter, so the first call returns kPageIdOffset plus that counter's start and the
    // next call returns one more.
    int &counter = second ? m_secondIdCounter : m_mainIdCounter;
    return kPageIdOffset + counter++;
}

QString CefBridge::webAppBase()
{
    AppUrl *urls = AppUrl::instance();
    return urls->jsServer() + urls->jsServerDirectory();
}

QString CefBridge::pageUrl(int pageType)
{
    AppUrl *urls = AppUrl::instance();
    AppInfo *info = AppInfo::instance();
    const QString base = webAppBase();
    const QString download = base + QLatin1String(kDownloadBase);
    const QString user = base + QLatin1String(kUserBase);
    // Each value goes in as a query value, so none can add or end a parameter.
    const auto value = [](const QString &text) { return QString::fromUtf8(QUrl::toPercentEncoding(text)); };
    // The stamp has minute precision, so pages built within the same minute carry the same dt
    // value.
    const QString query = QString::fromLatin1(kQueryTemplate)
                              .arg(value(language()),
                                   QDateTime::currentDateTime().toString(QLatin1String(kQueryTimeFormat)),
                                   value(info->version()), value(QCoreApplication::applicationName()));

    switch (pageType) {
    case PAGE_DOWNLOAD:
    case PAGE_INDEX:
        return download + QStringLiteral("/#/index") + query;
    case PAGE_SEARCH:
        return download + QStringLiteral("/#/search2") + query;
    case PAGE_DISCOVER:
        return download + QStringLiteral("/#/discover-download") + query;
    case PAGE_USER:
        return user + QStringLiteral("/#/index") + query;
    case PAGE_HELP:
        return user + QStringLiteral("/#/help-exe") + query;
    case PAGE_UPDATE_INFO:
        // Only this entry uses the script server without the directory part of webAppBase; like
        // the playlist and player pages, it gets no query.
        return QString::fromLatin1(kUpdateInfoTemplate).arg(urls->jsServer(), info->appFileName());
    case PAGE_PRODUCT_TAB:
        // When useOemSitePage is set, the result is an empty string and callers get no address for
        // the product tab.
        return urls->useOemSitePage() ? QString() : urls->productTabUrl() + query;
    case PAGE_PLAYLIST:
        return download + QStringLiteral("/#/playlist-all?type=all");
    case PAGE_HOME:
        // That brand's home tab opens the short-video site's explore page.
        if (info->appName() == QLatin1String(kBrandSapphel))
            return QString::fromLatin1(kExplorePage);
        return download + QStringLiteral("/#/index") + query;
    case PAGE_SEARCH_ASSOCIATE:
        return download + QStringLiteral("/#/search-associate") + query;
    case PAGE_SEARCH_HISTORY:
        return download + QStringLiteral("/#/search-history") + query;
    case PAGE_PLAYER:
        return StoragePath::playerUrl() + QLatin1String(kPlayerPage);
    case PAGE_MAIN:
        return QString::fromLatin1(kOutsideSearchPage);
    default:
        return urls->sitesDefaultUrl();
    }
}

bool CefBridge::isOwnPageUrl(const QString &url)
{
    const QUrl address(url);
    if (!address.isValid())
        return false;
    if (address.isLocalFile()) {
        const QString player = QUrl(StoragePath::playerUrl()).toLocalFile();
        const QString path = QDir::cleanPath(address.toLocalFile());
        // The path is cleaned first, so a '..' cannot climb out of the player directory. The
        // appended '/' keeps a sibling directory whose name merely starts with the player
        // directory's name from matching. An empty player path matches nothing.
        return !player.isEmpty() && path.startsWith(QDir::cleanPath(player) + QLatin1Char('/'));
    }
    // The live main window shows the web application from the page server.
    return sameOrigin(address, QUrl(AppUrl::instance()->jsServer()))
           || sameOrigin(address, QUrl(AppUrl::instance()->pageServer()));
}
