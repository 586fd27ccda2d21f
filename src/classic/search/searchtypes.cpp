/*
 * Classifies search-type names, and derives the channel or account tab type from a URL's final
 * path segment.
 */
#include "classic/search/searchtypes.h"

#include "common/pagekinds.h"

namespace searchtypes {

bool isYouTubeChannelTab(const QString &type)
{
    return type == QLatin1String(kChannelVideos) || type == QLatin1String(kChannelShorts)
           || type == QLatin1String(kChannelStreams);
}

bool isCollectionSearchType(const QString &type)
{
    return type == QLatin1String(kPlaylist) || isYouTubeChannelTab(type);
}

bool isAccountSearchType(const QString &type)
{
    return isTikTokAccountPage(type);
}

bool isHashtagSearchType(const QString &type)
{
    return type == QLatin1String(kTikTokTag);
}

namespace {
QString lastPart(QString url)
{
    // Backslashes count as separators too. A URL with no slash is taken whole, because lastIndexOf
    // gives -1 and mid then starts at 0; a trailing slash leaves an empty part.
    url.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
}
}

QString channelSearchType(const QString &url)
{
    const QString part = lastPart(url);
    // Substring tests in this order: ".../shorts" gives the shorts tab, ".../streams" the streams
    // tab, and anything else, an empty part included, the videos tab.
    if (part.contains(QLatin1String("shorts")))
        return QLatin1String(kChannelShorts);
    if (part.contains(QLatin1String("stream")))
        return QLatin1String(kChannelStreams);
    return QLatin1String(kChannelVideos);
}

QString accountSearchType(const QString &url)
{
    const QString part = lastPart(url);
    // "favorites" is tested before "like", so ".../liked" gives the liked tab and ".../videos" or
    // an empty part gives the videos tab.
    if (part.contains(QLatin1String("favorites")))
        return QLatin1String(kTikTokAccountFavorites);
    if (part.contains(QLatin1String("like")))
        return QLatin1String(kTikTokAccountLiked);
    return QLatin1String(kTikTokAccountVideos);
}
}
