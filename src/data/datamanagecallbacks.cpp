// Engine reports: begin, progress, done, operate states, conversions and
// page-request answers move items through their transfer states.
#include "data/datamanage.h"

#include "common/jsonparse.h"
#include "common/logging.h"
#include "data/database.h"
#include "engine/engineresult.h"
#include "engine/spindralutil.h"
#include "engine/spindralutilapi.h"

#include <QJsonObject>

namespace {
// A 403 answer triggers one reparse of the item before it counts as failed.
constexpr int kForbidden = 403;
const char kExt[] = "ext";
const char kDownloadInfo[] = "downloadInfo";
const char kParam[] = "param";
const char kCode[] = "code";
const char kError[] = "error";
const char kRedirectUrl[] = "redirect_url";

QString str(const char *text) { return QString::fromLatin1(text); }
} // namespace

// The image handler is always queued, so it runs later from this object's event loop and never
// inside the engine's emit.
void DataManage::connectEngine()
{
    Spindralutil *engine = Spindralutil::instance();
    connect(engine, &Spindralutil::sDownloading, this, &DataManage::onSDownloading);
    connect(engine, &Spindralutil::sDownloadBegin, this, &DataManage::onSDownloadBegin);
    connect(engine, &Spindralutil::sDownloadDone, this, &DataManage::onSDownloadDone);
    connect(engine, &Spindralutil::sDownloadDone, this, &DataManage::onSDownloadDoneByImgae, Qt::QueuedConnection);
    connect(engine, &Spindralutil::sDownloadOperateState, this, &DataManage::onSDownloadOperateState);
    connect(engine, &Spindralutil::sConvertProgress, this, &DataManage::onDovelConvertProgress);
    connect(engine, &Spindralutil::sReparseDownloadItem, this, &DataManage::onReparseDownloadItem);
    connect(engine, &Spindralutil::sReparseAllItems, this, &DataManage::sReparseAllItems);
    connect(engine, &Spindralutil::sRequestFromRemoteWwebServer, this, &DataManage::onRequestFromRemoteWwebServer);
}

void DataManage::onSDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    const LibraryItemPtr item = itemByCallbackId(callbackId);
    if (!item)
        return;
    // A 403, or a stored status from 1 to 199, reparses the item once: a first 403 reparses it,
    // while a second 403 after that falls through and marks it failed with status 403.
    if ((httpCode == kForbidden || (item->statusCode() >= 1 && item->statusCode() <= 199)) && !item->reparsedAfter403()) {
        qCDebug(lcData) << "[Auto retry parse] http 403" << item->sourceUrl << item->downloadUrl << item->formatUrls;
        item->setReparsedAfter403();
        reparseFailedItem(item);
        return;
    }
    item->setLive(isHttpLive);
    item->setStatusCode(httpCode);
    // Only 200 and 206 count as success; any other code marks the item failed.
    const bool ok = httpCode == 200 || httpCode == 206;
    item->setProgressState(ok ? PROGRESS_STATE_DOWNLOADING : PROGRESS_STATE_FAILED);
    if (ok && totoalSize > 0)
        item->setTotalSize(totoalSize);
    emit sUpdateLibraryItem(item);
    // The database takes the size whenever it is positive, whatever the HTTP code.
    if (totoalSize > 0)
        Database::instance()->updateFileSize(item->fileId, totoalSize);
}

void DataManage::onSDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                                qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed)
{
    const LibraryItemPtr item = itemByCallbackId(callbackId);
    if (!item)
        return;
    item->setStatusCode(200);
    item->setThreadBits(threadbits);
    item->setProgressState(PROGRESS_STATE_DOWNLOADING);
    item->raiseProgressTotal(totoalSize);
    // A thread index of -1 carries the totals of the whole item; any other index carries one
    // thread's block progress.
    if (threadIdx == -1) {
        item->setDownloadedSize(downloadedSize);
        item->setSpeed(downloadSpeed);
    } else {
        item->setThreadProgress(threadIdx, threadBlocksize, downloadedSize);
    }
    emit sUpdateLibraryItem(item);
}

void DataManage::onSDownloadDone(int callbackId, int threadIdx)
{
    // Only the end of the whole item counts; the ends of single threads are ignored.
    if (threadIdx != -1)
        return;
    const LibraryItemPtr item = itemByCallbackId(callbackId);
    if (!item)
        return;
    {
        QMutexLocker lock(&m_itemMutex);
        m_taskItems.remove(callbackId);
    }
    // A transfer that failed is not a finished file: whatever lies in the
    // work folder stays there and the item shows the failure.
    if (item->progressState() == PROGRESS_STATE_FAILED || !item->isSuccess()) {
        qCDebug(lcData) << "[Download] done after a failure, not archived:" << item->fileId << item->statusCode();
        item->setProgressState(PROGRESS_STATE_FAILED);
        emit sUpdateLibraryItem(item);
        return;
    }
    // Only an item that did not fail is archived.
    ArchiveLibrary(item->fileId);
    emit sUpdateLibraryItem(item);
}

// Acts only for ids registered with addImageDownload; the record is taken out of the map, used for
// the image row and then deleted here.
void DataManage::onSDownloadDoneByImgae(int callbackId, int threadIdx)
{
    Q_UNUSED(threadIdx)
    ImageDownloadRecord *record = m_imageDownloads.take(callbackId);
    if (!record)
        return;
    const LibraryItemPtr item = insertImageLibrary(record->filePath, QString(), record->title, QString(),
                                                   record->sourceUrl, QStringLiteral("JPG"), record->folder,
                                                   record->relativePath);
    emit sArchivesLibraryItem(item);
    delete record;
}

// The map owns its records: a record already under the same id is deleted before the new one
// replaces it.
void DataManage::addImageDownload(int callbackId, ImageDownloadRecord *record)
{
    delete m_imageDownloads.take(callbackId);
    m_imageDownloads.insert(callbackId, record);
}

void DataManage::onSDownloadOperateState(int callbackId, int operatecode)
{
    const LibraryItemPtr item = itemByCallbackId(callbackId);
    if (!item)
        return;
    // A pause report for a live stream is ignored and the item keeps its state.
    if (operatecode == PROGRESS_STATE_PAUSED && item->isLive())
        return;
    int state = operatecode;
    // A pause adds an audio or video pause offset to the reported code, chosen by whether the item
    // is downloading music.
    if (operatecode == PROGRESS_STATE_PAUSED)
        state += item->isDownloadingMusic() ? PROGRESS_STATE_AUDIO_PAUSE : PROGRESS_STATE_VIDEO_PAUSE;
    item->setProgressState(state);
    emit sUpdateLibraryItem(item);
}

void DataManage::onConvertForWaiting(int fileId)
{
    const LibraryItemPtr item = getLibraryItem(fileId, true);
    if (!item)
        return;
    item->setProgressState(item->isDownloadingMusic() ? PROGRESS_STATE_WAITING_AUDIO_CONVERT
                                                      : PROGRESS_STATE_WAITING_VIDEO_CONVERT);
    emit sUpdateLibraryItem(item);
}

void DataManage::onConvertProgress(int fileId, int progress)
{
    const LibraryItemPtr item = getLibraryItem(fileId, true);
    if (!item)
        return;
    item->setProgressState(item->isDownloadingMusic() ? PROGRESS_STATE_CONVERTING_AUDIO
                                                      : PROGRESS_STATE_CONVERTING_VIDEO);
    item->setConvertPercent(progress);
    emit sUpdateLibraryItem(item);
}

void DataManage::onConvertMusicProgress(int fileId, int progress)
{
    const LibraryItemPtr item = getLibraryItem(fileId, true);
    if (!item)
        return;
    item->setProgressState(PROGRESS_STATE_CONVERTING_AUDIO);
    item->setConvertPercent(progress);
    emit sUpdateLibraryItem(item);
}

void DataManage::onConvertFinish(int fileId, QString resultfile)
{
    Q_UNUSED(resultfile)
    ArchiveLibrary(fileId);
}

void DataManage::onConvertPause(int fileId)
{
    const LibraryItemPtr item = getLibraryItem(fileId, true);
    if (!item)
        return;
    // The pause offset is added to the current state and chosen by isMusic, not by
    // isDownloadingMusic as in the other handlers.
    item->setProgressState(item->progressState()
                           + (item->isMusic() ? PROGRESS_STATE_AUDIO_PAUSE : PROGRESS_STATE_VIDEO_PAUSE));
    emit sUpdateLibraryItem(item);
}

void DataManage::onDovelConvertProgress(int callbackId, int filetype, int progress)
{
    const LibraryItemPtr item = itemByCallbackId(callbackId);
    if (!item)
        return;
    // Any set audio bit in filetype counts as audio conversion.
    item->setProgressState((filetype & SPINDRAL_KIND_AUDIO) ? PROGRESS_STATE_CONVERTING_AUDIO
                                                            : PROGRESS_STATE_CONVERTING_VIDEO);
    item->setConvertPercent(progress);
    emit sUpdateLibraryItem(item);
}

void DataManage::onReparseDownloadItem(int fileId)
{
    reparseFailedItem(getLibraryItem(fileId, false));
}

// A null item is ignored; the reparse id is reset to -1 and the status kept for display.
void DataManage::failItem(const LibraryItemPtr &item, int status)
{
    if (!item)
        return;
    item->setReparseId(-1);
    item->setStatusCode(status);
    item->setProgressState(PROGRESS_STATE_FAILED);
    emit sUpdateLibraryItem(item);
}

void DataManage::setCallbackItemFailed(int callbackId, int ignored, int status)
{
    Q_UNUSED(ignored)
    failItem(itemByCallbackId(callbackId), status);
}

void DataManage::setItemFailedWithSource(int fileId, int status, const QString &redirectUrl)
{
    const LibraryItemPtr item = getLibraryItem(fileId, false);
    if (item)
        item->redirectUrl = redirectUrl;
    failItem(item, status);
}

void DataManage::setItemFailed(int fileId, int status)
{
    failItem(getLibraryItem(fileId, false), status);
}

void DataManage::onRequestFromRemoteWwebServer(int callbackId, int httperror, QString response)
{
    // Only answers to this manager's own requests; other requesters read theirs.
    if (!itemByCallbackId(callbackId))
        return;
    // Any code other than 200 fails the item with that code as its status; the reparse entry is
    // removed on both paths.
    if (httperror != 200) {
        setCallbackItemFailed(callbackId, response.toInt(), httperror);
        removeReparseItem(callbackId);
        return;
    }
    removeReparseItem(callbackId);
    QJsonObject answer;
    // An answer that does not parse leaves the item in its current state.
    if (parseJsonObject(response, answer) != 0)
        return;
    qCDebug(lcData) << "[Json]: " << response;
    // An answer without "ext" carries an error: the file id comes from "param" and the code from
    // downloadInfo.code.error, and login codes also keep the redirect URL for the item.
    if (answer.value(str(kExt)).toString().isEmpty()) {
        const QJsonObject code = answer.value(str(kDownloadInfo)).toObject().value(str(kCode)).toObject();
        const QString error = code.value(str(kError)).toString();
        const int fileId = answer.value(str(kParam)).toString().toInt();
        if (engineresult::isLoginCode(error))
            setItemFailedWithSource(fileId, error.toInt(), code.value(str(kRedirectUrl)).toString());
        else
            setItemFailed(fileId, error.toInt());
        return;
    }
    addDownloadTask(answer, true);
}
