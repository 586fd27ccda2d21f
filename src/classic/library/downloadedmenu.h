#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class DownloadedMenu;
}

// Pop-up menu of a library row. It only reports the chosen entry and closes;
// it closes as well when it loses the keyboard focus, and is deleted once
// closed. The row decides which entries show.
class DownloadedMenu : public BaseDialog
{
    Q_OBJECT
public:
    explicit DownloadedMenu(QWidget *parent = nullptr);
    ~DownloadedMenu() override;

    void setAddPlaylistVisible(bool visible);
    void setPlayVisible(bool visible);
    void setProductLinksVisible(bool visible);

signals:
    void sPlay();
    void sAddPlaylist();
    void sFileLocation();
    void sOpenLink();
    void sCopyLink();
    void sOpenLinkFenwold();
    void sOpenLinkLrc();
    void sDelete();
    void sClose();

public slots:
    void onPlayClicked();
    void onAddPlaylistClicked();
    void onFileLocationClicked();
    void onOpenLinkClicked();
    void onCopyLinkClicked();
    void onOpenLinkFenwoldClicked();
    void onOpenLinkLrcClicked();
    void onDeleteClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    Ui::DownloadedMenu *m_ui;
};
