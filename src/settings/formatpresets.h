#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The download format presets of the settings: an array of
// {"name", "type", "quality": [{"name", "value"}, ...]} objects, every value
// a JSON string. A quality value is the video height in pixels (8640 meaning
// the best available) or the audio bit rate in kbit/s; it is what the
// settings keep as the download quality.
namespace FormatPresets {

inline constexpr char kName[] = "name";
inline constexpr char kType[] = "type";
inline constexpr char kQuality[] = "quality";
inline constexpr char kValue[] = "value";
inline constexpr char kVideoType[] = "video";
inline constexpr char kAudioType[] = "audio";
inline constexpr char kMp4[] = "mp4";
inline constexpr char kMp3[] = "mp3";
inline constexpr int kBestVideoQuality = 8640;

// MP4 (best, 8K ... 240p) then MP3 (320k, 192k, 128k). The translated name of
// the best entry goes in as a JSON value, so any text it holds stays a name.
QJsonArray build(const QString &bestQualityName);
// The format the settings keep for a preset: "mp4" for video, else "mp3".
QString storedFormat(const QJsonObject &preset);
// A quality entry's "value" as a number; 0 when it is not one.
int qualityValue(const QJsonObject &entry);

} // namespace FormatPresets
