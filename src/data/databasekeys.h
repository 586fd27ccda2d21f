#pragma once

// Settings rows the library database itself reads or writes in the `config`
// table; their names are stored in users' files and never change.
namespace DbKeys {
inline constexpr char kDbVersion[] = "dbversion";
inline constexpr char kDownloadTipShowNum[] = "DownloadTipShowNum";
inline constexpr char kShowSitesDownloadTip[] = "show_sites_download_tip";
inline constexpr char kMemberRememberLogin[] = "member_remember_login";
inline constexpr char kPasteUrlNoAutoClipboard[] = "pasteurl_noautoclipboard";
inline constexpr char kCurLocationId[] = "CurLocationId";
inline constexpr char kClearWebCacheFlag[] = "cache/clear_web_cache_flag";
inline constexpr char kAudioTrackLanguage[] = "settings_audiotrack_language";
// Values written with them.
inline constexpr char kOriginalAudio[] = "Original Audio";
inline constexpr char kDefaultPlaylistCategory[] = "default";
} // namespace DbKeys
