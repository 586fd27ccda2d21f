/*
 * Turns a keyword into a site's search page and a pasted link into its site, using the one kSites
 * table. buildSearchUrl picks a row with siteRow and joins https, the host, the search path, the
 * encoded keyword and the suffix. YouTube and TikTok add their own query parts. detectSite and
 * markedLink walk the table in order over the link text, so row order decides the winner when more
 * than one domain occurs. No state is kept between calls.
 */
#include "engine/searchsites.h"

#include "app/brandnames.h"
#include "common/fileutils.h"

#include <QUrl>

namespace searchsites {
namespace {
// siteRow skips rows whose host is null, so such a row serves only detection.
struct Site
{
    SiteType type;
    const char *searchType;  // the search type that picks this row among a group's sites
    const char *host;        // web host searched, over https
    // Matched as a plain substring, so a "music.youtube.com" link also contains "youtube.com" and
    // detects as YouTube.
    const char *domain;      // text whose occurrence in a link names the site
    const char *searchPath;  // put before the keyword
    const char *suffix;      // put after it
};

// In detection order: the first row whose domain occurs in a link decides.
const Site kSites[] = {
    {SiteYouTube, nullptr, "www.youtube.com", "youtube.com", nullptr, nullptr},
    {SiteYouTube, nullptr, nullptr, "youtu.be", nullptr, nullptr},
    {Site4shared, nullptr, "www.4shared.com", "4shared.com", "/web/q#query=", "&category=1"},
    {SiteInternetArchive, nullptr, "archive.org", "archive.org", "/search.php?query=", ""},
    {SiteSoundCloud, nullptr, "soundcloud.com", "soundcloud.com", "/search/sounds?q=", ""},
    {SiteJamendo, nullptr, "www.jamendo.com", "jamendo.com", "/search/tracks?q=", ""},
    {SiteInstagram, nullptr, "www.instagram.com", "instagram.com", nullptr, nullptr},
    {SiteTikTok, nullptr, "www.tiktok.com", "tiktok.com", "/search/", ""},
    {SiteAdult, kSearchTypePornhub, "www.pornhub.com", "pornhub.com", "/video/search?search=", ""},
    {SiteAdult, "XVideos", "www.xvideos.com", "xvideos.com", "/?k=", ""},
    {SiteAdult, "xHamster", "xhamster.com", "xhamster.com", "/search/", ""},
    {SiteAdult, "XNXX", "www.xnxx.com", "www.xnxx.com", "/search/", ""},
    {SiteAdult, "YouPorn", "www.youporn.com", "youporn.com", "/search/?query=", ""},
    {SiteAdult, "RedTube", "www.redtube.com", "redtube.com", "/?search=", ""},
};

// No table row holds this host, so music links fall to the youtube.com row when detected.
const char kYouTubeMusicHost[] = "music.youtube.com";
const char kSearchMark[] = "&QuillarSearch=1";

// Returns the row of this type whose searchType equals searchType, else the first row of the type
// that has a host, else null. For example, SiteAdult with "XVideos" gives that row, and an empty
// or unknown searchType gives the first adult row. Callers dereference the result, so every type
// passed must have at least one row with a host.
const Site *siteRow(int type, const QString &searchType = QString())
{
    const Site *first = nullptr;
    for (const Site &site : kSites) {
        if (site.type != type || !site.host)
            continue;
        if (!first)
            first = &site;
        if (site.searchType && searchType == QLatin1String(site.searchType))
            return &site;
    }
    return first;
}

QString https(const char *host)
{
    return QStringLiteral("https://") + QLatin1String(host);
}

QString encoded(const QString &text)
{
    // QUrl::toPercentEncoding leaves only unreserved ASCII unencoded, so spaces become %20 and
    // non-ASCII text becomes percent-escaped UTF-8 bytes, which makes Latin-1 enough to read the
    // result.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString encodedWithPlus(const QString &text)
{
    // For example, "lo fi" becomes "lo%20fi" and then "lo+fi". A plus typed in the keyword was
    // already escaped as %2B, so it stays distinct.
    return encoded(text).replace(QLatin1String("%20"), QLatin1String("+"));
}

// A keyword as the smaller sites take it: no quotes or path characters, one
// blank between words. Encoded, so "&" or "#" stays part of the keyword.
QString cleanedAndEncoded(const QString &keyword)
{
    return encoded(removeTitleSpecialChars(keyword).simplified());
}

QString youTubeUrl(const QString &keyword, const QString &searchType, const QString &filterUrl)
{
    // Music and Shorts are tested before filterUrl, so a filter is ignored for them. When a filter
    // applies, it supplies the whole path and query, and the keyword is not used. Only the plain
    // search simplifies whitespace: "  a  b " gives "a%20b", while music keeps every blank as a
    // plus.
    const QString videos = https(siteRow(SiteYouTube)->host);
    if (searchType == QLatin1String(kSearchTypeMusic))
        return https(kYouTubeMusicHost) + QStringLiteral("/search?q=") + encodedWithPlus(keyword);
    if (searchType == QLatin1String(kSearchTypeShorts))
        return videos + QStringLiteral("/results?search_query=") + encodedWithPlus(keyword) + QStringLiteral("&type=Shorts");
    if (!filterUrl.isEmpty())
        return videos + filterUrl + QStringLiteral("&type=All");
    return videos + QStringLiteral("/results?search_query=") + encoded(keyword.simplified()) + QStringLiteral("&type=All");
}
} // namespace

QString buildSearchUrl(const QString &keyword, int siteType, const QString &searchType, const QString &filterUrl,
                       qint64 nowMs)
{
    switch (siteType) {
    case SiteYouTube:
        return youTubeUrl(keyword, searchType, filterUrl);
    case Site4shared:
    case SiteInternetArchive:
    case SiteSoundCloud:
    case SiteJamendo: {
        const Site *site = siteRow(siteType);
        return https(site->host) + QLatin1String(site->searchPath) + cleanedAndEncoded(keyword)
             + QLatin1String(site->suffix);
    }
    case SiteTikTok: {
        QString kind;
        // Any other search type leaves kind empty, giving "/search/?q=…"; "tiktok_videos" gives
        // "/search/video?q=…".
        if (searchType == QLatin1String(kSearchTypeTikTokVideos))
            kind = QStringLiteral("video");
        else if (searchType == QLatin1String(kSearchTypeTikTokLive))
            kind = QStringLiteral("live");
        const Site *site = siteRow(SiteTikTok);
        return https(site->host) + QLatin1String(site->searchPath) + kind + QStringLiteral("?q=")
             + cleanedAndEncoded(keyword) + QStringLiteral("&t=") + QString::number(nowMs);
    }
    case SiteAdult: {
        // An unmatched searchType falls to the first adult row. Unlike the smaller sites, the
        // keyword is not cleaned of special characters here.
        const Site *site = siteRow(SiteAdult, searchType);
        return https(site->host) + QLatin1String(site->searchPath) + encodedWithPlus(keyword);
    }
    default:
        return QString();
    }
}

SiteType brandSearchSite(const QString &appName)
{
    // Comparisons are exact and case-sensitive, so any other name, including an empty one, gives
    // YouTube.
    if (appName == QLatin1String(kBrandSapphel))
        return SiteTikTok;
    if (appName == QLatin1String(kBrandGrastow))
        return SiteAdult;
    return SiteYouTube;
}

SiteType detectSite(const QString &url)
{
    for (const Site &site : kSites) {
        if (url.contains(QLatin1String(site.domain)))
            return site.type;
    }
    return SiteNone;
}

bool isTikTokWebUrl(const QString &url)
{
    return url.contains(QLatin1String(siteRow(SiteTikTok)->host));
}

void appendVideosPath(QString &url)
{
    // section(-1) keeps the text after the last slash of the path. For example, ".../@a" becomes
    // ".../@a/videos", while ".../@a/like" is left unchanged.
    const QString last = QUrl(url).path().section(QLatin1Char('/'), -1);
    if (last == QLatin1String("video") || last == QLatin1String("like") || last == QLatin1String("favorites"))
        return;
    url += QStringLiteral("/videos");
}

QString markedLink(const QString &link)
{
    bool mark = false;
    for (const Site &site : kSites) {
        if (!link.contains(QLatin1String(site.domain)))
            continue;
        if (site.type == SiteInstagram)
            mark = true;
        else if (site.type == SiteTikTok)
            mark = link.contains(QLatin1String("/@")) && link.contains(QLatin1String("/photo"));
        else
            continue;
        break;
    }
    return mark ? link + QLatin1String(kSearchMark) : link;
}

} // namespace searchsites
