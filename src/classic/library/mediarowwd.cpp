/*
 * Lays out and drives the one-line rows of finished music and video. initRow takes the derived
 * row's widgets and connects its buttons and the manager's state signal. resizeEvent spreads four
 * text columns over the holder's width and places the buttons through playButtonX, and paintEvent
 * renumbers the row from its place in its list. Lookups read the item afresh from the manager by
 * fileId.
 */
#include "classic/library/mediarowwd.h"

#include "classic/library/librarykeys.h"
#include "classic/library/mediarowpopup.h"
#include "common/desktoputils.h"
#include "common/textformat.h"
#include "data/datamanage.h"
#include "widgets/textmetrics.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {
// Columns: title takes what the others leave.
constexpr int kFirstColumnX = 60;
// The title gets the holder's width less this; a holder 900 wide gives it 346, and the columns
// then start at 60, 416, 511 and 671, ending at 811.
constexpr int kFixedColumns = 554;
constexpr int kDurationWidth = 85;
constexpr int kSizeWidth = 150;
constexpr int kDateWidth = 130;
constexpr int kColumnGap = 10;
constexpr int kRowHeight = 35;
constexpr int kButtonGap = 15;
constexpr int kPopupMinX = 10;
const char kNewMarkSheet[] = "background: %1; border-radius: 2px;";
} // namespace

// The parent sets the width the columns follow; the entry may be null or swapped later by
// setListItem.
MediaRowWd::MediaRowWd(int fileId, QListWidgetItem *item, QWidget *parent)
    : QWidget(parent)
    , m_fileId(fileId)
    , m_entry(item)
    , m_widthSource(parent)
{
}

void MediaRowWd::initRow(const Parts &parts)
{
    m_parts = parts;
    m_parts.newMark->setStyleSheet(QString::fromLatin1(kNewMarkSheet).arg(QLatin1String(LibraryKeys::kAccent)));
    connect(m_parts.playBtn, &QPushButton::clicked, this, &MediaRowWd::onPlayBtnClicked);
    connect(m_parts.moreBtn, &QPushButton::clicked, this, &MediaRowWd::onMoreBtnClicked);
    // Every row hears every state change and filters by fileId in onStateChange.
    connect(DataManage::instance(), &DataManage::sChangeFileState, this,
            [this](int fileId) { onStateChange(fileId); });
}

void MediaRowWd::setTitle(const QString &title)
{
    m_parts.title->setText(title);
    m_parts.title->setToolTip(toolTipHtml(title));
    colourLabel(m_parts.title, true);
}

void MediaRowWd::setDuration(const QString &text)
{
    m_parts.duration->setText(text);
    colourLabel(m_parts.duration, false);
}

void MediaRowWd::setSize(const QString &text)
{
    m_parts.size->setText(text);
    colourLabel(m_parts.size, false);
}

void MediaRowWd::setDate(const QString &text)
{
    m_parts.date->setText(text);
    colourLabel(m_parts.date, false);
}

void MediaRowWd::setItemVisible(bool visible)
{
    // Hides the entry, so its slot in the list goes too; without an entry nothing changes.
    if (m_entry)
        m_entry->setHidden(!visible);
}

bool MediaRowWd::isNewMarkVisible() const
{
    // Visibility relative to the row, so the dot's own setting shows even while the row is hidden.
    return m_parts.newMark->isVisibleTo(const_cast<MediaRowWd *>(this));
}

int MediaRowWd::listRow() const
{
    return m_entry && m_entry->listWidget() ? m_entry->listWidget()->row(m_entry) : -1;
}

void MediaRowWd::onStateChange(int fileId)
{
    if (fileId != m_fileId)
        return;
    if (const LibraryItemPtr item = DataManage::instance()->getLibraryItem(m_fileId, false))
        m_parts.newMark->setVisible(item->isNewFile());
}

void MediaRowWd::onMoreBtnClicked()
{
    DataManage::instance()->changeFileState(m_fileId, FILE_STATE_OPENED);
    MediaRowPopup *popup = createPopup();
    QPoint at = QCursor::pos();
    // The pop-up's right edge meets the pointer, one pixel lower, at least 10 from the left:
    // pointer (150, 400) and width 200 give (10, 401).
    at.setX(qMax(kPopupMinX, at.x() - popup->width()));
    at.ry() += 1;
    at.setX(qMax(0, at.x()));
    at.setY(qMax(0, at.y()));
    // Then it is pulled back inside the primary screen's free area.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        if (area.right() < at.x() + popup->width())
            at.setX(area.right() - popup->width());
        if (area.bottom() < at.y() + popup->height())
            at.setY(area.bottom() - popup->height());
    }
    popup->move(at);
    popup->show();
    // The pop-up closes on focus loss, so it must hold the focus first.
    popup->activateWindow();
    popup->setFocus();
}

void MediaRowWd::onOpenFolder()
{
    if (const LibraryItemPtr item = DataManage::instance()->getLibraryItem(m_fileId, false))
        showFileInExplorer(item->filePath);
}

void MediaRowWd::onViewLink()
{
    DataManage::instance()->viewItemSourceLink(m_fileId);
}

void MediaRowWd::onRemove()
{
    // The row is read at the moment of removal; -1 without a list.
    emit sRemoveItem(m_fileId, listRow());
}

void MediaRowWd::paintEvent(QPaintEvent *event)
{
    const int row = listRow();
    // Numbered on each paint, so places stay right after rows come or go above; row 0 shows 1.
    if (row >= 0)
        m_parts.index->setText(QString::number(row + 1));
    QWidget::paintEvent(event);
}

void MediaRowWd::resizeEvent(QResizeEvent *event)
{
    const int width = m_widthSource ? m_widthSource->rect().width() : rect().width();
    const int widths[] = {width - kFixedColumns, kDurationWidth, kSizeWidth, kDateWidth};
    QLabel *columns[] = {m_parts.title, m_parts.duration, m_parts.size, m_parts.date};
    int x = kFirstColumnX;
    for (int i = 0; i < 4; ++i) {
        columns[i]->setGeometry(x, 0, widths[i], kRowHeight);
        x += widths[i] + kColumnGap;
    }
    QPushButton *play = m_parts.playBtn;
    play->move(playButtonX(x, width), play->y());
    m_parts.moreBtn->move(play->x() + play->width() + kButtonGap, m_parts.moreBtn->y());
    // Re-elided from the manager's title on each resize, replacing setTitle's text, within the
    // column less the gap.
    if (const LibraryItemPtr item = DataManage::instance()->getLibraryItem(m_fileId, false))
        m_parts.title->setText(elideTextRight(item->title, m_parts.title->font(), widths[0] - kColumnGap));
    QWidget::resizeEvent(event);
}

void MediaRowWd::mouseDoubleClickEvent(QMouseEvent *event)
{
    onPlayBtnClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void MediaRowWd::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        onMoreBtnClicked();
    QWidget::mouseReleaseEvent(event);
}
