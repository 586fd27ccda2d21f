// Batch requests: queued by the front ends, turned by the task loop (on its
// own thread) into downloading items and paced engine page requests.
#include "data/datamanage.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "common/fileutils.h"
#include "common/jsonutils.h"
#include "common/logging.h"
#include "common/packedurlparams.h"
#include "common/pagekinds.h"
#include "common/systeminfo.h"
#include "data/database.h"
#include "data/downloadkeys.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <QUrl>

namespace {
// Keys of a batch request: kUrl holds the array of entries, kAllPause is compared with kYes, and
// the keys from kCheckedTitle through kDownloadUrl are read from each entry object.
const char kUrl[] = "url";
const char kAllPause[] = "allPause";
const char kYes[] = "yes";
const char kCheckedTitle[] = "checkedTitle";
const char kCheckedUrl[] = "checkedUrl";
const char kCheckedType[] = "checkedType";
const char kCheckedQuality[] = "checkedQuality";
const char kSubtitleLanguage[] = "subtitleLanguage";
const char kAudioTrackLanguage[] = "audioTrackLanguage";
const char kDuration[] = "duration";
const char kCheckedLocation[] = "checkedLocation";
const char kCheckedThumbnail[] = "checkedThumbnail";
const char kCheckedFavicon[] = "checkedFavicon";
const char kIsInstagram[] = "isInstagram";
const char kDownloadUrl[] = "downloadUrl";
// Stored as the subtitle language when an entry names none, so the packed source URL always
// carries some value there.
const char kNoSubtitles[] = "none";
const char kMusic[] = "music";
const char kVideo[] = "video";
const char kImage[] = "image";
// A track of this name counts as the original: it adds no mark to the remote request text and is
// counted as original audio in analytics.
const char kOriginalAudio[] = "Original Audio";
const char kAudioTrackMark[] = "#audiotrack:";
const char kRecords[] = "records";
const char kBatchRecordPath[] = "/batchDownloadRecord";
// The loop sleeps this long after the first announced item and after each page request it sends,
// which spaces the engine requests of one batch.
constexpr int kRequestPauseMs = 100;
// Upper bound of each wait in waitForWake; the hold flags are read again when it runs out, even
// with no wake-up.
constexpr unsigned long kHoldRecheckMs = 500;

QString str(const char *text) { return QString::fromLatin1(text); }
// A missing key or a value that is not a string gives an empty QString.
QString textOf(const QJsonObject &object, const char *key) { return object.value(QLatin1String(key)).toString(); }

// Suffix for the quality records: music "320" becomes "320k", video "720" becomes "720p", and any
// other type adds nothing.
QString qualitySuffix(const QString &type)
{
    if (type == QLatin1String(kMusic))
        return QStringLiteral("k");
    if (type == QLatin1String(kVideo))
        return QStringLiteral("p");
    return QString();
}
} // namespace

// The comparison ignores case: "medium" gives 192, "low" gives 128, and any other text, "high" and
// empty included, gives 320.
int DataManage::audioQualityOfText(const QString &text)
{
    if (text.compare(QLatin1String("medium"), Qt::CaseInsensitive) == 0)
        return 192;
    if (text.compare(QLatin1String("low"), Qt::CaseInsensitive) == 0)
        return 128;
    return 320;
}

// The comparison ignores case: "medium" gives 720, "low" gives 360, and any other text gives 1080.
int DataManage::videoQualityOfText(const QString &text)
{
    if (text.compare(QLatin1String("medium"), Qt::CaseInsensitive) == 0)
        return 720;
    if (text.compare(QLatin1String("low"), Qt::CaseInsensitive) == 0)
        return 360;
    return 1080;
}

// A trailing 'k' or 'p' is cut and the rest is read as a number: "720p" gives 720 and "320k" gives
// 320. QString::toInt yields 0 both for text that is not a number and for "0", so those fall back
// to the word tables: "medium" as video gives 720, "0p" as video gives 1080, and any word for an
// image gives 0.
int DataManage::qualityNumber(const QString &text, const QString &type)
{
    QString digits = text;
    if (digits.endsWith(QLatin1Char('k')) || digits.endsWith(QLatin1Char('p')))
        digits.chop(1);
    const int number = digits.toInt();
    if (number != 0)
        return number;
    if (type == QLatin1String(kMusic))
        return audioQualityOfText(text);
    if (type == QLatin1String(kVideo))
        return videoQualityOfText(text);
    return 0;
}

// Entries from a playlist, a YouTube channel page, a TikTok tag or a TikTok account page get a
// JSON string with the cleaned title and the search type; any other search type gives an empty
// string. The result is the last argument of insertLibrary.
QString DataManage::buildPlaylistHead(const QJsonObject &entry)
{
    const QString searchType = textOf(entry, DownloadKeys::kSearchType);
    if (searchType != QLatin1String(DownloadKeys::kSearchTypePlaylist) && !isYouTubeChannelPage(searchType)
        && searchType != QLatin1String(DownloadKeys::kSearchTypeTikTokTag) && !isTikTokAccountPage(searchType))
        return {};
    const QString title = sanitizeFileName(textOf(entry, DownloadKeys::kPlaylistTitle).simplified());
    return jsonObjectToString(QJsonObject{{str(DownloadKeys::kPlaylistTitle), title},
                                          {str(DownloadKeys::kSearchType), searchType}});
}

// The file id is appended straight after the source URL with no separator: URL S and id 42 give
// "S42", and with withAudioTrack and track "fr" they give "S42#audiotrack:fr".
QString DataManage::remoteRequestText(const LibraryItem &item, bool withAudioTrack)
{
    QString text = item.sourceUrl + QString::number(item.fileId);
    if (withAudioTrack && !item.audioTrack().isEmpty() && item.audioTrack() != QLatin1String(kOriginalAudio))
        text += QLatin1String(kAudioTrackMark) + item.audioTrack();
    return text;
}

// Can be called from any thread; only the queue append and the loop flags are touched under
// m_batchMutex, and the thread start goes through invokeMethod onto this object's thread.
void DataManage::batchDownload(const QJsonObject &request, bool showAnimation)
{
    qCDebug(lcData) << "[DataManage::batchDownload]" << request;
    // Set before the request is queued, so the flag is already true while the loop has not yet
    // taken it.
    m_batchDownloading = true;
    bool startLoop = false;
    {
        QMutexLocker lock(&m_batchMutex);
        m_batchQueue.append(request);
        // Decided under the lock the loop leaves under: a loop that is
        // winding down after a stop takes this request once it is done, so
        // nobody waits for it; otherwise a loop that runs takes it anyway.
        if (m_loopActive) {
            m_requestWhileWindingDown = m_requestWhileWindingDown || m_windingDown;
        } else {
            // Only the caller that finds m_loopActive false starts a loop, so requests that arrive
            // while one runs are left to that loop.
            m_loopActive = true;
            startLoop = true;
        }
    }
    if (showAnimation)
        emit sShowBallAnimation(QPoint(0, 0));
    if (startLoop)
        QMetaObject::invokeMethod(this, [this] { startTaskThread(); });
}

void DataManage::startTaskThread()
{
    // A loop that has just left may still be ending its thread; the thread
    // starts again when it has ended, never by waiting for it here.
    if (m_taskThread.isRunning()) {
        m_startWhenThreadEnds = true;
        return;
    }
    m_taskThread.start(QThread::InheritPriority);
}

// Restarts the thread only when startTaskThread deferred a start; the flag is cleared first, so
// one deferred start gives one restart.
void DataManage::onTaskThreadFinished()
{
    if (!m_startWhenThreadEnds)
        return;
    m_startWhenThreadEnds = false;
    m_taskThread.start(QThread::InheritPriority);
}

// Called on every stop exit of the loop before its items are dropped; from here on, any request
// that batchDownload queues is noted in m_requestWhileWindingDown.
void DataManage::beginWindDown()
{
    QMutexLocker lock(&m_batchMutex);
    m_windingDown = true;
    m_requestWhileWindingDown = false;
}

bool DataManage::endWindDown()
{
    QMutexLocker lock(&m_batchMutex);
    m_windingDown = false;
    // Requests queued before the stop wait for the next batch, as they
    // always did; one that came during the wind-down goes on at once.
    const bool goOn = m_requestWhileWindingDown && m_runFlag != 0;
    m_requestWhileWindingDown = false;
    // Clearing m_loopActive under the same lock that batchDownload checks means a request queued
    // after this point starts a fresh loop instead of waiting on this one.
    if (!goOn)
        m_loopActive = false;
    return goOn;
}

void DataManage::clearBatchQueue()
{
    QMutexLocker lock(&m_batchMutex);
    m_batchQueue.clear();
}

// Same as dropPreparedItems with no taken item: rows of items not yet announced are marked
// deleted.
void DataManage::clearPreparedQueue()
{
    dropPreparedItems();
}

void DataManage::appendPreparedItem(const LibraryItemPtr &item)
{
    QMutexLocker lock(&m_preparedMutex);
    m_preparedQueue.append(item);
}

LibraryItemPtr DataManage::takePreparedItem()
{
    QMutexLocker lock(&m_preparedMutex);
    // A null pointer on an empty queue is what ends the while loop in announcePreparedItems.
    return m_preparedQueue.isEmpty() ? LibraryItemPtr() : m_preparedQueue.takeFirst();
}

// taken is an item already removed by takePreparedItem, so it is handled with those still queued.
// m_preparedMutex and m_itemMutex are never held together, and the database call runs with neither
// held.
void DataManage::dropPreparedItems(const LibraryItemPtr &taken)
{
    QList<LibraryItemPtr> dropped;
    if (taken)
        dropped.append(taken);
    {
        QMutexLocker lock(&m_preparedMutex);
        dropped.append(m_preparedQueue);
        m_preparedQueue.clear();
    }
    if (dropped.isEmpty())
        return;
    QVector<int> fileIds;
    {
        QMutexLocker lock(&m_itemMutex);
        for (const LibraryItemPtr &item : qAsConst(dropped)) {
            m_activeItems.remove(item->fileId);
            fileIds.append(item->fileId);
        }
    }
    // Their rows must not come back as downloads nobody sees; the rows of
    // every other download stay as they are. A row still queued is marked
    // right after its insert.
    Database::instance()->markDeletedBatch(fileIds);
}

void DataManage::waitForWake()
{
    // The flag is checked again after each wake-up, and now and then, so a
    // wake-up that came before the wait does not hold the loop for ever.
    QMutexLocker lock(&m_waitMutex);
    while (m_holdQueue && m_runFlag != 0 && !m_stopBatch)
        m_waitCondition.wait(&m_waitMutex, kHoldRecheckMs);
}

// Image entries that already carry a download URL are not counted: three entries, one of them such
// an image, emit 2.
void DataManage::countBatchNewItems(const QJsonObject &request)
{
    int count = 0;
    for (const QJsonValue &value : request.value(str(kUrl)).toArray()) {
        const QJsonObject entry = value.toObject();
        if (textOf(entry, kCheckedType) == QLatin1String(kImage) && !textOf(entry, kDownloadUrl).isEmpty())
            continue;
        ++count;
    }
    emit sBatchNewItemCount(count);
}

// Sends one record per quality string, each with the same product name, percent-encoded Windows
// version text and application version.
void DataManage::postBatchDownloadRecords(const QStringList &qualities)
{
    QJsonArray records;
    const QString product = AppUrl::instance()->argProductName();
    const QString system = QString::fromLatin1(QUrl::toPercentEncoding(windowsVersionText()));
    const QString application = AppInfo::instance()->version();
    for (const QString &quality : qualities)
        records.append(QJsonObject{{QStringLiteral("quality"), quality},
                                   {QStringLiteral("product"), product},
                                   {QStringLiteral("system"), system},
                                   {QStringLiteral("application"), application}});
    const QByteArray body = QJsonDocument(QJsonObject{{str(kRecords), records}}).toJson(QJsonDocument::Indented);
    postRecord(AppUrl::instance()->apiBase() + QLatin1String(kBatchRecordPath), body, "application/json");
}

// Returns true only for an item put on the prepared queue; Instagram entries are started here and
// return false, as does a failed insert. The quality string is added to qualities before the
// insert, so a failed insert still adds its record.
bool DataManage::createBatchItem(const QJsonObject &entry, bool allPause, const QString &defaultLocation,
                                 QStringList &qualities)
{
    const QString title = sanitizeFileName(textOf(entry, kCheckedTitle));
    const QString type = textOf(entry, kCheckedType);
    const QString qualityText = textOf(entry, kCheckedQuality);
    QString subtitleLanguage = textOf(entry, kSubtitleLanguage);
    if (subtitleLanguage.isEmpty())
        subtitleLanguage = str(kNoSubtitles);
    const QString sourceUrl = packUrlParams(textOf(entry, kCheckedUrl), qualityText, type, subtitleLanguage);
    QString location = textOf(entry, kCheckedLocation);
    // A location of only whitespace falls back to the global default.
    if (location.trimmed().isEmpty())
        location = defaultLocation;
    const bool instagram = entry.value(str(kIsInstagram)).toBool();
    const QString directUrl = instagram ? textOf(entry, kDownloadUrl) : QString();
    qualities << qualityText + qualitySuffix(type);
    const int quality = qualityNumber(qualityText, type);
    QString format = QStringLiteral("mp4");
    // Any type other than music and image, an empty one included, is stored as an mp4 video.
    int mediaLocation = FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO;
    if (type == QLatin1String(kMusic)) {
        format = QStringLiteral("mp3");
        mediaLocation = FILE_TYPE_DOWNLOADING | FILE_TYPE_MUSIC;
    } else if (type == QLatin1String(kImage)) {
        format = QStringLiteral("jpg");
        mediaLocation = FILE_TYPE_DOWNLOADING | FILE_TYPE_IMAGE;
    }
    const LibraryItemPtr item = insertLibrary(textOf(entry, kCheckedThumbnail), textOf(entry, kCheckedFavicon),
                                              quality, 0, 0, title, 0, textOf(entry, kDuration), directUrl, sourceUrl,
                                              format, location, mediaLocation, 0, QString(), true,
                                              buildPlaylistHead(entry));
    if (!item)
        return false;
    // The item starts paused only when the request's allPause is exactly "yes".
    item->setProgressState(allPause ? PROGRESS_STATE_PAUSED : PROGRESS_STATE_PREPARING);
    item->quality = quality;
    item->specQuality = quality;
    if (instagram) {
        // The entry already names its media: no page to resolve first.
        item->downloadUrl = directUrl;
        // Images need no page request; other Instagram media still send one, without the audio
        // track mark.
        if (type != QLatin1String(kImage))
            requestRemote(item, remoteRequestText(*item, false));
        startDownload(item);
    } else {
        appendPreparedItem(item);
    }
    // For prepared items the track is set before announcePreparedItems reads it, since run calls
    // that only after createBatchItems returns.
    const QString track = textOf(entry, kAudioTrackLanguage);
    if (!track.isEmpty())
        item->setAudioTrack(track);
    return !instagram;
}

// The stop flag is read before each entry, so entries created before a stop stay in the database
// while the prepared ones are dropped. Returns false only for that stop.
bool DataManage::createBatchItems(const QJsonObject &request)
{
    const QJsonArray entries = request.value(str(kUrl)).toArray();
    const bool allPause = textOf(request, kAllPause) == QLatin1String(kYes);
    const QString defaultLocation = StoragePath::instance()->globalLocation(false);
    int newItems = 0;
    QStringList qualities;
    qCDebug(lcData) << "Items size" << entries.size();
    for (const QJsonValue &value : entries) {
        if (m_stopBatch) {
            beginWindDown();
            dropPreparedItems();
            m_batchDownloading = false;
            // Cleared so the stop ends only this batch and not the next request.
            m_stopBatch = false;
            qCDebug(lcData) << "Out B";
            return false;
        }
        if (createBatchItem(value.toObject(), allPause, defaultLocation, qualities))
            ++newItems;
    }
    // The count leaves out Instagram entries and failed inserts.
    emit sBatchNewItemCount(newItems);
    if (!qualities.isEmpty())
        postBatchDownloadRecords(qualities);
    sendAnalytics(QStringLiteral("dl_downloads"));
    return true;
}

// Items leave in the order they were created; each is announced, counted in analytics and, unless
// paused, gets its page request. Returns false, after dropping this item and all behind it, when a
// stop is requested or the run flag is zero.
bool DataManage::announcePreparedItems(bool allPause)
{
    bool first = true;
    while (const LibraryItemPtr item = takePreparedItem()) {
        if (m_holdQueue)
            waitForWake();
        if (m_stopBatch && m_runFlag != 0) {
            // This item and those behind it were never announced.
            beginWindDown();
            dropPreparedItems(item);
            m_batchDownloading = false;
            m_stopBatch = false;
            m_allPaused = false;
            qCDebug(lcData) << "Out D";
            return false;
        }
        // Unlike the stop exit above, this exit leaves m_stopBatch as it is.
        if (m_runFlag == 0) {
            beginWindDown();
            dropPreparedItems(item);
            m_batchDownloading = false;
            m_allPaused = false;
            qCDebug(lcData) << "Out C";
            return false;
        }
        if (first) {
            qCDebug(lcData) << "getPrepareItem insert item:";
            QThread::msleep(kRequestPauseMs);
            first = false;
        }
        // m_allPaused overrides the state chosen at creation; run clears it after each finished
        // batch.
        if (m_allPaused)
            item->setProgressState(PROGRESS_STATE_PAUSED);
        emit sInsertLibraryItem(item);
        const bool otherTrack = !item->audioTrack().isEmpty() && item->audioTrack() != QLatin1String(kOriginalAudio);
        sendAnalytics(otherTrack ? QStringLiteral("dl_other_audio") : QStringLiteral("dl_original_audio"));
        // Either pause flag holds back the page request, so the item stays as announced until it
        // is resumed elsewhere.
        if (!m_allPaused && !allPause) {
            requestRemote(item, remoteRequestText(*item, true));
            QThread::msleep(kRequestPauseMs);
        }
    }
    return true;
}

// When it returns false it clears m_loopActive under the batch lock, the same lock batchDownload
// checks, so a request appended after this check starts a new loop. With the run flag at zero the
// queued requests stay in place.
bool DataManage::takeBatchRequest(QJsonObject &request)
{
    QMutexLocker lock(&m_batchMutex);
    if (m_batchQueue.isEmpty()) {
        m_loopActive = false;
        return false;
    }
    if (m_runFlag == 0) {
        m_loopActive = false;
        return false;
    }
    request = m_batchQueue.takeFirst();
    return true;
}

// A stop exit has already dropped its items, so when endWindDown says not to go on, the loop
// returns without the final drop below.
void DataManage::run()
{
    QJsonObject request;
    while (takeBatchRequest(request)) {
        // Also after a wind-down, which cleared it.
        m_batchDownloading = true;
        if (!createBatchItems(request)
            || !announcePreparedItems(textOf(request, kAllPause) == QLatin1String(kYes))) {
            if (endWindDown())
                continue;
            return;
        }
        // Reset after a finished batch so the next request starts unpaused and unstopped.
        m_allPaused = false;
        m_batchDownloading = false;
        m_stopBatch = false;
    }
    dropPreparedItems();
    m_batchDownloading = false;
    qCDebug(lcData) << "Out A";
}
