#pragma once

#include "app/languagenotify.h"
#include "classic/player/lplayerlist.h"
#include "data/playlist.h"

#include <QImage>
#include <QMediaPlayer>
#include <QTimer>
#include <QWidget>

class MediaPlayerAdapter;

namespace Ui {
class PlayerWidget;
}

// The music player bar of the classic window: plays library music files,
// follows the library's play queue through its signals, reports the playing
// state back to it and brings the last track back at start.
class PlayerWidget : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    // Seek slider range: positions map onto 0..13000.
    static constexpr int kSliderScale = 13000;

    // Takes the media player over; without one the bar makes a QMediaPlayer.
    explicit PlayerWidget(QWidget *parent = nullptr, MediaPlayerAdapter *player = nullptr);
    ~PlayerWidget() override;

    void setThumbnail(const QPixmap &picture);
    // At exit: no more automatic steps. The media player is left alone.
    void stopPlayer();
    void retranslate() override;

    LPlayerList *playList() const { return m_list; }
    MediaPlayerAdapter *mediaPlayer() const { return m_player; }

    // "mm:ss" below an hour, "HH:mm:ss" below a day, else empty.
    static QString timeText(qint64 milliseconds);
    // Test seam: the wait before a restored volume is announced (5000 ms).
    static void setHistoryVolumeDelayMs(int ms);

signals:
    void playlistShow();
    void playlistHide();
    void sVoiceCtrlClicked();
    void notifyHistoryVolume(int volume);

public slots:
    void onChangeCurrentVolume(int val);
    void onUpdateImage(int callbackId, QImage img);

private slots:
    void onPlaylistCurrentMediaChanged(int fileId, QString title, QString filePath);
    void onCurrentMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void onRemoveMusic(int fileId);
    void onClearMusics(int categoryId);
    void onRefreshMusics(int categoryId);
    void onAddMusic(int fileId, int playlistId);
    void onPlayNext();
    void onPlayPre();
    void onTimeout();
    void onMediaError(QMediaPlayer::Error error);
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void onDurationChanged(qint64 duration);
    void onPositionChanged(qint64 position);
    void onStateChanged(QMediaPlayer::State state);
    void onPlaybackModeChanged(LPlayerList::PlaybackMode mode);
    void onCurrentMediaChanged(int fileId, QMediaContent media, QString title);
    void onCurrentMediaShow(QMediaContent mdeia, QString title, int duration, int allDuration, int playMode,
                            int volume);
    void onUpdatePlayerThumbnail(int fileId);
    void onPlayBtnClicked();
    void onRecycleBtnClicked();
    void onSliderPressed();
    void onSliderMoved();
    void onClickvValueChanged(int val);
    void onRereshRecordDuration();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectSignals();
    void updateControls();
    void updateTitleText();
    void updateTimeText(qint64 position);
    void seekToSliderValue(int value);
    int sliderValueOf(qint64 position) const;
    void setPlayButtonImages(bool playing);
    void loadThumbnail(int fileId);
    void unloadMedia();

    qint64 m_duration = 0;
    qint64 m_restoredPosition = 0;
    bool m_restorePending = false;
    Ui::PlayerWidget *m_ui;
    MediaPlayerAdapter *m_player;
    LPlayerList *m_list;
    bool m_sliderHeld = false;
    QTimer m_refreshTimer;
    QString m_title;
    int m_thumbnailRequestId = -1;
};
