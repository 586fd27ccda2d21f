#pragma once

#include "engine/engineresult.h"

// JSON keys and codes shared by the search result rows: the result item of a
// search reply and the engine's parse reply.
namespace searchrowkeys {
// Result item.
inline constexpr char kIsParsed[] = "isParsed";
inline constexpr char kBit[] = "bit";
inline constexpr char kTitle[] = "title";
inline constexpr char kThumbnail[] = "thumbnail";
inline constexpr char kUrl[] = "url";
inline constexpr char kFormat[] = "format";
inline constexpr char kDuration[] = "duration";
inline constexpr char kFormatNote[] = "formatNote";
inline constexpr char kFileSize[] = "fileSize";
inline constexpr char kExt[] = "ext";
inline constexpr char kSearchType[] = "searchType";
inline constexpr char kPlaylistTitle[] = "playlistTitle";
inline constexpr char kResultDownloadInfo[] = "download_info";
// Reply envelope: the status sits inside the object "code".
using engineresult::kCode;
using engineresult::kError;
using engineresult::kRedirectUrl;
using engineresult::kSourceUrl;
using engineresult::kData;
using engineresult::kSuccess;
// Parse reply payload and its streams.
inline constexpr char kAudios[] = "audios";
inline constexpr char kVideos[] = "videos";
inline constexpr char kImages[] = "images";
inline constexpr char kSubtitles[] = "subtitles";
inline constexpr char kMeta[] = "meta";
inline constexpr char kHd[] = "hd";
inline constexpr char kTrackName[] = "format_note";
inline constexpr char kAudioExist[] = "audio_exist";
inline constexpr char kOriginAudioUrl[] = "orgin_audio_url";
inline constexpr char kStandbyItems[] = "standby_items";
inline constexpr char kAbbr[] = "abbr";
inline constexpr char kShowName[] = "showname";
// Download request handed to the download manager.
inline constexpr char kName[] = "name";
inline constexpr char kSaveLocation[] = "saveLocation";
inline constexpr char kTotalSize[] = "totalSize";
inline constexpr char kDownloadUrl[] = "downloadUrl";
inline constexpr char kDownloadInfo[] = "downloadInfo";
inline constexpr char kAudioTrackLanguage[] = "audioTrackLanguage";
} // namespace searchrowkeys
