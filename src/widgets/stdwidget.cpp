/*
 * Turns pointer entry and exit, focus loss and mouse release into signals. The first three are
 * emitted before the base handler, the click after it.
 */
#include "widgets/stdwidget.h"

StdWidget::StdWidget(QWidget *parent)
    : QWidget(parent)
{
}

void StdWidget::enterEvent(QEvent *event)
{
    emit sEnter();
    QWidget::enterEvent(event);
}

void StdWidget::leaveEvent(QEvent *event)
{
    emit sLeave();
    QWidget::leaveEvent(event);
}

void StdWidget::focusOutEvent(QFocusEvent *event)
{
    emit sFocusOut();
    QWidget::focusOutEvent(event);
}

void StdWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    emit sClicked();
}
