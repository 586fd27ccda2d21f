#pragma once

#include "classic/player/mediaplayeradapter.h"

#include <QList>

// A media player the test drives: play, pause and stop change the state as
// the real one does, and the test produces statuses, errors, lengths and
// positions when it wants them. It records what the bar asked of it.
class ScriptedMediaPlayer : public MediaPlayerAdapter
{
    Q_OBJECT
public:
    using MediaPlayerAdapter::MediaPlayerAdapter;

    void setMedia(const QMediaContent &media) override
    {
        m_media = media;
        mediaSet.append(media.request().url());
        m_position = 0;
        m_duration = 0;
        changeState(QMediaPlayer::StoppedState);
        changeStatus(media.isNull() ? QMediaPlayer::NoMedia : QMediaPlayer::LoadedMedia);
    }
    QMediaContent media() const override { return m_media; }
    void play() override
    {
        ++playCalls;
        if (!m_media.isNull())
            changeState(QMediaPlayer::PlayingState);
    }
    void pause() override
    {
        ++pauseCalls;
        if (!m_media.isNull())
            changeState(QMediaPlayer::PausedState);
    }
    void stop() override
    {
        ++stopCalls;
        changeState(QMediaPlayer::StoppedState);
    }
    qint64 position() const override { return m_position; }
    void setPosition(qint64 position) override
    {
        seeks.append(position);
        m_position = position;
    }
    qint64 duration() const override { return m_duration; }
    int volume() const override { return m_volume; }
    void setVolume(int volume) override { m_volume = volume; }
    QMediaPlayer::State state() const override { return m_state; }
    QMediaPlayer::MediaStatus mediaStatus() const override { return m_status; }
    QMediaPlayer::Error error() const override { return m_error; }

    // What the real player reports while it plays.
    void reportDuration(qint64 duration)
    {
        m_duration = duration;
        emit durationChanged(duration);
    }
    void reportPosition(qint64 position)
    {
        m_position = position;
        emit positionChanged(position);
    }
    void changeStatus(QMediaPlayer::MediaStatus status)
    {
        if (status == m_status)
            return;
        m_status = status;
        emit mediaStatusChanged(status);
    }
    void changeState(QMediaPlayer::State state)
    {
        if (state == m_state)
            return;
        m_state = state;
        emit stateChanged(state);
    }
    void fail(QMediaPlayer::Error error)
    {
        m_error = error;
        changeState(QMediaPlayer::StoppedState);
        emit errorOccurred(error);
    }
    // The end of the track, in the order the real player reports it.
    void finish()
    {
        changeState(QMediaPlayer::StoppedState);
        changeStatus(QMediaPlayer::EndOfMedia);
    }

    QList<QUrl> mediaSet;
    QList<qint64> seeks;
    int playCalls = 0;
    int pauseCalls = 0;
    int stopCalls = 0;

private:
    QMediaContent m_media;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    int m_volume = 100;
    QMediaPlayer::State m_state = QMediaPlayer::StoppedState;
    QMediaPlayer::MediaStatus m_status = QMediaPlayer::NoMedia;
    QMediaPlayer::Error m_error = QMediaPlayer::NoError;
};
