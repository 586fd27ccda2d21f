#pragma once

#include <QListView>

// Pop-up list of the program's drop-downs: text on the left, icon on the right.
class ComboView : public QListView
{
    Q_OBJECT
public:
    ComboView();

protected:
    QStyleOptionViewItem viewOptions() const override;
};
