/*
 * Names every settings row Config reads and writes, grouped as Config's accessors are. Each string
 * is matched against the config table's param column, so a changed string reads as unset and falls
 * back to that accessor's default. The pointer aliases take their text from DbKeys, so Config and
 * the library database address one row with one spelling. config.cpp names keys from here in its
 * sealed and log-hidden sets. The security keys hold overrides for built-in values that Config
 * reads through fetchOr.
 */
#pragma once

#include "data/databasekeys.h"

// Keys of the settings table. They are stored in users' files: never rename.
// Keys the library database writes itself live in DbKeys.
namespace ConfigKeys {

// Downloads and save folders.
inline constexpr char kDownloadFormat[] = "settings_download_format";
// Stored as a number; 0 or unset means the current format's default quality.
inline constexpr char kDownloadQuality[] = "settings_download_quality";
// Written unclamped; read back only within 1 to 6, otherwise as 1.
inline constexpr char kMaxDownloadTasks[] = "settings_max_download_tasks";
// Empty text means skip; "noSkip" means don't.
inline constexpr char kSkipDownloadedNew[] = "skip_downloaded_new";
inline constexpr char kFilterDuplicateFile[] = "filter_duplicate_file";
inline constexpr char kResumeDownload[] = "resume_download";
inline constexpr char kVideoQuality[] = "video_quality";
// Filled with a default path by newFilePath on first read. It is written through the generic slot,
// so its writes are logged.
inline constexpr char kNewFilePath[] = "newFilePath";
inline constexpr char kLocation[] = "settings_location";
inline constexpr char kLargeDownloadTipTime[] = "large_download_tip_time";
// Stored as a number through storeNumber.
inline constexpr char kStopDownloadM3u8DontRemindMeAgain[] = "stop_download_m3u8_dont_remind_me_again";
// "yes" or empty text.
inline constexpr char kDiskFullNeverShow[] = "disk_full_nevershow";

// Subtitles and audio tracks.
inline constexpr char kHideDownloadSubtitles[] = "settings_is_hide_download_subtitles";
inline constexpr char kSubtitleLanguage[] = "settings_subtitle_language";
inline constexpr char kSubtitleFormat[] = "settings_subtitle_format";
// A pointer alias rather than an array, with the same text as the DbKeys entry. It still goes
// through Config's const char * overloads.
inline constexpr const char *kAudioTrackLanguage = DbKeys::kAudioTrackLanguage;
// Only the number 1 means on; unset means off.
inline constexpr char kSearchDownloadSubtitles[] = "search_is_download_subtitles";
inline constexpr char kSearchSubtitleLanguage[] = "search_subtitle_language";
inline constexpr char kSearchAudioTrackLanguage[] = "search_AudioTrack_language";

// Paste-URL dialog.
inline constexpr char kPasteUrlFormat[] = "pasteurl_format";
inline constexpr char kPasteUrlQuality[] = "pasteurl_quality";
inline constexpr char kPasteUrlLang[] = "pasteurl_lang";
inline constexpr char kPasteUrlNoSubtitles[] = "pasteurl_nosubtitles";
// Shared with the library database through DbKeys; "yes" means the clipboard is not read
// automatically.
inline constexpr const char *kPasteUrlNoAutoClipboard = DbKeys::kPasteUrlNoAutoClipboard;
inline constexpr char kPasteAudioTrackLanguage[] = "settings_paste_audiotrack_language";

// Lyrics and tags.
inline constexpr char kSaveLyricsLocal[] = "save_lyrics_local";
inline constexpr char kSaveLyricsTag[] = "save_lyrics_tag";
// File format of lyrics side files ("lrc", "txt" or "srt"); never shares the
// download format's key.
inline constexpr char kLyricsFormat[] = "settings_lyrics_format";
// Written as 10 on its first read if unset.
inline constexpr char kMaxTagMatch[] = "settings_max_tag_match";
inline constexpr char kNoInitDownloadLRC[] = "noInitDownloadLRC";
// Tag options of the general page. The source is the chosen entry's number;
// the switches and field locks read "yes" or "no".
inline constexpr char kId3TagSource[] = "id3_tag_source";
inline constexpr char kId3OnlyMissingFields[] = "id3_only_missing_fields";
inline constexpr char kId3SaveNewFile[] = "id3_save_new_file";
inline constexpr char kId3LockTitle[] = "id3_lock_title";
inline constexpr char kId3LockArtist[] = "id3_lock_artist";
inline constexpr char kId3LockAlbumArtist[] = "id3_lock_album_artist";
inline constexpr char kId3LockAlbum[] = "id3_lock_album";
inline constexpr char kId3LockGenre[] = "id3_lock_genre";
inline constexpr char kId3LockYear[] = "id3_lock_year";
inline constexpr char kId3LockTrackNumber[] = "id3_lock_track_number";
inline constexpr char kId3LockBpm[] = "id3_lock_bpm";
inline constexpr char kId3LockKey[] = "id3_lock_key";

// Window, start-up and notifications.
inline constexpr char kShowNotificationWhenDownloaded[] = "settings_show_notification_when_downloaded";
inline constexpr char kUseSystemTrayWhenClose[] = "settings_use_system_tray_when_close";
inline constexpr char kHideCloseTipDialog[] = "settings_hide_close_tip_dialog";
// "yes" means start with the system; off is stored as empty text.
inline constexpr char kAutoSysStartup[] = "auto_sys_startup";
inline constexpr char kLanguage[] = "settings_language";

// Adult content.
inline constexpr char kShowAdult[] = "show_adult";
inline constexpr char kHideThumbnailsOfAdult[] = "settings_hide_thumbnails_of_adult";

// One-time tips, notices and the upgrade notice.
inline constexpr char kFirstTimeShowHowToDownloadTooltip[] = "first_time_show_how_to_download_tooltip";
inline constexpr char kFirstTimeShowHomeHowToDownloadTooltip[] = "first_time_show_home_how_to_download_tooltip";
inline constexpr char kFirstTimeShowSearchHowToDownloadTooltip[] = "first_time_show_search_how_to_download_tooltip";
inline constexpr char kFirstTimeShowBatchDownloadTooltip[] = "first_time_show_batch_download_tooltip";
inline constexpr char kFirstTimeShowParseDownloadTooltip[] = "first_time_show_parse_download_tooltip";
inline constexpr char kFirstTimeShowCompareDialog[] = "first_time_show_compare_dialog";
inline constexpr char kYtTip[] = "yt_tip";
inline constexpr char kPathTip[] = "path_tip";
inline constexpr char kYoutubeUpdate[] = "youtubeupdate";
inline constexpr char kVersionUpgradeSuccessDialog[] = "version_upgrade_success_dialog";
inline constexpr char kVersionBeforeUpgrade[] = "version_before_upgrade";

// Account.
inline constexpr char kUserInfo[] = "user_info";
inline constexpr char kAccountEmail[] = "account_email";
inline constexpr char kAccountToken[] = "account_token";
inline constexpr char kAccountPwd[] = "account_pwd";
inline constexpr char kRegisterEmail[] = "register_email";
// Not sealed, but because its name contains "pwd" its value is hidden from the log.
inline constexpr char kRegisterPwdNotice[] = "register_pwd_notice";
// An alias into DbKeys, read and written as a Config flag.
inline constexpr const char *kMemberRememberLogin = DbKeys::kMemberRememberLogin;
inline constexpr char kMemberRememberLoginAccount[] = "member_remember_login_account";
inline constexpr char kMemberRememberLoginPwd[] = "member_remember_login_pwd";
// For each site the account name is stored as given and the matching password key is sealed.
inline constexpr char kAccountsYoutubeAccount[] = "accounts_youtube_account";
inline constexpr char kAccountsYoutubePassword[] = "accounts_youtube_password";
inline constexpr char kAccountsInstagramAccount[] = "accounts_instagram_account";
inline constexpr char kAccountsInstagramPassword[] = "accounts_instagram_password";
inline constexpr char kAccountsFacebookAccount[] = "accounts_facebook_account";
inline constexpr char kAccountsFacebookPassword[] = "accounts_facebook_password";

// Cached server data, identity and location.
inline constexpr char kHomeSitesData[] = "home_sites_data";
inline constexpr char kAdData[] = "ad_data";
// Matched exactly as written, hyphens included.
inline constexpr char kDeviceCode[] = "js-device-code";
inline constexpr char kGaClientId[] = "ga_client_id";
inline constexpr char kCountry[] = "country";
inline constexpr char kCity[] = "city";
inline constexpr char kLastOpentime[] = "lastOpentime";
// Unix seconds of the first run; 0 or unset makes checkFirstInstall send the new-user event.
inline constexpr char kFirstTimeInstall[] = "first_time_install";
// Written "no" once the account pop-up of the classic shell was used.
inline constexpr char kFirstSetup[] = "first_setup";

// Written only through the generic slot.
inline constexpr const char *kClearWebCacheFlag = DbKeys::kClearWebCacheFlag;

// Built-in keys and secrets, overridable per installation; unset reads as
// the built-in value.
inline constexpr char kStoredUrlAesKeySetting[] = "security/stored_url_aes_key";
// These and the stored-URL key are hidden from the log but stored unsealed. An empty value reads
// as the built-in default.
inline constexpr char kRemoteConfigKeySetting[] = "security/remote_config_key";
inline constexpr char kRemoteConfigIvSetting[] = "security/remote_config_iv";
inline constexpr char kGaApiSecretSetting[] = "security/ga_api_secret";
// Read by accountApiKey, with kDefaultAccountApiKey as the fallback.
inline constexpr char kAccountApiKeySetting[] = "security/account_api_key";

} // namespace ConfigKeys
