/*
 * Turns push-button state changes into the Button signals. Toggling is relayed as sToggled,
 * enabled changes as sEnable and focus loss as sFocusOut. Hover is reported as sEnter and sLeave,
 * but only while the button is enabled. Each handler passes the event on afterwards.
 */
#include "widgets/button.h"

#include <QEvent>

Button::Button(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::toggled, this, &Button::onToggled);
}

void Button::onToggled(bool checked)
{
    emit sToggled(checked);
}

bool Button::event(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        emit sEnable(isEnabled());
    // The push button's own handling keeps mnemonics and default-button
    // behaviour working.
    return QPushButton::event(event);
}

void Button::focusOutEvent(QFocusEvent *event)
{
    emit sFocusOut();
    QPushButton::focusOutEvent(event);
}

void Button::enterEvent(QEvent *event)
{
    if (isEnabled())
        emit sEnter();
    QWidget::enterEvent(event);
}

void Button::leaveEvent(QEvent *event)
{
    if (isEnabled())
        emit sLeave();
    QWidget::leaveEvent(event);
}
