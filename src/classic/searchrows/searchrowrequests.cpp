/*
 * Builds the JSON that result rows hand to the download manager and runs the checks that come
 * first. For a one-click download, quickItem fills an item from a QuickItemSource, using
 * normalizeDuration and faviconUrl. wrapItems then puts it in a "url" list, and handOverQuickItem
 * runs passesDiskCheck before calling batchDownload. For a chosen quality row, downloadInfo builds
 * the audio, video or image links with qualityNumber and records the resulting kind as "bit".
 * showRowFailure places a failure toast just above a row.
 */
#include "classic/searchrows/searchrowrequests.h"

#include "app/config.h"
#include "classic/searchrows/searchlistitemqualitywd.h"
#include "classic/searchrows/searchrowkeys.h"
#include "data/datamanage.h"
#include "dialogs/diskfulldialog.h"
#include "engine/pages.h"
#include "widgets/autoclosefailedbox.h"

#include <QJsonArray>
#include <QStringList>
#include <QWidget>

namespace searchrowrequests {
using namespace searchrowkeys;
namespace {
constexpr char kCheckedTitle[] = "checkedTitle";
constexpr char kCheckedUrl[] = "checkedUrl";
constexpr char kCheckedQuality[] = "checkedQuality";
constexpr char kCheckedType[] = "checkedType";
constexpr char kCheckedExt[] = "checkedExt";
constexpr char kNeedChangeLocation[] = "needChangeLocation";
constexpr char kCheckedLocation[] = "checkedLocation";
constexpr char kCheckedNeedSubtitles[] = "checkedNeedSubtitles";
constexpr char kCheckedFavicon[] = "checkedFavicon";
constexpr char kCheckedDuration[] = "checkedDuration";
constexpr char kCheckedThumbnail[] = "checkedThumbnail";
constexpr char kSubtitleLanguage[] = "subtitleLanguage";
constexpr char kUrlList[] = "url";
constexpr char kLink[] = "link";
constexpr char kQuality[] = "quality";
constexpr char kBackupUrls[] = "bkUrls";
constexpr char kAudio[] = "audio";
constexpr char kVideo[] = "video";
constexpr char kImage[] = "image";
// The scheme ends before index 9 ("https://" is 8 long), so the first "/"
// from there on ends the host.
constexpr int kHostSearchStart = 9;
constexpr int kFailureStripHeight = 50;
} // namespace

QString normalizeDuration(const QString &duration)
{
    QStringList parts = duration.split(QLatin1Char(':'));
    for (QString &part : parts) {
        // Only one-character parts are padded, so "1:2:30" becomes "01:02:30". Longer parts such
        // as "123" stay as they are, and an empty string stays empty.
        if (part.size() == 1)
            part.prepend(QLatin1Char('0'));
    }
    return parts.join(QLatin1Char(':'));
}

QString faviconUrl(const QString &pageUrl)
{
    const int slash = pageUrl.indexOf(QLatin1Char('/'), kHostSearchStart);
    if (slash < 0)
        return QString();
    return pageUrl.left(slash) + QLatin1String("/favicon.ico");
}

int qualityNumber(int kind, const QString &quality)
{
    const QString name = quality.toLower();
    QString digits = name;
    // For these kinds the digits end at the first 'k' (audio) or 'p' (the rest). "1080P" is
    // lowered to "1080p" and cut to "1080", giving 1080. Other kinds parse the whole lowered name.
    if (kind >= SearchListItemQualityWd::KindAudio && kind <= 3) {
        const QChar mark = kind == SearchListItemQualityWd::KindAudio ? QLatin1Char('k') : QLatin1Char('p');
        const int at = name.indexOf(mark);
        if (at >= 0)
            digits = name.left(at);
    }
    bool ok = false;
    const int number = digits.toInt(&ok);
    // A name without leading digits, such as "hd", fails toInt and gives 0.
    return ok ? number : 0;
}

QJsonObject quickItem(const QuickItemSource &source, int type, int quality)
{
    QJsonObject item{{kCheckedTitle, source.title},
                     {kCheckedUrl, source.pageUrl},
                     {kCheckedQuality, QString::number(quality)}};
    static const char *const types[] = {"music", "video", "image"};
    static const char *const extensions[] = {"mp3", "mp4", "png"};
    // A type outside 1..3 leaves out checkedType and checkedExt but keeps all other fields.
    if (type >= 1 && type <= 3) {
        item.insert(kCheckedType, QLatin1String(types[type - 1]));
        item.insert(kCheckedExt, QLatin1String(extensions[type - 1]));
    }
    item.insert(kNeedChangeLocation, source.locationChanged);
    item.insert(kCheckedLocation, source.chosenLocation);
    item.insert(kCheckedNeedSubtitles, false);
    // "duration" carries the zero-padded form, while "checkedDuration" below keeps the row's text
    // unchanged.
    item.insert(kDuration, normalizeDuration(source.duration));
    item.insert(kCheckedFavicon, faviconUrl(source.pageUrl));
    item.insert(kCheckedDuration, source.duration);
    item.insert(kCheckedThumbnail, source.thumbnail);
    if (Config::instance()->isDownloadSubtitles())
        item.insert(kSubtitleLanguage, Config::instance()->subtitleLanguage());
    return item;
}

QJsonObject wrapItems(const QJsonObject &item)
{
    return QJsonObject{{kUrlList, QJsonArray{item}}};
}

int oneClickKind()
{
    return Config::instance()->downloadFormat() == QLatin1String("mp4") ? 2 : 1;
}

bool handOverQuickItem(const QJsonObject &item, int bit, const QString &folder)
{
    // The disk check comes before the kind check, so a download dropped by the user returns true
    // even for an unsupported kind.
    if (!passesDiskCheck(folder))
        return true;
    if (bit < 1 || bit > 3)
        return false;
    DataManage::instance()->batchDownload(wrapItems(item), true);
    return true;
}

QJsonObject downloadInfo(const SearchListItemQualityWd *row, const QString &trackUrl, const QJsonObject &meta,
                         bool withBackupUrls)
{
    QJsonObject info;
    int kind = 0;
    if (row) {
        kind = row->kind();
        const int quality = qualityNumber(kind, row->quality());
        if (kind == SearchListItemQualityWd::KindAudio) {
            // A non-empty trackUrl replaces the row's own link for the audio stream only.
            info.insert(kAudio, QJsonObject{{kLink, trackUrl.isEmpty() ? row->url() : trackUrl}, {kQuality, quality}});
        } else if (kind == SearchListItemQualityWd::KindVideo || kind == 3) {
            QJsonObject video{{kLink, row->url()}, {kQuality, quality}};
            if (withBackupUrls)
                video.insert(kBackupUrls, row->backupUrls());
            info.insert(kVideo, video);
            if (!row->audioUrl().isEmpty()) {
                info.insert(kAudio,
                            QJsonObject{{kLink, trackUrl.isEmpty() ? row->audioUrl() : trackUrl}, {kQuality, 0}});
                // A video row that carries a separate audio URL is reported with "bit" 3. For
                // example, a "720p" row with an audio URL yields video quality 720, audio quality
                // 0 and bit 3.
                kind = 3;
            }
        } else if (kind == SearchListItemQualityWd::KindImage) {
            info.insert(kImage, QJsonObject{{kLink, row->url()}, {kQuality, quality}});
        }
    }
    // Without a row, kind stays 0, so the object holds only "bit" 0 and "meta".
    info.insert(kBit, kind);
    info.insert(kMeta, meta);
    return info;
}

bool passesDiskCheck(const QString &folder)
{
    // A false answer from the dialog lets the download go on; otherwise the settings page opens
    // and the caller drops the download.
    if (!DiskFullDialog::askToChangeFolder(folder.trimmed()))
        return true;
    Pages::instance()->showSettingPage();
    return false;
}

void showRowFailure(QWidget *row, const QString &message)
{
    // With no parent, the row itself gives the strip's width and position.
    QWidget *strip = row->parentWidget() ? row->parentWidget() : row;
    // The toast is as wide as the strip and 50 pixels high, and its lower edge lies at the mapped
    // top-left corner.
    const QPoint topLeft = strip->mapToGlobal(strip->geometry().topLeft()) - QPoint(0, kFailureStripHeight);
    AutoCloseFailedBox::showTip(message, QRect(topLeft, QSize(strip->width(), kFailureStripHeight)), row, true);
}
} // namespace searchrowrequests
