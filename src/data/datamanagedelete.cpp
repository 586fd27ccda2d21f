// Deleting items: the engine task, the registries, the row, the files.
#include "data/datamanage.h"

#include "data/database.h"
#include "data/downloadkeys.h"
#include "data/libraryfiles.h"
#include "data/playlist.h"
#include "engine/spindralutil.h"
#include "engine/spindralutilapi.h"
#include "engine/subtitledownloader.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace {
// Milliseconds that removeMissingFiles sleeps after each removal, on the calling thread, so 20
// missing items hold that thread for at least one second.
constexpr int kMissingFilePauseMs = 50;
// The second target of a combined video and audio download.
const char kAudioPartSuffix[] = ".mp3";
} // namespace

// A null item does nothing. The engine task is cancelled by the callback id when that id is
// non-negative, and otherwise by the reparse id. The item is then taken out of all three
// registries, whichever of them hold it.
void DataManage::stopItemTask(const LibraryItemPtr &item)
{
    if (!item)
        return;
    // Only one cancel goes out: when both ids are set, the callback id wins.
    if (item->callbackId() >= 0)
        Spindralutil::instance()->cancelDownoad(item->callbackId());
    else if (item->reparseId >= 0)
        Spindralutil::instance()->cancelDownoad(item->reparseId);
    // The same mutex guards these maps in insertLibrary, settleArchiving and failArchiving.
    QMutexLocker lock(&m_itemMutex);
    m_reparseItems.remove(item->reparseId);
    m_taskItems.remove(item->callbackId());
    m_activeItems.remove(item->fileId);
}

// Works on the name of the folder's parent with a slash added. For folder "/root/A/B",
// absolutePath gives "/root/A", and its file name gives "A/". That text must equal one of the two
// key constants, slash included, or the folder is left alone.
void DataManage::removeEmptyCollectionFolder(const QString &folder, const QStringList &roots)
{
    // Only a folder of one playlist or channel goes, and only when nothing
    // at all is left in it: "music/" and the like stay.
    const QString parentName = QFileInfo(QFileInfo(folder).absolutePath()).fileName() + QLatin1Char('/');
    if (parentName != QLatin1String(DownloadKeys::kPlaylistFolder)
        && parentName != QLatin1String(DownloadKeys::kChannelFolder))
        return;
    removeEmptyLibraryFolder(folder, roots);
}

// Does nothing once the item is no longer downloading. For a work file "x.mp4" it removes
// "x.mp4.mp3", "x.mp4" plus the resume suffix, and "x.mp4.mp3" plus the resume suffix. Any of
// these may not exist.
void DataManage::removeWorkParts(const LibraryItemPtr &item, const QStringList &roots)
{
    if (!item->isDownloading())
        return;
    // The audio part of a combined download, and the engine's resume
    // records of both parts.
    const QString audio = item->filePath + QLatin1String(kAudioPartSuffix);
    removeLibraryFile(audio, roots);
    removeLibraryFile(item->filePath + QLatin1String(SPINDRAL_RESUME_SUFFIX), roots);
    removeLibraryFile(audio + QLatin1String(SPINDRAL_RESUME_SUFFIX), roots);
}

// Work parts go first and the main file last. A finished item loses only its main file, because
// removeWorkParts returns early for it.
void DataManage::removeItemFiles(const LibraryItemPtr &item, const QStringList &roots)
{
    removeWorkParts(item, roots);
    removeLibraryFile(item->filePath, roots);
}

// The task is stopped before any file is touched, so the engine is no longer working on the files
// that are then removed. The row is marked deleted before the signal goes out. The work parts are
// removed before the signal, and the main file after it.
void DataManage::removeLibraryItem(const LibraryItemPtr &item)
{
    if (!item)
        return;
    stopItemTask(item);
    Database::instance()->markDeleted(item->fileId);
    const QStringList roots = libraryRoots();
    removeWorkParts(item, roots);
    emit sRemoveLibraryItem(item);
    Playlist::instance()->removeMusic(item->fileId);
    removeLibraryFile(item->filePath, roots);
    SubtitleDownloader::instance()->deleteSubtitles(item->fileId);
    // The item's own folder goes only if it sits directly under a playlist or channel folder and
    // is empty by then.
    removeEmptyCollectionFolder(QFileInfo(item->filePath).absolutePath(), roots);
}

// A fileId with no item found does nothing, not even the playlist removal.
void DataManage::removeLibraryItemById(int fileId)
{
    const LibraryItemPtr item = getLibraryItem(fileId, false);
    if (!item)
        return;
    removeLibraryItem(item);
    Playlist::instance()->removeMusic(fileId);
}

// Each id is looked up with the flag true. Each item found is stopped and its files and subtitles
// are removed, with no signal and no playlist change. The rows are marked in one batch at the end.
void DataManage::removeDownloadingItems(const QVector<int> &fileIds)
{
    const QStringList roots = libraryRoots();
    for (int fileId : fileIds) {
        const LibraryItemPtr item = getLibraryItem(fileId, true);
        if (!item)
            continue;
        stopItemTask(item);
        removeItemFiles(item, roots);
        SubtitleDownloader::instance()->deleteSubtitles(fileId);
    }
    // Every id in the list is marked, including ids for which no item was found above.
    Database::instance()->markDeletedBatch(fileIds);
}

// With oneByOne, each found item goes through the full removeLibraryItem. Otherwise, the paths
// come from the database, and no engine task is stopped and no work part removed. One signal then
// carries all the ids. Both ways end with the batch mark.
void DataManage::removeLibraryItems(const QVector<int> &fileIds, bool oneByOne)
{
    if (oneByOne) {
        for (int fileId : fileIds) {
            const LibraryItemPtr item = getLibraryItem(fileId, false);
            if (!item)
                continue;
            removeLibraryItem(item);
            emit sRemoveLibraryItem(item);
            Playlist::instance()->removeMusic(fileId);
        }
    } else {
        const QStringList roots = libraryRoots();
        const QVector<QString> paths = Database::instance()->getLibraryFilePaths(fileIds);
        for (const QString &path : paths)
            removeLibraryFile(path, roots);
        for (int fileId : fileIds) {
            Playlist::instance()->removeMusic(fileId);
            SubtitleDownloader::instance()->deleteSubtitles(fileId);
        }
        // Only the folder of the first path is checked, so when the paths span several
        // collections, the other emptied folders stay.
        if (!paths.isEmpty())
            removeEmptyCollectionFolder(QFileInfo(paths.first()).absolutePath(), roots);
        emit sRemoveLibraryItems(fileIds);
    }
    Database::instance()->markDeletedBatch(fileIds);
}

// Items whose file still exists are skipped. So is any item whose kind is not exactly music, video
// or subtitle; a kind with extra bits set also fails this exact comparison. Each removal runs the
// whole removeLibraryItem sequence, followed by the pause.
void DataManage::removeMissingFiles(const QVector<LibraryItemPtr> &items)
{
    for (const LibraryItemPtr &item : items) {
        if (item->fileExists())
            continue;
        if (item->mediaLocation != FILE_TYPE_MUSIC && item->mediaLocation != FILE_TYPE_VIDEO
            && item->mediaLocation != FILE_TYPE_SUBTITLE)
            continue;
        removeLibraryItem(item);
        QThread::msleep(kMissingFilePauseMs);
    }
}
