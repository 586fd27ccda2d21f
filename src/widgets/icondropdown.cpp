/*
 * Sets up a DropdownBase with a fixed style-sheet template, a small icon and up and down arrow
 * pictures. The template's only placeholder is the list's top margin, a fifth of the box height
 * kept in m_size. resizeEvent therefore refreshes m_size and reapplies the sheet.
 * composeStyleSheet prepends the filled template unless the sheet already contains it. On each
 * change event and before each pop-up opens, the pop-up's minimum height is set from the item
 * count.
 */
#include "widgets/icondropdown.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace {
const char kTemplate[] =
    "IconDropdown { background-color: #FFF; color: #000; border-radius: 4px; padding: 0 0 0 10px; "
    "border: 1px solid rgba(197,197,197,1); font-size: 14px; font-family:'Poppins', 'Open Sans'; } "
    "IconDropdown::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
    "IconDropdown QListView { background-color: #FFF; border:1px solid rgba(197,197,197,1); font-size: 14px; "
    "border-radius: 4px; margin: %1px 0 0 0;}"
    "IconDropdown QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; "
    "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); }"
    "IconDropdown QListView::item:selected { background-color: rgba(247,247,247,1); }";
const int kRowHeight = 28;
const int kMaxPopupRows = 8;
} // namespace

IconDropdown::IconDropdown(QWidget *parent)
    : DropdownBase(parent)
{
    // The empty sheet still receives the template through the overridden composeStyleSheet.
    setStyleSheet(QString());
    buildRow(QMargins(10, 0, 4, 0), QSize(12, 12), QSize(8, 5), false);
    setArrowPictures(QPixmap(":/image/std_dropdown.png"), QPixmap(":/image/std_dropup.png"));
}

QString IconDropdown::filledTemplate() const
{
    // A height of 30 gives the list a 6-pixel top margin; integer division means 34 gives 6 too.
    return QString(kTemplate).arg(m_size / 5);
}

QString IconDropdown::composeStyleSheet(const QString &styleSheet) const
{
    const QString filled = filledTemplate();
    // A sheet that already holds the current filled template is left as it is, so reapplying adds
    // no second copy.
    return styleSheet.contains(filled) ? styleSheet : filled + styleSheet;
}

void IconDropdown::addItem(const QString &text, const QVariant &userData)
{
    reapplyStyleSheet();
    QComboBox::addItem(text, userData);
}

void IconDropdown::resizeEvent(QResizeEvent *event)
{
    m_size = event->size().height();
    m_layout->setContentsMargins(10, 0, 4, 0);
    m_iconLabel->setFixedSize(12, 12);
    m_arrowLabel->setFixedSize(12, 12);
    reapplyStyleSheet();
}

void IconDropdown::updatePopupHeight()
{
    const int rows = qMin(count(), kMaxPopupRows);
    // Example: 3 items give (3+1)·28−18 = 94. Twenty items are capped at 8 rows: 9·28−18 = 234.
    popupContainer()->setMinimumHeight((rows + 1) * kRowHeight - 18);
}

void IconDropdown::changeEvent(QEvent *event)
{
    updatePopupHeight();
    QComboBox::changeEvent(event);
}

void IconDropdown::showPopup()
{
    // Items added since the last change event would otherwise open a list
    // sized for fewer rows.
    updatePopupHeight();
    QComboBox::showPopup();
}
