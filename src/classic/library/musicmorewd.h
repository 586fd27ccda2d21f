#pragma once

#include "classic/library/mediarowpopup.h"

namespace Ui {
class MusicMoreWd;
}

// Actions of a music row: play or pause, add to the play queue, open the
// file's location, view the source link, delete.
class MusicMoreWd : public MediaRowPopup
{
    Q_OBJECT
public:
    explicit MusicMoreWd(QWidget *parent = nullptr);
    ~MusicMoreWd() override;

    void setPlaying(bool playing);
    QString playText() const;

signals:
    void sMorePlay();
    void sMorePlaylist();
    void sMoreFolder();
    void sMoreLink();
    void sMoreDelete();

public slots:
    void onPlayBtnClick();
    void onPlaylistBtnClick();
    void onFolderBtnClick();
    void onLinkBtnClick();
    void onDeleteBtnClick();

private:
    Ui::MusicMoreWd *m_ui;
};
