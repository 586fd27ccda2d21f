// The list page following the download manager, and the rows' actions.
#include "classic/library/librarylistpage.h"

#include "classic/library/downloadbaselistwidget.h"
#include "classic/library/downloadedoperatewd.h"
#include "classic/library/libraryfileaccess.h"
#include "common/desktoputils.h"
#include "data/datamanage.h"
#include "data/playlist.h"
#include "dialogs/deletemessagebox.h"
#include "engine/storagepath.h"
#include "web/cefbridge.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/ballwd.h"

#include <QStackedWidget>

namespace {
// Category handed to Playlist::playMusic for music played inside the player.
constexpr int kPlaylistCategory = 1;
// Where the play-queue ball lands, from the page's bottom-right corner.
constexpr QPoint kBallTargetOffset(-50, 30);
} // namespace

// Null items, items still downloading and items takesItem refuses are dropped; the rest go to the
// front of m_items, newest first.
void LibraryListPage::onArchivesLibraryItem(LibraryItemPtr item)
{
    if (!item || item->isDownloading() || !takesItem(*item))
        return;
    itemArchived(item);
    m_items.prepend(item);
    // Numbers first: a row built next shows its place.
    renumberRows();
    updateCount();
    // With pageSize 20 and 20 rows already built, the new item gets no row now and only sits in
    // m_items.
    if (m_parts.mainList->count() < m_kind.pageSize) {
        if (const LibraryItemPtr next = neighbourItem(true, false))
            addRow(next, false, true, false);
    }
}

// Renumbering and counting come last, after the derived hooks and the removals from the lists and
// both row lists.
void LibraryListPage::onDbRemoveLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    const int fileId = item->fileId;
    itemRemoved(fileId);
    itemsRemoved();
    removeFromLists(fileId);
    removeRowAndRefill(true, fileId);
    removeRowAndRefill(false, fileId);
    renumberRows();
    updateCount();
    // Deleting the last match brings the no-match tip back with the text still searched.
    if (m_searching && m_parts.searchList->count() == 0)
        showNoMatchTip(true, m_searchText);
}

void LibraryListPage::onRemoveLibraryItems(QVector<int> fileIds)
{
    for (int fileId : qAsConst(fileIds)) {
        removeListItemFunc(false, fileId);
        removeListItemFunc(true, fileId);
        itemRemoved(fileId);
    }
    // Runs once per batch, whereas the single-item path calls it for each item.
    itemsRemoved();
    renumberRows();
    updateCount();
}

void LibraryListPage::onChangeFileState(int fileId, FILE_STATE fileState)
{
    // Rows are given only the fileId, so the state passed in goes unused.
    Q_UNUSED(fileState)
    if (!m_kind.followsPlayer)
        return;
    // Only main-list rows are told, each one with this fileId, with no stop at the first match.
    for (int row = m_parts.mainList->count() - 1; row >= 0; --row) {
        DownloadedOperateWd *widget = rowAt(false, row);
        if (widget && widget->fileId() == fileId)
            widget->onStateChange(fileId);
    }
}

// Selects the lowest main-list row of this fileId; an item without a built row selects nothing.
void LibraryListPage::onPlayMusic(int fileId)
{
    for (int row = m_parts.mainList->count() - 1; row >= 0; --row) {
        const DownloadedOperateWd *widget = rowAt(false, row);
        if (widget && widget->fileId() == fileId) {
            m_parts.mainList->item(row)->setSelected(true);
            return;
        }
    }
}

// Marks this page's copies opened by fileId and turns the dot off on matching rows of both lists.
void LibraryListPage::onNotNewFile(LibraryItem *item)
{
    if (!item || !takesItem(*item))
        return;
    for (const QList<LibraryItemPtr> *list : {&m_items, &m_searchResults}) {
        for (const LibraryItemPtr &own : *list) {
            if (own->fileId == item->fileId)
                own->state = FILE_STATE_OPENED;
        }
    }
    for (bool inSearch : {false, true}) {
        for (int row = rowList(inSearch)->count() - 1; row >= 0; --row) {
            DownloadedOperateWd *widget = rowAt(inSearch, row);
            if (widget && widget->fileId() == item->fileId)
                widget->setNewFile(false);
        }
    }
}

void LibraryListPage::onEmptyallClicked()
{
    if (m_items.isEmpty())
        return;
    if (!DeleteMessageBox::ask(tr("Do you really want to delete the list? Its files are deleted from your disk."),
                               this))
        return;
    QVector<int> fileIds;
    fileIds.reserve(m_items.size());
    for (const LibraryItemPtr &item : qAsConst(m_items))
        fileIds.append(item->fileId);
    // The main rows go first, so the removal signal coming back during the call finds none of them
    // to take out one by one.
    m_parts.mainList->clear();
    // Comes back as sRemoveLibraryItems, which empties the lists.
    DataManage::instance()->removeLibraryItems(fileIds, false);
    updateCount();
}

void LibraryListPage::onOpenfolderClicked()
{
    StoragePath::instance()->openLocationFolder(m_kind.folderKind);
}

// Returns null when the manager lacks the item; otherwise the manager's item loses its new mark
// and this page's copies turn opened, while the rows stay as they are.
LibraryItemPtr LibraryListPage::openedItem(int fileId)
{
    const LibraryItemPtr item = DataManage::instance()->getLibraryItem(fileId, false);
    if (!item)
        return item;
    item->setNotNewFile();
    // The manager may hand out another object than the lists hold.
    for (const QList<LibraryItemPtr> *list : {&m_items, &m_searchResults}) {
        for (const LibraryItemPtr &own : *list) {
            if (own->fileId == fileId)
                own->state = FILE_STATE_OPENED;
        }
    }
    return item;
}

void LibraryListPage::onPlayItem(int fileId)
{
    const LibraryItemPtr item = openedItem(fileId);
    if (!item)
        return;
    // No bridge before start-up made one: nothing to tell the pages.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->sendGtagClientEvent(CLIENT_EVENT_PLAY_VIDEO, QString());
    if (m_kind.playAnnouncesOpened)
        DataManage::instance()->changeFileState(fileId, FILE_STATE_OPENED);
    // Music played in the player returns here, so no file is opened and no failure tip can show.
    if (m_kind.playsMusicInPlayer && item->isMusic()) {
        Playlist::instance()->playMusic(fileId, kPlaylistCategory);
        return;
    }
    if (!libraryfiles::openItemFile(*item))
        AutoCloseFailedBox::showTip(tr("This file cannot be opened."), QRect(mapToGlobal(QPoint(0, 0)), size()), this,
                                    true);
}

void LibraryListPage::onOpenFileLocation(int fileId)
{
    if (const LibraryItemPtr item = openedItem(fileId))
        showFileInExplorer(item->filePath);
}

void LibraryListPage::onOpenLinkInBrowser(int fileId)
{
    if (!openedItem(fileId))
        return;
    // Unlike playing, viewing the link announces the opened state whatever the Kind says.
    DataManage::instance()->changeFileState(fileId, FILE_STATE_OPENED);
    DataManage::instance()->viewItemSourceLink(fileId);
}

void LibraryListPage::onCopyLink(int fileId)
{
    if (openedItem(fileId))
        DataManage::instance()->copyItemSourceLink(fileId);
}

void LibraryListPage::onClickedItem(int fileId)
{
    // Emits the manager's object, not this page's copy; onNotNewFile matches by fileId, so either
    // serves.
    if (const LibraryItemPtr item = openedItem(fileId))
        emit sNotNewFile(item.data());
}

void LibraryListPage::onRightClickedItem(int fileId)
{
    // A right click only marks the item opened.
    openedItem(fileId);
}

void LibraryListPage::onOperateWdRemoveItem(int fileId)
{
    // The file goes from the disk too: ask first.
    if (!DeleteMessageBox::ask(tr("Do you really want to delete this file? It is deleted from your disk."), this))
        return;
    // Comes back as sRemoveLibraryItem, which takes the row out and refills.
    DataManage::instance()->removeLibraryItemById(fileId);
    // Runs after the manager call returns, on the lists as the removal left them.
    fillOneRow();
}

void LibraryListPage::onAddPlaylist(int fileId)
{
    Q_UNUSED(fileId)
    BallWd::flyBallTo(mapToGlobal(rect().bottomRight() + kBallTargetOffset), this);
}

void LibraryListPage::onAlreadyInPlaylist(int fileId)
{
    Q_UNUSED(fileId)
    if (!isVisible())
        return;
    AutoCloseMessageBox::showTip(tr("This song is already in your playlist."), QRect(mapToGlobal(QPoint(0, 0)), size()),
                                 this, 0, 0, false, true);
}

void LibraryListPage::onUseLocation(int locationId, QString location)
{
    Q_UNUSED(locationId)
    m_location = location;
    // The text is stored first, so the hook can read location().
    ensureKindFolder();
}
