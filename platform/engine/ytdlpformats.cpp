/*
 * Turns a yt-dlp -J document into the engine's ParsedMedia and into search-result rows.
 * mediaFromYtDlp fills in the page facts first, then merges the formats and subtitles of the top
 * object and every entry. Each format goes through FormatGroups, which buckets videos by height
 * and audio by track and rounded bit rate. One MediaEntry comes out per bucket, with the
 * highest-ranked format first and the rest as stand-bys. Numbers read from the document pass
 * through wholeNumber or secondsOf, so bad values become 0 rather than overflowing a conversion.
 */
#include "ytdlpformats.h"

#include "resultjson.h"

#include <QDate>
#include <QJsonArray>
#include <QMap>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

namespace spindral {

namespace {
// yt-dlp's field names.
namespace field {
const QLatin1String formats("formats");
const QLatin1String entries("entries");
const QLatin1String subtitles("subtitles");
const QLatin1String url("url");
const QLatin1String ext("ext");
const QLatin1String protocol("protocol");
const QLatin1String vcodec("vcodec");
const QLatin1String acodec("acodec");
const QLatin1String height("height");
const QLatin1String abr("abr");
const QLatin1String tbr("tbr");
const QLatin1String filesize("filesize");
const QLatin1String filesizeApprox("filesize_approx");
const QLatin1String language("language");
const QLatin1String formatNote("format_note");
const QLatin1String duration("duration");
const QLatin1String name("name");
const QLatin1String thumbnails("thumbnails");
const QLatin1String thumbnail("thumbnail");
const QLatin1String uploadDate("upload_date");
const QLatin1String viewCount("view_count");
const QLatin1String title("title");
const QLatin1String description("description");
const QLatin1String uploader("uploader");
const QLatin1String channel("channel");
const QLatin1String id("id");
const QLatin1String webpageUrl("webpage_url");
const QLatin1String type("_type");
} // namespace field

// yt-dlp's value for a codec that a format does not carry.
const QLatin1String kNone("none");

// A number of the document as a whole number of its own range; NaN,
// infinities and values past the range (hostile or broken documents) are 0.
template<typename T>
T wholeNumber(const QJsonValue &value)
{
    const double number = value.toDouble();
    if (!std::isfinite(number) || number < 0 || number > double(std::numeric_limits<T>::max() / 2))
        return 0;
    return T(number);
}

// Seconds as the document states them; nonsense is unknown (0).
double secondsOf(const QJsonValue &value)
{
    const double seconds = value.toDouble();
    // Example: 212.5 stays 212.5, while -1, NaN or 2e9 become 0.
    return std::isfinite(seconds) && seconds > 0 && seconds < 1e9 ? seconds : 0;
}

// Adding 0.5 before truncation rounds: 127.6 kbps gives 128 and 127.4 gives 127; a missing abr
// gives 0.
int roundedKbps(const QJsonObject &format) { return wholeNumber<int>(format.value(field::abr).toDouble() + 0.5); }

qint64 sizeOf(const QJsonObject &format)
{
    const qint64 exact = wholeNumber<qint64>(format.value(field::filesize));
    // The exact size wins; filesize_approx is used only when the exact one is missing or 0.
    return exact > 0 ? exact : wholeNumber<qint64>(format.value(field::filesizeApprox));
}

// Matches "m3u8" and every protocol name that begins with it, such as "m3u8_native".
bool isHlsProtocol(const QString &protocol) { return protocol.startsWith(QLatin1String("m3u8")); }

QString publishedText(const QString &uploadDate)
{
    const QDate date = QDate::fromString(uploadDate, QStringLiteral("yyyyMMdd"));
    // Eight digits of year, month and day become ISO year-month-day text; anything else gives an
    // empty string.
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QString bestThumbnail(const QJsonObject &info)
{
    const QJsonArray thumbnails = info.value(field::thumbnails).toArray();
    // The list's last entry is taken; the single thumbnail field is read only when the list is
    // empty.
    if (!thumbnails.isEmpty())
        return thumbnails.last().toObject().value(field::url).toString();
    return info.value(field::thumbnail).toString();
}

// Preference within one quality: with sound, MP4 family, higher bit rate.
qint64 rank(const QJsonObject &format, bool video)
{
    const QString ext = format.value(field::ext).toString();
    // Audio-only formats often state only their audio bit rate.
    qint64 score = wholeNumber<int>(format.value(field::tbr));
    // Without a total bit rate, the rounded audio bit rate is the score.
    if (score == 0)
        score = roundedKbps(format);
    // The weights rank sound above container above bit rate for ordinary rates. An MP4 video with
    // sound at 1500 kbps scores 1500 + 100000 + 1000000 = 1101500, a WebM one with sound at 5000
    // kbps scores 1005000, and the same MP4 over HLS scores 1091500.
    if (ext == QLatin1String(video ? "mp4" : "m4a"))
        score += 100000;
    if (video && format.value(field::acodec).toString() != kNone)
        score += 1000000;
    if (isHlsProtocol(format.value(field::protocol).toString()))
        score -= 10000; // a direct file is cheaper to fetch than a stream
    return score;
}

void sortByRank(QList<QJsonObject> &group, bool video)
{
    // Highest score first; stable sorting keeps the document's order among equal scores.
    std::stable_sort(group.begin(), group.end(),
                     [video](const QJsonObject &a, const QJsonObject &b) { return rank(a, video) > rank(b, video); });
}

// What the page offers over all its parts.
struct PageParts
{
    QJsonArray formats;
    QJsonObject subtitles;
};

// A page with several players comes back as a list of entries; its formats
// and subtitles together are what the page offers.
PageParts collectParts(const QJsonObject &info, ParsedMedia &media)
{
    // The top object is the first part, so its formats and subtitles come before those of the
    // entries.
    QList<QJsonObject> parts{info};
    for (const QJsonValue &entry : info.value(field::entries).toArray())
        parts.append(entry.toObject());
    PageParts page;
    for (const QJsonObject &part : parts) {
        const QJsonArray own = part.value(field::formats).toArray();
        for (const QJsonValue &format : own)
            page.formats.append(format);
        // An entry with no formats list but its own url is taken as one format.
        if (own.isEmpty() && part.contains(field::url))
            page.formats.append(part); // a single direct file
        const QJsonObject partSubtitles = part.value(field::subtitles).toObject();
        // For a language offered by several parts, the first part's tracks are kept.
        for (auto it = partSubtitles.begin(); it != partSubtitles.end(); ++it) {
            if (!page.subtitles.contains(it.key()))
                page.subtitles.insert(it.key(), it.value());
        }
        // A duration already set by describePage is kept; otherwise the first part stating a
        // positive one gives it.
        if (media.durationSec <= 0)
            media.durationSec = secondsOf(part.value(field::duration));
    }
    return page;
}

// Formats sorted into one group per choice the user sees.
struct FormatGroups
{
    // QMap iterates its keys in ascending order, and that order becomes the order of media.videos.
    QMap<int, QList<QJsonObject>> videosByHeight;
    // Keyed by addAudio as language, first piece of the format note and bit-rate step.
    QMap<QString, QList<QJsonObject>> audiosByTrack;
    QString bestAudioUrl; // for videos without sound
    // Starts at -1, so the first direct audio format is taken even with a score of 0.
    qint64 bestAudioRank = -1;

    void add(const QJsonObject &format)
    {
        const QString protocol = format.value(field::protocol).toString();
        const QString ext = format.value(field::ext).toString();
        // Formats with an mhtml extension or protocol, or without a url, are dropped.
        if (ext == QLatin1String("mhtml") || protocol == QLatin1String("mhtml") || format.value(field::url).toString().isEmpty())
            return;
        if (protocol == QLatin1String("http_dash_segments"))
            return; // fragments the engine does not assemble; other formats cover it
        const QString vcodec = format.value(field::vcodec).toString();
        const QString acodec = format.value(field::acodec).toString();
        // An empty vcodec counts as video here; only "none" marks a format without picture.
        bool isVideo = vcodec != kNone;
        // With neither codec stated, the URL's link kind decides: images are dropped, audio links
        // are audio, and anything else is video.
        if (vcodec.isEmpty() && acodec.isEmpty()) {
            const LinkKind kind = linkKindOf(format.value(field::url).toString());
            if (kind == LinkKind::Image)
                return;
            isVideo = kind != LinkKind::Audio;
        }
        // A format whose vcodec and acodec are both "none" reaches neither branch and is dropped.
        if (isVideo)
            addVideo(format);
        else if (acodec != kNone)
            addAudio(format, protocol);
    }

private:
    void addVideo(const QJsonObject &format)
    {
        // Formats of unknown height may be different players of the page;
        // only a stated height makes them the same quality. They keep the
        // page's order, below every stated height.
        const int height = wholeNumber<int>(format.value(field::height));
        // Unknown heights get keys from the int minimum plus the map's size at insertion. Each
        // such key is new and larger than the one before, so every unknown-height format is its
        // own group, and these groups sort before all stated heights in arrival order.
        videosByHeight[height > 0 ? height : std::numeric_limits<int>::min() + int(videosByHeight.size())].append(format);
    }

    void addAudio(const QJsonObject &format, const QString &protocol)
    {
        // One row per track and rounded bit rate, so one row stands for one choice.
        const QString trackKey = format.value(field::language).toString() + QLatin1Char('|')
            + format.value(field::formatNote).toString().section(QLatin1Char(','), 0, 0) + QLatin1Char('|')
            + QString::number((roundedKbps(format) + 16) / 32);
        // Example: language "en", note "medium, DASH" and abr 129.6 give 130 kbps, and (130 + 16)
        // / 32 = 4, so the key is "en|medium|4"; rates from 112 to 143 kbps share step 4.
        audiosByTrack[trackKey].append(format);
        const qint64 score = rank(format, false);
        // Only direct files can become the audio paired with soundless videos; HLS audio is left
        // out here.
        if (!isHlsProtocol(protocol) && score > bestAudioRank) {
            bestAudioRank = score;
            bestAudioUrl = format.value(field::url).toString();
        }
    }
};

MediaEntry entryOf(const QJsonObject &format)
{
    MediaEntry entry;
    const bool hls = isHlsProtocol(format.value(field::protocol).toString());
    entry.url = format.value(field::url).toString();
    // HLS formats are labelled "m3u8" whatever their ext field says.
    entry.ext = hls ? QStringLiteral("m3u8") : format.value(field::ext).toString();
    entry.bytes = sizeOf(format);
    entry.height = wholeNumber<int>(format.value(field::height));
    entry.audioKbps = roundedKbps(format);
    entry.language = format.value(field::language).toString();
    entry.trackNote = format.value(field::formatNote).toString();
    entry.hasAudio = format.value(field::acodec).toString() != kNone;
    return entry;
}

// The best of a group, with the others as stand-bys of the same quality.
MediaEntry groupEntry(QList<QJsonObject> group, bool video)
{
    sortByRank(group, video);
    // The group is never empty, because each map value was created by an append.
    MediaEntry entry = entryOf(group.first());
    for (int i = 1; i < group.size(); ++i)
        entry.standby.append(group.at(i).value(field::url).toString());
    return entry;
}

void appendFormats(const FormatGroups &groups, ParsedMedia &media)
{
    for (const QList<QJsonObject> &group : groups.videosByHeight) {
        MediaEntry entry = groupEntry(group, true);
        // A video without sound is paired with the best direct audio found, or with an empty URL
        // when there is none.
        if (!entry.hasAudio)
            entry.originAudioUrl = groups.bestAudioUrl;
        // The note belongs to one format, not to the height group, so video entries carry none.
        entry.trackNote.clear();
        media.videos.append(entry);
    }
    for (const QList<QJsonObject> &group : groups.audiosByTrack) {
        MediaEntry entry = groupEntry(group, false);
        entry.hasAudio = true;
        media.audios.append(entry);
    }
}

// Per language the WebVTT track, else SubRip, else the first; the live
// chat is no subtitle.
void appendSubtitles(const QJsonObject &subtitles, ParsedMedia &media)
{
    for (auto it = subtitles.begin(); it != subtitles.end(); ++it) {
        if (it.key() == QLatin1String("live_chat"))
            continue;
        const QJsonArray tracks = it.value().toArray();
        QJsonObject chosen;
        // The outer loop tries the preferred extensions in order, and the chosen.isEmpty check
        // keeps the first match, so a vtt track wins over an srt track listed before it.
        for (const QLatin1String preferred : {QLatin1String("vtt"), QLatin1String("srt")}) {
            for (const QJsonValue &track : tracks) {
                if (chosen.isEmpty() && track.toObject().value(field::ext).toString() == preferred)
                    chosen = track.toObject();
            }
        }
        if (chosen.isEmpty() && !tracks.isEmpty())
            chosen = tracks.first().toObject();
        // Languages whose chosen track has no url are left out.
        if (chosen.value(field::url).toString().isEmpty())
            continue;
        SubtitleEntry subtitle;
        subtitle.abbr = it.key();
        // The language key serves as the shown name when the track has none.
        subtitle.showname = chosen.value(field::name).toString(it.key());
        subtitle.url = chosen.value(field::url).toString();
        media.subtitles.append(subtitle);
    }
}

void describePage(const QJsonObject &info, const QString &pageUrl, ParsedMedia &media)
{
    media.pageUrl = pageUrl;
    media.title = info.value(field::title).toString();
    media.thumbnail = bestThumbnail(info);
    if (!media.thumbnail.isEmpty())
        media.thumbnail = QUrl(pageUrl).resolved(QUrl(media.thumbnail)).toString(QUrl::FullyEncoded);
    media.description = info.value(field::description).toString();
    media.uploader = info.value(field::uploader).toString();
    media.publishedAt = publishedText(info.value(field::uploadDate).toString());
    media.durationSec = secondsOf(info.value(field::duration));
    const QJsonValue views = info.value(field::viewCount);
    // Only a numeric, non-negative count is stored; otherwise viewCount keeps the value
    // ParsedMedia starts with.
    if (views.isDouble() && views.toDouble() >= 0)
        media.viewCount = wholeNumber<qint64>(views);
}

void addTags(const QJsonObject &info, ParsedMedia &media)
{
    auto text = [&info](const char *name) { return info.value(QLatin1String(name)).toString(); };
    // The title tag is the track name when one is stated, else the page title.
    media.meta.insert(QStringLiteral("title"), !text("track").isEmpty() ? text("track") : media.title);
    // The artist falls back from artist to creator to uploader; an empty result adds no tag.
    const QString artist = !text("artist").isEmpty() ? text("artist") : !text("creator").isEmpty() ? text("creator") : media.uploader;
    if (!artist.isEmpty())
        media.meta.insert(QStringLiteral("artist"), artist);
    if (!text("album").isEmpty())
        media.meta.insert(QStringLiteral("album"), text("album"));
    // Only a numeric track_number gives a track tag, and an out-of-range one becomes "0" through
    // wholeNumber.
    if (info.value(QLatin1String("track_number")).isDouble())
        media.meta.insert(QStringLiteral("track"), QString::number(wholeNumber<int>(info.value(QLatin1String("track_number")))));
}
} // namespace

ParsedMedia mediaFromYtDlp(const QJsonObject &info, const QString &pageUrl)
{
    ParsedMedia media;
    // describePage runs first, so its top-level duration is not replaced by collectParts.
    describePage(info, pageUrl, media);
    const PageParts parts = collectParts(info, media);
    FormatGroups groups;
    for (const QJsonValue &format : parts.formats)
        groups.add(format.toObject());
    appendFormats(groups, media);
    // Runs after appendFormats, so the thumbnail becomes the image only when hasMedia reports
    // nothing from the formats.
    if (!media.hasMedia() && !media.thumbnail.isEmpty()) {
        // A picture post: its picture is the media.
        MediaEntry image;
        image.url = media.thumbnail;
        // A URL without an extension gets "jpg".
        image.ext = extensionOf(image.url).isEmpty() ? QStringLiteral("jpg") : extensionOf(image.url);
        media.images.append(image);
    }
    appendSubtitles(parts.subtitles, media);
    addTags(info, media);
    return media;
}

QJsonObject searchDataFromYtDlp(const QJsonObject &info, int pageSize, bool *hasMore)
{
    QJsonArray items;
    QJsonArray entries = info.value(field::entries).toArray();
    // Only a document typed "playlist" is a list; hasMore is then true when it gave more entries
    // than one page holds.
    const bool isList = info.value(field::type).toString() == QLatin1String("playlist");
    // A single page is handled as a one-entry list.
    if (!isList)
        entries.append(info);
    *hasMore = isList && entries.size() > pageSize;
    int row = 0;
    for (const QJsonValue &value : entries) {
        // Rows count only the items emitted, so skipped entries do not use up the page.
        if (row >= pageSize)
            break;
        const QJsonObject entry = value.toObject();
        // A flat entry's "url" is what to parse next; a full entry names its page.
        QString url = entry.value(field::url).toString();
        // A url that does not start with "http" gives way to webpage_url; an entry with neither is
        // skipped.
        if (!url.startsWith(QLatin1String("http")))
            url = entry.value(field::webpageUrl).toString();
        if (url.isEmpty())
            continue;
        QJsonObject item;
        item.insert(key::id, entry.value(field::id).toString());
        item.insert(key::title, entry.value(field::title).toString());
        item.insert(key::description, entry.value(field::description).toString());
        item.insert(key::thumbnail, bestThumbnail(entry));
        item.insert(key::url, url);
        const QString creator = entry.value(field::channel).toString();
        // The channel name comes first, and the uploader is used when it is empty.
        item.insert(key::creator, creator.isEmpty() ? entry.value(field::uploader).toString() : creator);
        item.insert(key::publishedAt, publishedText(entry.value(field::uploadDate).toString()));
        item.insert(key::duration, durationText(secondsOf(entry.value(field::duration))));
        const QJsonValue views = entry.value(field::viewCount);
        // The bare count: the results page words it.
        item.insert(key::viewCount, views.isDouble() ? QString::number(wholeNumber<qint64>(views)) : QString());
        // A media file itself can be previewed in the page's own player.
        const LinkKind kind = linkKindOf(url);
        item.insert(key::player, kind == LinkKind::Video || kind == LinkKind::Audio ? url : QString());
        item.insert(key::format, QString());
        item.insert(key::bit, part::video);
        item.insert(key::row, row++);
        // A short-form item is recognised by "/shorts/" in its URL.
        item.insert(key::isShort, url.contains(QLatin1String("/shorts/")));
        item.insert(key::isParsed, false);
        items.append(item);
    }
    QJsonObject data;
    data.insert(key::items, items);
    data.insert(key::isAudioExists, false);
    // Video is reported whenever any row was made; audio never is.
    data.insert(key::isVideoExists, !items.isEmpty());
    data.insert(key::isNextPage, *hasMore);
    data.insert(key::nextPageToken, QString());
    data.insert(key::nextPage, QString());
    data.insert(key::type, isList ? QStringLiteral("playlist") : QStringLiteral("video"));
    // The header title is the playlist's title; a single page gives an empty one.
    data.insert(key::header, QJsonObject{{key::title, isList ? info.value(field::title).toString() : QString()}});
    return data;
}

} // namespace spindral
