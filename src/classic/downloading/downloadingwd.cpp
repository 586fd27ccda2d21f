// The Downloading page: construction and wiring, loading of the unfinished
// items, the row window, counting and selection.
#include "classic/downloading/downloadingwd.h"

#include "ui_downloadingwd.h"

#include "account/user.h"
#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/brandnames.h"
#include "app/config.h"
#include "app/doveltranslatormanage.h"
#include "classic/downloading/downloadingoperatewd.h"
#include "common/logging.h"
#include "common/textformat.h"
#include "data/datamanage.h"
#include "data/playlistloadmananger.h"
#include "engine/storagepath.h"
#include "web/cefcookiesmanage.h"

#include <QScrollBar>

namespace {
// Fixed height of every list row in pixels; the width hint stays 0, so each row takes the list's
// own width.
constexpr int kRowHeight = 100;
// Page indexes of the stacked widget: the list page shows while at least one row is listed, the
// empty hint page otherwise.
constexpr int kListPage = 1;
constexpr int kEmptyPage = 0;

const char kSpeedSheet[] = "QPushButton {border-image: url(:/image/speed_up_disabled.png);border:none;}"
                           "                                                    "
                           "QPushButton:checked{border-image: url(:image/speed_up_enabled_%1.png);}";

// Fills the pattern's %1 with the brand key, so one resource path serves each brand's hover image.
QString brandImage(const char *pattern)
{
    return QString::fromLatin1(pattern).arg(QLatin1String(kBrandKey));
}
} // namespace

// The UI is built and styled first, then the slots are connected, and last the task combo is
// filled, which connects its own signals only after it has been filled.
DownloadingWd::DownloadingWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DownloadingWd)
{
    m_ui->setupUi(this);
    m_ui->downloading_line_frame->setFrameShape(QFrame::NoFrame);
    m_ui->downloading_adwd->hide();
    m_ui->downloading_nofileswd->hide();
    m_ui->downloading_nofileswd->showDownloadedHint();
    // Per-pixel scrolling with 12-pixel steps takes about eight wheel steps to pass one 100-pixel
    // row.
    m_ui->downloading_tab->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_ui->downloading_tab->verticalScrollBar()->setSingleStep(12);
    m_ui->downloading_tab->setStyleSheet(m_ui->downloading_tab->styleSheet()
                                         + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    // The toolbar stays disabled until loadAllDbLibraryItemVec gets a non-empty list; clearAllRows
    // disables it again.
    m_ui->widget->setEnabled(false);
    // The checked look of the speed button uses the brand's image, through the same %1
    // substitution as brandImage.
    m_ui->downloading_speedBtn->setStyleSheet(QString::fromLatin1(kSpeedSheet).arg(QLatin1String(kBrandKey)));
    applyLanguageLook();
    const QString appName = AppInfo::instance()->appName();
    if (appName == QLatin1String(kBrandSapphel) || appName == QLatin1String(kBrandGrastow))
        m_ui->tipBtn->hide();

    // A push against the list's bottom or top edge slides the row window by one record.
    connect(m_ui->downloading_tab, &DownloadBaseListWidget::sScrollBarMax, this, &DownloadingWd::onScrollBarMax);
    connect(m_ui->downloading_tab, &DownloadBaseListWidget::sScrollBarMin, this, &DownloadingWd::onScrollBarMin);
    connect(m_ui->downloading_pausedAllBtn, &QPushButton::clicked, this, &DownloadingWd::onPauseAll);
    connect(m_ui->downloading_startallBtn, &QPushButton::clicked, this, &DownloadingWd::onStartall);
    connect(m_ui->downloading_emptyAllBtn, &QPushButton::clicked, this, &DownloadingWd::onEmptyall);
    Button *startAll = m_ui->downloading_startallBtn;
    Button *pauseAll = m_ui->downloading_pausedAllBtn;
    // Hover swaps in the brand's highlighted icon and leave restores the neutral one; each lambda
    // holds its button pointer and uses the page as context, so it is dropped with the page.
    connect(startAll, &Button::sEnter, this, [startAll] {
        startAll->setIcon(QIcon(brandImage(":/image/download_list_widget/start_all_h_%1.png")));
    });
    connect(startAll, &Button::sLeave, this, [startAll] {
        startAll->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/start_all_n.png")));
    });
    connect(pauseAll, &Button::sEnter, this, [pauseAll] {
        pauseAll->setIcon(QIcon(brandImage(":/image/download_list_widget/all_pause_h_%1.png")));
    });
    connect(pauseAll, &Button::sLeave, this, [pauseAll] {
        pauseAll->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/all_pause_n.png")));
    });

    connect(PlaylistLoadMananger::instance(), &PlaylistLoadMananger::sClearAll, this,
            &DownloadingWd::onEmptyCriticalItem);
    // These signals keep the records in step with the items the manager inserts, updates, archives
    // or removes.
    DataManage *manager = DataManage::instance();
    connect(manager, &DataManage::sInsertLibraryItem, this, &DownloadingWd::onInsertLibraryItem);
    connect(manager, &DataManage::sUpdateLibraryItem, this, &DownloadingWd::onUpdateLibraryItem);
    connect(manager, &DataManage::sArchivesLibraryItem, this, &DownloadingWd::onArchivesLibraryItem);
    connect(manager, &DataManage::sBatchNewItemCount, this, &DownloadingWd::onBatchNewItemCount);
    connect(manager, &DataManage::sReparseAllItems, this, &DownloadingWd::restartIdleItems);
    connect(manager, &DataManage::sRemoVevirtualLibraryItem, this, &DownloadingWd::onRemoveVirtualLibraryItem);
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &DownloadingWd::onUseLocation);
    connect(CefCookiesManage::instance(), &CefCookiesManage::toDownloadingWindow, this,
            &DownloadingWd::onContinueDownload);
    connect(m_ui->downloading_speedBtn, &QPushButton::clicked, this, &DownloadingWd::onHighSpeedBtnClicked);
    connect(m_ui->openFileBtn, &QPushButton::clicked, this, &DownloadingWd::onOpenfolderClicked);
    connect(this, &DownloadingWd::sTipChangeSavePath, this, &DownloadingWd::onChangeSavePath);
    // An account update turns the high-speed mode on.
    connect(User::instance(), &User::sUserInfoUpdate, this, [this] { showHighSpeed(true); });

    // Fills the task combo and passes the configured task count to the engine.
    initMaxDownloadTasksCombo();
    // Italian gets a wider minimum width for this widget.
    if (DovelTranslatorManage::instance()->language() == QLatin1String("it"))
        m_ui->widget_5->setMinimumWidth(260);
}

DownloadingWd::~DownloadingWd()
{
    // Only the generated UI object is deleted by hand; its widgets are children of the page and go
    // with it.
    delete m_ui;
}

// Also run by retranslate, so these tooltips follow a language change.
void DownloadingWd::applyLanguageLook()
{
    m_ui->openFileBtn->setToolTip(toolTipHtml(tr("Open File Location")));
    m_ui->downloading_emptyAllBtn->setToolTip(toolTipHtml(tr("Delete All")));
    m_ui->tipBtn->setToolTip(
        toolTipHtml(tr("For YouTube download: High intensity can improve speed but may lead to a temporary IP block")));
}

void DownloadingWd::resizeEvent(QResizeEvent *event)
{
    // The rows follow the list's own width; nothing to lay out here.
    Q_UNUSED(event)
}

// Rows currently built in the list, at most one window's worth, as opposed to recordCount.
int DownloadingWd::listedCount() const { return m_ui->downloading_tab->count(); }

// The label text is where the shown number is kept; updateCount reads it back to step it by one.
int DownloadingWd::shownCount() const { return m_ui->downloadingCnt->text().toInt(); }

// Null when the list row is out of range or its widget is not a DownloadingOperateWd.
DownloadingOperateWd *DownloadingWd::rowWidget(int listRow) const
{
    QListWidgetItem *entry = m_ui->downloading_tab->item(listRow);
    return entry ? qobject_cast<DownloadingOperateWd *>(m_ui->downloading_tab->itemWidget(entry)) : nullptr;
}

// Walks the records in ascending fileId; with records 5, 9 and 12, rowNumber(9) is 2 and
// rowNumber(7) is 0. Linear in the record count.
int DownloadingWd::rowNumber(int fileId) const
{
    int number = 0;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        ++number;
        if (it.key() == fileId)
            return number;
    }
    return 0;
}

// Every non-null item gets a record and is cached with the manager, but only the first m_pageSize
// of them are offered a row, which seeds the window; 45 items with a page of 20 give 45 records
// and at most 20 rows.
void DownloadingWd::loadAllDbLibraryItemVec(const QList<LibraryItemPtr> &items)
{
    int index = 0;
    for (const LibraryItemPtr &item : items) {
        if (!item)
            continue;
        item->setProgressState(PROGRESS_STATE_RESTORED);
        DownloadingRowPtr record(new DownloadingRow);
        record->item = item;
        qCDebug(lcClassic) << "loadAllDbLibraryItemVec" << m_rows.size();
        m_rows.insert(item->fileId, record);
        // index counts only non-null items, so nulls use up no window slot.
        if (index++ < m_pageSize)
            insertLibraryItem(item, true, false);
        DataManage::instance()->cacheLibraryItem(item);
    }
    // A recount sets the label to the number of records, whatever number of rows was built.
    updateCount(true, true);
    // The toolbar is enabled once the list is non-empty, even when every entry was null.
    if (!items.isEmpty())
        m_ui->widget->setEnabled(true);
    // More than 300 items asks the manager for its large-download tip.
    if (items.size() > 300)
        DataManage::instance()->checkLargeDownloadTip();
}

// Builds one row for a downloading item and ties it to the item's record. append adds it at the
// bottom edge, otherwise at the top, matching the way the window slides; an item that is not
// downloading gets neither a row nor a record here.
void DownloadingWd::insertLibraryItem(LibraryItemPtr item, bool append, bool scrollTo)
{
    if (!item || !item->isDownloading())
        return;
    DataManage::instance()->cacheLibraryItem(item);
    auto *entry = new QListWidgetItem;
    entry->setSizeHint(QSize(0, kRowHeight));
    if (append)
        m_ui->downloading_tab->addItem(entry);
    else
        m_ui->downloading_tab->insertItem(0, entry);

    auto *row = new DownloadingOperateWd(item->fileId, PROGRESS_STATE(item->progressState()), entry, item, this);
    row->setProgress(item->progress());
    row->setTitle(item->title);
    row->setSizeText(item->sizeText());
    row->setFormat(item->format);
    row->setDuration(item->duration());
    row->setStatusCode(item->statusCode());
    row->setFavicon(item->favicon);
    row->setLink(item->sourceUrl);
    row->setMediaLocation(item->mediaLocation);
    row->setSnapshot(item->snapshot);
    // A video of quality 1080 reads 1080P and music of 320 reads 320K; a quality of 0 hides the
    // label, and images never show it.
    if (item->isVideo() || item->isMusic()) {
        row->setQualityVisible(item->quality != 0);
        row->setQualityText(QString::number(item->quality) + QLatin1String(item->isVideo() ? "P" : "K"));
    } else if (item->isImage()) {
        row->setQualityVisible(false);
    }
    // The subtitle mark shows only when hasCc equals 1; audio that is not video marks its subtitle
    // as lyrics.
    row->setSubtitleVisible(item->hasCc == 1);
    if (item->isMusic() && !item->isVideo())
        row->setSubtitleLrc();

    m_ui->downloading_tab->setItemWidget(entry, row);
    connect(row, &DownloadingOperateWd::oprateBtnClicked, this, &DownloadingWd::onOprateBtnClicked);
    connect(row, &DownloadingOperateWd::sRemoveItem, this, &DownloadingWd::onOperateWdRemoveItem);

    // Reuses the record made by loadAllDbLibraryItemVec when one exists; otherwise the item gets a
    // new record here.
    DownloadingRowPtr record = m_rows.value(item->fileId);
    if (!record) {
        record.reset(new DownloadingRow);
        record->item = item;
        m_rows.insert(item->fileId, record);
    }
    record->widget = row;
    record->listItem = entry;
    // Brings the new row up to the item's current state through the same slot as the manager's
    // update signal.
    onUpdateLibraryItem(item);
    qCDebug(lcClassic) << "insertLibraryItem" << m_rows.size();

    // Listing a row may leave the empty page; every listed row is renumbered because a newly added
    // record shifts the number of each record with a larger fileId.
    updateStackPage();
    renumberRows();
    if (scrollTo)
        m_ui->downloading_tab->scrollToItem(entry);
}

// Returns the record only while the manager still holds the item, so a stale record yields null. A
// callback id other than -1 from the manager's copy is carried into the record's item.
DownloadingRowPtr DownloadingWd::findRow(int fileId) const
{
    const DownloadingRowPtr record = m_rows.value(fileId);
    if (!record)
        return {};
    // The manager decides whether the item still exists.
    const LibraryItemPtr item = DataManage::instance()->getLibraryItem(fileId, false);
    if (!item)
        return {};
    if (item->callbackId() != -1 && record->item)
        record->item->setCallbackId(item->callbackId());
    return record;
}

// Finds the record just outside the window: after the last listed row when after is true, before
// the first otherwise. With records 1 to 30 and rows 11 to 30 listed, after gives null and before
// gives record 10. With no row listed, both directions give the first record.
LibraryItemPtr DownloadingWd::adjacentItem(bool after) const
{
    if (m_rows.isEmpty())
        return {};
    const int listed = m_ui->downloading_tab->count();
    if (listed == 0)
        return m_rows.first()->item;
    DownloadingOperateWd *edge = rowWidget(after ? listed - 1 : 0);
    // Null when the edge row has no widget or its record is gone, which stops the slide.
    if (!edge)
        return {};
    auto it = m_rows.constFind(edge->fileId());
    if (it == m_rows.cend())
        return {};
    if (after) {
        ++it;
        return it == m_rows.cend() ? LibraryItemPtr() : (*it)->item;
    }
    if (it == m_rows.cbegin())
        return {};
    --it;
    return (*it)->item;
}

// Unlists a record's row but keeps the record in m_rows, so the window can list it again later.
// The widget goes through deleteLater and lives until control returns to the event loop, while the
// list item is deleted at once.
void DownloadingWd::dropRecordWidgets(const DownloadingRowPtr &record)
{
    if (!record || !record->listItem)
        return;
    QListWidget *list = m_ui->downloading_tab;
    QListWidgetItem *entry = record->listItem;
    const int at = list->row(entry);
    // -1 means the item is not in the list any more; the rest still runs.
    if (at >= 0)
        list->takeItem(at);
    list->removeItemWidget(entry);
    if (record->widget)
        record->widget->deleteLater();
    record->widget = nullptr;
    record->listItem = nullptr;
    delete entry;
}

// Drops by list position, through the fileId its widget carries.
void DownloadingWd::dropListedRow(int listRow)
{
    DownloadingOperateWd *row = rowWidget(listRow);
    if (!row)
        return;
    dropRecordWidgets(m_rows.value(row->fileId()));
}

// Slides the window down by one: with 20 rows listed and a page of 20, the top row goes before the
// next record is appended, so the count stays 20; with fewer rows the window just grows.
void DownloadingWd::onScrollBarMax()
{
    const LibraryItemPtr next = adjacentItem(true);
    if (!next)
        return;
    if (m_ui->downloading_tab->count() >= m_pageSize)
        dropListedRow(0);
    insertLibraryItem(next, true, true);
}

// Mirror of onScrollBarMax: the bottom row goes and the previous record is put at the top.
void DownloadingWd::onScrollBarMin()
{
    const LibraryItemPtr previous = adjacentItem(false);
    if (!previous)
        return;
    if (m_ui->downloading_tab->count() >= m_pageSize)
        dropListedRow(m_ui->downloading_tab->count() - 1);
    insertLibraryItem(previous, false, true);
}

// recount sets the label to the number of records; otherwise it steps the shown number up or down
// by one, never below 0. The page switch and the signal follow either way.
void DownloadingWd::updateCount(bool increase, bool recount)
{
    int count = 0;
    if (recount)
        count = m_rows.size();
    else
        count = qMax(0, shownCount() + (increase ? 1 : -1));
    m_ui->downloadingCnt->setText(QString::number(count));
    updateStackPage();
    emit sDownloadingCountChanged(count);
}

// Shows the records plus the items still pending in a batch; a negative count counts as 0, so 12
// records and 5 pending show 17.
void DownloadingWd::onBatchNewItemCount(int count)
{
    const int shown = m_rows.size() + qMax(0, count);
    m_ui->downloadingCnt->setText(QString::number(shown));
    updateStackPage();
    emit sDownloadingCountChanged(shown);
}

void DownloadingWd::updateStackPage()
{
    // Goes by listed rows, not by records.
    const bool empty = m_ui->downloading_tab->count() == 0;
    m_ui->downloading_stackedWidget->setCurrentIndex(empty ? kEmptyPage : kListPage);
}

// Each listed row shows its record's position in fileId order, not its position in the list.
void DownloadingWd::renumberRows()
{
    QListWidget *list = m_ui->downloading_tab;
    for (int i = 0; i < list->count(); ++i) {
        if (DownloadingOperateWd *row = rowWidget(i))
            row->setIndex(rowNumber(row->fileId()));
    }
}

// Only rows inside the window can be selected; a fileId outside it changes nothing.
void DownloadingWd::onSelect(int fileId)
{
    QListWidget *list = m_ui->downloading_tab;
    for (int i = 0; i < list->count(); ++i) {
        DownloadingOperateWd *row = rowWidget(i);
        if (row && row->fileId() == fileId) {
            list->scrollToItem(list->item(i));
            list->setCurrentRow(i);
            return;
        }
    }
}

// Only the location text is kept; the id is ignored.
void DownloadingWd::onUseLocation(int locationId, QString location)
{
    Q_UNUSED(locationId)
    m_location = location;
}
