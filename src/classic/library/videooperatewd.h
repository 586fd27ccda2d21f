#pragma once

#include "classic/library/mediarowwd.h"

namespace Ui {
class VideoOperateWd;
}

// One-line row of a finished video item. It plays nothing itself: play
// asks its host through playVideo.
class VideoOperateWd : public MediaRowWd
{
    Q_OBJECT
public:
    VideoOperateWd(int fileId, QListWidgetItem *item, QWidget *parent);
    ~VideoOperateWd() override;

    void retranslate() override;

signals:
    void playVideo(int fileId);

public slots:
    void onPlayBtnClicked() override;

protected:
    int playButtonX(int columnsEnd, int width) const override;
    MediaRowPopup *createPopup() override;

private:
    Ui::VideoOperateWd *m_ui;
};
