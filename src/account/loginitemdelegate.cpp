/*
 * Item delegate for the login address list. It paints each row normally but without the focus
 * frame, then draws a cross at the row's right end. A mouse press inside hitRect emits deleteItem
 * and is consumed. Presses and moves also switch the list viewport's cursor: a pointing hand over
 * the cross, an arrow elsewhere.
 */
#include "account/loginitemdelegate.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kCrossSide = 12;
constexpr int kCrossRightInset = 30;
constexpr char kCrossPicture[] = ":/image/download_tips_close.png";
} // namespace

LoginItemDelegate::LoginItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QRect LoginItemDelegate::crossRect(const QRect &row)
{
    // For a row at x 0, width 200 and height 30, the cross spans x 170 to 181 and y 9 to 20.
    return QRect(row.left() + row.width() - kCrossRightInset, row.top() + (row.height() - kCrossSide) / 2,
                 kCrossSide, kCrossSide);
}

// With the same 30-pixel row the hit square's top is (30 - 9) / 2 = 10, one pixel below the cross.
// For a 31-pixel row it is 11, while the cross stays at 9.
QRect LoginItemDelegate::hitRect(const QRect &row)
{
    // The hit square sits up to two pixels below the drawn cross.
    return QRect(row.left() + row.width() - kCrossRightInset, row.top() + (row.height() - 9) / 2, kCrossSide,
                 kCrossSide);
}

void LoginItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem plain = option;
    // Clearing the focus state stops the default painting from drawing a focus frame on the row.
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    painter->drawPixmap(crossRect(option.rect), QPixmap(QLatin1String(kCrossPicture)));
}

bool LoginItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    auto *view = qobject_cast<QAbstractItemView *>(const_cast<QWidget *>(option.widget));
    QWidget *cursorHolder = view ? view->viewport() : nullptr;
    bool overCross = false;
    // Any other event leaves overCross false, so it resets the cursor to the arrow.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
        overCross = hitRect(option.rect).contains(pos);
        if (overCross && event->type() == QEvent::MouseButtonPress) {
            emit deleteItem(index);
            // Returning true consumes the press, so the default handling does not also act on it.
            return true;
        }
    }
    // Set on the list's own viewport, so the shape goes with the list.
    if (cursorHolder)
        cursorHolder->setCursor(overCross ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
