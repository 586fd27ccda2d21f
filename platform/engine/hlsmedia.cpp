/*
 * Turns a parsed HLS playlist into the formats a page offers. A media playlist becomes one entry
 * under its own link. It is filed as audio when its first segment ends in aac or mp3, and as video
 * otherwise. A master playlist gives one entry per variant: audio-only variants go under audios
 * with their bandwidth, the rest under videos with their height. Its renditions are then added
 * through addRendition.
 */
#include "hlsmedia.h"

namespace spindral {

namespace {
const QString kM3u8 = QStringLiteral("m3u8");

MediaEntry playlistEntry(const QByteArray &uri)
{
    MediaEntry entry;
    entry.url = QString::fromUtf8(uri);
    entry.ext = kM3u8;
    return entry;
}

void addRendition(const HlsRendition &rendition, ParsedMedia &media)
{
    // A rendition without a link has no entry of its own. Types other than AUDIO and SUBTITLES add
    // nothing.
    if (rendition.uri.isEmpty())
        return;
    if (rendition.type == QLatin1String("AUDIO")) {
        MediaEntry entry = playlistEntry(rendition.uri);
        entry.language = rendition.language;
        entry.trackNote = rendition.name + (rendition.isDefault ? QStringLiteral(" original (default)") : QString());
        media.audios.append(entry);
    } else if (rendition.type == QLatin1String("SUBTITLES")) {
        SubtitleEntry subtitle;
        // A subtitle is keyed by its language, falling back to its name. The shown name falls back
        // to that key, so a rendition with only a language shows the language.
        subtitle.abbr = rendition.language.isEmpty() ? rendition.name : rendition.language;
        subtitle.showname = rendition.name.isEmpty() ? subtitle.abbr : rendition.name;
        subtitle.url = QString::fromUtf8(rendition.uri);
        media.subtitles.append(subtitle);
    }
}
} // namespace

ParsedMedia mediaFromHls(const HlsPlaylist &playlist, const QString &url)
{
    ParsedMedia media;
    media.pageUrl = url;
    media.title = titleFromUrl(url);
    if (!playlist.master) {
        MediaEntry entry = playlistEntry(url.toUtf8());
        const QString segmentExt = playlist.segments.isEmpty() ? QString() : extensionOf(QString::fromUtf8(playlist.segments.first().uri));
        const bool audio = segmentExt == QLatin1String("aac") || segmentExt == QLatin1String("mp3");
        (audio ? media.audios : media.videos).append(entry);
        // A playlist without an end list is still growing, so its duration stays 0.
        media.durationSec = playlist.endList ? playlist.totalDuration() : 0;
        return media;
    }
    for (const HlsVariant &variant : playlist.variants) {
        MediaEntry entry = playlistEntry(variant.uri);
        if (variant.audioOnly()) {
            // Bandwidth is in bits per second and is truncated: 128500 gives 128 kbps.
            entry.audioKbps = int(variant.bandwidth / 1000);
            media.audios.append(entry);
        } else {
            entry.height = variant.height;
            media.videos.append(entry);
        }
    }
    for (const HlsRendition &rendition : playlist.renditions)
        addRendition(rendition, media);
    return media;
}

} // namespace spindral
