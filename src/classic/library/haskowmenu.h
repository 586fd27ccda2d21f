#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class haskow_menuClass;
}

// Pop-up that hands a library file to the companion converter: it reports
// the chosen tool as an index (0 converter, 1 compressor, 2 trimmer,
// 3 merger) and closes, also on focus loss; deleted once closed.
class HaskowMenu : public BaseDialog
{
    Q_OBJECT
public:
    explicit HaskowMenu(QWidget *parent = nullptr);
    ~HaskowMenu() override;

    void setMergerVisible(bool visible);

signals:
    void sClose();
    void sAddConverter(int index);

public slots:
    void onAddConverter();
    void onAddCompressor();
    void onAddTrimmer();
    void onAddMerger();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void choose(int index);

    Ui::haskow_menuClass *m_ui;
};
