#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class PasteTips;
}

// Card explaining how to paste a link after a paste found none; closes on
// "Got it" or as soon as it loses the keyboard focus. Follows language
// changes while it is open. The caller places and shows it.
class PasteTips : public BaseDialog
{
    Q_OBJECT
public:
    explicit PasteTips(QWidget *parent = nullptr);
    ~PasteTips() override;

public slots:
    void onGotItClicked();
    void onCloseClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeGotIt();

    Ui::PasteTips *m_ui;
};
