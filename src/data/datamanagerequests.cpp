// A parse result becomes a download: a new item, or fresh links for an item
// waiting for them; subtitles and lyrics go along, a record goes out.
#include "data/datamanage.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "common/fileutils.h"
#include "common/ganalytics.h"
#include "common/jsonutils.h"
#include "common/systeminfo.h"
#include "common/urlutils.h"
#include "data/downloadkeys.h"
#include "engine/receivertimer.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "engine/subtitledownloader.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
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
const char kQualityMarker[] = "&tavrel_quality=";
const char kNameTimeFormat[] = "yyyy_MM_dd_hh_mm_ss";
constexpr int kAnimationQuietMs = 5000;
constexpr int kFormatUrlsKind = 64;
constexpr int kStreamSubtitleFlags = 12;

// At most one add animation per quiet period; touched on the GUI thread only.
bool s_animationShown = false;

QString str(const char *text) { return QString::fromLatin1(text); }

QString textOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}
} // namespace

void DataManage::showAddAnimation()
{
    if (s_animationShown)
        return;
    s_animationShown = true;
    qDebug() << "[Animation Ball]";
    emit sShowBallAnimation(QPoint(0, 0));
    singleShotOn(this, kAnimationQuietMs, [] { s_animationShown = false; });
}

void DataManage::sendAnalytics(const QString &eventName)
{
    GAnalytics *analytics = GAnalytics::instance();
    QMetaObject::invokeMethod(analytics, [analytics, eventName] { analytics->sendEvent(eventName); },
                              QThread::currentThread() == analytics->thread() ? Qt::DirectConnection
                                                                               : Qt::QueuedConnection);
}

void DataManage::postRecord(const QString &url, const QByteArray &body, const QByteArray &contentType)
{
    // The network manager belongs to this object's thread; the task loop
    // posts from its own.
    QMetaObject::invokeMethod(this, [this, url, body, contentType] {
        m_recordManager->clearAccessCache();
        m_recordManager->clearConnectionCache();
        QNetworkRequest request{QUrl(url)};
        if (!contentType.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        QNetworkReply *reply = m_recordManager->post(request, body);
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    });
}

void DataManage::postDownloadRecord(const QString &quality)
{
    const QString url = AppUrl::instance()->downloadRecord();
    const QString body = QStringLiteral("product=%1&quality=%2").arg(AppUrl::instance()->argProductName(), quality)
        + QStringLiteral("&system=") + QString::fromLatin1(QUrl::toPercentEncoding(windowsVersionText()))
        + QStringLiteral("&application=") + AppInfo::instance()->version();
    qDebug() << "quality is " + url + "?" + body;
    if (!QUrl(url).isValid() || !isUrl(url))
        return;
    postRecord(url, body.toUtf8(), "application/x-www-form-urlencoded");
}

void DataManage::addDownloadTask(const QJsonObject &request, bool defaultAudioQuality)
{
    const int param = textOf(request, kParam).toInt();
    QString location = usableRequestFolder(textOf(request, kSaveLocation));
    if (location.isEmpty())
        location = StoragePath::instance()->globalLocation(false);
    QString ext = textOf(request, kExt);
    const QString timeName = QDateTime::currentDateTime().toString(QLatin1String(kNameTimeFormat));
    const QString name = sanitizeFileName(textOf(request, kName), timeName);
    const QString thumbnail = textOf(request, kThumbnail);
    const QString duration = textOf(request, kDuration);
    // Sizes beyond 2 GiB are common for video: read the whole 64-bit value.
    const qint64 totalSize = qint64(request.value(str(kTotalSize)).toDouble());
    QString favicon;
    if (request.value(str(kFavicon)).isString())
        favicon = textOf(request, kFavicon).trimmed();
    int hideThumbnail = 0;
    if (request.value(str(kHideThumbnails)).isDouble())
        hideThumbnail = request.value(str(kHideThumbnails)).toInt();
    QString pageUrl;
    if (request.value(str(kDownloadUrl)).isString())
        pageUrl = textOf(request, kDownloadUrl);
    if (favicon.isEmpty() && !pageUrl.isEmpty())
        favicon = faviconUrl(pageUrl);
    const bool m3u8 = ext.compare(QLatin1String("m3u8"), Qt::CaseInsensitive) == 0;
    const bool mpd = ext.compare(QLatin1String("mpd"), Qt::CaseInsensitive) == 0;
    const QString subtitleUrl = textOf(request, kSubtitles).trimmed();
    int hasSubtitles = subtitleUrl.isEmpty() ? 0 : 1;

    QString meta;
    QString linkText;
    QString formatUrls;
    int bits = 0;
    int videoQuality = 0;
    int audioQuality = 0;
    const QJsonObject info = request.value(str(kDownloadInfo)).toObject();
    if (!info.isEmpty()) {
        if (info.contains(str(kMeta)))
            meta = jsonObjectToString(info.value(str(kMeta)).toObject());
        const QJsonValue bitValue = info.value(str(kBit));
        bits = bitValue.isString() ? bitValue.toString().toInt() : bitValue.toInt();
        if (bits == 1 && ext.isEmpty())
            ext = QStringLiteral("mp3");
        if ((bits & 2) && info.value(str(kVideo)).isObject()) {
            const QJsonObject video = info.value(str(kVideo)).toObject();
            linkText = textOf(video, kLink);
            videoQuality = video.value(str(kQuality)).toInt();
            ext = QStringLiteral("mp4");
            formatUrls = Spindralutil::instance()->cachedFormatUrls(pageUrl, kFormatUrlsKind, videoQuality);
        }
        if ((bits & 1) && info.value(str(kAudio)).isObject()) {
            const QJsonObject audio = info.value(str(kAudio)).toObject();
            audioQuality = audio.value(str(kQuality)).toInt();
            if (audioQuality == 0 && defaultAudioQuality)
                audioQuality = 128;
            const QString link = textOf(audio, kLink);
            if (!link.isEmpty()) {
                const QString marked = link + QLatin1String(kQualityMarker) + QString::number(audioQuality);
                linkText = linkText.isEmpty() ? marked : linkText + QLatin1Char(';') + marked;
            }
        }
        if ((bits & 4) && info.value(str(kImage)).isObject()) {
            linkText = textOf(info.value(str(kImage)).toObject(), kLink);
            const QString folder = ensurePath(location + QLatin1String(DownloadKeys::kImageFolder));
            downloadImageFile(folder, name, ext, linkText);
            return;
        }
    }

    int mediaLocation = 0;
    int quality = 0;
    if (bits & 2) {
        mediaLocation = FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO;
        quality = videoQuality;
        qDebug() << "[fileType] FILE_DOWNLOADING_VIDEO";
    } else if (bits & 1) {
        mediaLocation = FILE_TYPE_DOWNLOADING | FILE_TYPE_MUSIC;
        quality = audioQuality;
        qDebug() << "[fileType] FILE_DOWNLOADING_MUSIC";
    } else if (bits & 4) {
        mediaLocation = FILE_TYPE_DOWNLOADING | FILE_TYPE_IMAGE;
        quality = videoQuality;
        qDebug() << "[fileType] FILE_DOWNLOADING_PHOTO";
    }
    const int kindLocation = mediaLocation;
    const QString playlistHead = buildPlaylistHead(request);
    if (mediaLocation != 17 && mediaLocation != 18)
        hasSubtitles = 0;
    const int streamBits = m3u8 ? FILE_TYPE_M3U8 : (mpd ? FILE_TYPE_MPD : 0);

    int fileId = param;
    if (param != 0 && !linkText.isEmpty()) {
        const LibraryItemPtr item = getLibraryItem(param, true);
        if (!item)
            return;
        item->title = name;
        item->setTotalSize(totalSize);
        item->setDuration(duration);
        item->downloadUrl = linkText;
        if (AppInfo::instance()->appName() != QLatin1String(DownloadKeys::kBrandSapphel))
            item->snapshot = thumbnail;
        item->favicon = favicon;
        item->quality = quality;
        item->hasCc = hasSubtitles;
        item->showSnapshot = hideThumbnail == 0 ? 1 : 0;
        item->formatUrls = formatUrls;
        item->meta = meta;
        item->mediaLocation += streamBits;
        updateLibrary(param, duration, linkText, name, totalSize, item->snapshot, favicon, quality, hasSubtitles,
                      item->showSnapshot, item->mediaLocation, meta);
        if (!item->isPaused())
            startDownload(item);
    } else if (!linkText.isEmpty()) {
        mediaLocation += streamBits;
        if (m3u8 && bits == 1)
            ext = QStringLiteral("mp3");
        const LibraryItemPtr item =
            insertLibrary(thumbnail, favicon, quality, hasSubtitles, hideThumbnail, name, totalSize, duration,
                          linkText, pageUrl, ext, location, mediaLocation, 0, meta, false, playlistHead);
        if (!item)
            return;
        item->formatUrls = formatUrls;
        item->meta = meta;
        startDownload(item);
        fileId = item->fileId;
        showAddAnimation();
    }

    const bool audioExt = ext == QLatin1String("mp3") || ext == QLatin1String("m4a");
    postDownloadRecord(QString::number(quality) + (audioExt ? QStringLiteral("k") : QStringLiteral("p")));
    sendAnalytics(QStringLiteral("dl_downloads"));

    if (subtitleUrl.isEmpty())
        return;
    const bool video = kindLocation & FILE_TYPE_VIDEO;
    const bool music = !video && (kindLocation & FILE_TYPE_MUSIC);
    if (!video && !music)
        return;
    sendAnalytics(video ? QStringLiteral("dl_sub_sub") : QStringLiteral("dl_sub_lrc"));
    const QString suffix = video ? QStringLiteral(".vtt") : QStringLiteral(".lrc");
    QString target;
    int flags = 0;
    if (m3u8 && subtitleUrl.contains(QLatin1String(".m3u8"))) {
        target = StoragePath::storagePath() + QLatin1String(DownloadKeys::kWorkFolder) + name + suffix;
        flags = kStreamSubtitleFlags;
    } else {
        StoragePath *storage = StoragePath::instance();
        target = (video ? storage->videoLocationDir() : storage->musicLocationDir()) + QLatin1Char('/') + name + suffix;
    }
    SubtitleDownloader::instance()->download(fileId, subtitleUrl, target, flags);
}
