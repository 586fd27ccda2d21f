/*
 * Builds links to sibling products for the brands listed in a fixed table of five entries. A brand
 * name is looked up by exact match; the lyric-finder link joins a fixed origin to the brand's
 * path, and the tag-editor link joins the engine's page server to it. Unlisted brands get empty
 * text and no links.
 */
#include "classic/library/crosspromotion.h"

#include "app/appurl.h"
#include "app/brandnames.h"

namespace {
// The lyric-finder product lives on a site of its own.
const char kLyricFinderOrigin[] = "https://www.calvetta.example";

struct BrandLinks
{
    const char *appName;
    const char *lyricFinderPath;
    const char *tagEditorPath;
};

// Each row pairs a brand name with the paths appended to the lyric-finder origin and to the page
// server.
const BrandLinks kBrandLinks[] = {
    {kBrandMorvane, "/lyric-finder/?td=music_more", "/fenwold/?td=music_more"},
    {kBrandBrenvik, "/lyric-finder/?td=brenvik_more", "/fenwold/?td=brenvik_more"},
    {kBrandWemble, "/lyric-finder/?td=wemble_more", "/fenwold/?td=wemble_more"},
    {kBrandOstrell, "/lyric-finder/?td=ostrell_more", "/fenwold/?td=ostrell_more"},
    {kBrandYestral, "/lyric-finder/?td=yestral_more", "/fenwold/?td=yestral_more"},
};

const BrandLinks *linksOf(const QString &appName)
{
    // The first exact match wins; a name not in the table yields null.
    for (const BrandLinks &links : kBrandLinks) {
        if (appName == QLatin1String(links.appName))
            return &links;
    }
    return nullptr;
}
} // namespace

namespace crosspromotion {

bool brandShowsProductLinks(const QString &appName)
{
    return linksOf(appName) != nullptr;
}

QString lyricFinderLink(const QString &appName)
{
    const BrandLinks *links = linksOf(appName);
    // For Brenvik the result is the fixed origin followed by "/lyric-finder/?td=brenvik_more".
    return links ? QLatin1String(kLyricFinderOrigin) + QLatin1String(links->lyricFinderPath) : QString();
}

QString tagEditorLink(const QString &appName)
{
    const BrandLinks *links = linksOf(appName);
    // The page server is read at call time, so the link follows whatever AppUrl holds then.
    return links ? AppUrl::instance()->pageServer() + QLatin1String(links->tagEditorPath) : QString();
}

} // namespace crosspromotion
