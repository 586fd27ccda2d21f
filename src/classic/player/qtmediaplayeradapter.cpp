/*
 * Puts Qt Multimedia's QMediaPlayer behind the MediaPlayerAdapter interface the player bar works
 * with. The constructor creates the player as a child of the adapter and relays its state, status,
 * error, duration and position signals as the adapter's own. Every other method forwards one call
 * to the player and returns its result as it is, so the player's own state is the only state here.
 */
#include "classic/player/qtmediaplayeradapter.h"

#include "common/logging.h"

QtMediaPlayerAdapter::QtMediaPlayerAdapter(QObject *parent)
    : MediaPlayerAdapter(parent)
    , m_player(new QMediaPlayer(this))
{
    // Signals are connected straight to the adapter's signals, so listeners get the player's
    // values unchanged.
    connect(m_player, &QMediaPlayer::stateChanged, this, &MediaPlayerAdapter::stateChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayerAdapter::mediaStatusChanged);
    // QMediaPlayer::error is overloaded, so the signal form is chosen explicitly. Each error is
    // logged with the player's text before it is passed on.
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, [this](QMediaPlayer::Error e) {
        qCWarning(lcClassic) << "[PlayerWidget] media error" << e << m_player->errorString();
        emit errorOccurred(e);
    });
    connect(m_player, &QMediaPlayer::durationChanged, this, &MediaPlayerAdapter::durationChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, &MediaPlayerAdapter::positionChanged);
    // A missing backend only logs a warning. The adapter is still built, and its calls go to a
    // player that cannot play.
    if (!m_player->isAvailable())
        qCWarning(lcClassic) << "[PlayerWidget] no media player backend; install the GStreamer plugins";
}

void QtMediaPlayerAdapter::setMedia(const QMediaContent &media)
{
    m_player->setMedia(media);
}

QMediaContent QtMediaPlayerAdapter::media() const
{
    return m_player->media();
}

void QtMediaPlayerAdapter::play()
{
    m_player->play();
}

void QtMediaPlayerAdapter::pause()
{
    m_player->pause();
}

void QtMediaPlayerAdapter::stop()
{
    m_player->stop();
}

qint64 QtMediaPlayerAdapter::position() const
{
    return m_player->position();
}

void QtMediaPlayerAdapter::setPosition(qint64 position)
{
    m_player->setPosition(position);
}

qint64 QtMediaPlayerAdapter::duration() const
{
    return m_player->duration();
}

int QtMediaPlayerAdapter::volume() const
{
    return m_player->volume();
}

void QtMediaPlayerAdapter::setVolume(int volume)
{
    m_player->setVolume(volume);
}

QMediaPlayer::State QtMediaPlayerAdapter::state() const
{
    return m_player->state();
}

QMediaPlayer::MediaStatus QtMediaPlayerAdapter::mediaStatus() const
{
    return m_player->mediaStatus();
}

QMediaPlayer::Error QtMediaPlayerAdapter::error() const
{
    return m_player->error();
}
