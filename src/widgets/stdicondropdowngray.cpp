/*
 * A grey drop-down on DropdownBase. Its built-in rules, sized from the current height, are put in
 * front of any caller sheet, and it shows down and up arrow pictures. Each resize recomputes the
 * height-based sizes and applies the sheet again.
 */
#include "widgets/stdicondropdowngray.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace {
const char kGrayRules[] =
    "StdIconDropdownGray { background-color: #F3F3F3; color: #000; border-radius: 4px; padding-left: 12px; "
    "border: 1px solid rgba(243,243,243,1); font-size: 14px;  } "
    "StdIconDropdownGray::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
    "StdIconDropdownGray QListView { background-color: #FFF; border:1px solid rgba(243,243,243,1); font-size: 14px; "
    "border-radius: 4px; margin: %1px 0 0 0;}"
    "StdIconDropdownGray QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; "
    "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); "
    "background-color: rgba(247,247,247,1); }"
    "StdIconDropdownGray QListView::item:selected { background-color: rgba(255,255,255,1); }";
} // namespace

StdIconDropdownGray::StdIconDropdownGray(QWidget *parent)
    : DropdownBase(parent)
{
    setStyleSheet(QString());
    buildRow(QMargins(m_size / 2, 0, m_size / 4, 0), QSize(m_size * 2 / 3, m_size * 2 / 3), QSize(20, 20), true);
    setArrowPictures(QPixmap(":/image/std_dropdown.png"), QPixmap(":/image/std_dropup.png"));
}

QString StdIconDropdownGray::ownRules() const
{
    // The list's top margin is a fifth of the height, so a height of 30 gives 6px.
    return QString(kGrayRules).arg(m_size / 5);
}

QString StdIconDropdownGray::composeStyleSheet(const QString &styleSheet) const
{
    const QString rules = ownRules();
    // A sheet that already holds the current block is passed through, so re-applying does not
    // stack a second copy.
    return styleSheet.contains(rules) ? styleSheet : rules + styleSheet;
}

void StdIconDropdownGray::resizeEvent(QResizeEvent *event)
{
    m_size = event->size().height();
    m_layout->setContentsMargins(m_size / 2, 0, m_size / 2, 0);
    m_iconLabel->setFixedSize(m_size * 2 / 3, m_size * 2 / 3);
    // Matches the 8x5 drop-down area in the rules.
    m_arrowLabel->setFixedSize(8, 5);
    reapplyStyleSheet();
}

void StdIconDropdownGray::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
}
