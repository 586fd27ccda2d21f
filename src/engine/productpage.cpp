/*
 * Chooses between the OEM product page and the page server's page from the AppUrl settings.
 */
#include "engine/productpage.h"

#include "app/appurl.h"
#include "common/desktoputils.h"
#include "engine/pages.h"

bool openProductPage(const QString &sitePagePath)
{
    const AppUrl *urls = AppUrl::instance();
    if (urls->useOemSitePage()) {
        const QString url = urls->oemProductPage();
        if (urls->useSysBrowseOemSitePage())
            openUrl(url);
        else
            Pages::instance()->browseUrl(url, false);
        return true;
    }
    // The fallback always goes to the system browser, with the path appended to the page server
    // address.
    openUrl(urls->pageServer() + sitePagePath);
    return false;
}
