#pragma once

#include <QMetaType>
#include <QString>

// The site a search or a link belongs to.
enum SiteType : int {
    SiteNone = 0,
    SiteYouTube = 1,
    Site4shared = 2,
    SiteInternetArchive = 3,
    SiteSoundCloud = 4,
    SiteJamendo = 5,
    SiteInstagram = 6,
    SiteTikTok = 7,
    SiteAdult = 8,
};
Q_DECLARE_METATYPE(SiteType)

// Search types: keys of the brand's search-site list.
inline constexpr char kSearchTypeMusic[] = "Music";
inline constexpr char kSearchTypeVideos[] = "Videos";
inline constexpr char kSearchTypeShorts[] = "Shorts";
inline constexpr char kSearchTypeTikTokVideos[] = "tiktok_videos";
inline constexpr char kSearchTypeTikTokLive[] = "tiktok_live";
inline constexpr char kSearchTypePornhub[] = "Pornhub";

// Where each searched site lives and how a keyword becomes its search page.
// Pure functions over one table of hosts and domains; safe on any thread.
namespace searchsites {

// The search page of keyword on siteType; empty text for a site without a
// keyword search (none, Instagram, unknown). nowMs fills TikTok's "t".
QString buildSearchUrl(const QString &keyword, int siteType, const QString &searchType, const QString &filterUrl,
                       qint64 nowMs);
// The site a brand searches first: the short-video site for one brand, the
// adult site for another, else YouTube.
SiteType brandSearchSite(const QString &appName);
// The site whose domain occurs in url (first match of the table), else none.
SiteType detectSite(const QString &url);
// Whether url names the short-video site's web host with its www prefix.
bool isTikTokWebUrl(const QString &url);
// Appends "/videos" unless the last path segment is "video", "like" or
// "favorites".
void appendVideosPath(QString &url);
// A pasted link with the program's own search mark appended where the engine
// must treat it as a search (links of the photo site, photo pages of
// short-video accounts); other links unchanged. The engine drops the mark
// before anything is fetched.
QString markedLink(const QString &link);

} // namespace searchsites
