// Batch download from the checked results of a page.
#include "classic/search/searchpage.h"

#include "app/config.h"
#include "classic/library/downloadbaselistwidget.h"
#include "classic/search/searchpageform.h"
#include "classic/search/searchphotosaver.h"
#include "classic/search/searchresultlist.h"
#include "classic/searchheader/batchtitlewd.h"
#include "classic/searchrows/batchrequest.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchinslistitemwd.h"
#include "common/fileutils.h"
#include "common/logging.h"
#include "data/datamanage.h"
#include "engine/storagepath.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosemessagebox.h"

#include <QFileDialog>
#include <QJsonArray>

namespace {
// Keys the two batch handlers add to an entry after checkedEntry has built it from the result's
// own fields.
const char kIsInstagram[] = "isInstagram";
const char kPlaylistTitle[] = "playlistTitle";
const char kSearchType[] = "searchType";
const char kDownloadUrl[] = "downloadUrl";
const char kDuration[] = "duration";
// Rows whose bit equals this value go to the photo saver as files instead of into the batch
// download request.
constexpr int kPhotoKind = 4;

// One checked result (its item data or its row) as a batch entry; a kind
// that names no media takes the header's.
template <typename Result>
QJsonObject checkedEntry(const Result &result, const QString &quality, const QString &location, int kind,
                         int headerKind)
{
    BatchRequestEntry entry;
    entry.title = result.title();
    entry.url = result.url();
    entry.duration = result.duration();
    entry.thumbnail = result.thumbnail();
    entry.quality = quality;
    entry.location = location;
    // A location is flagged for change only when one was given, so an empty path leaves the
    // download manager's own location in place.
    entry.needChangeLocation = !location.isEmpty();
    // The result's kind sets the type word and extension only if batchTypeWord has a word for it.
    // Otherwise both come from headerKind, so a row with an unknown bit still follows the format
    // chosen in the header.
    const int media = batchTypeWord(kind).isEmpty() ? headerKind : kind;
    entry.typeWord = batchTypeWord(media);
    entry.ext = batchExtension(media);
    return batchRequestEntry(entry);
}
}

void SearchPage::onBatchDownload(int type, QString quality, QString path)
{
    // Without a current list there is nothing to collect, and no toast is shown.
    if (!m_currentList)
        return;
    const bool photoLayout = m_siteType == SiteInstagram || m_photoLayout;
    // QMap iteration visits values in ascending key order, so entries are queued in that order.
    const QMap<int, ListItemPrivateData *> items = m_currentList->itemDataSnapshot();
    const bool skipDownloaded = Config::instance()->isSkipDownloadedNew();
    QJsonArray entries;
    bool anyChecked = false;
    for (ListItemPrivateData *data : items) {
        // Set before the skip test on purpose: a checked item that is skipped as already
        // downloaded still counts. That lets the end of the method tell "everything chosen was
        // downloaded before" apart from "nothing chosen".
        anyChecked = anyChecked || data->isChecked();
        // The skip applies whether or not the item is checked; for unchecked items it only adds a
        // debug line.
        if (skipDownloaded && data->isRepeatDownload()) {
            qCDebug(lcClassic) << "onBatchDownload"
                               << "@skip download title: " << data->title() << ",url:" << data->url();
            continue;
        }
        if (!data->isChecked())
            continue;
        // In photo layout each item's own bit decides its kind, with type as the fallback.
        // Otherwise type is used for both arguments, so every entry gets the kind chosen for the
        // batch.
        QJsonObject entry = checkedEntry(*data, quality, path, photoLayout ? data->bit() : type, type);
        entry.insert(QLatin1String(kIsInstagram), photoLayout);
        entry.insert(QLatin1String(kPlaylistTitle), data->playlistTitle());
        entry.insert(QLatin1String(kSearchType), data->searchType());
        entry.insert(QLatin1String(kDuration), data->duration());
        // Only photo-layout entries carry the direct media URL.
        if (photoLayout)
            entry.insert(QLatin1String(kDownloadUrl), data->downloadUrl());
        entries.append(entry);
    }
    // The request goes out only when at least one entry survived, and then no toast is shown.
    if (!entries.isEmpty()) {
        DataManage::instance()->batchDownload(batchRequest(entries), true);
        return;
    }
    // Non-empty but skipped means every checked item was already downloaded, which is shown as a
    // normal tip rather than a failure.
    if (anyChecked)
        showToast(tr("Files are already downloaded."), false);
    else
        showToast(tr("Select to download."), true);
}

void SearchPage::onBatchTitleDownloadBtnClicked()
{
    if (!m_currentListWidget)
        return;
    const QString folder = StoragePath::instance()->globalLocation(false);
    // Any header format other than mp3 maps to kind 3, so the header offers only these two
    // fallbacks.
    const int headerKind = m_form->batchTitleWd->currentFormat() == QLatin1String("mp3") ? 1 : 3;
    QJsonArray entries;
    QList<SearchPhotoSaver::Photo> photos;
    // Walks the rows that currently have widgets in the list, not the item store, so only checked
    // items that have a row widget are collected.
    for (int i = 0; i < m_currentListWidget->count(); ++i) {
        auto *row = qobject_cast<SearchInsListItemWd *>(m_currentListWidget->itemWidget(m_currentListWidget->item(i)));
        // Rows that are not SearchInsListItemWd fail the cast and are skipped along with unchecked
        // ones.
        if (!row || !row->isBatchChecked())
            continue;
        // Photo rows leave the loop here, so they never appear in the batch request.
        if (row->bit() == kPhotoKind) {
            photos.append({row->downloadUrl(), row->photoFileName(), row->title(), row->url()});
            continue;
        }
        QJsonObject entry = checkedEntry(*row, row->quality(), folder, row->bit(), headerKind);
        entry.insert(QLatin1String(kIsInstagram), true);
        entry.insert(QLatin1String(kDownloadUrl), row->downloadUrl());
        entries.append(entry);
    }
    // With nothing checked, only the batch header is told, and no dialog is opened.
    if (entries.isEmpty() && photos.isEmpty()) {
        m_form->batchTitleWd->notifyNothingSelected();
        return;
    }
    if (!photos.isEmpty()) {
        QString target = StoragePath::instance()->photoLocation();
        // The user is asked for a folder only when no photo folder is stored or the stored one no
        // longer exists. The dialog starts in the global location's image subfolder.
        if (target.isEmpty() || !dirExists(target)) {
            const QString chosen = QFileDialog::getExistingDirectory(
                this, tr("Change saved Folder"), folder + QStringLiteral("/image"), QFileDialog::ShowDirsOnly);
            // Cancelling the dialog leaves target empty, so the photos are dropped while checked
            // videos are still queued below. A chosen folder gets a trailing slash to match the
            // stored form.
            target = chosen.isEmpty() ? QString() : chosen + QLatin1Char('/');
        }
        if (!target.isEmpty()) {
            // The folder is stored first so the next photo batch goes straight to it without
            // asking.
            StoragePath::instance()->setPhotoLocation(target);
            m_photoSaver->save(target, photos);
        }
    }
    // An empty request would only wake the download manager for nothing.
    if (!entries.isEmpty())
        DataManage::instance()->batchDownload(batchRequest(entries), true);
}

void SearchPage::showToast(const QString &message, bool failure)
{
    // The page's rectangle in global coordinates, which both tip boxes use to place themselves
    // over the page.
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    if (failure)
        AutoCloseFailedBox::showTip(message, area, this, true);
    else
        AutoCloseMessageBox::showTip(message, area, this, 0, 0, false, true);
}
