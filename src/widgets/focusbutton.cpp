/*
 * Emits sFocus on focus in. On focus out, it walks up from the widget under the cursor through its
 * parents. If one of them has either of two object names, the button takes the focus back and
 * reactivates its window 500 ms later, without emitting sUnfocus.
 */
#include "widgets/focusbutton.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QTimer>

FocusButton::FocusButton(QWidget *parent)
    : QPushButton(parent)
{
}

void FocusButton::focusInEvent(QFocusEvent *event)
{
    emit sFocus();
    QPushButton::focusInEvent(event);
}

void FocusButton::focusOutEvent(QFocusEvent *event)
{
    for (QWidget *w = QApplication::widgetAt(QCursor::pos()); w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name == tr("mid_user_wd") || name == tr("mid_user_frame")) {
            setFocus(Qt::ActiveWindowFocusReason);
            event->accept();
            QTimer::singleShot(500, this, [this] { activateWindow(); });
            return;
        }
    }
    emit sUnfocus();
    QPushButton::focusOutEvent(event);
}
