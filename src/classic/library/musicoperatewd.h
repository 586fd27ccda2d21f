#pragma once

#include "classic/library/mediarowwd.h"
#include "data/playlist.h"

namespace Ui {
class MusicOperateWd;
}

// One-line row of a finished music item. It follows the music player: the
// current item is drawn in the accent colour and, while it plays, shows the
// playing icon and a pause button.
class MusicOperateWd : public MediaRowWd
{
    Q_OBJECT
public:
    MusicOperateWd(int fileId, QListWidgetItem *item, QWidget *parent);
    ~MusicOperateWd() override;

    void setItem(QListWidgetItem *item);
    bool isPlaying() const { return m_playing; }

    void retranslate() override;

signals:
    void sAddPlaylist(int fileId);

public slots:
    void onPlayBtnClicked() override;
    void onAddToPlaylist();
    void onRemove() override;
    void onMediaStateChanged(int fileId, Playlist::PlaylistState state);

protected:
    void colourLabel(QLabel *label, bool isTitle) override;
    int playButtonX(int columnsEnd, int width) const override;
    MediaRowPopup *createPopup() override;

private:
    void applyPlayState(bool isCurrent, bool isPlaying);
    void refreshPlayButton(bool playing);
    static void setLabelColor(QLabel *label, const QString &color);

    bool m_playing = false;
    Ui::MusicOperateWd *m_ui;
};
