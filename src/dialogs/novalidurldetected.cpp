#include "dialogs/novalidurldetected.h"

#include "ui_novalidurldetected.h"

NoValidUrlDetected::NoValidUrlDetected(QWidget *parent)
    : QDialog(parent)
{
    // Nothing in the form is touched later, so it is not kept.
    Ui::NoValidUrlDetected form;
    form.setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocus();
}

void NoValidUrlDetected::focusOutEvent(QFocusEvent *event)
{
    close();
    QWidget::focusOutEvent(event);
}
