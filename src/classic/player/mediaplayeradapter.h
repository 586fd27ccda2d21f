#pragma once

#include <QMediaContent>
#include <QMediaPlayer>
#include <QObject>

// What the player bar needs of a media player, and nothing more, so a test
// can put a scripted player in its place. The signals carry the media
// player's own enums.
class MediaPlayerAdapter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setMedia(const QMediaContent &media) = 0;
    virtual QMediaContent media() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual qint64 position() const = 0;
    virtual void setPosition(qint64 position) = 0;
    virtual qint64 duration() const = 0;
    virtual int volume() const = 0;
    virtual void setVolume(int volume) = 0;
    virtual QMediaPlayer::State state() const = 0;
    virtual QMediaPlayer::MediaStatus mediaStatus() const = 0;
    virtual QMediaPlayer::Error error() const = 0;

signals:
    void stateChanged(QMediaPlayer::State state);
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void errorOccurred(QMediaPlayer::Error error);
    void durationChanged(qint64 duration);
    void positionChanged(qint64 position);
};
