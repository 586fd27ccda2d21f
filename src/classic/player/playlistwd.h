#pragma once

#include "app/languagenotify.h"
#include "data/playlist.h"

#include <QWidget>

namespace Ui {
class PlayerlistWd;
}

// The play-queue pop-up: a passive view of the library's play queue. It
// builds its rows from the queue, follows its signals and sends the user's
// play, pause, remove and empty requests back to it.
class PlaylistWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 35;

    explicit PlaylistWd(QWidget *parent = nullptr);
    ~PlaylistWd() override;

    void refreshCountText();
    void addMusicRow(const PlaylistMusicPtr &entry);
    void loadMusics(int categoryId);
    void retranslate() override;

signals:
    void currentItemStateChanged(int fileId, bool playing);

public slots:
    void onHide();
    void onMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void onAddMusic(int fileId, int playlistId);
    void onRefreshMusics(int categoryId);
    void onRemoveMusic(int fileId);
    void onClearBtnClicked();

private:
    void removeAllRows();

    Ui::PlayerlistWd *m_ui;
};
