/*
 * Relays focus in and out as sFocus and sUnfocus, and every mouse release as clicked, each before
 * the line edit's own handling.
 */
#include "widgets/focuslineedit.h"

FocusLineEdit::FocusLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void FocusLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    emit clicked();
    QLineEdit::mouseReleaseEvent(event);
}

void FocusLineEdit::focusInEvent(QFocusEvent *event)
{
    emit sFocus();
    QLineEdit::focusInEvent(event);
}

void FocusLineEdit::focusOutEvent(QFocusEvent *event)
{
    emit sUnfocus();
    QLineEdit::focusOutEvent(event);
}
