#include "ytdlp.h"

#include "enginecore.h"
#include "resultjson.h"
#include "subprocess.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QTemporaryFile>
#include <QUrl>

namespace spindral {

namespace {
constexpr int kTimeoutMs = 180000;

// Netscape cookie file for the URL's site; the cookie text is "a=1; b=2".
bool writeCookieFile(QTemporaryFile &file, const QString &url, const QByteArray &cookies)
{
    if (!file.open())
        return false;
    QString host = QUrl(url).host();
    const QStringList labels = host.split(QLatin1Char('.'));
    bool numeric = false;
    labels.value(labels.size() - 1).toInt(&numeric);
    const QString domain = (labels.size() >= 2 && !numeric) ? QLatin1Char('.') + labels.mid(labels.size() - 2).join(QLatin1Char('.')) : host;
    const QByteArray flag = domain.startsWith(QLatin1Char('.')) ? "TRUE" : "FALSE";
    QByteArray text = "# Netscape HTTP Cookie File\n";
    for (const QByteArray &part : cookies.split(';')) {
        const int eq = part.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray name = part.left(eq).trimmed();
        const QByteArray value = part.mid(eq + 1).trimmed();
        if (name.isEmpty() || name.contains('\t') || value.contains('\t') || value.contains('\n'))
            continue;
        text += domain.toUtf8() + '\t' + flag + "\t/\tFALSE\t0\t" + name + '\t' + value + '\n';
    }
    const bool ok = file.write(text) == text.size();
    file.close();
    return ok;
}

bool mentionsLogin(const QString &text)
{
    static const char *const markers[] = {"HTTP Error 401", "HTTP Error 403", "Sign in to confirm", "login required",
                                          "requires authentication", "Use --cookies", "account cookies",
                                          "This video is only available for registered users", "logged-in"};
    for (const char *marker : markers) {
        if (text.contains(QLatin1String(marker), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString lastErrorLine(const QByteArray &err)
{
    const QList<QByteArray> lines = err.trimmed().split('\n');
    for (int i = lines.size() - 1; i >= 0; --i) {
        if (lines.at(i).startsWith("ERROR"))
            return QString::fromUtf8(lines.at(i));
    }
    return QString::fromUtf8(lines.isEmpty() ? QByteArray() : lines.last());
}

qint64 sizeOf(const QJsonObject &format)
{
    const double exact = format.value(QStringLiteral("filesize")).toDouble();
    return qint64(exact > 0 ? exact : format.value(QStringLiteral("filesize_approx")).toDouble());
}

bool isHlsProtocol(const QString &protocol) { return protocol.startsWith(QLatin1String("m3u8")); }

QString publishedText(const QString &uploadDate)
{
    const QDate date = QDate::fromString(uploadDate, QStringLiteral("yyyyMMdd"));
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QString bestThumbnail(const QJsonObject &info)
{
    const QJsonArray thumbnails = info.value(QStringLiteral("thumbnails")).toArray();
    if (!thumbnails.isEmpty())
        return thumbnails.last().toObject().value(QStringLiteral("url")).toString();
    return info.value(QStringLiteral("thumbnail")).toString();
}

// Preference within one quality: with sound, MP4 family, higher bit rate.
int rank(const QJsonObject &format, bool video)
{
    const QString ext = format.value(QStringLiteral("ext")).toString();
    int score = int(format.value(QStringLiteral("tbr")).toDouble());
    if (ext == QLatin1String(video ? "mp4" : "m4a"))
        score += 100000;
    if (video && format.value(QStringLiteral("acodec")).toString() != QLatin1String("none"))
        score += 1000000;
    if (isHlsProtocol(format.value(QStringLiteral("protocol")).toString()))
        score -= 10000; // a direct file is cheaper to fetch than a stream
    return score;
}
} // namespace

YtDlpResult runYtDlp(const QString &url, const QByteArray &cookies, int flatFrom, int flatTo, const Cancelled &cancelled)
{
    YtDlpResult result;
    const QString program = tools::ytDlp();
    if (program.isEmpty()) {
        result.kind = YtDlpResult::NotInstalled;
        return result;
    }
    QStringList args{QStringLiteral("--ignore-config"), QStringLiteral("--no-cache-dir"), QStringLiteral("--no-warnings"),
                     QStringLiteral("--no-progress"), QStringLiteral("--socket-timeout"), QStringLiteral("20"),
                     QStringLiteral("-J")};
    if (flatFrom > 0) {
        args << QStringLiteral("--flat-playlist") << QStringLiteral("--playlist-start") << QString::number(flatFrom)
             << QStringLiteral("--playlist-end") << QString::number(flatTo);
    } else {
        args << QStringLiteral("--no-playlist");
    }
    QTemporaryFile cookieFile;
    if (!cookies.isEmpty() && writeCookieFile(cookieFile, url, cookies))
        args << QStringLiteral("--cookies") << cookieFile.fileName();
    args << QStringLiteral("--") << url;

    ProcessOptions options;
    options.timeoutMs = kTimeoutMs;
    const QByteArray proxy = Engine::instance().proxy().urlWithCredentials();
    if (!proxy.isEmpty()) {
        for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
            options.environment.append({QByteArray(name), proxy});
    }
    const ProcessResult run = runProcess(program, args, options, cancelled);
    if (run.ok()) {
        const QJsonDocument document = QJsonDocument::fromJson(run.out);
        if (document.isObject()) {
            result.kind = YtDlpResult::Ok;
            result.info = document.object();
            return result;
        }
    }
    const QString err = QString::fromUtf8(run.err);
    result.message = lastErrorLine(run.err);
    if (err.contains(QLatin1String("HTTP Error 429")))
        result.kind = YtDlpResult::RateLimited;
    else if (mentionsLogin(err))
        result.kind = YtDlpResult::LoginNeeded;
    return result;
}

ParsedMedia mediaFromYtDlp(const QJsonObject &info, const QString &pageUrl)
{
    ParsedMedia media;
    media.pageUrl = pageUrl;
    media.title = info.value(QStringLiteral("title")).toString();
    media.thumbnail = bestThumbnail(info);
    if (!media.thumbnail.isEmpty())
        media.thumbnail = QUrl(pageUrl).resolved(QUrl(media.thumbnail)).toString(QUrl::FullyEncoded);
    media.description = info.value(QStringLiteral("description")).toString();
    media.uploader = info.value(QStringLiteral("uploader")).toString();
    media.publishedAt = publishedText(info.value(QStringLiteral("upload_date")).toString());
    media.durationSec = info.value(QStringLiteral("duration")).toDouble();
    if (info.value(QStringLiteral("view_count")).isDouble())
        media.viewCount = qint64(info.value(QStringLiteral("view_count")).toDouble());

    // A page with several players comes back as a list of entries; its
    // formats and subtitles together are what the page offers.
    QList<QJsonObject> parts{info};
    for (const QJsonValue &entry : info.value(QStringLiteral("entries")).toArray())
        parts.append(entry.toObject());
    QJsonArray formats;
    QJsonObject subtitles;
    for (const QJsonObject &part : parts) {
        const QJsonArray own = part.value(QStringLiteral("formats")).toArray();
        for (const QJsonValue &format : own)
            formats.append(format);
        if (own.isEmpty() && part.contains(QStringLiteral("url")))
            formats.append(part); // a single direct file
        const QJsonObject partSubtitles = part.value(QStringLiteral("subtitles")).toObject();
        for (auto it = partSubtitles.begin(); it != partSubtitles.end(); ++it) {
            if (!subtitles.contains(it.key()))
                subtitles.insert(it.key(), it.value());
        }
        if (media.durationSec <= 0)
            media.durationSec = part.value(QStringLiteral("duration")).toDouble();
    }

    // Best audio for videos without sound; an MP4 video takes M4A audio.
    QString bestAudioUrl;
    int bestAudioScore = -1;
    QMap<int, QList<QJsonObject>> videosByHeight;
    QMap<QString, QList<QJsonObject>> audiosByKey;
    for (const QJsonValue &value : formats) {
        const QJsonObject format = value.toObject();
        const QString protocol = format.value(QStringLiteral("protocol")).toString();
        const QString ext = format.value(QStringLiteral("ext")).toString();
        if (ext == QLatin1String("mhtml") || protocol == QLatin1String("mhtml") || format.value(QStringLiteral("url")).toString().isEmpty())
            continue;
        if (protocol == QLatin1String("http_dash_segments"))
            continue; // fragments the engine does not assemble; other formats cover it
        const QString vcodec = format.value(QStringLiteral("vcodec")).toString();
        const QString acodec = format.value(QStringLiteral("acodec")).toString();
        bool isVideo = vcodec != QLatin1String("none");
        if (vcodec.isEmpty() && acodec.isEmpty()) {
            const LinkKind kind = linkKindOf(format.value(QStringLiteral("url")).toString());
            isVideo = kind != LinkKind::Audio && kind != LinkKind::Image;
            if (kind == LinkKind::Image)
                continue;
        }
        if (isVideo) {
            // Formats of unknown height may be different players of the
            // page; only a stated height makes them the same quality.
            const int height = format.value(QStringLiteral("height")).toInt();
            videosByHeight[height > 0 ? height : -1 - int(videosByHeight.size())].append(format);
        } else if (acodec != QLatin1String("none")) {
            const int kbps = int(format.value(QStringLiteral("abr")).toDouble() + 0.5);
            // Group by track and rounded bit rate, so one row stands for one choice.
            const QString trackKey = format.value(QStringLiteral("language")).toString() + QLatin1Char('|')
                + format.value(QStringLiteral("format_note")).toString().section(QLatin1Char(','), 0, 0)
                + QLatin1Char('|') + QString::number((kbps + 16) / 32);
            audiosByKey[trackKey].append(format);
            const int score = rank(format, false);
            if (!isHlsProtocol(protocol) && score > bestAudioScore) {
                bestAudioScore = score;
                bestAudioUrl = format.value(QStringLiteral("url")).toString();
            }
        }
    }

    auto entryOf = [](const QJsonObject &format) {
        MediaEntry entry;
        const bool hls = isHlsProtocol(format.value(QStringLiteral("protocol")).toString());
        entry.url = format.value(QStringLiteral("url")).toString();
        entry.ext = hls ? QStringLiteral("m3u8") : format.value(QStringLiteral("ext")).toString();
        entry.bytes = sizeOf(format);
        entry.height = format.value(QStringLiteral("height")).toInt();
        entry.audioKbps = int(format.value(QStringLiteral("abr")).toDouble() + 0.5);
        entry.language = format.value(QStringLiteral("language")).toString();
        entry.trackNote = format.value(QStringLiteral("format_note")).toString();
        entry.hasAudio = format.value(QStringLiteral("acodec")).toString() != QLatin1String("none");
        return entry;
    };
    for (auto it = videosByHeight.begin(); it != videosByHeight.end(); ++it) {
        QList<QJsonObject> group = it.value();
        std::stable_sort(group.begin(), group.end(), [](const QJsonObject &a, const QJsonObject &b) { return rank(a, true) > rank(b, true); });
        MediaEntry entry = entryOf(group.first());
        for (int i = 1; i < group.size(); ++i)
            entry.standby.append(group.at(i).value(QStringLiteral("url")).toString());
        if (!entry.hasAudio)
            entry.originAudioUrl = bestAudioUrl;
        entry.trackNote.clear();
        media.videos.append(entry);
    }
    for (const QList<QJsonObject> &group : audiosByKey) {
        QList<QJsonObject> sorted = group;
        std::stable_sort(sorted.begin(), sorted.end(), [](const QJsonObject &a, const QJsonObject &b) { return rank(a, false) > rank(b, false); });
        MediaEntry entry = entryOf(sorted.first());
        entry.hasAudio = true;
        for (int i = 1; i < sorted.size(); ++i)
            entry.standby.append(sorted.at(i).value(QStringLiteral("url")).toString());
        media.audios.append(entry);
    }
    if (media.videos.isEmpty() && media.audios.isEmpty() && !media.thumbnail.isEmpty()) {
        // A picture post: its picture is the media.
        MediaEntry image;
        image.url = media.thumbnail;
        image.ext = extensionOf(image.url).isEmpty() ? QStringLiteral("jpg") : extensionOf(image.url);
        media.images.append(image);
    }

    for (auto it = subtitles.begin(); it != subtitles.end(); ++it) {
        if (it.key() == QLatin1String("live_chat"))
            continue;
        const QJsonArray tracks = it.value().toArray();
        QJsonObject chosen;
        for (const QString &preferred : {QStringLiteral("vtt"), QStringLiteral("srt")}) {
            for (const QJsonValue &track : tracks) {
                if (chosen.isEmpty() && track.toObject().value(QStringLiteral("ext")).toString() == preferred)
                    chosen = track.toObject();
            }
        }
        if (chosen.isEmpty() && !tracks.isEmpty())
            chosen = tracks.first().toObject();
        if (chosen.value(QStringLiteral("url")).toString().isEmpty())
            continue;
        SubtitleEntry subtitle;
        subtitle.abbr = it.key();
        subtitle.showname = chosen.value(QStringLiteral("name")).toString(it.key());
        subtitle.url = chosen.value(QStringLiteral("url")).toString();
        media.subtitles.append(subtitle);
    }

    auto text = [&info](const char *name) { return info.value(QLatin1String(name)).toString(); };
    media.meta.insert(QStringLiteral("title"), !text("track").isEmpty() ? text("track") : media.title);
    const QString artist = !text("artist").isEmpty() ? text("artist") : !text("creator").isEmpty() ? text("creator") : media.uploader;
    if (!artist.isEmpty())
        media.meta.insert(QStringLiteral("artist"), artist);
    if (!text("album").isEmpty())
        media.meta.insert(QStringLiteral("album"), text("album"));
    if (info.value(QStringLiteral("track_number")).isDouble())
        media.meta.insert(QStringLiteral("track"), QString::number(info.value(QStringLiteral("track_number")).toInt()));
    return media;
}

QJsonObject searchDataFromYtDlp(const QJsonObject &info, int pageSize, bool *hasMore)
{
    QJsonArray items;
    QJsonArray entries = info.value(QStringLiteral("entries")).toArray();
    const bool isList = info.value(QStringLiteral("_type")).toString() == QLatin1String("playlist");
    if (!isList)
        entries.append(info);
    *hasMore = isList && entries.size() > pageSize;
    int row = 0;
    for (const QJsonValue &value : entries) {
        if (row >= pageSize)
            break;
        const QJsonObject entry = value.toObject();
        // A flat entry's "url" is what to parse next; a full entry names its page.
        QString url = entry.value(QStringLiteral("url")).toString();
        if (!url.startsWith(QLatin1String("http")))
            url = entry.value(QStringLiteral("webpage_url")).toString();
        if (url.isEmpty())
            continue;
        QJsonObject item;
        item.insert(key::id, entry.value(QStringLiteral("id")).toString());
        item.insert(key::title, entry.value(QStringLiteral("title")).toString());
        item.insert(key::description, entry.value(QStringLiteral("description")).toString());
        item.insert(key::thumbnail, bestThumbnail(entry));
        item.insert(key::url, url);
        const QString creator = entry.value(QStringLiteral("channel")).toString();
        item.insert(key::creator, creator.isEmpty() ? entry.value(QStringLiteral("uploader")).toString() : creator);
        item.insert(key::publishedAt, publishedText(entry.value(QStringLiteral("upload_date")).toString()));
        item.insert(key::duration, durationText(entry.value(QStringLiteral("duration")).toDouble()));
        const QJsonValue views = entry.value(QStringLiteral("view_count"));
        item.insert(key::viewCount, views.isDouble() ? QString::number(qint64(views.toDouble())) + QStringLiteral(" views") : QString());
        item.insert(key::player, QString());
        item.insert(key::format, QString());
        item.insert(key::bit, 2);
        item.insert(key::row, row++);
        item.insert(key::isShort, url.contains(QLatin1String("/shorts/")));
        item.insert(key::isParsed, false);
        items.append(item);
    }
    QJsonObject data;
    data.insert(key::items, items);
    data.insert(key::isAudioExists, false);
    data.insert(key::isVideoExists, !items.isEmpty());
    data.insert(key::isNextPage, *hasMore);
    data.insert(key::nextPageToken, QString());
    data.insert(key::nextPage, QString());
    data.insert(key::type, isList ? QStringLiteral("playlist") : QStringLiteral("video"));
    data.insert(key::header, QJsonObject{{key::title, isList ? info.value(QStringLiteral("title")).toString() : QString()}});
    return data;
}

} // namespace spindral
