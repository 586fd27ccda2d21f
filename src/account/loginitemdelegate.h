#pragma once

#include <QStyledItemDelegate>

// Rows of the login dialog's remembered addresses, each with a delete cross
// at its right end; a press on the cross asks for the row's removal.
class LoginItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit LoginItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The cross as drawn and the square a press must hit, for a row.
    static QRect crossRect(const QRect &row);
    static QRect hitRect(const QRect &row);

signals:
    void deleteItem(QModelIndex index);
};
