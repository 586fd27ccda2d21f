/*
 * Adjusts the list's item options so each row shows its text at the left, vertically centred, and
 * its icon at the right.
 */
#include "widgets/comboview.h"

ComboView::ComboView()
    : QListView(nullptr)
{
}

QStyleOptionViewItem ComboView::viewOptions() const
{
    QStyleOptionViewItem option = QListView::viewOptions();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationAlignment = Qt::AlignRight | Qt::AlignCenter;
    option.decorationPosition = QStyleOptionViewItem::Right;
    return option;
}
