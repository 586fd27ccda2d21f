/*
 * Wraps the ffprobe and ffmpeg tools found through tools:: for probing files, running conversions
 * with progress, writing tags and making MP3s. probeMedia turns ffprobe's JSON into a MediaProbe.
 * The other functions use that probe to decide whether to act at all and to get the duration that
 * runFfmpeg turns into percents. Both writers have ffmpeg write a hidden temporary file beside the
 * target and rename it over the target only after ffmpeg succeeds; after a failed run the
 * temporary file is removed. Functions without a Cancelled argument stop when the engine is
 * terminated.
 */
#include "mediatools.h"

#include "enginecore.h"
#include "subprocess.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace spindral {

namespace {
// The tags that writeMediaTags writes, in this order; any other key in meta is ignored.
const char *const kTagKeys[] = {"title", "artist", "album", "album_artist", "track", "date", "genre", "comment"};

// Keeps the temporary file in the target's own directory, so the final rename stays on one
// filesystem, and keeps the suffix so ffmpeg picks the output format from it. For example,
// "/music/song.mp3" with suffix "mp3" gives "/music/.song.spindral-tmp.mp3".
QString temporarySibling(const QString &path, const QString &suffix)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.completeBaseName() + QStringLiteral(".spindral-tmp.")
        + suffix;
}
} // namespace

MediaProbe probeMedia(const QString &input, int timeoutMs, const Cancelled &cancelled)
{
    MediaProbe probe;
    const QString ffprobe = tools::ffprobe();
    // Without ffprobe the probe stays at its defaults, so ok is false.
    if (ffprobe.isEmpty())
        return probe;
    ProcessOptions options;
    options.timeoutMs = timeoutMs;
    const ProcessResult result = runProcess(
        ffprobe,
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"), QStringLiteral("json"),
         QStringLiteral("-show_format"), QStringLiteral("-show_streams"), QStringLiteral("-i"), input},
        options, cancelled);
    if (!result.ok())
        return probe;
    // ffprobe reports duration and size as JSON strings, hence toString() before the number
    // conversion. A missing field becomes 0, so sizeBytes reads 0 rather than -1 when no size is
    // given.
    const QJsonObject root = QJsonDocument::fromJson(result.out).object();
    const QJsonObject format = root.value(QStringLiteral("format")).toObject();
    probe.formatName = format.value(QStringLiteral("format_name")).toString();
    probe.durationSec = format.value(QStringLiteral("duration")).toString().toDouble();
    probe.sizeBytes = format.value(QStringLiteral("size")).toString().toLongLong();
    // Width, height and bitrate keep the largest value over all streams.
    for (const QJsonValue &value : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QStringLiteral("codec_type")).toString();
        if (type == QLatin1String("video")) {
            // A cover picture is no video.
            if (stream.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("attached_pic")).toInt())
                continue;
            probe.hasVideo = true;
            probe.width = qMax(probe.width, stream.value(QStringLiteral("width")).toInt());
            probe.height = qMax(probe.height, stream.value(QStringLiteral("height")).toInt());
        } else if (type == QLatin1String("audio")) {
            probe.hasAudio = true;
            // bit_rate is in bits per second: "128000" gives 128, and a missing value gives 0.
            probe.audioKbps = qMax(probe.audioKbps, stream.value(QStringLiteral("bit_rate")).toString().toInt() / 1000);
        }
    }
    // A file needs a format name and at least one real stream; a file whose only video stream is a
    // cover picture and that has no audio is not ok.
    probe.ok = !probe.formatName.isEmpty() && (probe.hasAudio || probe.hasVideo);
    return probe;
}

bool runFfmpeg(const QStringList &arguments, double durationSec, const std::function<void(int)> &onPercent,
               const Cancelled &cancelled)
{
    const QString ffmpeg = tools::ffmpeg();
    if (ffmpeg.isEmpty())
        return false;
    // "-progress pipe:1" writes key=value lines to stdout, where onOutputLine reads them; -nostdin
    // keeps ffmpeg from reading input from the terminal.
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-nostats"),
                     QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-progress"),
                     QStringLiteral("pipe:1")};
    args += arguments;
    int lastPercent = -1;
    ProcessOptions options;
    options.timeoutMs = 6 * 3600 * 1000;
    options.maxOutput = 1024 * 1024;
    options.onOutputLine = [&](const QByteArray &line) {
        if (!onPercent || durationSec <= 0 || !line.startsWith("out_time_us="))
            return;
        // The prefix "out_time_us=" is 12 characters long. For example, 30000000 µs against a 120
        // s duration gives 25%. Only a change of percent is reported.
        const double seconds = line.mid(12).toLongLong() / 1e6;
        const int percent = qBound(0, int(seconds * 100 / durationSec), 100);
        if (percent != lastPercent) {
            lastPercent = percent;
            onPercent(percent);
        }
    };
    const ProcessResult result = runProcess(ffmpeg, args, options, cancelled);
    // Sends a final 100 after success, also when the duration was unknown and nothing had been
    // reported.
    if (result.ok() && onPercent && lastPercent != 100)
        onPercent(100);
    return result.ok();
}

// Rounds to the nearest second, so 12.6 s gives 13.
int mediaDurationSeconds(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return -1;
    const MediaProbe probe = probeMedia(path, 60000, [] { return Engine::instance().isTerminated(); });
    if (!probe.ok)
        return 0;
    return int(probe.durationSec + 0.5);
}

bool writeMediaTags(const QString &path, const QJsonObject &meta)
{
    if (!QFileInfo(path).isFile())
        return false;
    // "-map 0" keeps every stream and "-c copy" avoids re-encoding, so only the metadata changes.
    QStringList args{QStringLiteral("-y"), QStringLiteral("-i"), path, QStringLiteral("-map"), QStringLiteral("0"),
                     QStringLiteral("-c"), QStringLiteral("copy")};
    int tags = 0;
    for (const char *key : kTagKeys) {
        const QJsonValue value = meta.value(QLatin1String(key));
        // A JSON number such as track 3 becomes "3". Booleans and nulls become empty text and are
        // skipped.
        QString text = value.isDouble() ? QString::number(value.toDouble()) : value.toString();
        text = text.trimmed();
        if (text.isEmpty())
            continue;
        args << QStringLiteral("-metadata") << QLatin1String(key) + QLatin1Char('=') + text;
        ++tags;
    }
    // Returns false without running ffmpeg when meta has no usable tag.
    if (tags == 0)
        return false;
    const QString suffix = QFileInfo(path).suffix();
    // Asks ffmpeg for ID3v2.3 tags in MP3 files.
    if (suffix.compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0)
        args << QStringLiteral("-id3v2_version") << QStringLiteral("3");
    const QString temp = temporarySibling(path, suffix.isEmpty() ? QStringLiteral("bin") : suffix);
    args << temp;
    // A duration of 0 and no callback means no progress is reported.
    const bool ok = runFfmpeg(args, 0, {}, [] { return Engine::instance().isTerminated(); });
    if (!ok) {
        QFile::remove(temp);
        return false;
    }
    // rename() replaces the original in one step, so a crash leaves one of
    // the two complete files.
    return ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
}

// The probe refuses inputs without audio and supplies the duration for percents. Only the first
// audio stream is encoded, and video is dropped. A bitrate of 0 or less means 192k. Because ffmpeg
// writes a temporary file first, output may be the same path as input.
bool convertToMp3(const QString &input, const QString &output, int bitrateKbps,
                  const std::function<void(int)> &onPercent, const Cancelled &cancelled)
{
    const MediaProbe probe = probeMedia(input, 60000, cancelled);
    if (!probe.ok || !probe.hasAudio)
        return false;
    const QString temp = temporarySibling(output, QStringLiteral("mp3"));
    const QStringList args{QStringLiteral("-y"), QStringLiteral("-i"), input, QStringLiteral("-vn"),
                           QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-c:a"),
                           QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
                           QString::number(bitrateKbps > 0 ? bitrateKbps : 192) + QLatin1Char('k'), temp};
    if (!runFfmpeg(args, probe.durationSec, onPercent, cancelled)) {
        QFile::remove(temp);
        return false;
    }
    return ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(output).constData()) == 0;
}

} // namespace spindral
