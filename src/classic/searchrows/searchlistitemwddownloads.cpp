// The generic row's downloads: one click in the default format and quality,
// or the quality, subtitle and audio track chosen in its panel.
#include "classic/searchrows/searchlistitemwd.h"

#include "app/config.h"
#include "classic/searchrows/batchrequest.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchlistitemqualitywd.h"
#include "classic/searchrows/searchrowkeys.h"
#include "classic/searchrows/searchrowrequests.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "common/textformat.h"
#include "data/datamanage.h"
#include "engine/storagepath.h"
#include "widgets/icondropdown.h"

#include "ui_searchitemdetailinfo.h"
#include "ui_searchlistitemwd.h"

#include <QButtonGroup>
#include <QJsonDocument>
#include <QSignalBlocker>

using namespace searchrowkeys;
using namespace searchrowrequests;

namespace {
// Custom combo item-data roles under which the panel stores subtitle and audio-track stream URLs
// next to the code or name kept in the default role. They must equal the roles the panel builder
// writes with, or currentData() returns empty strings.
constexpr int kSubtitleUrlRole = 1234;
constexpr int kTrackUrlRole = 1235;
// The track name meaning no language preference: when the configured track equals it, the quick
// request carries no audio-track key.
constexpr char kOriginalAudio[] = "Original Audio";
constexpr char kMp3[] = "mp3";

// Maps the configured format and quality to the tooltip label: MP3 gives "320k", "192k" or "128k"
// only for those bit rates, and MP4 gives "1080p" for 1080, "4K" for 2160, a translated "Best" for
// 8640. Any other pair yields an empty string, so the tooltip then ends in a space.
QString qualityName(const QString &format, int quality)
{
    if (format == QLatin1String("MP3")) {
        if (quality == 320 || quality == 192 || quality == 128)
            return QStringLiteral("%1k").arg(quality);
        return QString();
    }
    if (format != QLatin1String("MP4"))
        return QString();
    switch (quality) {
    case 8640:
        return QCoreApplication::translate("SearchListItemWd", "Best");
    case 4320:
        return QStringLiteral("8K");
    case 2160:
        return QStringLiteral("4K");
    case 1440:
        return QStringLiteral("2K");
    case 1080:
    case 720:
    case 480:
    case 360:
    case 240:
        return QStringLiteral("%1p").arg(quality);
    default:
        return QString();
    }
}
} // namespace

// Builds the base request with quickItem from the row's own fields. It then adds the playlist
// title and search type, which are empty strings when there is no item data, and adds the
// audio-track language only when the configured track is not the original audio.
QJsonObject SearchListItemWd::quickDownloadItem(int type, int quality) const
{
    const QuickItemSource source{m_title, m_url, m_duration, m_thumbnailUrl, m_locationChanged, m_chosenLocation};
    QJsonObject item = quickItem(source, type, quality);
    item.insert(kPlaylistTitle, itemData() ? itemData()->playlistTitle() : QString());
    item.insert(kSearchType, itemData() ? itemData()->searchType() : QString());
    const QString track = Config::instance()->audioTrackLanguageName();
    if (track != QLatin1String(kOriginalAudio))
        item.insert(kAudioTrackLanguage, track);
    return item;
}

void SearchListItemWd::addQuickDownload(int type, int quality)
{
    // An empty folder is the current save folder to the disk check.
    if (!handOverQuickItem(quickDownloadItem(type, quality), m_bit, m_chosenLocation))
        showFailedToAdd();
}

void SearchListItemWd::showFailedToAdd()
{
    showRowFailure(this, tr("Failed to add."));
}

// Records the one-click event, then downloads with the kind from oneClickKind() and the configured
// default quality.
void SearchListItemWd::onQuickDownloadBtnClicked()
{
    GAnalytics::instance()->sendEventByName(QStringLiteral("dl_one_click"));
    addQuickDownload(oneClickKind(), Config::instance()->downloadQuality());
}

void SearchListItemWd::onQuickDownloadBtnEnter()
{
}

void SearchListItemWd::onQuickDownloadBtnLeave()
{
}

// For example, format "mp4" with quality 1080 gives the tooltip "Download MP4 1080p".
void SearchListItemWd::updateQuickDownloadTip()
{
    const QString format = Config::instance()->downloadFormat().toUpper();
    const QString name = qualityName(format, Config::instance()->downloadQuality());
    m_ui->searchItemQuickDownloadBtn->setToolTip(toolTipHtml(tr("Download") + QLatin1Char(' ') + format
                                                             + QLatin1Char(' ') + name));
}

void SearchListItemWd::onSettingDownloadFormatChanged()
{
    updateQuickDownloadTip();
}

void SearchListItemWd::onSettingDownloadQualityChanged()
{
    updateQuickDownloadTip();
}

// The label shows the format in lower case; the downloaded badge is re-checked for the new format
// only while the batch checkbox is hidden.
void SearchListItemWd::onFastDownloadFormatChanged()
{
    const QString format = Config::instance()->downloadFormat().toLower();
    m_ui->mp3BtnText->setText(format);
    if (m_ui->batchItemCheckbox->isHidden())
        setDownloadedTag(DataManage::instance()->isRepeatDownload(m_url, format));
}

// Maps the first checked button back to its quality row through the button's parent widget. It
// returns null when no button is checked or when that parent is not a quality row.
SearchListItemQualityWd *SearchListItemWd::checkedQualityRow() const
{
    for (QAbstractButton *button : m_quickButtonGroup->buttons()) {
        if (button->isChecked())
            return qobject_cast<SearchListItemQualityWd *>(button->parentWidget());
    }
    return nullptr;
}

// Subtitle and track URLs stay empty until the panel exists, and the save location is empty unless
// the folder was changed. The size is m_fileSize as a number, 0 when it is not numeric. The
// extension comes from the checked row, or from batchExtension(m_bit) when no row is checked. With
// no stored meta, the parse gives an empty object.
QJsonObject SearchListItemWd::chosenQualityRequest() const
{
    QString subtitleUrl;
    QString trackUrl;
    if (m_detailUi) {
        subtitleUrl = m_detailUi->subtitlesCombo->currentData(kSubtitleUrlRole).toString();
        trackUrl = m_detailUi->audioTrackCombo->currentData(kTrackUrlRole).toString();
    }
    const SearchListItemQualityWd *row = checkedQualityRow();
    QJsonObject request{{kName, m_title},
                        {kDuration, m_duration},
                        {kSaveLocation, m_locationChanged ? m_chosenLocation : QString()},
                        {kTotalSize, m_fileSize.toLongLong()},
                        {kSubtitles, subtitleUrl},
                        {kDownloadUrl, m_url},
                        {kThumbnail, m_thumbnailUrl},
                        {kPlaylistTitle, itemData() ? itemData()->playlistTitle() : QString()},
                        {kSearchType, itemData() ? itemData()->searchType() : QString()},
                        {kExt, row ? row->formatName() : batchExtension(m_bit)}};
    const QJsonObject meta = QJsonDocument::fromJson(m_metaJson.toUtf8()).object();
    request.insert(kDownloadInfo, downloadInfo(row, trackUrl, meta, true));
    return request;
}

// The disk check uses the picked folder, or the global save folder when none was picked, and
// nothing happens if the check fails. The event name then records whether a non-original track was
// chosen.
void SearchListItemWd::onSearchItemQualityDownloadBtnClicked()
{
    ensureDetailPanel();
    const QString saveLocation = m_locationChanged ? m_chosenLocation : QString();
    if (!passesDiskCheck(saveLocation.trimmed().isEmpty() ? StoragePath::instance()->globalLocation(false)
                                                         : saveLocation))
        return;
    // The default role holds the subtitle code and the track name; the URL role holds the track's
    // stream.
    const QString subtitleCode = m_detailUi->subtitlesCombo->currentData().toString();
    const QString trackUrl = m_detailUi->audioTrackCombo->currentData(kTrackUrlRole).toString();
    const QString trackName = m_detailUi->audioTrackCombo->currentData().toString();
    GAnalytics::instance()->sendEventByName(trackUrl.isEmpty() ? QStringLiteral("dl_original_audio")
                                                               : QStringLiteral("dl_other_audio"));
    const SearchListItemQualityWd *row = checkedQualityRow();
    const QJsonObject request = chosenQualityRequest();
    const QString ext = request.value(kExt).toString();
    // An mp3 choice with no stream URL, such as a placeholder row, or no checked row when the
    // row's kind maps to mp3, goes through the one-click path as type 1 with the row's quality
    // number, or 0 without a row.
    if ((!row || row->url().isEmpty()) && ext == QLatin1String(kMp3)) {
        // The bit-rate placeholders: the download manager resolves the page.
        addQuickDownload(1, row ? qualityNumber(row->kind(), row->quality()) : 0);
        return;
    }
    if (!row) {
        // Nothing chosen and nothing to fall back on: an empty task would
        // only fail later in the queue.
        showFailedToAdd();
        return;
    }
    qCDebug(lcClassic) << "[downloadInfo]" << request;
    // The choices become the new defaults only once a task from the checked row is actually
    // queued.
    Config::instance()->setSearchAudioTrackLanguage(trackName);
    Config::instance()->setSearchSubtitleLanguage(subtitleCode);
    DataManage::instance()->addDownloadTask(request, false);
}

// Re-checks the downloaded badge for the format of the quality row just clicked.
void SearchListItemWd::onQuickBtnClick(QAbstractButton *button)
{
    auto *row = qobject_cast<SearchListItemQualityWd *>(button->parentWidget());
    if (row)
        setDownloadedTag(DataManage::instance()->isRepeatDownload(m_url, row->formatName()));
}

// When the panel exists and the batch checkbox is hidden, the checked row's format replaces the
// one passed in.
void SearchListItemWd::onUpdateRepeatDownTag(QString format)
{
    if (m_detailUi && m_ui->batchItemCheckbox->isHidden()) {
        if (const SearchListItemQualityWd *row = checkedQualityRow())
            format = row->formatName();
    }
    setDownloadedTag(DataManage::instance()->isRepeatDownload(m_url, format));
}

// Blocks the checkbox's signals so that mirroring an outside change does not emit toggled back;
// onChecked below lets them through.
void SearchListItemWd::onCheckedChange(bool check)
{
    const QSignalBlocker blocker(m_ui->batchItemCheckbox);
    m_ui->batchItemCheckbox->setChecked(check);
}

void SearchListItemWd::onChecked(bool ischecked)
{
    m_ui->batchItemCheckbox->setChecked(ischecked);
}
