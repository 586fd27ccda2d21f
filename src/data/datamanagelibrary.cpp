// Library insertion of new downloads and archiving of finished ones.
#include "data/datamanage.h"

#include "app/appinfo.h"
#include "app/brandnames.h"
#include "app/config.h"
#include "common/fileutils.h"
#include "common/ganalytics.h"
#include "common/jsonutils.h"
#include "common/logging.h"
#include "common/pagekinds.h"
#include "common/textformat.h"
#include "data/database.h"
#include "data/downloadkeys.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "engine/subtitledownloader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QUuid>

namespace {
// Once more than this many items are active after an insert, the large-download tip is considered.
// The 301st active item is the first to trigger the check.
constexpr int kLargeDownloadCount = 300;
// Seconds between two tips: 86400 seconds is one day.
constexpr qint64 kLargeDownloadTipInterval = 86400;

QString str(const char *text) { return QString::fromLatin1(text); }
} // namespace

// A blank or whitespace-only folder gives a null string, which callers treat as the default
// location. Any other folder is normalized after trimming.
QString DataManage::requestFolder(const QString &folder)
{
    const QString trimmed = folder.trimmed();
    return trimmed.isEmpty() ? QString() : normalizeFolderPath(trimmed);
}

// Builds a downloading item, writes its row, and registers it in m_activeItems under the row's id.
// The work file gets a fresh UUID name in the work folder; for format "mp4" it is kWorkFolder +
// "{uuid}.mp4", because QUuid::toString includes the braces.
LibraryItemPtr DataManage::insertLibrary(const QString &snapshot, const QString &favicon, int quality, int hasCc,
                                         int hideThumbnail, const QString &title, qint64 size,
                                         const QString &duration, const QString &downloadUrl,
                                         const QString &sourceUrl, const QString &format, const QString &folder,
                                         int mediaLocation, int isBatch, const QString &meta, bool clearCountOnInsert,
                                         const QString &playlistHead)
{
    LibraryItemPtr item(new LibraryItem);
    item->snapshot = snapshot;
    item->favicon = favicon;
    item->quality = quality;
    item->specQuality = quality;
    item->hasCc = hasCc;
    // Zero means show: hideThumbnail 0 gives 1, and any other value gives 0.
    item->showSnapshot = hideThumbnail == 0 ? 1 : 0;
    item->relativePath = str(DownloadKeys::kWorkFolder) + QUuid::createUuid().toString() + QLatin1Char('.') + format;
    item->filePath = StoragePath::storagePath() + item->relativePath;
    StoragePath::downloadingPath();
    item->format = format;
    item->sourceUrl = sourceUrl;
    item->downloadUrl = downloadUrl;
    item->title = title;
    item->mediaLocation = mediaLocation;
    // A negative size is logged and stored as 0.
    if (size < 0) {
        qCDebug(lcData).noquote() << QStringLiteral("[Download insertLibrary] filesize(%1) < 0").arg(size);
        size = 0;
    }
    item->setTotalSize(size);
    item->setDuration(duration);
    item->state = FILE_STATE_NEW;
    item->isBatch = isBatch;
    item->meta = meta;
    item->playlistHead = playlistHead;

    // A folder that does not exist yet becomes a location all the same; it
    // is made when the file is put in place.
    StoragePath *storage = StoragePath::instance();
    // With no folder, the default location's id is used. A folder that is not known yet is added
    // as a new location, and its new id is taken.
    const QString saveFolder = requestFolder(folder);
    if (saveFolder.isEmpty()) {
        storage->globalLocation(false);
        item->locationId = storage->locationId(QString());
    } else {
        item->locationId = storage->locationId(saveFolder);
        if (item->locationId < 0)
            item->locationId = storage->addLocation(saveFolder);
    }

    // The id returned here becomes the item's key in m_activeItems and in the signals.
    item->fileId = Database::instance()->libraryWithSnapshotInsert(
        snapshot, favicon, quality, hasCc, hideThumbnail, title, item->totalSize(), format, meta, mediaLocation,
        item->locationId, item->relativePath, duration, downloadUrl, sourceUrl, isBatch, FILE_STATE_NEW, playlistHead);
    // An item inserted while everything is paused starts out queued.
    item->setQueued(m_allPaused);
    int count = 0;
    {
        // The count is read under the same lock, so it is the size right after this insert.
        QMutexLocker lock(&m_itemMutex);
        m_activeItems.insert(item->fileId, item);
        count = m_activeItems.size();
    }
    if (clearCountOnInsert)
        item->setCountOnInsert(false);
    if (count > kLargeDownloadCount)
        checkLargeDownloadTip();
    return item;
}

// Registers an image that is already on disk; its own file serves as the snapshot. Unlike
// insertLibrary, it does not add the item to m_activeItems, passes a blank folder straight to
// normalizeFolderPath, and stores -1 as quality and hasCc. The size is set only when the file
// reports more than zero bytes.
LibraryItemPtr DataManage::insertImageLibrary(const QString &filePath, const QString &favicon, const QString &title,
                                              const QString &downloadUrl, const QString &sourceUrl,
                                              const QString &format, const QString &folder,
                                              const QString &relativePath)
{
    LibraryItemPtr item(new LibraryItem);
    item->snapshot = filePath;
    item->filePath = filePath;
    item->favicon = favicon;
    item->relativePath = relativePath;
    item->format = format;
    item->sourceUrl = sourceUrl;
    item->downloadUrl = downloadUrl;
    item->title = title;
    item->mediaLocation = FILE_TYPE_IMAGE;
    item->state = FILE_STATE_NEW;
    const qint64 size = QFileInfo(filePath).size();
    if (size > 0)
        item->setTotalSize(size);
    StoragePath *storage = StoragePath::instance();
    const QString saveFolder = normalizeFolderPath(folder.trimmed());
    item->locationId = storage->locationId(saveFolder);
    if (item->locationId < 0)
        item->locationId = storage->addLocation(saveFolder);
    item->fileId = Database::instance()->libraryWithSnapshotInsert(
        filePath, favicon, -1, -1, 0, title, item->totalSize(), format, QString(), FILE_TYPE_IMAGE, item->locationId,
        relativePath, QString(), downloadUrl, sourceUrl, 0, FILE_STATE_NEW, QString());
    return item;
}

// The URL serves as both the title and the source. The kind is the playlist placeholder, and the
// format is "mp3". Going through insertLibrary, the placeholder is registered as active and counts
// toward the large-download threshold.
LibraryItemPtr DataManage::insertPlaylistLoadItem(const QString &url, bool showAnimation, QPoint point)
{
    if (showAnimation)
        emit sShowBallAnimation(point);
    const LibraryItemPtr item = insertLibrary(QString(), QString(), 0, 0, 0, url, 0, QString(), QString(), url,
                                              QStringLiteral("mp3"), QString(), FILE_TYPE_PLAYLIST_PLACEHOLDER, 0,
                                              QString(), false, QString());
    emit sInsertLibraryItem(item);
    return item;
}

// With a playlist head, the path is the collection folder, the sanitized playlist title, a slash
// and the title. The search type picks the folder, with the channel folder as the default. For a
// playlist "Mix" and the item "Song", that gives kPlaylistFolder + "Mix/Song". The result carries
// no extension.
QString DataManage::archiveRelativePath(const LibraryItem &item)
{
    const QString title = sanitizeFileName(item.title);
    const QJsonObject head = stringToJsonObject(item.playlistHead);
    if (!head.isEmpty()) {
        // A title with ".." or "/" must not lead out of the save location.
        const QString playlistTitle = sanitizeFileName(head.value(str(DownloadKeys::kPlaylistTitle)).toString());
        const QString searchType = head.value(str(DownloadKeys::kSearchType)).toString();
        QString folder = str(DownloadKeys::kChannelFolder);
        if (searchType == QLatin1String(DownloadKeys::kSearchTypePlaylist))
            folder = str(DownloadKeys::kPlaylistFolder);
        else if (isTikTokAccountPage(searchType))
            folder = str(DownloadKeys::kAccountFolder);
        else if (searchType == QLatin1String(DownloadKeys::kSearchTypeTikTokTag))
            folder = str(DownloadKeys::kHashtagFolder);
        return folder + playlistTitle + QLatin1Char('/') + title;
    }
    // The downloading and stream bits are masked off, so a downloading video with the M3U8 bit set
    // still files under video. Kinds not listed here also go to the video folder.
    switch (item.mediaLocation & ~(FILE_TYPE_DOWNLOADING | FILE_TYPE_M3U8 | FILE_TYPE_MPD)) {
    case FILE_TYPE_MUSIC:
        return str(DownloadKeys::kMusicFolder) + title;
    case FILE_TYPE_IMAGE:
        return str(DownloadKeys::kImageFolder) + title;
    case FILE_TYPE_SUBTITLE:
        if (item.format == QLatin1String("lrc"))
            return str(DownloadKeys::kMusicFolder) + title;
        return str(DownloadKeys::kVideoFolder) + title;
    default:
        return str(DownloadKeys::kVideoFolder) + title;
    }
}

// Returns the item unchanged when it is null, has kind 0, is not downloading, or is not music,
// video, subtitle or image once the downloading and stream bits are masked. Otherwise it moves the
// file into place and asks the database to record the new path. The outcome is settled in
// settleArchiving.
LibraryItemPtr DataManage::ArchiveLibrary(int fileId)
{
    const LibraryItemPtr item = getLibraryItem(fileId, true);
    if (!item || item->mediaLocation == 0 || !item->isDownloading())
        return item;
    const int kind = item->mediaLocation & ~(FILE_TYPE_DOWNLOADING | FILE_TYPE_M3U8 | FILE_TYPE_MPD);
    if (kind != FILE_TYPE_MUSIC && kind != FILE_TYPE_VIDEO && kind != FILE_TYPE_SUBTITLE && kind != FILE_TYPE_IMAGE)
        return item;

    // These three values are the rollback state, used here on an immediate failure and later if
    // the row is not written.
    const int workLocation = item->mediaLocation;
    const QString workRelativePath = item->relativePath;
    const QString workFile = item->filePath;
    item->mediaLocation = kind;
    item->relativePath = archiveRelativePath(*item);
    qCDebug(lcData) << "archivesLibrary" << item->relativePath;
    // Only relativePath has changed so far, so the duration and size are read from the work file.
    const int seconds = Spindralutil::instance()->getMediaDuration(item->filePath);
    if (seconds > 0)
        item->setDuration(formatDuration(seconds));
    const qint64 size = QFileInfo(item->filePath).size();
    if (size > 0)
        item->setTotalSize(size);
    qCDebug(lcData) << "[ArchiveLibrary] before arch,library: " << item->filePath;

    if (!finishDownloadedFile(item)) {
        // The file stays in the work folder and the row keeps pointing at
        // it; the item shows the write error instead of a missing file.
        failArchiving(item, workLocation, workRelativePath, workFile);
        return item;
    }

    // Tags changed the size.
    const qint64 finalSize = QFileInfo(item->filePath).size();
    if (finalSize > 0)
        item->setTotalSize(finalSize);
    // A row still queued for its insert is written later, on the writer:
    // the item is announced, or put back, once the row says where the file
    // is. Until then it is no longer downloading, so it is not archived twice.
    Database::instance()->updateArchivedFile(
        item->fileId, item->totalSize(), item->mediaLocation, item->relativePath, item->duration(), *this,
        [this, item, workLocation, workRelativePath, workFile](bool written) {
            settleArchiving(item, written, workLocation, workRelativePath, workFile);
        });
    return item;
}

// Runs when the database reports the result of the archive write. A written row drops the item
// from every registry, moves its subtitles along with the file, and announces it as archived and
// complete.
void DataManage::settleArchiving(const LibraryItemPtr &item, bool written, int workLocation,
                                 const QString &workRelativePath, const QString &workFile)
{
    {
        // Deleted while its row was being written: its file is gone and
        // there is nothing to announce.
        QMutexLocker lock(&m_itemMutex);
        // value gives a null pointer for a missing id, and a different pointer if the id now maps
        // to another item. Both cases end here, so a deleted item is never announced.
        if (m_activeItems.value(item->fileId) != item)
            return;
    }
    if (!written) {
        // The row still names the work file, so the file goes back there
        // and the download fails where the user sees it.
        qCWarning(lcData) << "[ArchiveLibrary] library row not written; the file goes back to the work folder:"
                          << item->fileId;
        if (!moveFile(item->filePath, workFile))
            qCWarning(lcData) << "[ArchiveLibrary] the file stays at" << item->filePath;
        failArchiving(item, workLocation, workRelativePath, workFile);
        return;
    }
    SubtitleDownloader::instance()->renameSubtitles(item->fileId, item->filePath);
    {
        QMutexLocker lock(&m_itemMutex);
        // The callback and reparse ids are read from the item itself, before the active entry
        // keyed by fileId goes.
        m_taskItems.remove(item->callbackId());
        m_reparseItems.remove(item->reparseId);
        m_activeItems.remove(item->fileId);
    }
    item->setProgressState(PROGRESS_STATE_NONE);
    emit sArchivesLibraryItem(item);
    emit sDownloadComplete(item);
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads_success"));
}

// Puts back the kind, relative path and file path captured before archiving, and marks the item
// failed with the write error code. Only m_taskItems loses the item. It stays in m_activeItems, so
// it is still a live item, and a later settleArchiving call would still find it there.
void DataManage::failArchiving(const LibraryItemPtr &item, int workLocation, const QString &workRelativePath,
                               const QString &workFile)
{
    item->mediaLocation = workLocation;
    item->relativePath = workRelativePath;
    item->filePath = workFile;
    item->setStatusCode(kWriteErrorCode);
    item->setProgressState(PROGRESS_STATE_FAILED);
    {
        QMutexLocker lock(&m_itemMutex);
        m_taskItems.remove(item->callbackId());
    }
    emit sUpdateLibraryItem(item);
}

// Two brands never get the tip. Otherwise the tip shows only when strictly more than a day has
// passed: 86401 seconds after the last tip shows it, while 86400 does not. The new time is stored
// before the signal goes out.
void DataManage::checkLargeDownloadTip()
{
    const QString brand = AppInfo::instance()->appName();
    if (brand == QLatin1String(kBrandSapphel) || brand == QLatin1String(kBrandGrastow))
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 last = Config::instance()->largeDownloadTipTime();
    if (now - last > kLargeDownloadTipInterval) {
        Config::instance()->setLargeDownloadTipTime(now);
        emit sShowLargeDownloadTip(true);
    }
}
