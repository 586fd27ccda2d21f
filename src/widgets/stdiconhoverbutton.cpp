/*
 * Picks the shown icon from hover and checked state: entering or toggling shows a hover picture,
 * and leaving shows the plain or checked one.
 */
#include "widgets/stdiconhoverbutton.h"

StdIconHoverButton::StdIconHoverButton(QWidget *parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &QPushButton::toggled, this, &StdIconHoverButton::onToggled);
}

void StdIconHoverButton::onToggled(bool)
{
    // A toggle always shows a hover picture; only leaving brings back the non-hover one.
    setIcon(QIcon(checkedState() ? m_checkedHover : m_hover));
}

void StdIconHoverButton::enterEvent(QEvent *event)
{
    setIcon(QIcon(checkedState() ? m_checkedHover : m_hover));
    QWidget::enterEvent(event);
}

void StdIconHoverButton::leaveEvent(QEvent *event)
{
    setIcon(QIcon(checkedState() ? m_checked : m_normal));
    QWidget::leaveEvent(event);
}
