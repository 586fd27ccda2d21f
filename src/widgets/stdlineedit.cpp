/*
 * Line edit that signals focus changes after the base handling and turns Enter and Return into
 * sEnter.
 */
#include "widgets/stdlineedit.h"

#include <QKeyEvent>

StdLineedit::StdLineedit(QWidget *parent)
    : QLineEdit(parent)
{
}

void StdLineedit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit sStdLineeditFocusIn();
}

void StdLineedit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit sStdLineeditFocusOut();
}

void StdLineedit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Enter belongs to the owner, not to returnPressed or a default button.
        event->accept();
        emit sEnter();
        return;
    case Qt::Key_Escape:
        // Dropping focus also emits sStdLineeditFocusOut through focusOutEvent, and the key still
        // reaches QLineEdit.
        clearFocus();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}
