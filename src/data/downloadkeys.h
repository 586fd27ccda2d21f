#pragma once

// Names the download manager shares with stored rows and with the front
// ends' requests; stored in users' libraries, so they never change.
namespace DownloadKeys {
// Work file of a downloading item, relative to the storage folder.
inline constexpr char kWorkFolder[] = "../.10c5d0172/5a869/58bb80/downloading/";

// Folders below a save location.
inline constexpr char kMusicFolder[] = "music/";
inline constexpr char kVideoFolder[] = "video/";
inline constexpr char kImageFolder[] = "image/";
inline constexpr char kPlaylistFolder[] = "playlist/";
inline constexpr char kChannelFolder[] = "channel/";
inline constexpr char kAccountFolder[] = "account/";
inline constexpr char kHashtagFolder[] = "hashtag/";

// Playlist head of an item and the batch entry keys it comes from.
inline constexpr char kPlaylistTitle[] = "playlistTitle";
inline constexpr char kSearchType[] = "searchType";
inline constexpr char kSearchTypePlaylist[] = "playlist";
inline constexpr char kSearchTypeTikTokTag[] = "tiktok_tag";

// Kinds of media a parse result or a playlist page names in its "bit".
inline constexpr int kBitAudio = 1;
inline constexpr int kBitVideo = 2;
inline constexpr int kBitImage = 4;

// Metadata keys written as tags.
inline constexpr char kMetaTitle[] = "title";
inline constexpr char kMetaArtist[] = "artist";
inline constexpr char kMetaAlbum[] = "album";
inline constexpr char kMetaTrack[] = "track";
} // namespace DownloadKeys
