/*
 * Tags music files through the ffmpeg program and fetches cover pictures. embedMediaTags takes the
 * cover from the snapshot cache or through downloadSnapshot, and makes a JPEG when the cache name
 * is not one. It builds one ffmpeg command that writes a hidden copy beside the file and swaps
 * that copy in only after a clean exit. Network and process waits run nested event loops bounded
 * by single-shot timers. The ffmpeg limit is a process-wide atomic.
 */
#include "engine/mediatags.h"

#include "common/filecopy.h"
#include "common/logging.h"
#include "engine/storagepath.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUuid>

namespace {
constexpr int kSnapshotTimeoutMs = 10000;
constexpr int kCoverWidth = 300;
constexpr int kCoverHeight = 150;
constexpr int kKillWaitMs = 5000;
const QLatin1String kDefaultPictureSuffix("jpg");
// Atomic because setFfmpegTimeoutMs and runFfmpeg may run on different threads; only this single
// value is shared, read and written with relaxed ordering.
QAtomicInt g_ffmpegTimeoutMs(kDefaultFfmpegTimeoutMs);

QString pictureSuffixOf(const QString &url)
{
    static const QStringList known{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                   QStringLiteral("webp"), QStringLiteral("gif"), QStringLiteral("bmp")};
    const QString suffix = QFileInfo(QUrl(url).path()).suffix().toLower();
    return known.contains(suffix) ? suffix : QString(kDefaultPictureSuffix);
}

// failed and error come from errorOccurred or a missing program, and timedOut from the limit
// timer; the remaining fields are read from the process after the wait.
struct FfmpegRun
{
    bool started = false;
    bool timedOut = false;
    QProcess::ProcessError error = QProcess::UnknownError;
    bool failed = false;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = -1;
    QByteArray errorOutput;
    QString errorText;
};

// Runs ffmpeg with no input and waits until it finishes, reports an error, or the limit fires; a
// timed-out process is killed and given up to 5 s to exit.
FfmpegRun runFfmpeg(const QStringList &arguments)
{
    FfmpegRun run;
    const QString program = ffmpegProgram();
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    // The connections are made before start, so an error emitted while starting is still recorded.
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        run.failed = true;
        run.error = error;
        loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        run.timedOut = true;
        loop.quit();
    });
    // Without a program the run counts as failed before any process exists, with FailedToStart and
    // this text.
    if (program.isEmpty()) {
        run.failed = true;
        run.error = QProcess::FailedToStart;
        run.errorText = QStringLiteral("ffmpeg not found");
        return run;
    }
    process.start(program, arguments, QIODevice::ReadOnly);
    limit.start(g_ffmpegTimeoutMs.loadRelaxed());
    // The loop is skipped only when the process is not running and an error is already recorded;
    // otherwise finished, an error or the timer ends it.
    if (process.state() != QProcess::NotRunning || !run.failed)
        loop.exec();
    if (run.timedOut && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kKillWaitMs);
    }
    run.errorOutput = process.readAllStandardError();
    run.errorText = run.timedOut ? QStringLiteral("timed out") : process.errorString();
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    return run;
}
} // namespace

void setFfmpegTimeoutMs(int timeoutMs)
{
    // Zero or a negative value restores the 5-minute default.
    g_ffmpegTimeoutMs.storeRelaxed(timeoutMs > 0 ? timeoutMs : kDefaultFfmpegTimeoutMs);
}

QString ffmpegProgram()
{
    const QFileInfo shipped(QCoreApplication::applicationDirPath() + QLatin1String("/ffmpeg"));
    if (shipped.isFile() && shipped.isExecutable())
        return shipped.absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

// Waits up to 10 s; on timeout the reply is aborted, so it ends with an error and the download
// counts as failed.
bool downloadSnapshot(QString url, QString &path)
{
    if (url.isEmpty())
        return false;
    QNetworkAccessManager manager;
    QEventLoop loop;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(url)));
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        if (reply->isRunning())
            reply->abort();
        loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(kSnapshotTimeoutMs);
    if (reply->isRunning())
        loop.exec();
    limit.stop();
    // isRunning catches a loop that ended with the reply still open; only a finished reply without
    // error has its body read.
    const bool failed = reply->error() != QNetworkReply::NoError || reply->isRunning();
    const QByteArray body = failed ? QByteArray() : reply->readAll();
    reply->abort();
    delete reply;
    if (failed || body.isEmpty())
        return false;

    // Same folder as the cover cache, which that call creates.
    const QString folder = QFileInfo(StoragePath::snapshotFile(url)).absolutePath();
    // A fresh UUID name keeps two downloads of the same URL from writing one file.
    const QString target = folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces)
                           + QLatin1Char('.') + pictureSuffixOf(url);
    QFile file(target);
    // A failed open or a short write removes the partial file, so a false return leaves no picture
    // behind and path unchanged.
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size()) {
        file.close();
        QFile::remove(target);
        return false;
    }
    path = target;
    return true;
}

int embedMediaTags(QString mediaPath, QString coverUrl, QString title, QString artist, QString album,
                   QString track)
{
    const QFileInfo media(mediaPath);
    if (!media.exists()) {
        qCWarning(lcEngine) << "Input file does not exist:" << mediaPath;
        return -1;
    }
    // Written beside the media file so that the final rename stays on one
    // file system and replaces it in one step.
    // ffmpeg picks the format by the suffix.
    const QString output = media.absolutePath() + QLatin1String("/.") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                           + QLatin1Char('.') + media.suffix();

    // Absolute paths: a name that begins with "-" or "proto:" is not taken
    // for an option or a protocol.
    QStringList arguments{QStringLiteral("-i"), media.absoluteFilePath()};

    // The cache name for the cover URL is tried first. When it is missing or unloadable, a
    // download points coverPath at the new file and the cover is loaded again. A failed download
    // leaves coverPath at the cache name, so the cover stays null.
    const QString cacheName = StoragePath::snapshotFile(coverUrl);
    QString coverPath = cacheName;
    QImage cover;
    if (!QFileInfo::exists(coverPath) || !cover.load(coverPath)) {
        downloadSnapshot(coverUrl, coverPath);
        cover.load(coverPath);
    }
    const bool hasCover = QFileInfo::exists(coverPath) && !cover.isNull();
    if (hasCover) {
        QString coverFile = coverPath;
        // Only when the cache name's suffix is not jpg is the cover scaled into 300 x 150, aspect
        // kept, and saved as JPEG at quality 100 under coverPath plus ".jpg". A failed save
        // returns -1 before ffmpeg runs.
        if (QFileInfo(cacheName).suffix().toLower() != QLatin1String("jpg")) {
            coverFile = coverPath + QLatin1String(".jpg");
            const QImage scaled = cover.scaled(kCoverWidth, kCoverHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            if (!scaled.save(coverFile, "JPEG", 100))
                return -1;
        }
        // The audio of the file and the new picture only: an old cover is
        // replaced, and the JPEG goes in as it is.
        arguments << QStringLiteral("-i") << coverFile << QStringLiteral("-map") << QStringLiteral("0:a")
                  << QStringLiteral("-map") << QStringLiteral("1") << QStringLiteral("-c:v") << QStringLiteral("copy");
    }
    arguments << QStringLiteral("-c:a") << QStringLiteral("copy");
    // Each non-empty tag adds a -metadata key=value pair, in this order; a title "Song" gives
    // "-metadata title=Song".
    const std::pair<const char *, QString> tags[] = {{"title", title}, {"artist", artist}, {"album", album}, {"track", track}};
    for (const auto &tag : tags) {
        if (!tag.second.isEmpty())
            arguments << QStringLiteral("-metadata") << QStringLiteral("%1=%2").arg(QLatin1String(tag.first), tag.second);
    }
    // ID3v2.3 tags; with a cover, the video stream also gets the title and comment that mark it as
    // the front cover.
    arguments << QStringLiteral("-id3v2_version") << QStringLiteral("3");
    if (hasCover) {
        arguments << QStringLiteral("-metadata:s:v") << QStringLiteral("title=Album cover")
                  << QStringLiteral("-metadata:s:v") << QStringLiteral("comment=Cover (front)");
    }
    arguments << QStringLiteral("-y") << output;

    const FfmpegRun run = runFfmpeg(arguments);
    qCDebug(lcEngine) << "ffmpeg error:" << QString::fromLocal8Bit(run.errorOutput);
    // On a start failure or timeout the temporary copy, if any, is removed and the media file
    // stays untouched.
    if (run.failed || run.timedOut) {
        qCWarning(lcEngine) << "启动失败，错误原因：" << run.errorText;
        QFile::remove(output);
        return -1;
    }
    const QFileInfo result(output);
    if (run.exitStatus != QProcess::NormalExit || run.exitCode != 0 || !result.isFile() || result.size() <= 0) {
        qCWarning(lcEngine) << "ffmpeg wrote no tagged copy of" << mediaPath << "exit code" << run.exitCode;
        QFile::remove(output);
        return -1;
    }
    // The copy takes the original's permissions before the swap, so the replaced file keeps them.
    QFile::setPermissions(output, QFile::permissions(mediaPath));
    if (!replaceFile(output, mediaPath)) {
        qCWarning(lcEngine) << "Cannot replace" << mediaPath << "with its tagged copy";
        QFile::remove(output);
        return -1;
    }
    return 0;
}
