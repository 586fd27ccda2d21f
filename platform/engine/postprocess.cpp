/*
 * Finishes a download in place. A subtitle file is rewritten through convertForTarget. When ffmpeg
 * and ffprobe are present, a separate audio part is muxed into the video, and then the main file
 * is either re-encoded to MP3 or remuxed out of MPEG-TS. Each ffmpeg step writes a hidden
 * temporary file beside its target and renames it over the original only on success. A step whose
 * probe does not fit returns without touching any file. Progress goes to
 * Callbacks::convertProgress with the audio or video kind.
 */
#include "postprocess.h"

#include "callbacks.h"
#include "enginecore.h"
#include "mediatools.h"
#include "subtitleconvert.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace spindral {

namespace {
// filetype of the convert-progress callback.
constexpr int kAudioProgress = 1;
constexpr int kVideoProgress = 2;

QString suffixOf(const QString &path) { return QFileInfo(path).suffix().toLower(); }

// Unlike the temporary name in mediatools, this one keeps the whole file name: "/d/clip.mp4" gives
// "/d/.clip.mp4.spindral-tmp.mp4". A name without a suffix gets "mkv", so ffmpeg has a container
// to write.
QString tempFor(const QString &path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".spindral-tmp.")
        + (info.suffix().isEmpty() ? QStringLiteral("mkv") : info.suffix());
}

// POSIX rename replaces an existing target in one step.
bool replaceWith(const QString &temp, const QString &path)
{
    return ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
}

// The suffixes for which an HLS download is checked for MPEG-TS content.
bool isContainerSuffix(const QString &suffix)
{
    return suffix == QLatin1String("mp4") || suffix == QLatin1String("m4a") || suffix == QLatin1String("mov")
        || suffix == QLatin1String("mkv") || suffix == QLatin1String("webm");
}

// An unreadable file is left alone, and so is one whose text does not change. QSaveFile writes a
// temporary file, and commit replaces the original, so a failed write keeps the old subtitles.
void convertSubtitleFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    file.close();
    const QByteArray converted = convertForTarget(text, path);
    if (converted == text)
        return;
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(converted);
        out.commit();
    }
}

// Video and audio part into one file; the audio part goes once joined.
void joinParts(int id, const QString &video, const QString &audio, const Cancelled &cancelled)
{
    // Both parts must probe as media, and the second must carry audio. The "?" in "0:v:0?" lets
    // ffmpeg go on when the first file has no video stream. Streams are copied without
    // re-encoding, and percents are measured against the video's duration. The audio part is
    // deleted only after the joined file has replaced the video; otherwise only the temporary file
    // goes.
    const MediaProbe videoProbe = probeMedia(video, 60000, cancelled);
    const MediaProbe audioProbe = probeMedia(audio, 60000, cancelled);
    if (!videoProbe.ok || !audioProbe.ok || !audioProbe.hasAudio)
        return;
    const QString temp = tempFor(video);
    const QStringList args{QStringLiteral("-y"), QStringLiteral("-i"), video, QStringLiteral("-i"), audio,
                           QStringLiteral("-map"), QStringLiteral("0:v:0?"), QStringLiteral("-map"),
                           QStringLiteral("1:a:0"), QStringLiteral("-c"), QStringLiteral("copy"), temp};
    const bool ok = runFfmpeg(args, videoProbe.durationSec,
                              [id](int percent) { Callbacks::instance().convertProgress(id, kVideoProgress, percent); },
                              cancelled);
    if (ok && replaceWith(temp, video))
        QFile::remove(audio);
    else
        QFile::remove(temp);
}

void remuxStream(int id, const QString &path, const Cancelled &cancelled)
{
    // Only files that ffprobe reports as MPEG-TS are remuxed, such as a TS stream saved under an
    // .mp4 name.
    const MediaProbe probe = probeMedia(path, 60000, cancelled);
    if (!probe.ok || !probe.formatName.contains(QLatin1String("mpegts")))
        return;
    const QString temp = tempFor(path);
    QStringList args{QStringLiteral("-y"), QStringLiteral("-i"), path, QStringLiteral("-map"), QStringLiteral("0"),
                     QStringLiteral("-c"), QStringLiteral("copy")};
    // ADTS audio in TS needs its bitstream filter for MP4-style files.
    if (suffixOf(path) != QLatin1String("mkv"))
        args << QStringLiteral("-bsf:a") << QStringLiteral("aac_adtstoasc");
    args << temp;
    // Chooses which kind the progress callback reports.
    const int kind = probe.hasVideo ? kVideoProgress : kAudioProgress;
    const bool ok = runFfmpeg(args, probe.durationSec,
                              [id, kind](int percent) { Callbacks::instance().convertProgress(id, kind, percent); },
                              cancelled);
    if (!ok || !replaceWith(temp, path))
        QFile::remove(temp);
}

void makeMp3(int id, const QString &path, const Cancelled &cancelled)
{
    // A file that already is MP3 is skipped. The bitrate follows the source within 64–320: 96
    // stays 96, an unknown 0 becomes 64, and 500 becomes 320. Input and output share one path,
    // which convertToMp3 handles through its temporary file.
    const MediaProbe probe = probeMedia(path, 60000, cancelled);
    if (!probe.ok || probe.formatName == QLatin1String("mp3") || !probe.hasAudio)
        return;
    convertToMp3(path, path, qBound(64, probe.audioKbps, 320),
                 [id](int percent) { Callbacks::instance().convertProgress(id, kAudioProgress, percent); }, cancelled);
}
} // namespace

// Returns false only when the task was cancelled. An empty list does nothing. A subtitle main path
// is handled alone. The second path is joined only when it is a non-empty file. The suffix is
// taken from the target name before any step, and MP3 conversion takes precedence over remuxing.
bool postProcessDownload(int id, const QStringList &paths, int flags, const Cancelled &cancelled)
{
    if (paths.isEmpty())
        return !cancelled();
    const QString &main = paths.first();
    const QString suffix = suffixOf(main);
    if (isSubtitlePath(main)) {
        convertSubtitleFile(main);
        return !cancelled();
    }
    if (tools::ffmpeg().isEmpty() || tools::ffprobe().isEmpty())
        return !cancelled();
    if (paths.size() == 2 && QFileInfo(paths.at(1)).size() > 0)
        joinParts(id, main, paths.at(1), cancelled);
    if (cancelled())
        return false;
    if ((flags & SPINDRAL_KIND_AUDIO) && suffix == QLatin1String("mp3"))
        makeMp3(id, main, cancelled);
    else if ((flags & SPINDRAL_KIND_HLS) && isContainerSuffix(suffix))
        remuxStream(id, main, cancelled);
    return !cancelled();
}

} // namespace spindral
