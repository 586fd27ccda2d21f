#include "classic/library/mediarowpopup.h"

MediaRowPopup::MediaRowPopup(QWidget *parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

void MediaRowPopup::initPopup(const QList<QWidget *> &icons)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    for (QWidget *icon : icons)
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MediaRowPopup::focusOutEvent(QFocusEvent *event)
{
    QDialog::focusOutEvent(event);
    close();
}
