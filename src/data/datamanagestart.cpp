// Starting, pausing and re-parsing downloads; the repeat checks.
#include "data/datamanage.h"

#include "app/config.h"
#include "common/logging.h"
#include "data/playlistloadmananger.h"
#include "engine/spindralutil.h"
#include "engine/spindralutilapi.h"
#include "engine/storagepath.h"

#include <QUrl>

namespace {
// Status code that, like any code below 200, makes startDownload drop the engine task and parse
// the page again instead of downloading.
constexpr int kForbidden = 403;
// The second target of a combined video and audio download.
const char kAudioPartSuffix[] = ".mp3";
// reparseItem looks for this text after the first character of the source URL; when found, the
// item goes to the remote request instead of a local parse.
const char kPackedQuality[] = "\"quality";
const char kPackedQualityKey[] = "\"quality*";

// isInDownloadQueue never counts these subtitle formats as queued repeats.
bool isSubtitleFormat(const QString &format)
{
    return format == QLatin1String("vtt") || format == QLatin1String("lrc") || format == QLatin1String("srt");
}
} // namespace

// Gives the media kind that isRepeatDownload compares: mp3 and m4a give FILE_TYPE_MUSIC, mp4, avi
// and mov give FILE_TYPE_VIDEO, and anything else gives 0, so two unknown formats count as the
// same kind.
int DataManage::mediaKindOfFormat(const QString &format)
{
    if (format == QLatin1String("mp3") || format == QLatin1String("m4a"))
        return FILE_TYPE_MUSIC;
    if (format == QLatin1String("mp4") || format == QLatin1String("avi") || format == QLatin1String("mov"))
        return FILE_TYPE_VIDEO;
    return 0;
}

// Cuts the source URL at the quality key, so "abc\"quality*720" becomes "abc"; a URL without the
// key comes back whole.
QString DataManage::pageUrlOf(const QString &sourceUrl)
{
    const int at = sourceUrl.indexOf(QLatin1String(kPackedQualityKey));
    return at < 0 ? sourceUrl : sourceUrl.left(at);
}

void DataManage::requestRemote(const LibraryItemPtr &item, const QString &text)
{
    // Holding m_itemMutex across the request and the insert means any code that looks up
    // m_reparseItems under the same mutex sees the id only once it is registered.
    QMutexLocker lock(&m_itemMutex);
    const int id = Spindralutil::instance()->requestFromRemoteWwebServer(text);
    item->setReparseId(id);
    m_reparseItems.insert(id, item);
}

void DataManage::requestParse(const LibraryItemPtr &item, const QString &folder)
{
    QString subtitleFormat;
    QString subtitleLanguage;
    // The subtitle format and language from the settings go along only when hasCc is exactly 1;
    // otherwise both are sent empty.
    if (item->hasCc == 1) {
        subtitleFormat = Config::instance()->subtitleFormat();
        subtitleLanguage = Config::instance()->subtitleLanguage();
    }
    QMutexLocker lock(&m_itemMutex);
    // Media kind 1 is sent for music items and 2 for every other item.
    const int id = Spindralutil::instance()->parseUrl(item->isMusic() ? 1 : 2, item->sourceUrl, item->quality,
                                                     subtitleFormat, subtitleLanguage, folder, false,
                                                     QString::number(item->fileId));
    item->setReparseId(id);
    m_reparseItems.insert(id, item);
}

void DataManage::startDownload(const LibraryItemPtr &item)
{
    if (!item)
        return;
    // A playlist placeholder is handed to the playlist loader instead of being downloaded.
    if (item->isPlaylistPlaceholder()) {
        PlaylistLoadMananger::instance()->addLoader(item->title, false, QPoint(0, 0), item,
                                                    Config::instance()->pasteUrlFormat());
        return;
    }
    // An item that is already downloading or converting is left alone, so a second start cannot
    // create a second engine task.
    if (item->progressState()
        & (PROGRESS_STATE_DOWNLOADING | PROGRESS_STATE_CONVERTING_AUDIO | PROGRESS_STATE_CONVERTING_VIDEO))
        return;
    // The old engine task is dropped and the page is parsed again; the fresh status of 200 set
    // there lets the next start go on.
    if (item->statusCode() == kForbidden || item->statusCode() < 200) {
        qCDebug(lcData) << "[Retry parse] http 403" << item->sourceUrl << item->downloadUrl << item->formatUrls;
        reparseFailedItem(item);
        return;
    }
    item->setProgressState(PROGRESS_STATE_WAITING);
    // A non-negative callback id means the engine still holds the task, so it is resumed rather
    // than started again.
    if (item->callbackId() >= 0) {
        Spindralutil::instance()->goonDownload(item->callbackId());
        return;
    }
    // Without a usable address a parse is requested only once: an item that still holds a reparse
    // id is just refreshed.
    if (item->downloadUrl.isEmpty() || !QUrl(item->downloadUrl).isValid()) {
        if (!item->hasReparseRequest())
            reparseItem(item);
        emit sUpdateLibraryItem(item);
        return;
    }

    QString target = item->filePath;
    // A download URL containing ';' names two streams, so the target gets a second path with
    // ".mp3" appended, e.g. "/a/b.mp4;/a/b.mp4.mp3".
    if (item->downloadUrl.contains(QLatin1Char(';')))
        target += QLatin1Char(';') + item->filePath + QLatin1String(kAudioPartSuffix);
    bool option = false;
    int kind = 0;
    int quality = 0;
    // Kind and quality for the engine: hasCc of 2 or more sends 0 and 0; HLS or DASH adds the
    // stream type to the video or audio kind; a subtitle sends quality -1; anything else sends the
    // media kind with the item's quality.
    if (item->hasCc >= 2) {
        // plain file
    } else if (item->isM3u8() || item->isMpd()) {
        kind = (item->isM3u8() ? SPINDRAL_KIND_HLS : SPINDRAL_KIND_DASH)
            + (item->isVideo() ? SPINDRAL_KIND_VIDEO : SPINDRAL_KIND_AUDIO);
        quality = item->quality;
    } else if (item->isSubtitle()) {
        quality = -1;
    } else {
        kind = item->isVideo() ? SPINDRAL_KIND_VIDEO : SPINDRAL_KIND_AUDIO;
        quality = item->quality;
    }
    {
        // The task is registered before the engine can report on it.
        QMutexLocker lock(&m_itemMutex);
        const int id = Spindralutil::instance()->downloadFile(item->downloadUrl, target, QString(), option, kind,
                                                             quality);
        item->setCallbackId(id);
        m_taskItems.insert(id, item);
    }
    item->setProgressState(PROGRESS_STATE_WAITING);
    emit sUpdateLibraryItem(item);
    emit sInsertLibraryItem(item);
}

void DataManage::pauseDownload(const LibraryItemPtr &item)
{
    if (!item || item->isLive())
        return;
    qCDebug(lcData).noquote() << QStringLiteral("[pause item]%1").arg(item->callbackId());
    item->setProgressState(PROGRESS_STATE_PAUSED);
    int id = item->callbackId();
    // With no engine task yet, the id of the pending parse is paused instead and then cleared, so
    // a later start asks for a new parse.
    if (id < 0) {
        id = item->reparseId;
        item->setReparseId(-1);
    }
    Spindralutil::instance()->pauseDownload(id);
    emit sUpdateLibraryItem(item);
}

void DataManage::reparseItem(const LibraryItemPtr &item)
{
    if (!item)
        return;
    const QString folder = StoragePath::instance()->locationPath(item->locationId);
    if (item->sourceUrl.indexOf(QLatin1String(kPackedQuality)) > 0)
        requestRemote(item, item->sourceUrl + QString::number(item->fileId));
    else
        requestParse(item, folder);
    item->setProgressState(PROGRESS_STATE_PREPARING);
    emit sInsertLibraryItem(item);
}

// Unregisters the engine task and resets the callback id, size, thread slots and status before
// parsing again. The next start after the parse therefore takes the new-task path instead of
// looping back here.
void DataManage::reparseFailedItem(const LibraryItemPtr &item)
{
    if (!item)
        return;
    {
        QMutexLocker lock(&m_itemMutex);
        m_taskItems.remove(item->callbackId());
    }
    QString folder = StoragePath::instance()->locationPath(item->locationId);
    // An item whose save location has no path falls back to the global location.
    if (folder.isEmpty())
        folder = StoragePath::instance()->globalLocation(false);
    item->setCallbackId(-1);
    item->setDownloadedSize(0);
    item->clearThreadProgress();
    item->setStatusCode(200);
    requestParse(item, folder);
    item->setProgressState(PROGRESS_STATE_WAITING);
    emit sUpdateLibraryItem(item);
}

// An unknown id changes nothing; a found item is unlinked, so hasReparseRequest turns false again.
void DataManage::removeReparseItem(int requestId)
{
    QMutexLocker lock(&m_itemMutex);
    const LibraryItemPtr item = m_reparseItems.take(requestId);
    if (item)
        item->setReparseId(-1);
}

// True when any item that is waiting on a parse or holds an engine task is not paused and has
// status 200 or 206.
bool DataManage::hasActiveDownloads()
{
    QMutexLocker lock(&m_itemMutex);
    for (const QMap<int, LibraryItemPtr> *map : {&m_reparseItems, &m_taskItems}) {
        for (const LibraryItemPtr &item : *map) {
            if (!item->isPaused() && item->isSuccess())
                return true;
        }
    }
    return false;
}

bool DataManage::isInDownloadQueue(const QString &sourceUrl, const QString &downloadUrl, const QString &format,
                                   int quality)
{
    // Subtitle formats and quality 0 never count as queued.
    if (isSubtitleFormat(format) || quality == 0)
        return false;
    QMutexLocker lock(&m_itemMutex);
    for (const LibraryItemPtr &item : qAsConst(m_taskItems)) {
        // With no download URL the source URLs are compared instead; the quality may match either
        // the item's quality or its specQuality.
        const bool sameUrl = downloadUrl.isEmpty() ? item->sourceUrl == sourceUrl : item->downloadUrl == downloadUrl;
        if (sameUrl && item->format == format && (quality == item->quality || quality == item->specQuality))
            return true;
    }
    return false;
}

bool DataManage::isDownloadingInFormat(const QString &sourceUrl, const QString &format)
{
    QMutexLocker lock(&m_itemMutex);
    // Only items in m_activeItems that are still marked downloading count.
    for (const LibraryItemPtr &item : qAsConst(m_activeItems)) {
        if (item->isDownloading() && item->sourceUrl == sourceUrl && item->format == format)
            return true;
    }
    return false;
}

// Checks finished entries under m_downloadedMutex for the same page URL, after pageUrlOf on the
// stored source, and the same media kind. So an mp3 request repeats an earlier m4a download but
// not an mp4 one.
bool DataManage::isRepeatDownload(const QString &url, const QString &format)
{
    const int kind = mediaKindOfFormat(format);
    QMutexLocker lock(&m_downloadedMutex);
    for (const LibraryItemPtr &item : qAsConst(m_downloadedItems)) {
        if (!item->isDownloading() && pageUrlOf(item->sourceUrl) == url && mediaKindOfFormat(item->format) == kind)
            return true;
    }
    return false;
}
