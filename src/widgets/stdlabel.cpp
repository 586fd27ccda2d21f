/*
 * Emits sClicked after QLabel's own handling, for any released button.
 */
#include "widgets/stdlabel.h"

StdLabel::StdLabel(QWidget *parent)
    : QLabel(parent)
{
}

void StdLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    emit sClicked();
}
