/*
 * Declares the MediaPlayerAdapter used by the player bar, which overrides each playback, position,
 * volume and status call to go to a QMediaPlayer that the adapter owns.
 */
#pragma once

#include "classic/player/mediaplayeradapter.h"

// The player bar's media player: Qt Multimedia's QMediaPlayer.
class QtMediaPlayerAdapter : public MediaPlayerAdapter
{
    Q_OBJECT
public:
    explicit QtMediaPlayerAdapter(QObject *parent = nullptr);

    void setMedia(const QMediaContent &media) override;
    QMediaContent media() const override;
    void play() override;
    void pause() override;
    void stop() override;
    qint64 position() const override;
    void setPosition(qint64 position) override;
    qint64 duration() const override;
    int volume() const override;
    void setVolume(int volume) override;
    QMediaPlayer::State state() const override;
    QMediaPlayer::MediaStatus mediaStatus() const override;
    QMediaPlayer::Error error() const override;

private:
    QMediaPlayer *m_player;
};
