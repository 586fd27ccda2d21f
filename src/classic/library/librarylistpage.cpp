// The list page's rows, paging, search and counting. What the page does with
// the manager's item signals and the rows' actions is in
// librarylistpageactions.cpp.
#include "classic/library/librarylistpage.h"

#include "app/brandconfig.h"
#include "classic/library/downloadbaselistwidget.h"
#include "classic/library/downloadedoperatewd.h"
#include "classic/library/librarykeys.h"
#include "classic/library/nofilesyet.h"
#include "common/logging.h"
#include "common/textformat.h"
#include "data/datamanage.h"
#include "data/playlist.h"
#include "engine/storagepath.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>

namespace {
// Each row's size hint is 100 px tall.
constexpr int kRowHeight = 100;
constexpr int kScrollStep = 12;
const char kMainListRule[] = "QListWidget::item{ margin-right: 20px;}";
// %1 is the button's image name and %2 the brand key. Only the hover and pressed images depend on
// the brand.
const char kHeaderButtonSheet[] =
    "QPushButton{border:0px; border-image:url(:/image/download_list_widget/%1_n.png);}"
    "QPushButton:hover{border-image:url(:/image/download_list_widget/%1_h_%2.png);}"
    "QPushButton:pressed{border-image:url(:/image/download_list_widget/%1_h_%2.png);}"
    "QPushButton:disabled{border-image:url(:/image/download_list_widget/%1_d.png);}";

// Each half is rounded down separately: outer 600 and inner 201 give 300 − 100 = 200.
int centred(int outer, int inner)
{
    return outer / 2 - inner / 2;
}
} // namespace

LibraryListPage::LibraryListPage(const Kind &kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    // The forms give the page its white background by style sheet.
    setAttribute(Qt::WA_StyledBackground);
}

LibraryListPage::~LibraryListPage() = default;

// Must run once from the subclass constructor, after setupUi, so the parts exist. The parts are
// stored first because setSearchState uses them, and the no-files page is created before anything
// can call updateCount.
void LibraryListPage::initList(const Parts &parts)
{
    m_parts = parts;
    m_noFilesPage = new NoFilesYet(this);
    m_noFilesPage->hide();
    m_noFilesPage->showHomeHint();
    showNoMatchTip(false, QString());
    setSearchState(false);

    DownloadBaseListWidget *main = m_parts.mainList;
    main->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    main->verticalScrollBar()->setSingleStep(kScrollStep);
    main->setStyleSheet(main->styleSheet() + QLatin1String(kMainListRule));
    const QString brand = QLatin1String(kBrandKey);
    m_parts.emptyAllBtn->setStyleSheet(QString::fromLatin1(kHeaderButtonSheet).arg(QStringLiteral("delete"), brand));
    m_parts.openFolderBtn->setStyleSheet(
        QString::fromLatin1(kHeaderButtonSheet).arg(QStringLiteral("open_folder"), brand));
    setToolTips();

    // Both lists feed edge pushes; edgePush tells them apart by the sender.
    for (DownloadBaseListWidget *list : {m_parts.mainList, m_parts.searchList}) {
        connect(list, &DownloadBaseListWidget::sScrollBarMax, this, &LibraryListPage::onScrollBarMax);
        connect(list, &DownloadBaseListWidget::sScrollBarMin, this, &LibraryListPage::onScrollBarMin);
    }
    connect(m_parts.openFolderBtn, &QPushButton::clicked, this, &LibraryListPage::onOpenfolderClicked);
    connect(m_parts.emptyAllBtn, &QPushButton::clicked, this, &LibraryListPage::onEmptyallClicked);
    connect(m_parts.searchEdit, &QLineEdit::textChanged, this, &LibraryListPage::onSearchEditChanged);
    // Each text change is also re-emitted as sSearchTextChanged.
    connect(m_parts.searchEdit, &QLineEdit::textChanged, this, &LibraryListPage::sSearchTextChanged);
    connect(m_parts.clearSearchBtn, &QPushButton::clicked, this, &LibraryListPage::onClearSearchBtnClicked);

    DataManage *manager = DataManage::instance();
    connect(manager, &DataManage::sArchivesLibraryItem, this, &LibraryListPage::onArchivesLibraryItem);
    connect(manager, &DataManage::sRemoveLibraryItem, this, &LibraryListPage::onDbRemoveLibraryItem);
    connect(manager, &DataManage::sRemoveLibraryItems, this, &LibraryListPage::onRemoveLibraryItems);
    connect(manager, &DataManage::sChangeFileState, this, &LibraryListPage::onChangeFileState);
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &LibraryListPage::onUseLocation);
    // The player and playlist signals are connected only for kinds that ask for them.
    if (m_kind.followsPlayer)
        connect(manager, &DataManage::sPlayMusic, this, &LibraryListPage::onPlayMusic);
    if (m_kind.playlistFeedback)
        connect(Playlist::instance(), &Playlist::sAlreadyInPlaylist, this, &LibraryListPage::onAlreadyInPlaylist);
}

void LibraryListPage::setToolTips()
{
    m_parts.emptyAllBtn->setToolTip(toolTipHtml(tr("Delete All")));
    m_parts.openFolderBtn->setToolTip(toolTipHtml(tr("Open File Location")));
}

QListWidget *LibraryListPage::rowList(bool inSearch) const
{
    return inSearch ? m_parts.searchList : m_parts.mainList;
}

bool LibraryListPage::showsSearchPage() const
{
    // Index 1 of the stack is the search page; searchItems switches between index 0 and index 1.
    return m_parts.stack->currentIndex() == 1;
}

DownloadedOperateWd *LibraryListPage::rowAt(bool inSearch, int row) const
{
    QListWidget *list = rowList(inSearch);
    QListWidgetItem *entry = list->item(row);
    // Returns null when the row is out of range or its widget is not a DownloadedOperateWd.
    return entry ? qobject_cast<DownloadedOperateWd *>(list->itemWidget(entry)) : nullptr;
}

void LibraryListPage::setLibraryItems(const QList<LibraryItemPtr> &items)
{
    // A new load replaces what an earlier one showed.
    clearRows(false);
    m_items = items;
    renumberRows();
    // Only the first page is built, at most pageSize rows; later rows arrive through edge pushes.
    for (int i = 0; i < m_items.size() && i < m_kind.pageSize; ++i)
        addRow(m_items.at(i), false, false, false);
    // An active search is run again over the new items; otherwise the search list and its results
    // are cleared.
    if (m_searching) {
        searchItems(m_searchText);
    } else {
        clearRows(true);
        m_searchResults.clear();
        m_searchPositions.clear();
    }
    updateCount();
}

void LibraryListPage::clearRows(bool inSearch)
{
    QListWidget *list = rowList(inSearch);
    // Rows are removed from the end until the list is empty.
    while (list->count() > 0)
        removeRow(list->count() - 1, inSearch);
}

void LibraryListPage::setSearchState(bool searching)
{
    m_parts.clearSearchBtn->setVisible(searching);
    m_parts.searchBtn->setVisible(!searching);
    m_parts.emptyAll->setVisible(!searching);
}

void LibraryListPage::showNoMatchTip(bool show, const QString &text)
{
    // The label is created once, on first use, and reused after that.
    if (!m_noMatchLabel) {
        m_noMatchLabel = new QLabel(this);
        m_noMatchLabel->setObjectName(QStringLiteral("noMatchLabel"));
        m_noMatchLabel->setTextFormat(Qt::RichText);
    }
    m_noMatchLabel->setVisible(show);
    if (!show)
        return;
    // The typed text is escaped and never passes through arg(): markup and
    // "%1" in it show as typed.
    m_noMatchLabel->setText(tr("We couldn't find a match for ") + QLatin1String("<font style=\"color:")
                            + QLatin1String(LibraryKeys::kAccent) + QLatin1String("\">\"") + text.toHtmlEscaped()
                            + QLatin1String("\"</font>"));
    m_noMatchLabel->adjustSize();
    placeInListArea(m_noMatchLabel);
    m_noMatchLabel->raise();
}

void LibraryListPage::placeInListArea(QWidget *widget)
{
    const QSize area = m_parts.listArea->size();
    widget->move(centred(area.width(), widget->width()), centred(area.height(), widget->height()));
}

void LibraryListPage::onSearchEditChanged(const QString &text)
{
    showNoMatchTip(false, QString());
    m_searchText = text;
    setSearchState(!text.isEmpty());
    searchItems(text);
}

void LibraryListPage::searchItems(const QString &text)
{
    // Empty text turns searching off and shows the main list, leaving its rows as they were.
    m_searching = !text.isEmpty();
    m_parts.stack->setCurrentIndex(m_searching ? 1 : 0);
    if (m_searching) {
        clearRows(true);
        m_searchResults.clear();
        m_searchPositions.clear();
        for (const LibraryItemPtr &item : qAsConst(m_items)) {
            if (item->title.contains(text, Qt::CaseInsensitive)) {
                // Each match's fileId maps to its position among the results; addRow numbers
                // search rows by this map.
                m_searchPositions.insert(item->fileId, m_searchResults.size());
                m_searchResults.append(item);
            }
        }
        for (int i = 0; i < m_searchResults.size() && i < m_kind.pageSize; ++i)
            addRow(m_searchResults.at(i), true, false, false);
        // The no-match tip appears only when nothing matched; addRow hides it again.
        if (m_searchResults.isEmpty())
            showNoMatchTip(true, text);
    }
    updateCount();
}

void LibraryListPage::onClearSearchBtnClicked()
{
    m_searchText.clear();
    m_parts.searchEdit->setText(QString());
    setSearchState(false);
    searchItems(QString());
}

void LibraryListPage::updateCount()
{
    // During a search the count is the number of results. The no-files page and the top bar change
    // only outside a search, so an empty search leaves them as they were.
    m_count = m_searching ? m_searchResults.size() : m_items.size();
    if (!m_searching) {
        m_noFilesPage->setVisible(m_count == 0);
        if (m_count == 0) {
            placeInListArea(m_noFilesPage);
            m_noFilesPage->raise();
        }
        m_parts.topBar->setEnabled(m_count != 0);
    }
    emit sUpdateTableWidgetCount(m_kind.countKind, m_count);
}

int LibraryListPage::rowFileType(const LibraryItem &item) const
{
    return item.mediaLocation;
}

QString LibraryListPage::qualityText(const LibraryItem &item) const
{
    // && binds tighter than ||, so the text is empty when the quality is below 1 or the item is a
    // picture only. Otherwise a video of quality 720 gives "720P" and music of 128 gives "128K".
    if (item.quality < 1 || item.isImage() && !item.isVideo() && !item.isMusic())
        return QString();
    if (item.isVideo())
        return QString::number(item.quality) + QLatin1Char('P');
    if (item.isMusic())
        return QString::number(item.quality) + QLatin1Char('K');
    return QString();
}

QString LibraryListPage::snapshotSource(const LibraryItem &item) const
{
    // A picture is its own thumbnail.
    return item.mediaLocation == FILE_TYPE_IMAGE ? item.filePath : item.snapshot;
}

void LibraryListPage::addRow(const LibraryItemPtr &item, bool inSearch, bool atTop, bool scrollTo)
{
    QListWidget *list = rowList(inSearch);
    // A sliding list that is full drops the row at the far end before adding. With pageSize 10 and
    // 10 rows, a push at the bottom removes row 0, and a push at the top removes row 9. A list
    // that does not slide just grows.
    if (m_kind.sliding && list->count() >= m_kind.pageSize)
        removeRow(atTop ? list->count() - 1 : 0, inSearch);
    auto *entry = new QListWidgetItem;
    entry->setSizeHint(QSize(0, kRowHeight));
    if (atTop)
        list->insertItem(0, entry);
    else
        list->addItem(entry);

    auto *row = new DownloadedOperateWd(item->fileId, entry, this);
    row->setLibraryItem(item);
    row->setNewFile(item->isNewFile());
    row->setDate(item->createTime);
    row->setFileSize(item->sizeText());
    row->setFormat(item->format);
    row->setFileType(rowFileType(*item));
    // The row's number comes from the positions map of the list it joins.
    row->setIndex(inSearch ? searchPosition(item->fileId) : listPosition(item->fileId));
    const QString quality = qualityText(*item);
    row->setQualityVisible(!quality.isEmpty());
    if (!quality.isEmpty())
        row->setQuality(quality);
    row->setSubtitleVisible(item->hasCc == 1);
    row->setDuration(item->duration());
    if (item->showSnapshot == 1)
        row->setSnapshot(snapshotSource(*item));
    row->setFavicon(item->favicon);
    if (item->isMusic())
        row->setLrcMark();
    row->setTitle(item->title);
    list->setItemWidget(entry, row);

    connect(row, &DownloadedOperateWd::sPlayItem, this, &LibraryListPage::onPlayItem);
    connect(row, &DownloadedOperateWd::sOpenFileLocation, this, &LibraryListPage::onOpenFileLocation);
    connect(row, &DownloadedOperateWd::sCopyLink, this, &LibraryListPage::onCopyLink);
    connect(row, &DownloadedOperateWd::sOpenLinkInBrowser, this, &LibraryListPage::onOpenLinkInBrowser);
    connect(row, &DownloadedOperateWd::sRemoveItem, this, &LibraryListPage::onOperateWdRemoveItem);
    connect(row, &DownloadedOperateWd::sClickedItem, this, &LibraryListPage::onClickedItem);
    connect(row, &DownloadedOperateWd::sRightClickedItem, this, &LibraryListPage::onRightClickedItem);
    // sAddPlaylist is connected only when the kind gives playlist feedback.
    if (m_kind.playlistFeedback)
        connect(row, &DownloadedOperateWd::sAddPlaylist, this, &LibraryListPage::onAddPlaylist);

    showNoMatchTip(false, QString());
    if (scrollTo)
        list->scrollToItem(entry, QAbstractItemView::EnsureVisible);
}

LibraryItemPtr LibraryListPage::neighbourItem(bool up, bool inSearch) const
{
    const QList<LibraryItemPtr> &source = inSearch ? m_searchResults : m_items;
    QListWidget *list = rowList(inSearch);
    // An empty list starts from the first item of its source, or returns null if the source is
    // empty too.
    if (list->count() == 0)
        return source.isEmpty() ? LibraryItemPtr() : source.first();
    // Looking up starts from the top row; looking down starts from the bottom row.
    const DownloadedOperateWd *edge = rowAt(inSearch, up ? 0 : list->count() - 1);
    if (!edge)
        return LibraryItemPtr();
    // A plain walk: positions are renumbered only after a removal's refill.
    int at = -1;
    for (int i = 0; i < source.size(); ++i) {
        if (source.at(i)->fileId == edge->fileId()) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return LibraryItemPtr();
    // If the bottom row is item 9 of 12, the next item down is item 10. Past either end of the
    // source, null is returned.
    const int next = up ? at - 1 : at + 1;
    if (next < 0 || next >= source.size())
        return LibraryItemPtr();
    qCDebug(lcClassic) << "[Library] edge row" << edge->fileId() << "next" << source.at(next)->fileId;
    return source.at(next);
}

void LibraryListPage::edgePush(bool bottom)
{
    const bool inSearch = sender() == m_parts.searchList;
    // At the bottom, the next item below is appended. At the top, the item above is inserted at
    // row 0, and the view scrolls to it.
    const LibraryItemPtr item = neighbourItem(!bottom, inSearch);
    if (item)
        addRow(item, inSearch, !bottom, true);
}

void LibraryListPage::onScrollBarMax()
{
    edgePush(true);
}

void LibraryListPage::onScrollBarMin()
{
    edgePush(false);
}

void LibraryListPage::renumberRows()
{
    // Positions are rebuilt from m_items, so this must follow any change to that list.
    m_listPositions.clear();
    for (int i = 0; i < m_items.size(); ++i)
        m_listPositions.insert(m_items.at(i)->fileId, i);
    // Search rows keep the numbers the search gave them.
    for (int row = 0; row < m_parts.mainList->count(); ++row) {
        if (DownloadedOperateWd *widget = rowAt(false, row))
            widget->setIndex(listPosition(widget->fileId()));
    }
}

void LibraryListPage::fillOneRow()
{
    // Works on the page currently shown. It adds the item below the last row, or, when there is
    // none, the item above the first row.
    const bool inSearch = showsSearchPage();
    if (const LibraryItemPtr next = neighbourItem(false, inSearch))
        addRow(next, inSearch, false, false);
    else if (const LibraryItemPtr previous = neighbourItem(true, inSearch))
        addRow(previous, inSearch, true, false);
}

void LibraryListPage::removeRow(int row, bool inSearch)
{
    QListWidget *list = rowList(inSearch);
    QListWidgetItem *entry = list->item(row);
    if (!entry)
        return;
    QWidget *widget = list->itemWidget(entry);
    // The entry is taken out and deleted at once. The widget is hidden and deleted later, because
    // it may be the sender of the slot that is running.
    list->removeItemWidget(entry);
    delete list->takeItem(row);
    // The row may be the sender of the slot that is running; until it goes
    // it must not show over the rows that follow.
    if (widget) {
        widget->hide();
        widget->deleteLater();
    }
}

void LibraryListPage::removeFromLists(int fileId)
{
    // Only the first match is removed from each list. The search positions are updated here; the
    // main positions wait for renumberRows.
    const auto sameId = [fileId](const LibraryItemPtr &item) { return item->fileId == fileId; };
    auto inItems = std::find_if(m_items.begin(), m_items.end(), sameId);
    if (inItems != m_items.end())
        m_items.erase(inItems);
    auto inResults = std::find_if(m_searchResults.begin(), m_searchResults.end(), sameId);
    if (inResults != m_searchResults.end()) {
        m_searchResults.erase(inResults);
        m_searchPositions.remove(fileId);
    }
}

void LibraryListPage::removeRowAndRefill(bool inSearch, int fileId)
{
    QListWidget *list = rowList(inSearch);
    // The list is searched from the bottom up; after the first match is removed, one row is added
    // back from the neighbouring items.
    for (int row = list->count() - 1; row >= 0; --row) {
        const DownloadedOperateWd *widget = rowAt(inSearch, row);
        if (widget && widget->fileId() == fileId) {
            removeRow(row, inSearch);
            fillOneRow();
            return;
        }
    }
}

void LibraryListPage::removeListItemFunc(bool inSearch, int fileId)
{
    QListWidget *list = rowList(inSearch);
    for (int row = list->count() - 1; row >= 0; --row) {
        const DownloadedOperateWd *widget = rowAt(inSearch, row);
        if (widget && widget->fileId() == fileId) {
            removeRow(row, inSearch);
            break;
        }
    }
    // The data is removed after the row, whether or not a row was found.
    removeFromLists(fileId);
}

void LibraryListPage::resizeEvent(QResizeEvent *event)
{
    // The tip and the no-files page are centred again on every resize, using the list area's new
    // size.
    if (m_noMatchLabel)
        placeInListArea(m_noMatchLabel);
    if (m_noFilesPage)
        placeInListArea(m_noFilesPage);
    QWidget::resizeEvent(event);
}

void LibraryListPage::retranslate()
{
    retranslateForm();
    // The stored location is applied again with -1 as the first argument, and then the count is
    // reported again.
    onUseLocation(-1, m_location);
    updateCount();
    setToolTips();
}
