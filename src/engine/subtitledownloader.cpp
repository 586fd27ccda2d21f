/*
 * Fetches subtitle and lyrics files through the Spindralutil engine and tracks each request in
 * m_jobs, keyed by the id the engine returns. download() registers a job that writes to a
 * temporary uuid-named file. onDownloadDone then either schedules finishJob after m_finishDelayMs
 * (".vtt") or asks the engine for a lyrics conversion and waits for onConvertSubtitleToLyric.
 * finishJob moves the result to a "<base>_temp.<suffix>" name, records it for the item and drops
 * the job. renameSubtitles and deleteSubtitles later work only from the database rows.
 */
#include "engine/subtitledownloader.h"

#include "common/fileutils.h"
#include "common/logging.h"
#include "data/database.h"
#include "data/libraryfiles.h"
#include "engine/receivertimer.h"
#include "engine/spindralutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {
const char kVttSuffix[] = "vtt";
const char kTempMark[] = "_temp";
} // namespace

SubtitleDownloader *SubtitleDownloader::instance()
{
    // Made on first call and never deleted; the function-local static is initialised once even
    // under concurrent first calls.
    static SubtitleDownloader *s_instance = new SubtitleDownloader;
    return s_instance;
}

SubtitleDownloader::SubtitleDownloader() : QObject(nullptr)
{
    moveToApplicationThread(this);
    Spindralutil *engine = Spindralutil::instance();
    // Both engine reports feed the job map. Their handlers take m_mutex, because download() may be
    // inserting from another thread.
    connect(engine, &Spindralutil::sDownloadDone, this, &SubtitleDownloader::onDownloadDone);
    connect(engine, &Spindralutil::sConvertSubtitleToLyric, this, &SubtitleDownloader::onConvertSubtitleToLyric);
}

int SubtitleDownloader::download(int fileId, const QString &url, const QString &savePath, int flags)
{
    qCDebug(lcEngine) << "[SubtitleDownloader::download]" << url << savePath << fileId;
    const QFileInfo info(savePath);
    const QString suffix = info.suffix();
    QDir().mkpath(info.absolutePath());
    SubtitleJob job;
    job.baseName = info.completeBaseName();
    // Example: savePath "/m/Song.lrc" gives baseName "Song", tempPath "/m/{uuid}.lrc" and notVtt
    // true. The uuid keeps concurrent jobs in one folder from sharing a file.
    job.tempPath = info.absolutePath() + QLatin1Char('/') + QUuid::createUuid().toString() + QLatin1Char('.') + suffix;
    // The comparison is case-sensitive, so a "VTT" suffix is treated as not ".vtt" and goes the
    // conversion route.
    job.notVtt = suffix != QLatin1String(kVttSuffix);
    job.fileId = fileId;
    job.flags = flags;
    // Held across the engine call: the done report, handled on another
    // thread, must find the job.
    QMutexLocker lock(&m_mutex);
    const int callbackId = Spindralutil::instance()->downloadFile(url, job.tempPath, QString(), false, flags, 0);
    // A negative id means the engine took no transfer. No job is stored, and the caller receives
    // the negative value.
    if (callbackId >= 0)
        m_jobs.insert(callbackId, job);
    return callbackId;
}

int SubtitleDownloader::pendingJobCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_jobs.size();
}

void SubtitleDownloader::onDownloadDone(int callbackId, int threadIdx)
{
    // Only reports with threadIdx -1 can finish a job; all others are ignored.
    if (threadIdx != -1)
        return;
    QMutexLocker lock(&m_mutex);
    const auto found = m_jobs.find(callbackId);
    if (found == m_jobs.end())
        return;
    // The conversionId test means repeated done reports start at most one conversion. With no temp
    // file, no conversion starts and the job stays in the map.
    if (found->notVtt) {
        // Lyrics arrive as subtitles; the engine turns them into LRC and
        // reports under the conversion's id. Nothing else would finish the job.
        if (found->conversionId < 0 && QFileInfo::exists(found->tempPath))
            found->conversionId = Spindralutil::instance()->convertSubtitleToLyrics(found->tempPath);
        return;
    }
    // The lambda captures the id, not the iterator, and looks the job up again under the lock. The
    // job may have been finished, or the map changed, during the delay.
    singleShotOn(this, m_finishDelayMs, [this, callbackId] {
        QMutexLocker later(&m_mutex);
        const auto job = m_jobs.constFind(callbackId);
        if (job != m_jobs.constEnd() && !job->notVtt)
            finishJob(callbackId);
    });
}

// There are two ways to match. An id equal to a download id finishes that job with no converted
// file, keeping the download. Otherwise the jobs are scanned for a matching conversionId, and
// resultfile is passed on.
void SubtitleDownloader::onConvertSubtitleToLyric(int callbackId, QString resultfile)
{
    QMutexLocker lock(&m_mutex);
    if (m_jobs.contains(callbackId)) {
        finishJob(callbackId);
        return;
    }
    for (auto it = m_jobs.constBegin(); it != m_jobs.constEnd(); ++it) {
        // Requiring conversionId >= 0 keeps a -1 report from matching jobs that never started a
        // conversion.
        if (it->conversionId >= 0 && it->conversionId == callbackId) {
            finishJob(it.key(), resultfile);
            return;
        }
    }
}

// Called with m_mutex held.
void SubtitleDownloader::finishJob(int callbackId, const QString &convertedFile)
{
    const auto found = m_jobs.find(callbackId);
    if (found == m_jobs.end())
        return;
    const SubtitleJob job = found.value();
    // The job is left in the map here, so pendingJobCount still counts it.
    if (!QFileInfo::exists(job.tempPath)) {
        qCDebug(lcEngine) << "no[exists] " << job.tempPath;
        return;
    }
    // An empty conversion result (the file was lyrics already) keeps the
    // downloaded file itself.
    const bool converted = !convertedFile.isEmpty() && QFileInfo(convertedFile).isFile();
    const QString source = converted ? convertedFile : job.tempPath;
    const QFileInfo temp(job.tempPath);
    const QString folder = temp.absolutePath() + QLatin1Char('/');
    // Example: baseName "Song" and source "/m/x.lrc" pass "Song_temp" and ".lrc" to
    // uniqueRelativeFilePath. Its result is joined to the temp file's folder.
    const QString target = folder
        + uniqueRelativeFilePath(folder, job.baseName + QLatin1String(kTempMark),
                                 QLatin1Char('.') + QFileInfo(source).suffix());
    const bool renamed = QFile::rename(source, target);
    if (renamed)
        qCDebug(lcEngine) << "[Rename subtitles] " << source << " to " << target << "Done.";
    else
        qCWarning(lcEngine) << "[Rename subtitles] " << source << " to " << target << "Failed.";
    // A failed rename keeps the file where it is, and that is the path
    // recorded: the only copy must not be lost.
    const QString kept = renamed ? target : source;
    // With fileId -1 the file is still renamed, but nothing is recorded.
    if (job.fileId != -1)
        Database::instance()->insertDownloadedSubtitle(job.fileId, kept);
    m_jobs.erase(found);
    // After a conversion, the downloaded original is superseded and removed. After a successful
    // plain rename, tempPath no longer exists, so the remove does nothing.
    if (kept != job.tempPath)
        QFile::remove(job.tempPath);
}

void SubtitleDownloader::renameSubtitles(int fileId, const QString &mediaPath)
{
    Database *db = Database::instance();
    const QFileInfo media(mediaPath);
    // Example: media "/m/Clip.mp4" gives the stem "/m/Clip.", so "/m/Song_temp.vtt" becomes
    // "/m/Clip.vtt". QFile::rename does not overwrite, so a second row with the same suffix stays
    // under its old name.
    const QString stem = media.absolutePath() + QLatin1Char('/') + media.completeBaseName() + QLatin1Char('.');
    for (const QString &path : db->getDownloadedSubtitles(fileId)) {
        const QString newPath = stem + QFileInfo(path).suffix();
        if (newPath == path)
            continue;
        // A failed rename leaves the row on the file that exists.
        if (QFile::rename(path, newPath))
            db->updateDownloadedSubtitle(fileId, path, newPath);
        else
            qCWarning(lcEngine) << "[Rename subtitles] kept" << path;
    }
}

void SubtitleDownloader::deleteSubtitles(int fileId)
{
    Database *db = Database::instance();
    const QVector<QString> paths = db->getDownloadedSubtitles(fileId);
    if (paths.isEmpty())
        return;
    // The library roots are read once for the whole loop.
    const QStringList roots = libraryRoots();
    for (const QString &path : paths)
        removeLibraryFile(path, roots);
    // All of the item's rows are removed, whatever removeLibraryFile did with each file.
    db->removeDownloadedSubtitles(fileId);
}
