/*
 * A drop-down built on DropdownBase that adds no rules of its own: composeStyleSheet returns the
 * caller's sheet unchanged.
 */
#include "widgets/stdicondropdown.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

StdIconDropdown::StdIconDropdown(QWidget *parent)
    : DropdownBase(parent)
{
    setStyleSheet(QString());
    buildRow(QMargins(m_size / 2, 0, m_size / 4, 0), QSize(m_size * 2 / 3, m_size * 2 / 3), QSize(20, 20), true);
}

void StdIconDropdown::setArrowPixmap(const QPixmap &pixmap)
{
    setArrowPictures(pixmap, QPixmap());
}

QString StdIconDropdown::composeStyleSheet(const QString &styleSheet) const
{
    return styleSheet;
}

void StdIconDropdown::resizeEvent(QResizeEvent *event)
{
    m_size = event->size().height();
    // A height of 40 gives 20px side margins and a 26x26 icon.
    m_layout->setContentsMargins(m_size / 2, 0, m_size / 2, 0);
    m_iconLabel->setFixedSize(m_size * 2 / 3, m_size * 2 / 3);
    reapplyStyleSheet();
}

void StdIconDropdown::changeEvent(QEvent *event)
{
    // Calls QComboBox's handler directly, not DropdownBase's.
    QComboBox::changeEvent(event);
}
