/*
 * Builds the engine's JSON: envelopes, the parse result's data, and the download request that
 * names one chosen link. parseData sorts videos by height and audios by bit rate and renders each
 * entry and the page info. parsePackedRequest turns the download manager's packed text into a
 * DownloadChoice, whose quality is a height or a kbps. downloadRequest filters audio by track with
 * entriesOfTrack, chooses entries with pick, and records the links, bit flags, size and subtitle.
 * Unknown levels are labelled "Original", and durations and sizes are rendered as text.
 */
#include "resultjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace spindral {

namespace {
// Label of a quality the page does not state.
const QString kUnknownQuality = QStringLiteral("Original");

// A height of 1080 gives "1080p"; an unknown height of 0 gives "Original".
QString videoNote(const MediaEntry &entry)
{
    return entry.height > 0 ? QString::number(entry.height) + QLatin1Char('p') : kUnknownQuality;
}

// A bit rate of 128 gives "128k"; 0 gives "Original".
QString audioNote(const MediaEntry &entry)
{
    return entry.audioKbps > 0 ? QString::number(entry.audioKbps) + QLatin1Char('k') : kUnknownQuality;
}

// Audios and images both pass isVideo false, so an image gets the audio note and audio_exist true.
// hd means a height of at least 720, and fileSize is empty when the size is unknown.
QJsonObject mediaJson(const MediaEntry &entry, bool isVideo)
{
    QJsonObject object;
    object.insert(key::url, entry.url);
    object.insert(key::ext, entry.ext);
    object.insert(key::fileSize, sizeText(entry.bytes));
    object.insert(key::formatNote, isVideo ? videoNote(entry) : audioNote(entry));
    object.insert(key::trackNote, entry.trackNote);
    object.insert(key::hd, isVideo && entry.height >= 720);
    object.insert(key::audioExist, !isVideo || entry.hasAudio);
    object.insert(key::originAudioUrl, entry.originAudioUrl);
    QJsonArray standby;
    for (const QString &url : entry.standby)
        standby.append(QJsonObject{{key::url, url}});
    object.insert(key::standbyItems, standby);
    return object;
}

// The default track is one with no label or whose label contains "original" in any case.
bool isDefaultTrack(const MediaEntry &entry)
{
    return entry.trackNote.isEmpty() || entry.trackNote.contains(QLatin1String("original"), Qt::CaseInsensitive);
}

// An empty track asks for the default one. A language matches when equal or followed by "-", so
// "en" matches "en-US" but not "eng"; otherwise the label is searched.
bool trackMatches(const MediaEntry &entry, const QString &track)
{
    if (track.isEmpty())
        return isDefaultTrack(entry);
    if (entry.language.compare(track, Qt::CaseInsensitive) == 0
        || entry.language.startsWith(track + QLatin1Char('-'), Qt::CaseInsensitive))
        return true;
    // Whole words of the label only: "de" must not pick "(default)".
    const QRegularExpression word(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(track)),
                                  QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return word.match(entry.trackNote).hasMatch();
}

// The entries of the asked track. Without a choice, the track a viewer
// hears: the one marked as the original wins over unlabelled ones (an
// audio-only HLS variant beside the master playlist's default rendition).
QList<MediaEntry> entriesOfTrack(const QList<MediaEntry> &entries, const QString &track)
{
    // With no track asked, marked keeps the matching entries that carry a label, which can only be
    // "original" ones; when any exist, unlabelled entries are dropped.
    QList<MediaEntry> matching;
    QList<MediaEntry> marked;
    for (const MediaEntry &entry : entries) {
        if (!trackMatches(entry, track))
            continue;
        matching.append(entry);
        if (track.isEmpty() && !entry.trackNote.isEmpty())
            marked.append(entry);
    }
    return marked.isEmpty() ? matching : marked;
}

// The entry closest to quality: the best at or below it, else the smallest
// above it; quality 0 takes the best.
const MediaEntry *pick(const QList<MediaEntry> &entries, int quality, bool byHeight)
{
    const MediaEntry *best = nullptr;
    auto level = [byHeight](const MediaEntry &e) { return byHeight ? e.height : e.audioKbps; };
    for (const MediaEntry &entry : entries) {
        if (!best) {
            best = &entry;
            continue;
        }
        const int mine = level(entry);
        const int theirs = level(*best);
        // Quality 0 or less simply keeps the highest level.
        if (quality <= 0) {
            if (mine > theirs)
                best = &entry;
        } else if (mine <= quality) {
            if (theirs > quality || mine > theirs)
                best = &entry;
        } else if (theirs > quality && mine < theirs) {
            best = &entry;
        }
    }
    return best;
}

// Same measure as pick's level, for code outside pick.
int levelFor(const MediaEntry &entry, bool byHeight) { return byHeight ? entry.height : entry.audioKbps; }
} // namespace

// Compact text with no whitespace between tokens.
QByteArray toJsonText(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

// Produces {"code":{"error":E},"data":D}, with an empty data object by default.
QByteArray envelope(const QString &error, const QJsonObject &data)
{
    QJsonObject root;
    root.insert(key::code, QJsonObject{{key::error, error}});
    root.insert(key::data, data);
    return toJsonText(root);
}

QJsonObject loginCode(const QString &redirectUrl, const QString &sourceUrl)
{
    return QJsonObject{{key::error, code::loginNeeded}, {key::redirectUrl, redirectUrl}, {key::sourceUrl, sourceUrl}};
}

// Rounds to the nearest second: 3725.4 gives "1:02:05" and 59.6 gives "01:00". The hour field
// appears only from 3600 seconds, and an unknown duration of 0 or less gives an empty string.
QString durationText(double seconds)
{
    if (seconds <= 0)
        return {};
    const qint64 total = qint64(seconds + 0.5);
    const QString mmss = QStringLiteral("%1:%2").arg((total / 60) % 60, 2, 10, QLatin1Char('0')).arg(total % 60, 2, 10, QLatin1Char('0'));
    return total >= 3600 ? QString::number(total / 3600) + QLatin1Char(':') + mmss : mmss;
}

// Uses 1024-based units with two decimals: 1536 gives "1.50 KB" and 3221225472 gives "3.00 GB"; an
// unknown size gives an empty string.
QString sizeText(qint64 bytes)
{
    if (bytes <= 0)
        return {};
    if (bytes >= 1024LL * 1024 * 1024)
        return QString::number(bytes / (1024.0 * 1024 * 1024), 'f', 2) + QStringLiteral(" GB");
    if (bytes >= 1024LL * 1024)
        return QString::number(bytes / (1024.0 * 1024), 'f', 2) + QStringLiteral(" MB");
    return QString::number(bytes / 1024.0, 'f', 2) + QStringLiteral(" KB");
}

// Stable sorts keep the page's order among equal heights or bit rates; images and subtitles stay
// in page order, and a negative view count is left empty.
QJsonObject parseData(const ParsedMedia &media)
{
    QList<MediaEntry> videos = media.videos;
    std::stable_sort(videos.begin(), videos.end(), [](const MediaEntry &a, const MediaEntry &b) { return a.height > b.height; });
    QList<MediaEntry> audios = media.audios;
    std::stable_sort(audios.begin(), audios.end(), [](const MediaEntry &a, const MediaEntry &b) { return a.audioKbps > b.audioKbps; });

    QJsonArray videoArray;
    for (const MediaEntry &entry : videos)
        videoArray.append(mediaJson(entry, true));
    QJsonArray audioArray;
    for (const MediaEntry &entry : audios)
        audioArray.append(mediaJson(entry, false));
    QJsonArray imageArray;
    for (const MediaEntry &entry : media.images)
        imageArray.append(mediaJson(entry, false));
    QJsonArray subtitleArray;
    for (const SubtitleEntry &subtitle : media.subtitles)
        subtitleArray.append(QJsonObject{{key::abbr, subtitle.abbr}, {key::showname, subtitle.showname}, {key::url, subtitle.url}});

    QJsonObject info;
    info.insert(key::title, media.title);
    info.insert(key::thumbnail, media.thumbnail);
    info.insert(key::duration, durationText(media.durationSec));
    info.insert(key::viewCountInfo, media.viewCount >= 0 ? QString::number(media.viewCount) : QString());
    info.insert(key::publishedAt, media.publishedAt);

    QJsonObject data;
    data.insert(key::videos, videoArray);
    data.insert(key::audios, audioArray);
    data.insert(key::images, imageArray);
    data.insert(key::subtitles, subtitleArray);
    data.insert(key::info, info);
    data.insert(key::meta, media.meta);
    return data;
}

// "720p" gives 720 and "192k" gives 192. Words map to high, medium or low, and empty or unknown
// text counts as high: a request with no quality asks for 1080 or 320, not 0. Images always get 0.
int qualityFromText(const QString &text, int type)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('k')) || t.endsWith(QLatin1Char('p')))
        t.chop(1);
    bool ok = false;
    const int number = t.toInt(&ok);
    if (ok)
        return number;
    const QString word = text.trimmed().toLower();
    if (type == part::audio)
        return word == QLatin1String("medium") ? 192 : word == QLatin1String("low") ? 128 : 320;
    if (type == part::video)
        return word == QLatin1String("medium") ? 720 : word == QLatin1String("low") ? 360 : 1080;
    return 0;
}

// "abc#audiotrack:de" gives param "abc" and track "de"; without the marker the whole trimmed text
// is the param and the track is empty.
void splitTaskText(const QString &text, QString *param, QString *audioTrack)
{
    static const QString marker = QStringLiteral("#audiotrack:");
    const int at = text.indexOf(marker);
    *param = (at < 0 ? text : text.left(at)).trimmed();
    *audioTrack = at < 0 ? QString() : text.mid(at + marker.size()).trimmed();
}

// The text splits on double quotes: the first piece is the URL and each later piece is name*value,
// split at its first star. Pieces without a star and unknown names are skipped, and a repeated
// name overwrites the earlier one.
DownloadChoice parsePackedRequest(const QString &text, QString *url)
{
    DownloadChoice choice;
    const QStringList pieces = text.split(QLatin1Char('"'));
    *url = pieces.value(0).trimmed();
    QString qualityText;
    for (int i = 1; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        const int star = piece.indexOf(QLatin1Char('*'));
        if (star < 0)
            continue;
        const QString name = piece.left(star);
        const QString value = piece.mid(star + 1);
        if (name == QLatin1String("quality")) {
            qualityText = value;
        } else if (name == QLatin1String("type")) {
            // "music" and "audio" ask for audio and "image" for an image; any other value asks for
            // video.
            choice.type = value == QLatin1String("music") || value == QLatin1String("audio") ? part::audio
                : value == QLatin1String("image")                                            ? part::image
                                                                                             : part::video;
        } else if (name == QLatin1String("subtitleLan")) {
            choice.subtitleLanguage = value == QLatin1String("none") ? QString() : value;
        } else if (name == QLatin1String("param")) {
            splitTaskText(value, &choice.param, &choice.audioTrack);
        }
    }
    // Quality is resolved after the loop because its meaning depends on type, which may come later
    // in the text.
    choice.quality = qualityFromText(qualityText, choice.type);
    return choice;
}

QJsonObject downloadRequest(const ParsedMedia &media, const DownloadChoice &choice, bool *ok)
{
    *ok = false;
    QJsonObject info;
    QString ext;
    int bits = 0;
    qint64 size = -1;
    if (choice.type == part::image) {
        // Only the first image is offered, with "jpg" when its extension is unknown.
        if (media.images.isEmpty())
            return {};
        const MediaEntry &image = media.images.first();
        info.insert(key::image, QJsonObject{{key::link, image.url}});
        bits = part::image;
        ext = image.ext.isEmpty() ? QStringLiteral("jpg") : image.ext;
        size = image.bytes;
    } else if (choice.type == part::audio) {
        // With no entry on the asked track, any audio entry will do.
        QList<MediaEntry> tracks = entriesOfTrack(media.audios, choice.audioTrack);
        if (tracks.isEmpty())
            tracks = media.audios;
        const MediaEntry *audio = pick(tracks, choice.quality, false);
        // Outlives the block below: audio may point into it.
        QList<MediaEntry> withSound;
        if (!audio) {
            // No separate audio: take the sound of the smallest video; the
            // engine turns it into the asked audio format.
            for (const MediaEntry &entry : media.videos) {
                if (entry.hasAudio)
                    withSound.append(entry);
            }
            // Quality 1 by height favours the smallest video: an unknown height of 0 counts as at
            // or below it, else the lowest height above wins.
            audio = pick(withSound, 1, true);
        }
        if (!audio)
            return {};
        // The quality is the entry's bit rate even when the entry is a video.
        info.insert(key::audio, QJsonObject{{key::link, audio->url}, {key::quality, levelFor(*audio, false)}});
        bits = part::audio;
        ext = audio->ext;
        size = audio->bytes;
    } else {
        const MediaEntry *videoEntry = pick(media.videos, choice.quality, true);
        if (!videoEntry)
            return {};
        info.insert(key::video, QJsonObject{{key::link, videoEntry->url}, {key::quality, videoEntry->height}});
        bits = part::video;
        ext = videoEntry->ext;
        size = videoEntry->bytes;
        // A silent video is paired with the highest bit rate audio of the asked track, else of any
        // track, else with its originAudioUrl at quality 0.
        if (!videoEntry->hasAudio) {
            const QList<MediaEntry> tracks = entriesOfTrack(media.audios, choice.audioTrack);
            const MediaEntry *audio = pick(tracks.isEmpty() ? media.audios : tracks, 0, false);
            const QString audioUrl = audio ? audio->url : videoEntry->originAudioUrl;
            if (!audioUrl.isEmpty()) {
                info.insert(key::audio, QJsonObject{{key::link, audioUrl}, {key::quality, audio ? audio->audioKbps : 0}});
                bits |= part::audio;
                // The audio size is added only when both sizes are known; otherwise the video's
                // own size stands, or -1 when it is unknown.
                if (audio && audio->bytes > 0 && size > 0)
                    size += audio->bytes;
            }
        }
    }
    // bits is 1, 2 or 4 for a single part, or 3 for a video with an added audio track.
    info.insert(key::bit, bits);
    info.insert(key::meta, media.meta);
    info.insert(key::code, QJsonObject{{key::error, code::success}});

    QString subtitleUrl;
    // The first subtitle whose abbreviation equals the language or starts with it plus "-" wins;
    // with none, the field stays an empty string.
    if (!choice.subtitleLanguage.isEmpty()) {
        for (const SubtitleEntry &subtitle : media.subtitles) {
            if (subtitle.abbr.compare(choice.subtitleLanguage, Qt::CaseInsensitive) == 0
                || subtitle.abbr.startsWith(choice.subtitleLanguage + QLatin1Char('-'), Qt::CaseInsensitive)) {
                subtitleUrl = subtitle.url;
                break;
            }
        }
    }

    QJsonObject request;
    request.insert(key::param, choice.param);
    request.insert(key::saveLocation, choice.saveLocation);
    request.insert(key::type, choice.type == part::audio ? key::audio : choice.type == part::image ? key::image : key::video);
    request.insert(key::ext, ext);
    request.insert(key::name, media.title);
    request.insert(key::thumbnail, media.thumbnail);
    request.insert(key::duration, durationText(media.durationSec));
    // Whole 64-bit sizes: video files pass 2 GiB.
    request.insert(key::totalSize, size > 0 ? double(size) : 0.0);
    request.insert(key::downloadUrl, media.pageUrl);
    request.insert(key::subtitles, subtitleUrl);
    request.insert(key::downloadInfo, info);
    *ok = true;
    return request;
}

// Carries an empty extension, the fileId and a downloadInfo holding only the login code.
QJsonObject loginDownloadRequest(const QString &param, const QString &redirectUrl, const QString &sourceUrl)
{
    QJsonObject info;
    info.insert(key::code, loginCode(redirectUrl, sourceUrl));
    QJsonObject request;
    request.insert(key::ext, QString());
    request.insert(key::param, param);
    request.insert(key::downloadInfo, info);
    return request;
}

} // namespace spindral
