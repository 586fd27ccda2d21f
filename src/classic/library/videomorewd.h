#pragma once

#include "classic/library/mediarowpopup.h"

namespace Ui {
class VideoMoreWd;
}

// Actions of a video row: play, open the file's location, view the source
// link, delete.
class VideoMoreWd : public MediaRowPopup
{
    Q_OBJECT
public:
    explicit VideoMoreWd(QWidget *parent = nullptr);
    ~VideoMoreWd() override;

signals:
    void sMorePlay();
    void sMoreFolder();
    void sMoreLink();
    void sMoreDelete();

public slots:
    void onPlayBtnClick();
    void onFolderBtnClick();
    void onLinkBtnClick();
    void onDeleteBtnClick();

private:
    Ui::VideoMoreWd *m_ui;
};
