#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class DownloadingMenu;
}

// The right-click menu of a queue row: End Download (live rows only), Open
// Link in Browse and Copy Link. Reports the choice by signal and closes after
// a choice or when it loses the focus; it deletes itself once closed.
class DownloadingMenu : public BaseDialog
{
    Q_OBJECT
public:
    explicit DownloadingMenu(QWidget *parent);
    ~DownloadingMenu() override;

    void setEndItemVisible(bool visible);

public slots:
    void onEndBtnClick();
    void onOpenLinkClicked();
    void onCopyLinkClicked();

signals:
    void sEndClicked();
    void sOpenLink();
    void sCopyLink();
    void sClose();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    Ui::DownloadingMenu *m_ui;
};
