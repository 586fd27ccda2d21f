// The Instagram row's downloads: one click, the chosen quality, and the
// direct save of a photo, which is filed into the library once its own
// download is complete.
#include "classic/searchrows/searchinslistitemwd.h"

#include "app/config.h"
#include "classic/searchrows/searchlistitemqualitywd.h"
#include "classic/searchrows/searchrowkeys.h"
#include "classic/searchrows/searchrowrequests.h"
#include "common/fileutils.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "data/datamanage.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosefloattip.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/textmetrics.h"

#include "ui_searchinsitemdetailinfowd.h"
#include "ui_searchinslistitemwd.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QUrl>

using namespace searchrowkeys;
using namespace searchrowrequests;

namespace {
// Value of m_bit that marks a photo row; both download buttons then save the image directly
// instead of queuing a media task.
constexpr int kPhotoBit = 4;
constexpr int kFailedState = 64;
constexpr int kWholeDownload = -1;
// Delay between the engine's done report and filing the photo; filePhoto looks the record up again
// because a failure report can drop it during the delay.
constexpr int kFilingDelayMs = 100;
constexpr int kToastElideWidth = 200;
constexpr int kPathWidth = 310;
constexpr char kPhotoFormat[] = "JPG";

// Only letters and digits survive in an extension taken from a reply;
// "jpeg" is filed as "jpg".
QString cleanExtension(const QString &ext)
{
    // For example "JPEG" becomes "jpg", "mp4?v=1" becomes "mp4v1" and an empty extension stays
    // empty.
    QString clean;
    for (const QChar c : ext) {
        if (c.isLetterOrNumber())
            clean.append(c);
    }
    if (clean.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("jpg");
    return clean;
}
} // namespace

QString SearchInsListItemWd::photoFileName() const
{
    const QString ext = cleanExtension(m_ext);
    // With an empty cleaned extension the name gets no dot at all.
    return sanitizeFileName(m_title) + (ext.isEmpty() ? QString() : QLatin1Char('.') + ext);
}

QJsonObject SearchInsListItemWd::quickDownloadItem(int type, int quality) const
{
    // Packs the row's title, page URL, duration, thumbnail and folder choice into the item
    // quickItem builds for the given type and quality.
    const QuickItemSource source{m_title, m_pageUrl, m_duration, m_thumbnailUrl, m_folderChanged, m_chosenFolder};
    return quickItem(source, type, quality);
}

void SearchInsListItemWd::addQuickDownload(int type, int quality)
{
    // A false return means nothing was queued, so the row shows the failure box.
    if (!handOverQuickItem(quickDownloadItem(type, quality), m_bit, m_chosenFolder))
        showRowFailure(this, tr("Failed to add."));
}

void SearchInsListItemWd::onQuickDownloadBtnClicked()
{
    // The event is sent before the add, so it is counted whether or not the add succeeds; the
    // quality comes from the global setting.
    GAnalytics::instance()->sendEventByName(QStringLiteral("dl_one_click"));
    addQuickDownload(oneClickKind(), Config::instance()->downloadQuality());
}

void SearchInsListItemWd::onSearchItemDownloadBtnClicked()
{
    // Built before either branch, so later m_detailUi uses find the panel in place.
    ensureDetailPanel();
    if (m_bit == kPhotoBit) {
        savePhoto();
        return;
    }
    // The label shows what the next click does: "Cancel" after opening the panel, "Download" after
    // closing it.
    QString text = tr("Cancel");
    takePanel();
    if (isDetailShown()) {
        setDetailShown(false);
        text = tr("Download");
    } else {
        setDetailShown(true);
    }
    m_ui->downloadBtnTitle->setText(text);
    m_detailUi->searchItemPathLabel->setText(elideTextMiddle(StoragePath::instance()->globalLocation(false),
                                                             m_detailUi->searchItemPathLabel->font(), kPathWidth));
    // Opening the panel makes the row taller, so the list scrolls to keep it in view; the row may
    // have no list item or list yet.
    if (listItem() && listItem()->listWidget())
        listItem()->listWidget()->scrollToItem(listItem(), QAbstractItemView::EnsureVisible);
    onDownloadBtnEnter();
}

void SearchInsListItemWd::savePhoto()
{
    // The last photo folder is reused. If it is unset or gone, the user picks one starting from an
    // image subfolder of the global location: "/home/u/Videos" and "/home/u/Videos/" both give
    // "/home/u/Videos/image".
    QString folder = StoragePath::instance()->photoLocation();
    if (folder.isEmpty() || !dirExists(folder)) {
        const QString location = StoragePath::instance()->globalLocation(false);
        const QString start = location + (location.endsWith(QLatin1Char('/')) ? QLatin1String("image")
                                                                               : QLatin1String("/image"));
        // The start folder is created so the dialog can open inside it.
        makePath(start);
        const QString answer =
            QFileDialog::getExistingDirectory(this, tr("Change saved Folder"), start, QFileDialog::ShowDirsOnly);
        // An empty answer means the dialog was cancelled, and nothing is saved.
        if (answer.isEmpty())
            return;
        // startPhotoDownload joins folder and file name with no separator, so the folder must end
        // in a slash.
        folder = answer.endsWith(QLatin1Char('/')) ? answer : answer + QLatin1Char('/');
    }
    // Stored before the disk check, so a later click reuses this folder without the dialog even if
    // this save stops there.
    StoragePath::instance()->setPhotoLocation(folder);
    if (!passesDiskCheck(folder))
        return;
    startPhotoDownload(folder, photoFileName());
    onDownloadBtnEnter();
}

void SearchInsListItemWd::savePhotoAs()
{
    if (!chooseSaveFolder())
        return;
    // The file name is the thumbnail URL's decoded last path segment, not the title-based name
    // savePhoto uses.
    const QString lastPart = QUrl(m_thumbnailUrl).fileName(QUrl::FullyDecoded);
    const QString fileName = sanitizeFileName(lastPart);
    // The tip with the full path appears 30 pixels above the middle of the quality button, and
    // only when the engine accepted the download.
    if (startPhotoDownload(m_chosenFolder, fileName) && m_detailUi) {
        QPushButton *button = m_detailUi->searchItemQualityDownloadBtn;
        AutoCloseFloatTip::showTip(button->mapToGlobal(QPoint(button->width() / 2, -30)), m_chosenFolder + fileName);
    }
}

bool SearchInsListItemWd::startPhotoDownload(const QString &folder, const QString &fileName)
{
    const QString filePath = folder + fileName;
    // The id returned here is the key that every later engine report for this file carries.
    const int id = Spindralutil::instance()->downloadFile(m_thumbnailUrl, filePath, QString(), false, 0, 0);
    if (id <= 0) {
        // No report will ever come under a refused id.
        qCWarning(lcClassic) << "[Ins photo] the engine refused the download of" << filePath;
        showPageToast(tr("Download failed, please try again"), true);
        return false;
    }
    // The transfer's reports find their photo by this id.
    m_photoDownloads.insert(id, PhotoDownloadRecord{filePath, m_title, folder, fileName, m_pageUrl});
    qCDebug(lcClassic) << "[Ins photo] saving" << id << filePath;
    return true;
}

void SearchInsListItemWd::onDownloadDone(int callbackId, int threadIdx)
{
    // Threads of one transfer report on their own; the file is complete
    // only once the transfer as a whole is done.
    if (threadIdx != kWholeDownload || !m_photoDownloads.contains(callbackId))
        return;
    // This widget is the timer's context, so filing is dropped if the row is destroyed first.
    QTimer::singleShot(kFilingDelayMs, this, [this, callbackId] { filePhoto(callbackId); });
}

void SearchInsListItemWd::filePhoto(int callbackId)
{
    // The record may be gone: a failure report during the delay drops it, and take() below means a
    // repeated done report files nothing twice.
    if (!m_photoDownloads.contains(callbackId))
        return;
    const PhotoDownloadRecord record = m_photoDownloads.take(callbackId);
    // A done report with no file on disk counts as a failure.
    if (!QFileInfo(record.filePath).isFile()) {
        qCWarning(lcClassic) << "[Ins photo] finished without a file:" << record.filePath;
        showPageToast(tr("Download failed, please try again"), true);
        return;
    }
    // A null library item skips the archive signal, but the success toast still shows.
    const LibraryItemPtr item =
        DataManage::instance()->insertImageLibrary(record.filePath, QString(), record.title, QString(), record.pageUrl,
                                                   QLatin1String(kPhotoFormat), record.folder, record.fileName);
    if (item)
        emit DataManage::instance()->sArchivesLibraryItem(item);
    showPageToast(tr("Photo Added to local folder: ")
                      + elideTextMiddle(record.folder, AutoCloseMessageBox::messageFont(), kToastElideWidth),
                  false);
}

// Forgets a tracked photo transfer and shows the failure message; ids not in m_photoDownloads,
// including filed ones, show nothing.
void SearchInsListItemWd::dropPhoto(int callbackId, const QString &message)
{
    if (!m_photoDownloads.contains(callbackId))
        return;
    m_photoDownloads.remove(callbackId);
    showPageToast(message, true);
}

void SearchInsListItemWd::showPageToast(const QString &message, bool failure)
{
    // The toast covers the results page when one is set, otherwise this row.
    QWidget *page = m_resultsPage ? m_resultsPage : this;
    const QRect place(page->mapToGlobal(page->geometry().topLeft()), page->size());
    if (failure)
        AutoCloseFailedBox::showTip(message, place, page, true);
    else
        AutoCloseMessageBox::showTip(message, place, page, 0, 0, false, true);
}

// Only a tracked photo transfer with a status outside 200–299 is dropped: 404 ends it with the
// network message, while 200 or 206 let it run.
void SearchInsListItemWd::onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    Q_UNUSED(isHttpLive)
    if (!m_photoDownloads.contains(callbackId) || (httpCode >= 200 && httpCode < 300))
        return;
    qCDebug(lcClassic) << "[Ins Download Error]callbackId=" << callbackId << " [httpCode]" << httpCode;
    dropPhoto(callbackId, tr("Please check your network connection"));
}

void SearchInsListItemWd::onDownloadOperateState(int callbackId, int operatecode)
{
    // Only the failed state drops the photo; dropPhoto ignores ids this row does not track.
    if (operatecode == kFailedState)
        dropPhoto(callbackId, tr("Download failed, please try again"));
}

QJsonObject SearchInsListItemWd::chosenQualityRequest() const
{
    const SearchListItemQualityWd *row = checkedQualityRow();
    // The extension comes from the checked quality row. With none checked, m_bit picks mp3 for 1,
    // mp4 for 2 or 3, and empty otherwise.
    QString ext;
    if (row)
        ext = row->formatName();
    else if (m_bit == 1)
        ext = QStringLiteral("mp3");
    else if (m_bit == 2 || m_bit == 3)
        ext = QStringLiteral("mp4");
    // The save location stays empty unless the user changed the folder; a size string that is not
    // a number becomes 0.
    QJsonObject request{{kName, m_title},
                        {kDuration, m_duration},
                        {kSaveLocation, m_folderChanged ? m_chosenFolder : QString()},
                        {kTotalSize, m_fileSize.toLongLong()},
                        {kSubtitles, QString()},
                        {kDownloadUrl, m_pageUrl},
                        {kThumbnail, m_thumbnailUrl},
                        {kExt, ext}};
    request.insert(kDownloadInfo, downloadInfo(row, QString(), QJsonObject(), false));
    return request;
}

void SearchInsListItemWd::onSearchItemQualityDownloadBtnClicked()
{
    if (m_bit == kPhotoBit) {
        savePhotoAs();
        return;
    }
    // Disk space is checked on the chosen folder, or on an empty path when none was chosen, before
    // the selection is looked at.
    if (!passesDiskCheck(m_folderChanged ? m_chosenFolder : QString()))
        return;
    if (!checkedQualityRow()) {
        // An empty task would only fail later in the queue.
        showRowFailure(this, tr("Failed to add."));
        return;
    }
    const QJsonObject request = chosenQualityRequest();
    qCDebug(lcClassic) << "[downloadInfo]" << request;
    DataManage::instance()->addDownloadTask(request, false);
}
