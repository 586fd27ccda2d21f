#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace spindral {

// One downloadable format of a page.
struct MediaEntry
{
    QString url;
    QString ext;
    QString trackNote;        // audio-track label; "original" marks the default
    QString language;
    qint64 bytes = -1;
    int height = 0;
    int audioKbps = 0;
    bool hasAudio = true;
    QString originAudioUrl;   // audio to add when the video has none
    QStringList standby;      // other sources of the same quality
};

struct SubtitleEntry
{
    QString abbr;
    QString showname;
    QString url;
};

// What a page offers, before it is written as the engine result JSON.
struct ParsedMedia
{
    QString pageUrl;
    QString title;
    QString thumbnail;
    QString description;
    QString uploader;
    QString publishedAt;      // yyyy-MM-dd when known
    double durationSec = 0;
    qint64 viewCount = -1;
    QList<MediaEntry> videos;
    QList<MediaEntry> audios;
    QList<MediaEntry> images;
    QList<SubtitleEntry> subtitles;
    QJsonObject meta;

    bool hasMedia() const { return !videos.isEmpty() || !audios.isEmpty() || !images.isEmpty(); }
};

// Kind of a media link by its file name, for pages that do not say.
enum class LinkKind { Unknown, Video, Audio, Image, Hls, Dash };
LinkKind linkKindOf(const QString &url, const QString &mimeType = QString());
QString extensionOf(const QString &url);
// The link's file name without its extension, as a title of last resort.
QString titleFromUrl(const QString &url);

} // namespace spindral
