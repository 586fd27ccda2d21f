// The library row's actions: play, locate, links, delete, play queue, the
// row menu, the cross-promotion links and the converter hand-off.
#include "classic/library/downloadedoperatewd.h"

#include "app/appinfo.h"
#include "classic/library/crosspromotion.h"
#include "classic/library/downloadedmenu.h"
#include "classic/library/haskowmenu.h"
#include "classic/library/libraryfileaccess.h"
#include "classic/library/librarykeys.h"
#include "common/desktoputils.h"
#include "common/ganalytics.h"
#include "common/ipcclient.h"
#include "common/logging.h"
#include "data/playlist.h"
#include "widgets/kitsupport.h"

#include "ui_downloadedoperatewd.h"

#include <QJsonObject>
#include <QListWidget>
#include <QTimer>

namespace {
// The main window's side menu: a maximised window's pop-ups move left by it.
constexpr int kMaximizedShift = 186;
// The row menu opens 9 px left of and 9 px above its anchor; keepOnScreen may then pull it further
// back.
constexpr QPoint kMenuOffset(-9, -9);
// The converter menu opens 85 px left of and 9 px above the Add button's anchor.
constexpr QPoint kHaskowOffset(-85, -9);
constexpr int kSelectionRuleDelayMs = 20;
// This rule is appended to the owning list's style sheet by addSelectionRule, 20 ms after a menu
// opens.
const char kSelectionRule[] = "QListWidget::item:selected { background: #f7f7f7; }";
// This category is passed to Playlist::addMusic by onAddPlaylist.
constexpr int kPlaylistCategory = 1;

// Indexed by the choice a HaskowMenu reports: 0 converter, 1 compressor, 2 trimmer, 3 merger. The
// order must match HaskowMenu's slots, because onHaskowMenu maps the index straight to this entry.
const char *const kConverterTypes[] = {"video_converter", "video_compressor", "video_trimmer", "video_merger"};

void sendEvent(const char *name)
{
    GAnalytics::instance()->sendEventByName(QLatin1String(name));
}
} // namespace

// Maps a global point to where a pop-up should open. When the main window is maximised, the point
// moves left by the side menu's width: (500, 300) becomes (314, 300). Otherwise the point is
// returned unchanged.
QPoint DownloadedOperateWd::menuAnchor(QPoint global)
{
    if (mainWindowPointer && mainWindowPointer->isMaximized())
        global.rx() -= kMaximizedShift;
    return global;
}

// Defers the rule by 20 ms. Because the owner is the timer's context, the call is dropped if the
// owner is destroyed first. The captured pointer is checked again inside the lambda, and the
// contains() test keeps repeated menu openings from stacking copies of the rule.
void DownloadedOperateWd::addSelectionRule()
{
    // A row without its list has no selection to style.
    if (!m_owner)
        return;
    // Set once; every opening used to append it again.
    QTimer::singleShot(kSelectionRuleDelayMs, m_owner.data(), [owner = m_owner] {
        const QString rule = QLatin1String(kSelectionRule);
        if (owner && !owner->styleSheet().contains(rule))
            owner->setStyleSheet(owner->styleSheet() + rule);
    });
}

// Does nothing when the row is not placed in a list.
void DownloadedOperateWd::makeCurrentRow()
{
    if (QListWidget *list = listWidget())
        list->setCurrentItem(m_entry);
}

void DownloadedOperateWd::onMoreBtnClicked()
{
    sendEvent("file_more_click");
    // The anchor is the More button's top-left corner, mapped from widget_2 to global coordinates
    // and then shifted if the window is maximised.
    onMenu(menuAnchor(m_ui->widget_2->mapToGlobal(m_ui->downloadedMoreBtn->pos())));
}

void DownloadedOperateWd::onPlay()
{
    // Play starts only when the file is present. It marks this row current and clears the new mark
    // before emitting. A missing file only shows the tip; onMenuClose runs on both paths.
    if (itemFileExists()) {
        makeCurrentRow();
        setNewFile(false);
        emit sPlayItem(m_fileId);
    } else {
        showFileMissingTip();
    }
    onMenuClose();
}

void DownloadedOperateWd::onFileLocation()
{
    sendEvent("file_location_click");
    if (itemFileExists()) {
        setNewFile(false);
        emit sOpenFileLocation(m_fileId);
    } else {
        showFileMissingTip();
    }
    onMenuClose();
}

void DownloadedOperateWd::onCopyLink()
{
    sendEvent("file_more_copy_click");
    // Copy and browse work from the stored link, so they do not check whether the file exists.
    setNewFile(false);
    emit sCopyLink(m_fileId);
    onMenuClose();
}

void DownloadedOperateWd::onOpenLinkInBrowser()
{
    sendEvent("file_more_browse_click");
    setNewFile(false);
    emit sOpenLinkInBrowser(m_fileId);
    onMenuClose();
}

void DownloadedOperateWd::onDelete()
{
    // Delete does not check whether the file exists either, so a row whose file is gone can still
    // be removed. Its new mark is left as it is.
    sendEvent("file_more_delete_click");
    emit sRemoveItem(m_fileId);
    onMenuClose();
}

void DownloadedOperateWd::onMenuClose() {}

void DownloadedOperateWd::onAddPlaylist()
{
    sendEvent("file_more_playlist_click");
    if (!itemFileExists()) {
        showFileMissingTip();
        return;
    }
    // sAddPlaylist is emitted only when addMusic returns true. When the file is missing, the tip
    // is shown and nothing is added.
    if (Playlist::instance()->addMusic(m_fileId, kPlaylistCategory))
        emit sAddPlaylist(m_fileId);
}

void DownloadedOperateWd::onOpenLrcLink()
{
    sendEvent("ad_click_more_Lyric");
    // An empty link for this app name opens nothing; the click event has already been sent.
    const QString link = crosspromotion::lyricFinderLink(AppInfo::instance()->appName());
    if (!link.isEmpty())
        openUrl(link);
}

void DownloadedOperateWd::onOpenFenwoldLink()
{
    sendEvent("ad_click_more_Fenwold");
    const QString link = crosspromotion::tagEditorLink(AppInfo::instance()->appName());
    if (!link.isEmpty())
        openUrl(link);
}

void DownloadedOperateWd::onMenu(QPoint pt)
{
    // The menu is parented to this row. It hides Add to Playlist for anything but music, hides
    // Play for images, and hides product links for brands that do not show them. It is placed from
    // its frame size before it is shown.
    auto *menu = new DownloadedMenu(this);
    if (m_fileType != FILE_TYPE_MUSIC)
        menu->setAddPlaylistVisible(false);
    if (m_fileType == FILE_TYPE_IMAGE)
        menu->setPlayVisible(false);
    if (!crosspromotion::brandShowsProductLinks(AppInfo::instance()->appName()))
        menu->setProductLinksVisible(false);
    menu->move(libraryfiles::keepOnScreen(pt + kMenuOffset, menu->frameGeometry().size()));
    menu->show();
    menu->activateWindow();
    menu->setFocus();

    connect(menu, &DownloadedMenu::sPlay, this, [this] {
        // Play through the menu sends its own event after onPlay, whether or not the file was
        // found.
        onPlay();
        sendEvent("file_more_play_click");
    });
    connect(menu, &DownloadedMenu::sFileLocation, this, &DownloadedOperateWd::onFileLocation);
    connect(menu, &DownloadedMenu::sCopyLink, this, &DownloadedOperateWd::onCopyLink);
    connect(menu, &DownloadedMenu::sOpenLink, this, &DownloadedOperateWd::onOpenLinkInBrowser);
    connect(menu, &DownloadedMenu::sDelete, this, &DownloadedOperateWd::onDelete);
    connect(menu, &DownloadedMenu::sClose, this, &DownloadedOperateWd::onMenuClose);
    connect(menu, &DownloadedMenu::sAddPlaylist, this, &DownloadedOperateWd::onAddPlaylist);
    connect(menu, &DownloadedMenu::sOpenLinkFenwold, this, &DownloadedOperateWd::onOpenFenwoldLink);
    connect(menu, &DownloadedMenu::sOpenLinkLrc, this, &DownloadedOperateWd::onOpenLrcLink);
    // The selection rule is added on every opening; its contains() check keeps the style sheet
    // from growing.
    addSelectionRule();
}

void DownloadedOperateWd::onHaskowMenuClicked()
{
    // Uses the Add button's position in place of the More button's; otherwise the anchor is found
    // the same way as in onMoreBtnClicked.
    onHoskowMenu(menuAnchor(m_ui->widget_2->mapToGlobal(m_ui->addBtn->pos())));
}

void DownloadedOperateWd::onHoskowMenu(QPoint pt)
{
    auto *menu = new HaskowMenu(this);
    // QOverload picks the int overload of onHaskowMenu, which receives the chosen tool's index.
    connect(menu, &HaskowMenu::sAddConverter, this, QOverload<int>::of(&DownloadedOperateWd::onHaskowMenu));
    // The merger choice is hidden for music rows.
    if (m_fileType == FILE_TYPE_MUSIC)
        menu->setMergerVisible(false);
    menu->move(libraryfiles::keepOnScreen(pt + kHaskowOffset, menu->frameGeometry().size()));
    menu->show();
    menu->activateWindow();
    menu->setFocus();
    addSelectionRule();
}

void DownloadedOperateWd::onHaskowMenu(int index)
{
    if (!itemFileExists()) {
        showFileMissingTip();
        return;
    }
    makeCurrentRow();
    setNewFile(false);
    // An index outside 0 to 3 is sent with an empty type string; for example, 2 sends
    // "video_trimmer".
    const bool known = index >= 0 && index < int(std::size(kConverterTypes));
    // The message carries the type and the item's filePath under the keys in LibraryKeys.
    const QJsonObject message{{QLatin1String(LibraryKeys::kIpcType), known ? QLatin1String(kConverterTypes[index]) : QLatin1String("")},
                              {QLatin1String(LibraryKeys::kIpcFilePath), m_item->filePath}};
    // The window goes only when the converter has the file: without a
    // connection nothing would take the user anywhere.
    if (!IPCClient::instance()->sendData(message)) {
        qCWarning(lcClassic) << "[Library] converter hand-off not sent: no converter connected";
        return;
    }
    // Hiding the main window happens only after sendData reports success.
    if (mainWindowPointer)
        mainWindowPointer->hide();
}
