#pragma once

#include <QString>

// Search-type names of collections that key result lists and travel with
// stored items; the keyword types are the search service's.
namespace searchtypes {
inline constexpr char kPlaylist[] = "playlist";
inline constexpr char kTikTokTag[] = "tiktok_tag";
inline constexpr char kChannel[] = "channel";
inline constexpr char kChannelVideos[] = "yt_channel_videos";
inline constexpr char kChannelShorts[] = "yt_channel_shorts";
inline constexpr char kChannelStreams[] = "yt_channel_streams";
inline constexpr char kTikTokAccount[] = "tiktok_account";
inline constexpr char kTikTokAccountVideos[] = "tiktok_account_videos";
inline constexpr char kTikTokAccountLiked[] = "tiktok_account_liked";
inline constexpr char kTikTokAccountFavorites[] = "tiktok_account_favorites";

// The three tabs of a YouTube channel.
bool isYouTubeChannelTab(const QString &type);
// Playlist and channel tabs: lists whose header the collection reply sets.
bool isCollectionSearchType(const QString &type);
bool isAccountSearchType(const QString &type);
bool isHashtagSearchType(const QString &type);
// Channel tab of a channel URL, account tab of an account URL: read from
// the URL's last path part.
QString channelSearchType(const QString &url);
QString accountSearchType(const QString &url);
}
