// A parse result becomes a download: a new item, or fresh links for an item
// waiting for them; subtitles and lyrics go along, a record goes out.
#include "data/datamanage.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/brandnames.h"
#include "common/fileutils.h"
#include "common/ganalytics.h"
#include "common/jsonutils.h"
#include "common/logging.h"
#include "common/systeminfo.h"
#include "common/urlutils.h"
#include "data/downloadkeys.h"
#include "engine/receivertimer.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "engine/subtitledownloader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
// Keys read from the parse result object and its "downloadInfo" part.
const char kParam[] = "param";
const char kSaveLocation[] = "saveLocation";
const char kExt[] = "ext";
const char kName[] = "name";
const char kThumbnail[] = "thumbnail";
const char kDuration[] = "duration";
const char kTotalSize[] = "totalSize";
const char kFavicon[] = "favicon";
const char kHideThumbnails[] = "hideThumbnails";
const char kDownloadUrl[] = "downloadUrl";
const char kSubtitles[] = "subtitles";
const char kDownloadInfo[] = "downloadInfo";
const char kMeta[] = "meta";
const char kBit[] = "bit";
const char kVideo[] = "video";
const char kAudio[] = "audio";
const char kImage[] = "image";
const char kLink[] = "link";
const char kQuality[] = "quality";
// Appended to each audio link with its quality: link L at quality 128 becomes L followed by this
// marker and "128".
const char kQualityMarker[] = "&tavrel_quality=";
// Pattern of the local-time name used when the request's name gives nothing usable.
const char kNameTimeFormat[] = "yyyy_MM_dd_hh_mm_ss";
// Length of the quiet period in milliseconds; add animations requested during it are dropped.
constexpr int kAnimationQuietMs = 5000;
constexpr int kFormatUrlsKind = 64;
constexpr int kStreamSubtitleFlags = 12;
// Audio quality used when the caller asks for the default and the request gives 0.
constexpr int kDefaultAudioQuality = 128;

// At most one add animation per quiet period; touched on the GUI thread only.
bool s_animationShown = false;

QString str(const char *text) { return QString::fromLatin1(text); }

// A missing key or a non-string value gives an empty string.
QString textOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}
} // namespace

// The first call emits the animation at (0,0) and sets the flag. Calls while the flag is set do
// nothing. The flag is cleared kAnimationQuietMs after the first call, on this object's side.
void DataManage::showAddAnimation()
{
    if (s_animationShown)
        return;
    s_animationShown = true;
    qCDebug(lcData) << "[Animation Ball]";
    emit sShowBallAnimation(QPoint(0, 0));
    singleShotOn(this, kAnimationQuietMs, [] { s_animationShown = false; });
}

// Calls the analytics object directly when already on its thread, and otherwise queues the call to
// its thread. The lambda carries its own copy of the event name.
void DataManage::sendAnalytics(const QString &eventName)
{
    GAnalytics *analytics = GAnalytics::instance();
    QMetaObject::invokeMethod(analytics, [analytics, eventName] { analytics->sendEvent(eventName); },
                              QThread::currentThread() == analytics->thread() ? Qt::DirectConnection
                                                                               : Qt::QueuedConnection);
}

// The lambda holds its own copies of the URL, body and content type, and it runs on this object's
// thread. The content-type header is set only when one is given.
void DataManage::postRecord(const QString &url, const QByteArray &body, const QByteArray &contentType)
{
    // The network manager belongs to this object's thread; the task loop
    // posts from its own.
    QMetaObject::invokeMethod(this, [this, url, body, contentType] {
        // Both caches are cleared before every post, so each record starts without earlier
        // connection or access state.
        m_recordManager->clearAccessCache();
        m_recordManager->clearConnectionCache();
        QNetworkRequest request{QUrl(url)};
        if (!contentType.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        QNetworkReply *reply = m_recordManager->post(request, body);
        // The reply is never read; it only deletes itself when finished.
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    });
}

// Posts a form body with the product, the quality, the percent-encoded system text and the
// application version. An invalid URL or one that isUrl rejects sends nothing; the log line above
// is written either way.
void DataManage::postDownloadRecord(const QString &quality)
{
    const QString url = AppUrl::instance()->downloadRecord();
    const QString body = QStringLiteral("product=%1&quality=%2").arg(AppUrl::instance()->argProductName(), quality)
        + QStringLiteral("&system=") + QString::fromLatin1(QUrl::toPercentEncoding(windowsVersionText()))
        + QStringLiteral("&application=") + AppInfo::instance()->version();
    qCDebug(lcData) << "quality is " + url + "?" + body;
    if (!QUrl(url).isValid() || !isUrl(url))
        return;
    postRecord(url, body.toUtf8(), "application/x-www-form-urlencoded");
}

// A parse result as the manager reads it, filled step by step.
struct DataManage::DownloadRequest
{
    // Id of an existing item that waits for links; 0 means the request makes a new item.
    int param = 0;
    QString location;
    QString ext;
    QString name;
    QString thumbnail;
    QString duration;
    qint64 totalSize = 0;
    QString favicon;
    int hideThumbnail = 0;
    QString pageUrl;
    // Both stream flags come from the extension alone, compared without regard to case.
    bool m3u8 = false;
    bool mpd = false;
    QString subtitleUrl;
    int hasSubtitles = 0;
    QString meta;
    QString linkText;
    QString formatUrls;
    int bits = 0;
    int videoQuality = 0;
    int audioQuality = 0;
    // The kind and quality of the media, and its kind before stream marks.
    int mediaLocation = 0;
    int quality = 0;
    QString playlistHead;

    // M3U8 wins over MPD. With neither flag set, it adds nothing.
    int streamBits() const { return m3u8 ? FILE_TYPE_M3U8 : (mpd ? FILE_TYPE_MPD : 0); }
};

DataManage::DownloadRequest DataManage::readDownloadRequest(const QJsonObject &request)
{
    DownloadRequest r;
    r.param = textOf(request, kParam).toInt();
    r.location = requestFolder(textOf(request, kSaveLocation));
    // A blank save location falls back to the global location.
    if (r.location.isEmpty())
        r.location = StoragePath::instance()->globalLocation(false);
    r.ext = textOf(request, kExt);
    const QString timeName = QDateTime::currentDateTime().toString(QLatin1String(kNameTimeFormat));
    r.name = sanitizeFileName(textOf(request, kName), timeName);
    r.thumbnail = textOf(request, kThumbnail);
    r.duration = textOf(request, kDuration);
    // Sizes beyond 2 GiB are common for video: read the whole 64-bit value.
    r.totalSize = qint64(request.value(str(kTotalSize)).toDouble());
    if (request.value(str(kFavicon)).isString())
        r.favicon = textOf(request, kFavicon).trimmed();
    if (request.value(str(kHideThumbnails)).isDouble())
        r.hideThumbnail = request.value(str(kHideThumbnails)).toInt();
    if (request.value(str(kDownloadUrl)).isString())
        r.pageUrl = textOf(request, kDownloadUrl);
    // Without a favicon of its own, the request takes one derived from the page URL.
    if (r.favicon.isEmpty() && !r.pageUrl.isEmpty())
        r.favicon = faviconUrl(r.pageUrl);
    r.m3u8 = r.ext.compare(QLatin1String("m3u8"), Qt::CaseInsensitive) == 0;
    r.mpd = r.ext.compare(QLatin1String("mpd"), Qt::CaseInsensitive) == 0;
    r.subtitleUrl = textOf(request, kSubtitles).trimmed();
    r.hasSubtitles = r.subtitleUrl.isEmpty() ? 0 : 1;
    r.playlistHead = buildPlaylistHead(request);
    return r;
}

// An empty info object changes nothing. With both video and audio, the links are joined by ";",
// video first: for video link V and audio link A at default quality 128, the link text is V, then
// ";", then A with the marker and "128".
void DataManage::readDownloadLinks(const QJsonObject &info, bool defaultAudioQuality, DownloadRequest &r)
{
    if (info.isEmpty())
        return;
    if (info.contains(str(kMeta)))
        r.meta = jsonObjectToString(info.value(str(kMeta)).toObject());
    const QJsonValue bitValue = info.value(str(kBit));
    // The bit field is accepted both as a string and as a number.
    r.bits = bitValue.isString() ? bitValue.toString().toInt() : bitValue.toInt();
    // Only a pure audio request, with no other bit set, gets "mp3" as the default extension.
    if (r.bits == DownloadKeys::kBitAudio && r.ext.isEmpty())
        r.ext = QStringLiteral("mp3");
    if ((r.bits & DownloadKeys::kBitVideo) && info.value(str(kVideo)).isObject()) {
        const QJsonObject video = info.value(str(kVideo)).toObject();
        r.linkText = textOf(video, kLink);
        r.videoQuality = video.value(str(kQuality)).toInt();
        // A video link always forces the extension to "mp4", whatever the request asked for.
        r.ext = QStringLiteral("mp4");
        r.formatUrls = Spindralutil::instance()->cachedFormatUrls(r.pageUrl, kFormatUrlsKind, r.videoQuality);
    }
    if ((r.bits & DownloadKeys::kBitAudio) && info.value(str(kAudio)).isObject()) {
        const QJsonObject audio = info.value(str(kAudio)).toObject();
        r.audioQuality = audio.value(str(kQuality)).toInt();
        if (r.audioQuality == 0 && defaultAudioQuality)
            r.audioQuality = kDefaultAudioQuality;
        const QString link = textOf(audio, kLink);
        if (!link.isEmpty()) {
            const QString marked = link + QLatin1String(kQualityMarker) + QString::number(r.audioQuality);
            r.linkText = r.linkText.isEmpty() ? marked : r.linkText + QLatin1Char(';') + marked;
        }
    }
}

// Video wins over audio, and audio over image. Subtitles survive only for a downloading music or
// video item; that includes video with audio, since video wins.
void DataManage::chooseMediaKind(DownloadRequest &r)
{
    if (r.bits & DownloadKeys::kBitVideo) {
        r.mediaLocation = FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO;
        r.quality = r.videoQuality;
        qCDebug(lcData) << "[fileType] FILE_DOWNLOADING_VIDEO";
    } else if (r.bits & DownloadKeys::kBitAudio) {
        r.mediaLocation = FILE_TYPE_DOWNLOADING | FILE_TYPE_MUSIC;
        r.quality = r.audioQuality;
        qCDebug(lcData) << "[fileType] FILE_DOWNLOADING_MUSIC";
    } else if (r.bits & DownloadKeys::kBitImage) {
        r.mediaLocation = FILE_TYPE_DOWNLOADING | FILE_TYPE_IMAGE;
        r.quality = r.videoQuality;
        qCDebug(lcData) << "[fileType] FILE_DOWNLOADING_PHOTO";
    }
    if (r.mediaLocation != (FILE_TYPE_DOWNLOADING | FILE_TYPE_MUSIC)
        && r.mediaLocation != (FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO))
        r.hasSubtitles = 0;
}

// Returns false when no item has the requested id, so the caller posts no record and starts no
// subtitles. Otherwise it updates the item and its row with the new links and details, and
// restarts the download unless the item is paused.
bool DataManage::refreshRequestedItem(const DownloadRequest &r)
{
    const LibraryItemPtr item = getLibraryItem(r.param, true);
    if (!item)
        return false;
    item->title = r.name;
    item->setTotalSize(r.totalSize);
    item->setDuration(r.duration);
    item->downloadUrl = r.linkText;
    // For that brand, the item keeps its snapshot, and the kept value is also what goes into the
    // row.
    if (AppInfo::instance()->appName() != QLatin1String(kBrandSapphel))
        item->snapshot = r.thumbnail;
    item->favicon = r.favicon;
    item->quality = r.quality;
    item->hasCc = r.hasSubtitles;
    item->showSnapshot = r.hideThumbnail == 0 ? 1 : 0;
    item->formatUrls = r.formatUrls;
    item->meta = r.meta;
    // The stream bits are added to the kind the item already has.
    item->mediaLocation += r.streamBits();
    updateLibrary(r.param, r.duration, r.linkText, r.name, r.totalSize, item->snapshot, r.favicon, r.quality,
                  r.hasSubtitles, item->showSnapshot, item->mediaLocation, r.meta);
    if (!item->isPaused())
        startDownload(item);
    return true;
}

// May change r.ext, which addDownloadTask reads afterwards for the record's quality suffix.
LibraryItemPtr DataManage::insertRequestedItem(DownloadRequest &r)
{
    if (r.m3u8 && r.bits == DownloadKeys::kBitAudio)
        r.ext = QStringLiteral("mp3");
    const LibraryItemPtr item =
        insertLibrary(r.thumbnail, r.favicon, r.quality, r.hasSubtitles, r.hideThumbnail, r.name, r.totalSize,
                      r.duration, r.linkText, r.pageUrl, r.ext, r.location, r.mediaLocation + r.streamBits(), 0,
                      r.meta, false, r.playlistHead);
    if (!item)
        return item;
    // The format URLs are known only to the item, not to the inserted row.
    item->formatUrls = r.formatUrls;
    item->meta = r.meta;
    startDownload(item);
    showAddAnimation();
    return item;
}

// Video takes precedence over music. An M3U8 stream whose subtitle URL is also M3U8 is fetched
// into the work folder with the stream flags. Otherwise the target is the video or music location
// folder: a video named "Clip" gets ".../Clip.vtt".
void DataManage::downloadRequestSubtitles(const DownloadRequest &r, int fileId)
{
    if (r.subtitleUrl.isEmpty())
        return;
    const bool video = r.mediaLocation & FILE_TYPE_VIDEO;
    const bool music = !video && (r.mediaLocation & FILE_TYPE_MUSIC);
    if (!video && !music)
        return;
    sendAnalytics(video ? QStringLiteral("dl_sub_sub") : QStringLiteral("dl_sub_lrc"));
    const QString suffix = video ? QStringLiteral(".vtt") : QStringLiteral(".lrc");
    QString target;
    int flags = 0;
    if (r.m3u8 && r.subtitleUrl.contains(QLatin1String(".m3u8"))) {
        target = StoragePath::storagePath() + QLatin1String(DownloadKeys::kWorkFolder) + r.name + suffix;
        flags = kStreamSubtitleFlags;
    } else {
        StoragePath *storage = StoragePath::instance();
        target = (video ? storage->videoLocationDir() : storage->musicLocationDir()) + QLatin1Char('/') + r.name
            + suffix;
    }
    SubtitleDownloader::instance()->download(fileId, r.subtitleUrl, target, flags);
}

// Steps in order: read the request, refuse an unsafe extension, read the links, and handle an
// image apart. Otherwise choose the kind, refresh or insert the item, then post the record, the
// analytics event and the subtitle download.
void DataManage::addDownloadTask(const QJsonObject &request, bool defaultAudioQuality)
{
    DownloadRequest r = readDownloadRequest(request);
    // The extension names the work file and the final one.
    if (!r.ext.isEmpty() && !isPlainFileExtension(r.ext)) {
        qCWarning(lcData) << "[Download] request refused: not a plain file extension:" << r.ext;
        // A refused refresh request marks its waiting item as failed with the refused code.
        if (r.param != 0)
            failItem(getLibraryItem(r.param, true), kRefusedRequestCode);
        return;
    }
    const QJsonObject info = request.value(str(kDownloadInfo)).toObject();
    readDownloadLinks(info, defaultAudioQuality, r);
    if ((r.bits & DownloadKeys::kBitImage) && info.value(str(kImage)).isObject()) {
        const QString link = textOf(info.value(str(kImage)).toObject(), kLink);
        // An image is downloaded straight into the location's image folder. It gets no library
        // item, no record and no analytics event.
        const QString folder = ensurePath(r.location + QLatin1String(DownloadKeys::kImageFolder));
        downloadImageFile(folder, r.name, r.ext, link);
        return;
    }
    chooseMediaKind(r);

    int fileId = r.param;
    // Links with a non-zero id refresh that item, and links with id 0 make a new item. With no
    // links, neither happens, yet the record, the analytics event and the subtitle attempt below
    // still go out.
    if (r.param != 0 && !r.linkText.isEmpty()) {
        if (!refreshRequestedItem(r))
            return;
    } else if (!r.linkText.isEmpty()) {
        const LibraryItemPtr item = insertRequestedItem(r);
        if (!item)
            return;
        fileId = item->fileId;
    }

    // Audio extensions get "k" and the rest "p": quality 128 with "mp3" gives "128k", and 720 with
    // "mp4" gives "720p".
    const bool audioExt = r.ext == QLatin1String("mp3") || r.ext == QLatin1String("m4a");
    postDownloadRecord(QString::number(r.quality) + (audioExt ? QStringLiteral("k") : QStringLiteral("p")));
    sendAnalytics(QStringLiteral("dl_downloads"));
    downloadRequestSubtitles(r, fileId);
}
