// The download queue: the page empty and with rows in several states, the
// row menu, the issue report and the stop confirmation.
#include "shots.h"

#include "classic/downloading/downloadingmenu.h"
#include "classic/downloading/downloadingoperatewd.h"
#include "classic/downloading/downloadingwd.h"
#include "classic/downloading/reportanissue.h"
#include "classic/downloading/stopdownloadmessagebox.h"
#include "data/datamanage.h"
#include "program/startup.h"

#include <QApplication>
#include <QDir>

namespace {
// Inserts a library row flagged as downloading, OR-ed with the location type; its URL ends in the
// title's qHash, and status 200 is set only when the insert returns an item.
LibraryItemPtr queued(const QString &title, const QString &format, int quality, int location)
{
    const LibraryItemPtr item = DataManage::instance()->insertLibrary(
        QString(), QString(), quality, 0, 0, title, 0, QStringLiteral("03:25"), QString(),
        QStringLiteral("https://video.example/watch?v=") + QString::number(qHash(title)), format, QDir::tempPath(),
        FILE_TYPE_DOWNLOADING | location, 0, QString(), false, QString());
    if (item)
        item->setStatusCode(200);
    return item;
}
} // namespace

ZINTRA_SHOTS(downloading)
{
    // The current style sheet is saved and restored at the end, with the brand sheet applied for
    // this set.
    const QString previousSheet = qApp->styleSheet();
    applyBrandStyleSheet();
    {
        DownloadingWd page;
        page.resize(980, 640);
        // Loading an empty list gives the empty-queue picture.
        page.loadAllDbLibraryItemVec({});
        page.show();
        shoot(&page, "downloadingwd_empty");
    }
    {
        QList<LibraryItemPtr> items;
        items << queued("A long walk through the old town at dawn, filmed in one take", "mp4", 1080, FILE_TYPE_VIDEO)
              << queued("Morning jazz session", "mp3", 320, FILE_TYPE_MUSIC)
              << queued("Conference keynote <b>live</b>", "mp4", 720, FILE_TYPE_VIDEO)
              << queued("Private rehearsal", "mp4", 480, FILE_TYPE_VIDEO)
              << queued("Tutorial part 3", "mp4", 720, FILE_TYPE_VIDEO);
        DownloadingWd page;
        page.resize(1000, 700);
        page.loadAllDbLibraryItemVec(items);
        // After the items are loaded, each gets its own state (downloading, paused, waiting and
        // two failures with status codes 10003 and 404), and each is then pushed to the page
        // through onUpdateLibraryItem.
        items[0]->setProgressState(PROGRESS_STATE_DOWNLOADING);
        items[0]->setDownloadedSize(0);
        items[1]->setProgressState(PROGRESS_STATE_PAUSED);
        items[2]->setProgressState(PROGRESS_STATE_WAITING);
        items[3]->setStatusCode(10003);
        items[3]->setProgressState(PROGRESS_STATE_FAILED);
        items[4]->setStatusCode(404);
        items[4]->setProgressState(PROGRESS_STATE_FAILED);
        for (const LibraryItemPtr &item : items)
            page.onUpdateLibraryItem(item);
        page.show();
        shoot(&page, "downloadingwd_rows");

        // The menu is pictured only when a first row widget exists; the menu is built without a
        // parent and is not attached to that row.
        DownloadingOperateWd *row = page.rowWidget(0);
        if (row) {
            DownloadingMenu menu(nullptr);
            menu.setEndItemVisible(true);
            menu.show();
            shoot(&menu, "downloadingmenu");
        }
        // The five inserted rows are removed by fileId.
        DataManage::instance()->removeDownloadingItems({items[0]->fileId, items[1]->fileId, items[2]->fileId,
                                                        items[3]->fileId, items[4]->fileId});
    }
    {
        ReportAnIssue dialog(nullptr);
        dialog.setErrorInfo(404, QStringLiteral("https://video.example/watch?v=abc"));
        dialog.setFormat(QStringLiteral("mp4"));
        dialog.setQuality(720);
        dialog.show();
        shoot(&dialog, "reportanissue");
    }
    {
        StopDownloadMessageBox box(nullptr);
        box.resize(900, 600);
        box.show();
        shoot(&box, "stopdownloadmessagebox");
    }
    // Puts back the style sheet saved at the start of this set.
    qApp->setStyleSheet(previousSheet);
}
