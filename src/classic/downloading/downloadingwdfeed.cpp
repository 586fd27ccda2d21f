// The Downloading page following the download manager: new, updated,
// finished and vanished items, the rows' requests, the restarts after a
// site login and after HTTP 403, and the cleaning of the work folder.
#include "classic/downloading/downloadingwd.h"

#include "engine/engineresult.h"
#include "ui_downloadingwd.h"

#include "app/config.h"
#include "classic/downloading/downloadingoperatewd.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "common/packedurlparams.h"
#include "data/datamanage.h"
#include "data/playlistloadmananger.h"
#include "engine/storagepath.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <QUrl>

namespace {
constexpr int kForbidden = 403;

int g_pathTipDelayMs = DownloadingWd::kDefaultPathTipDelayMs;

// Items whose failure was reported to analytics in this run.
QSet<int> &reportedFailures()
{
    static QSet<int> ids;
    return ids;
}

bool isLoginFailure(const LibraryItemPtr &item)
{
    const int code = item->statusCode();
    return engineresult::isLoginCode(code) && (item->progressState() & PROGRESS_STATE_FAILED)
           && !(item->progressState() & PROGRESS_STATE_DOWNLOADING);
}
} // namespace

void DownloadingWd::setPathTipDelayMs(int ms) { g_pathTipDelayMs = ms > 0 ? ms : kDefaultPathTipDelayMs; }

// Adds a row for a newly announced downloading item. Null items, items not downloading and fileIds
// that already have a row are ignored, so a repeated announcement is a no-op. The record goes into
// m_rows, and the visible tab gains at most one row per call, taken from adjacentItem(true) while
// it holds fewer than m_pageSize rows.
void DownloadingWd::onInsertLibraryItem(LibraryItemPtr item)
{
    if (!item || !item->isDownloading() || findRow(item->fileId))
        return;
    m_ui->widget->setEnabled(true);
    DataManage::instance()->cacheLibraryItem(item);
    const QString format = item->format.toLower();
    if (format == QLatin1String("mp3"))
        GAnalytics::instance()->sendEventByName(QStringLiteral("dl_format_mp3"));
    else if (format == QLatin1String("mp4"))
        GAnalytics::instance()->sendEventByName(QStringLiteral("dl_format_mp4"));

    DownloadingRowPtr record(new DownloadingRow);
    record->item = item;
    Config *config = Config::instance();
    // The flag is set before the timer fires, so a second insert during the delay schedules no
    // second tip.
    if (!config->isPathTip()) {
        config->setPathTip(true);
        QTimer::singleShot(g_pathTipDelayMs, this, &DownloadingWd::sTipChangeSavePath);
    }
    qCDebug(lcClassic) << "onInsertLibraryItem" << m_rows.size();
    m_rows.insert(item->fileId, record);
    if (item->countOnInsert())
        updateCount(true, false);
    if (m_ui->downloading_tab->count() < m_pageSize) {
        const LibraryItemPtr next = adjacentItem(true);
        if (next)
            insertLibraryItem(next, true, false);
    }
}

// Copies the item's fields into the row widget, then picks one status line. An entry of the plain
// table wins over a failure. Among the table entries, the first set bit in table order wins: a
// state with both WAITING and PAUSED set shows "Waiting in queue".
void DownloadingWd::pushItemIntoRow(DownloadingOperateWd *row, const LibraryItemPtr &item)
{
    row->setLive(item->isLive());
    row->setDuration(item->duration());
    row->setTitle(item->title);
    if (item->isVideo() || item->isMusic()) {
        // Worked example: quality 720 on a video gives "720P", and 320 on music gives "320K". A
        // quality below 1 hides the label, but its text is still set.
        row->setQualityVisible(item->quality >= 1);
        row->setQualityText(QString::number(item->quality) + QLatin1String(item->isVideo() ? "P" : "K"));
    } else {
        row->setQualityVisible(false);
    }
    row->setSubtitleVisible(item->hasCc != 0);
    row->setSpeed(item->speedText());
    row->setSizeText(item->sizeText());
    row->setFormat(item->format);
    row->setProgress(item->progress());
    row->setProgressState(item->progressState());
    row->setLink(item->sourceUrl);
    row->setStatusCode(item->statusCode());
    if (item->showSnapshot == 1)
        row->setSnapshot(item->snapshot);
    row->setFavicon(item->favicon);

    struct Plain
    {
        int bit;
        const char *text;
    };
    static const Plain plain[] = {
        {PROGRESS_STATE_WAITING, QT_TRANSLATE_NOOP("DownloadingWd", "Waiting in queue")},
        {PROGRESS_STATE_CONVERTING_AUDIO, QT_TRANSLATE_NOOP("DownloadingWd", "Converting music ...")},
        {PROGRESS_STATE_CONVERTING_VIDEO, QT_TRANSLATE_NOOP("DownloadingWd", "Merging video ...")},
        {PROGRESS_STATE_PAUSED, QT_TRANSLATE_NOOP("DownloadingWd", "Paused")},
        {PROGRESS_STATE_RESTORED, QT_TRANSLATE_NOOP("DownloadingWd", "Stop")},
    };
    const int state = item->progressState();
    bool statusShown = false;
    for (const Plain &entry : plain) {
        if (state & entry.bit) {
            row->setStatus(tr(entry.text), false);
            // statusText keeps the untranslated source text, so it does not change when the
            // language does.
            row->statusText = QLatin1String(entry.text);
            statusShown = true;
            break;
        }
    }
    // Failure is only looked at when no plain state matched. The analytics event goes out once per
    // fileId per run, although the same failure arrives in many updates.
    if (!statusShown && (state & PROGRESS_STATE_FAILED)) {
        if (!reportedFailures().contains(item->fileId)) {
            reportedFailures().insert(item->fileId);
            GAnalytics::instance()->sendEventByName(QStringLiteral("dl_downloads_failed"));
        }
        if (!item->isSuccess()) {
            row->setStatus(item->statusText(), true);
            statusShown = true;
        }
    }
    row->showStatusLine(statusShown);
}

// Refreshes the row of an updated item. A 403 that has not yet been judged is either restarted,
// which replaces the row and so returns at once, or recorded in m_refused403. That mark is cleared
// only when the user starts the row again in onOprateBtnClicked.
void DownloadingWd::onUpdateLibraryItem(LibraryItemPtr item)
{
    if (!item || !item->isDownloading())
        return;
    // One failure reaches the page in several updates; it is judged once.
    if (item->statusCode() == kForbidden && !m_refused403.contains(item->fileId)) {
        if (shouldRestartAfter403(item)) {
            restartAfter403(item);
            return;
        }
        m_refused403.insert(item->fileId);
    }
    const DownloadingRowPtr record = findRow(item->fileId);
    if (!record || !record->widget)
        return;
    pushItemIntoRow(record->widget, item);
}

// The key joins source URL, format and specQuality, so the fresh item made by a restart (a new
// fileId) shares its count with the old one. With a limit of 2, calls return true (1), true (2),
// then false with the count reset to 0, then true again from 1.
bool DownloadingWd::shouldRestartAfter403(const LibraryItemPtr &item)
{
    const QString key = QStringLiteral("%1_%2_%3").arg(item->sourceUrl, item->format).arg(item->specQuality);
    auto it = m_restart403Counts.find(key);
    if (it == m_restart403Counts.end()) {
        m_restart403Counts[key] = 1;
        return true;
    }
    if (it->second >= kMax403Restarts) {
        it->second = 0;
        return false;
    }
    ++it->second;
    return true;
}

// Replaces a 403 item with a freshly inserted copy in the global download folder. Setting the old
// item's status to 200 first means updates for it that arrive during removal no longer match
// kForbidden in onUpdateLibraryItem. If insertion fails, the old row stays as it is.
void DownloadingWd::restartAfter403(const LibraryItemPtr &item)
{
    qCDebug(lcClassic) << "[Downloading Delete] http 403" << item->sourceUrl << item->downloadUrl;
    item->setStatusCode(200);
    DataManage *manager = DataManage::instance();
    const QString folder = StoragePath::instance()->globalLocationDir();
    const LibraryItemPtr fresh =
        manager->insertLibrary(QString(), QString(), 0, 0, 0, item->title, 0, QString(), QString(), item->sourceUrl,
                               item->format, folder, item->mediaLocation, 1, QString(), false, item->playlistHead);
    if (!fresh) {
        qCWarning(lcClassic) << "[Downloading] could not restart after 403:" << item->sourceUrl;
        return;
    }
    // Quality values are copied after insertion because insertLibrary is called with 0 for them.
    fresh->quality = item->quality;
    fresh->specQuality = item->specQuality;
    // The old row goes only after the fresh item has been announced, so the selection can then
    // move to the fresh fileId.
    emit manager->sInsertLibraryItem(fresh);
    onOperateWdRemoveItem(item->fileId);
    onSelect(fresh->fileId);
    // The manager parses it again as the media kind it is, through the
    // same road as its own retries.
    manager->reparseItem(fresh);
}

// type is the state the user asks for. The start states clear the 403 mark so a new 403 is judged
// again, and a 403 item takes a restart while its budget allows it, otherwise a plain start. The
// pause states pause, and every other state does nothing. Unknown fileIds and rows without an item
// are ignored.
void DownloadingWd::onOprateBtnClicked(int fileId, PROGRESS_STATE type)
{
    const DownloadingRowPtr record = findRow(fileId);
    if (!record || !record->item)
        return;
    const LibraryItemPtr item = record->item;
    switch (type) {
    case PROGRESS_STATE_DOWNLOADING:
    case PROGRESS_STATE_WAITING:
    case PROGRESS_STATE_CONVERTING_AUDIO:
    case PROGRESS_STATE_CONVERTING_VIDEO:
        m_refused403.remove(fileId);
        if (item->statusCode() == kForbidden && shouldRestartAfter403(item))
            restartAfter403(item);
        else
            DataManage::instance()->startDownload(item);
        break;
    case PROGRESS_STATE_PAUSED:
    case PROGRESS_STATE_AUDIO_PAUSE:
    case PROGRESS_STATE_VIDEO_PAUSE:
        DataManage::instance()->pauseDownload(item);
        break;
    default:
        break;
    }
}

void DownloadingWd::restartLoginFailures(const QString &host)
{
    // Only downloads that stopped for a login go on; nothing the user
    // paused or never started, nothing running.
    const QMap<int, DownloadingRowPtr> copy = m_rows;
    for (const DownloadingRowPtr &record : copy) {
        const LibraryItemPtr item = record->item;
        if (!item || !isLoginFailure(item))
            continue;
        if (!host.isNull() && QUrl(urlOfPackedParams(item->sourceUrl)).host(QUrl::FullyDecoded).compare(host, Qt::CaseInsensitive) != 0)
            continue;
        // The login wait mark is cleared before the start, so the item no longer counts as waiting
        // for a login.
        item->setLoginWaitMark(0);
        onOprateBtnClicked(item->fileId, PROGRESS_STATE_DOWNLOADING);
    }
}

void DownloadingWd::restartIdleItems() { restartLoginFailures(QString()); }

// Only the host of sourceUrl is used; any path or query in it plays no part in choosing items.
void DownloadingWd::onContinueDownload(QString sourceUrl)
{
    const QString host = QUrl(sourceUrl).host(QUrl::FullyDecoded);
    // No host names no site: nothing goes on.
    if (host.isEmpty())
        return;
    restartLoginFailures(host);
}

// Removes a row at the user's request, together with its library item, and stops the playlist
// loader of a placeholder. One row is refilled, forward first, then backward, so a last page that
// shrinks still fills from the rows before it. Counts, numbering and the empty-folder cleanup
// follow. The controls are disabled once the tab is empty.
void DownloadingWd::onOperateWdRemoveItem(int fileId)
{
    const DownloadingRowPtr record = findRow(fileId);
    if (!record)
        return;
    m_rows.remove(fileId);
    dropRecordWidgets(record);
    DataManage::instance()->removeLibraryItem(record->item);
    if (record->item && record->item->isPlaylistPlaceholder())
        PlaylistLoadMananger::instance()->stopLoader(fileId);

    LibraryItemPtr refill = adjacentItem(true);
    if (refill) {
        insertLibraryItem(refill, true, false);
    } else {
        refill = adjacentItem(false);
        if (refill)
            insertLibraryItem(refill, false, false);
    }
    updateCount(false, false);
    renumberRows();
    deleteDownloadingDirIfNoItem();
    if (m_ui->downloading_tab->count() == 0)
        m_ui->widget->setEnabled(false);
}

// A finished item leaves the page without removeLibraryItem, so it stays in the library. Only the
// forward neighbour refills the page, and an emptied tab announces sAllTaskComplete.
void DownloadingWd::onArchivesLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    const DownloadingRowPtr record = m_rows.value(item->fileId);
    if (!record)
        return;
    dropRecordWidgets(record);
    m_rows.remove(item->fileId);
    const LibraryItemPtr next = adjacentItem(true);
    if (next)
        insertLibraryItem(next, true, false);
    deleteDownloadingDirIfNoItem();
    updateCount(false, false);
    renumberRows();
    if (m_ui->downloading_tab->count() == 0)
        emit DataManage::instance()->sAllTaskComplete();
}

// m_rows.take removes and returns the record in one step. No refill and no folder cleanup happen
// here.
void DownloadingWd::onRemoveVirtualLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    const DownloadingRowPtr record = m_rows.take(item->fileId);
    if (!record)
        return;
    dropRecordWidgets(record);
    DataManage::instance()->removeLibraryItem(record->item);
    renumberRows();
    updateCount(false, false);
}

// Runs only when the tab shows no row.
void DownloadingWd::deleteDownloadingDirIfNoItem()
{
    if (m_ui->downloading_tab->count() > 0)
        return;
    cleanDownloadingFolder(StoragePath::downloadingPath());
    // Asked again so the folder exists for the next download.
    StoragePath::downloadingPath();
    qCDebug(lcClassic) << "deleteDownloadingDirIfNoItem()";
}

// Deletes the work folder recursively, returning true when the path does not exist. Files ending
// in png, json or zip (case-sensitive, so ".PNG" is deleted) are kept, and a folder still holding
// them fails its rmdir. result is overwritten at each step, so the value returned is that of the
// final rmdir.
bool DownloadingWd::cleanDownloadingFolder(const QString &path)
{
    const QFileInfo folder(path);
    // A dangling link reports exists() false but isSymLink() true, so it still reaches removal.
    if (!folder.exists() && !folder.isSymLink())
        return true;
    // A link is removed as itself; whatever it points to stays.
    if (folder.isSymLink())
        return QFile::remove(path);
    QDir dir(path);
    bool result = true;
    // Hidden and System are included so those entries are deleted too; DirsFirst only orders the
    // walk.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                    QDir::DirsFirst);
    static const QStringList kept = {QStringLiteral("png"), QStringLiteral("json"), QStringLiteral("zip")};
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            result = QFile::remove(entry.absoluteFilePath());
        else if (entry.isDir())
            result = cleanDownloadingFolder(entry.absoluteFilePath());
        else if (!kept.contains(entry.suffix()))
            result = QFile::remove(entry.absoluteFilePath());
    }
    result = dir.rmdir(dir.absolutePath());
    return result;
}
