#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class closeTipDialog;
}

// The "Exit Reminder": minimise to the tray or close the application, and
// "Don't show this again". OK stores the choices; × cancels the close.
class CloseTipDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit CloseTipDialog(QWidget *parent = nullptr);
    ~CloseTipDialog() override;

    bool isExitChecked() const { return !m_trayChoice; }

public slots:
    void onNeverShowThisBtnToggled(bool bFlag);
    void onOkBtnClicked();
    void onCloseClicked();
    void onExitToggled(bool bFlag);
    void onTrayToggled(bool bFlag);

private:
    Ui::closeTipDialog *m_ui;
    bool m_trayChoice = false;
    bool m_neverShow = false;
};
