#include "classic/library/mediarowpopup.h"

#include <QPushButton>

namespace {
// Room after the longest entry's text.
constexpr int kEntryEndRoom = 16;
}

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
    // The entries are placed by hand at the English width: a longer
    // translation widens the pop-up and every entry with it.
    const QList<QPushButton *> entries = findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    int needed = 0;
    for (QPushButton *entry : entries) {
        entry->ensurePolished();
        needed = qMax(needed, entry->sizeHint().width() + kEntryEndRoom);
    }
    if (needed <= width())
        return;
    for (QPushButton *entry : entries)
        entry->resize(qMax(entry->width(), needed), entry->height());
    resize(needed, height());
}

void MediaRowPopup::focusOutEvent(QFocusEvent *event)
{
    QDialog::focusOutEvent(event);
    close();
}
