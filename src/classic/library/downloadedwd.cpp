/*
 * Shows every finished music, video or image item in one list. The list starts at 20 rows and
 * keeps growing, because it does not slide. It follows the player and gives playlist feedback. The
 * page keeps the data manager's record of downloaded items in step: archived items are added and
 * the repeat-download state is signalled, and removed items are dropped by id. Count changes are
 * re-emitted as sDownloadedCountChange, and checkInvalidFiles drops items whose file vanished from
 * a location that still exists.
 */
#include "classic/library/downloadedwd.h"

#include "data/database.h"
#include "data/datamanage.h"

#include "ui_downloadedwd.h"

#include <QDir>

namespace {
LibraryListPage::Kind allKind()
{
    LibraryListPage::Kind kind;
    // Zero is the kind passed as the first argument of every sUpdateTableWidgetCount from this
    // page.
    kind.countKind = 0;
    kind.pageSize = 20;
    kind.sliding = false;
    // Neither music nor video: the save folder itself.
    kind.folderKind = 16;
    // These three flags make initList and addRow connect the player and playlist signals that
    // other lists skip.
    kind.followsPlayer = true;
    kind.playlistFeedback = true;
    kind.playsMusicInPlayer = true;
    return kind;
}
} // namespace

DownloadedWd::DownloadedWd(QWidget *parent)
    : LibraryListPage(allKind(), parent)
    , m_ui(new Ui::DownloadedWd)
{
    m_ui->setupUi(this);
    Parts parts;
    parts.topBar = m_ui->widget;
    parts.listArea = m_ui->widget_2;
    parts.stack = m_ui->stackedWidget;
    parts.mainList = m_ui->downloaded_tab;
    parts.searchList = m_ui->downloaded_search_tab;
    parts.searchEdit = m_ui->downloaded_searchEdit;
    parts.searchBtn = m_ui->downloaded_searchBtn;
    parts.clearSearchBtn = m_ui->downloaded_clearSearchBtn;
    parts.emptyAll = m_ui->downloaded_emptyallBtn;
    parts.emptyAllBtn = m_ui->downloaded_emptyallBtn;
    parts.openFolderBtn = m_ui->downloaded_openfolderBtn;
    connect(this, &LibraryListPage::sUpdateTableWidgetCount, this,
            [this](int, int count) { emit sDownloadedCountChange(count); });
    initList(parts);
    // Called after initList, which creates the no-files page that updateCount uses. With no items
    // yet it reports 0 and shows that page.
    updateCount();
}

DownloadedWd::~DownloadedWd()
{
    delete m_ui;
}

bool DownloadedWd::takesItem(const LibraryItem &item) const
{
    return item.isMusic() || item.isVideo() || item.isImage();
}

void DownloadedWd::retranslateForm()
{
    m_ui->retranslateUi(this);
}

void DownloadedWd::itemArchived(const LibraryItemPtr &item)
{
    DataManage::instance()->addDownloadedItem(item);
    emit DataManage::instance()->sUpdateRepeatDownState();
}

void DownloadedWd::itemRemoved(int fileId)
{
    DataManage::instance()->removeDownloadedItemById(fileId);
}

void DownloadedWd::itemsRemoved()
{
    emit DataManage::instance()->sUpdateRepeatDownState();
}

void DownloadedWd::checkInvalidFiles()
{
    // A copy: each removal comes back into this list through the manager.
    const QList<LibraryItemPtr> items = libraryItems();
    for (const LibraryItemPtr &item : items) {
        const int kind = item->mediaLocation;
        // Items of any other type are skipped without a check.
        if (kind != FILE_TYPE_MUSIC && kind != FILE_TYPE_VIDEO && kind != FILE_TYPE_SUBTITLE && kind != FILE_TYPE_IMAGE)
            continue;
        if (item->fileExists())
            continue;
        // An empty or missing location keeps the item, because its file cannot be judged gone
        // while the folder is absent.
        const QString location = Database::instance()->getLocationPath(item->locationId);
        if (location.isEmpty() || !QDir(location).exists())
            continue;
        // Removal goes through the manager, whose signal updates the rows; iteration continues
        // over the copy.
        DataManage::instance()->removeLibraryItem(item);
    }
}
