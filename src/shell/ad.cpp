/*
 * Runs the banner service. The broadcast list is fetched over HTTP, checked and stored in the
 * settings, and parseBroadcasts turns each element into an AdItem keyed by placement name, held in
 * m_allItems. Pictures come through the engine's download calls, whose callbacks find their item
 * by callback id in m_pendingPictures. A finished item moves to m_displayItems, followed by
 * sAdInfoUpdate. Failed list requests and picture downloads are scheduled again with a doubling
 * delay until their counters run out, and isCurrent drops work for items that a newer list
 * replaced.
 */
#include "shell/ad.h"

#include "app/appurl.h"
#include "app/config.h"
#include "common/fileutils.h"
#include "common/jsonparse.h"
#include "common/logging.h"
#include "common/urlutils.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>

namespace {
// The single service object. instance creates it, and release deletes it and clears this pointer,
// so exists turns false and a later instance starts afresh.
Ad *s_instance = nullptr;

constexpr char kCode[] = "code";
constexpr char kError[] = "error";
constexpr char kData[] = "data";
constexpr char kSuccess[] = "00000";
constexpr char kBroadcasts[] = "Broadcasts";
constexpr char kBroadcastRect[] = "BroadcastRect";
constexpr char kPicture[] = "Picture";
constexpr char kText[] = "Text";
constexpr char kBehavior[] = "Behavior";
constexpr char kClickType[] = "ClickType";
constexpr char kUrl[] = "Url";
constexpr char kShowBanner[] = "showBanner";
constexpr char kBannerUrl[] = "bannerUrl";
constexpr char kAllBannerUrlText[] = "allBannerUrlText";
constexpr char kNewProductBannerUrl[] = "newProductBannerUrl";
constexpr char kBar[] = "Bar";
constexpr char kWidth[] = "Width";
constexpr char kHeight[] = "Height";
constexpr char kPos[] = "Pos";
constexpr char kDirection[] = "Direction";
constexpr char kPoint[] = "Point";
constexpr char kX[] = "X";
constexpr char kY[] = "Y";
constexpr char kMatchParent[] = "match-parent";
// The broadcast list is a small JSON text; a larger reply is refused.
constexpr qint64 kMaxReplyBytes = 4 * 1024 * 1024;
constexpr int kHttpOk = 200;
constexpr int kHttpServerErrorFrom = 499;
constexpr int kOperateFailed = 64;
constexpr int kWholeFile = -1;

QString key(const char *text)
{
    return QString::fromLatin1(text);
}

// Converts width or height text: "match-parent" gives 0 and "120" gives 120. Text that is not a
// number also gives 0, as QString::toInt does on failure.
int sizeOf(const QString &text)
{
    return text == QLatin1String(kMatchParent) ? 0 : text.toInt();
}

// The lookup is case-sensitive, so "lefttop" fails and corner keeps its previous value.
bool setCorner(const QString &word, int &corner)
{
    static const QMap<QString, int> words{{QStringLiteral("LeftTop"), AD_LEFT_TOP},
                                          {QStringLiteral("LeftBottom"), AD_LEFT_BOTTOM},
                                          {QStringLiteral("RightTop"), AD_RIGHT_TOP},
                                          {QStringLiteral("RightBottom"), AD_RIGHT_BOTTOM}};
    const auto it = words.find(word);
    if (it == words.end())
        return false;
    corner = it.value();
    return true;
}

bool setClickType(const QString &word, int &clickType)
{
    static const QMap<QString, int> words{{QStringLiteral("explorer"), AD_CLICK_EXPLORER},
                                          {QStringLiteral("browse"), AD_CLICK_BROWSE},
                                          {QStringLiteral("boxdialog"), AD_CLICK_BOXDIALOG}};
    const auto it = words.find(word);
    if (it == words.end())
        return false;
    clickType = it.value();
    return true;
}
} // namespace

Ad *Ad::instance()
{
    if (!s_instance) {
        // The direct connection makes release run inside the signal's emission, before the emitter
        // goes on.
        s_instance = new Ad;
        // The settings store ends the service first thing at exit.
        connect(Config::instance(), &Config::toReleaseAds, s_instance, &Ad::release, Qt::DirectConnection);
    }
    return s_instance;
}

void Ad::release()
{
    delete s_instance;
    s_instance = nullptr;
}

bool Ad::exists()
{
    return s_instance != nullptr;
}

Ad::Ad()
{
    connect(&m_network, SIGNAL(finished(QNetworkReply *)), this, SLOT(onNetworkAdFinished(QNetworkReply *)));
    Spindralutil *engine = Spindralutil::instance();
    connect(engine, &Spindralutil::sDownloadDone, this, &Ad::onDownloadDone);
    connect(engine, &Spindralutil::sDownloadBegin, this, &Ad::onDownloadBegin);
    connect(engine, &Spindralutil::sDownloadOperateState, this, &Ad::onSDownloadOperateState);

    // A cached list is parsed at once, so banners exist before the first reply arrives. Only a
    // parseJsonArray result of 0 counts as a usable list.
    const QString cached = Config::instance()->adData();
    if (!cached.isEmpty() && parseJsonArray(cached, m_broadcasts) == 0)
        parseBroadcasts(m_broadcasts);
}

int Ad::retryDelayMs(int attempt) const
{
    // The delay doubles per attempt, with attempt clamped to 0..16. With 3000 ms as the base,
    // attempts 0, 1 and 2 wait 3000, 6000 and 12000 ms.
    return m_retryBaseDelayMs << qBound(0, attempt, 16);
}

void Ad::requestAds()
{
    // A fresh request resets the counter, so it gets the full kMaxRequestRetries again.
    m_requestRetries = 0;
    sendRequest();
}

void Ad::sendRequest()
{
    const QString url = AppUrl::instance()->getAdvertisement() + QLatin1Char('?')
                        + QStringLiteral("product=%1").arg(AppUrl::instance()->argProductName()) + QLatin1Char('&')
                        + QStringLiteral("platform=%1").arg(AppUrl::instance()->argPlatformName())
                        + QStringLiteral("&lang=") + StoragePath::language(QString());
    qCDebug(lcShell) << "adUrl = " << url;
    const QUrl address(url, QUrl::TolerantMode);
    // An address that fails either check ends the request, with no retry scheduled.
    if (!address.isValid() || !isUrl(url))
        return;
    m_network.clearAccessCache();
    m_network.clearConnectionCache();
    m_network.get(QNetworkRequest(address));
}

void Ad::requestAdsLater()
{
    if (m_requestRetries >= kMaxRequestRetries) {
        qCWarning(lcShell) << "[Ad] banner list still unavailable after" << kMaxRequestRetries << "retries; giving up";
        return;
    }
    // With the default base, the five retries wait 3000, 6000, 12000, 24000 and 48000 ms; a sixth
    // failure only logs.
    const int delay = retryDelayMs(m_requestRetries++);
    // Tied to the service: a release before the timer fires cancels it.
    QTimer::singleShot(delay, this, &Ad::sendRequest);
}

void Ad::onNetworkAdFinished(QNetworkReply *reply)
{
    // deleteLater leaves the reply to the event loop on every return path below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcShell) << "[Ad] banner list request failed:" << reply->errorString();
        requestAdsLater();
        return;
    }
    // Reading one byte past the limit tells an oversized body apart from one of exactly
    // kMaxReplyBytes. Oversized bodies are refused without a retry.
    const QByteArray body = reply->read(kMaxReplyBytes + 1).trimmed();
    if (body.size() > kMaxReplyBytes) {
        qCWarning(lcShell) << "[Ad] banner list larger than" << kMaxReplyBytes << "bytes, refused";
        return;
    }
    // An empty reply, a non-object document and a data value that is not an array are all retried.
    // A JSON parse error, or an error code other than kSuccess, ends without a retry.
    if (body.isEmpty()) {
        requestAdsLater();
        return;
    }
    qCDebug(lcShell, "[Json]: %s", body.constData());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcShell) << "[Ad] banner list is not JSON:" << error.errorString();
        return;
    }
    if (!document.isObject()) {
        requestAdsLater();
        return;
    }
    const QJsonObject root = document.object();
    const QJsonObject status = root.value(key(kCode)).toObject();
    const QString code = status.value(key(kError)).toString();
    if (code != QLatin1String(kSuccess))
        return;
    const QJsonValue data = root.value(key(kData));
    if (!data.isArray()) {
        requestAdsLater();
        return;
    }
    // The list is stored as indented JSON text and written only when it differs from the stored
    // text, so an unchanged list does not rewrite the settings.
    m_broadcasts = data.toArray();
    const QString text = QString::fromUtf8(QJsonDocument(m_broadcasts).toJson(QJsonDocument::Indented));
    if (text != Config::instance()->adData())
        Config::instance()->setAdData(text);
    if (!parseBroadcasts(m_broadcasts))
        requestAdsLater();
}

bool Ad::parseBroadcasts(const QJsonArray &broadcasts)
{
    // Each element needs a Broadcasts array whose first entry is an object, and a BroadcastRect
    // holding the fields checked below. The first element that breaks a rule stops the pass with
    // false, and only the items already made stay in m_allItems.
    m_allItems.clear();
    for (const QJsonValue &value : broadcasts) {
        const QJsonObject element = value.toObject();
        if (!element.value(key(kBroadcasts)).isArray() || !element.value(key(kBroadcastRect)).isObject())
            return false;
        const QJsonArray list = element.value(key(kBroadcasts)).toArray();
        if (list.isEmpty() || !list.first().isObject())
            return false;
        // Only the first entry of each Broadcasts array is used.
        const QJsonObject b = list.first().toObject();
        if (!b.value(key(kPicture)).isString() || !b.value(key(kText)).isString()
            || !b.value(key(kBehavior)).isObject())
            return false;
        const QJsonObject behavior = b.value(key(kBehavior)).toObject();
        if (!behavior.value(key(kClickType)).isString() || !behavior.value(key(kUrl)).isString())
            return false;
        const QJsonObject r = element.value(key(kBroadcastRect)).toObject();
        if (!r.value(key(kBar)).isString() || !r.value(key(kWidth)).isString() || !r.value(key(kHeight)).isString()
            || !r.value(key(kPos)).isObject())
            return false;
        const QJsonObject pos = r.value(key(kPos)).toObject();
        if (!pos.value(key(kDirection)).isString() || !pos.value(key(kPoint)).isObject())
            return false;
        const QJsonObject point = pos.value(key(kPoint)).toObject();
        if (!point.value(key(kX)).isDouble() || !point.value(key(kY)).isDouble())
            return false;

        auto item = std::make_shared<AdItem>();
        item->x = int(point.value(key(kX)).toDouble());
        item->y = int(point.value(key(kY)).toDouble());
        item->width = sizeOf(r.value(key(kWidth)).toString());
        item->height = sizeOf(r.value(key(kHeight)).toString());
        item->picture = b.value(key(kPicture)).toString();
        item->text = b.value(key(kText)).toString();
        item->name = r.value(key(kBar)).toString();
        item->clickUrl = behavior.value(key(kUrl)).toString();
        // Banner fields are read only when showBanner is present. bannerText is the
        // allBannerUrlText entry for the current language, and it is empty when that language is
        // missing.
        if (b.contains(key(kShowBanner))) {
            item->showBanner = b.value(key(kShowBanner)).toBool();
            item->bannerUrl = b.value(key(kBannerUrl)).toString();
            item->bannerText = b.value(key(kAllBannerUrlText)).toObject().value(AppUrl::instance()->language()).toString();
            item->newProductBanner = b.value(key(kNewProductBannerUrl)).toString();
        }
        setCorner(pos.value(key(kDirection)).toString(), item->corner);
        setClickType(behavior.value(key(kClickType)).toString(), item->clickType);
        // When placement names repeat, the first element wins.
        if (!m_allItems.contains(item->name))
            m_allItems.insert(item->name, item);
    }

    // The second pass runs in name order. The exit placement goes to m_displayItems without a
    // picture download, and every other item starts one. Items with showBanner or a new-product
    // banner are shown at once, each with its own sAdInfoUpdate.
    for (auto it = m_allItems.cbegin(); it != m_allItems.cend(); ++it) {
        const std::shared_ptr<AdItem> &item = it.value();
        if (it.key() == QLatin1String(kExitPlacement))
            m_displayItems.insert(it.key(), item);
        else
            downloadPicture(item);
        if (item->showBanner || !item->newProductBanner.isEmpty()) {
            m_displayItems.insert(it.key(), item);
            emit sAdInfoUpdate();
        }
    }
    return true;
}

void Ad::downloadPicture(const std::shared_ptr<AdItem> &item)
{
    // A new-product banner takes precedence over the plain picture. A source that is not a URL is
    // skipped with nothing recorded.
    const QString source = item->newProductBanner.isEmpty() ? item->picture : item->newProductBanner;
    qCDebug(lcShell) << "picture: " << source;
    if (!isUrl(source))
        return;
    const QString path = StoragePath::snapshotFile(source);
    // The local path replaces the field that named the source: picturePath for a plain picture, or
    // newProductBanner itself for a new-product one.
    if (item->newProductBanner.isEmpty())
        item->picturePath = path;
    else
        item->newProductBanner = path;
    // A PNG or JPEG already on disk is shown without downloading. The map's own item for that name
    // is preferred over the one passed in.
    if (QFile::exists(path) && isPngOrJpegFile(path)) {
        m_displayItems.insert(item->name, m_allItems.value(item->name, item));
        emit sAdInfoUpdate();
        return;
    }
    // A negative id means the engine did not take the download. The item then stays without a
    // picture and gets no retry.
    const int id = Spindralutil::instance()->downloadFile(source, path, QString(), false, 0, 0);
    if (id < 0) {
        qCWarning(lcShell) << "[Ad] picture download refused:" << source;
        return;
    }
    item->callbackId = id;
    QMutexLocker lock(&m_mutex);
    m_pendingPictures.insert(id, item);
}

void Ad::retryPicture(const std::shared_ptr<AdItem> &item)
{
    {
        QMutexLocker lock(&m_mutex);
        m_pendingPictures.remove(item->callbackId);
    }
    item->callbackId = -1;
    if (item->pictureRetries >= kMaxPictureRetries) {
        qCWarning(lcShell) << "[Ad] picture of" << item->name << "failed" << kMaxPictureRetries << "more times; giving up";
        return;
    }
    // With the default base, the three retries wait 3000, 6000 and 12000 ms. The lambda holds the
    // item by shared_ptr, and isCurrent skips any item a newer list has replaced meanwhile.
    const int delay = retryDelayMs(item->pictureRetries++);
    QTimer::singleShot(delay, this, [this, item] {
        if (isCurrent(item))
            downloadPicture(item);
    });
}

std::shared_ptr<AdItem> Ad::pendingItem(int callbackId) const
{
    QMutexLocker lock(&m_mutex);
    return m_pendingPictures.value(callbackId);
}

void Ad::onDownloadBegin(int callbackId, int httpCode, qlonglong, bool)
{
    const std::shared_ptr<AdItem> item = pendingItem(callbackId);
    // Only pending items are considered. HTTP 200 lets the download go on, and codes from
    // kHttpServerErrorFrom upward are left as they are; any other code, for example 404, starts a
    // retry.
    if (!item || httpCode == kHttpOk || httpCode >= kHttpServerErrorFrom)
        return;
    retryPicture(item);
}

void Ad::onDownloadDone(int callbackId, int threadIdx)
{
    // Only the callback whose threadIdx equals kWholeFile finishes a picture; other values are
    // ignored.
    if (threadIdx != kWholeFile)
        return;
    const std::shared_ptr<AdItem> item = pendingItem(callbackId);
    if (!item)
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_pendingPictures.remove(item->callbackId);
    }
    item->callbackId = -1;
    // Newer broadcasts replaced this banner while its picture was on its way.
    if (!isCurrent(item))
        return;
    m_displayItems.insert(item->name, item);
    emit sAdInfoUpdate();
}

bool Ad::isCurrent(const std::shared_ptr<AdItem> &item) const
{
    // This compares pointers: an item is current only while m_allItems still holds that very
    // object under its name.
    return m_allItems.value(item->name) == item;
}

void Ad::onSDownloadOperateState(int callbackId, int operatecode)
{
    const std::shared_ptr<AdItem> item = pendingItem(callbackId);
    // Only kOperateFailed for a pending item starts a retry.
    if (item && operatecode == kOperateFailed)
        retryPicture(item);
}

std::shared_ptr<AdItem> Ad::adItem(const QString &name) const
{
    // Returns an item only if it is in m_displayItems. An unknown name, or a picture still
    // downloading, gives an empty pointer.
    return m_displayItems.value(name);
}

bool Ad::reloadBroadcasts()
{
    // Parses the last kept list again, whether it came from the network or the settings cache.
    // This re-reads the language-dependent bannerText and restarts the picture work.
    return parseBroadcasts(m_broadcasts);
}
