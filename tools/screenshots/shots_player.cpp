// The music player: the bar empty and playing, the play-queue pop-up and the
// volume pop-up, in the application's style sheet.
#include "shots.h"

#include "classic/player/mediaplayeradapter.h"
#include "classic/player/playerwidget.h"
#include "classic/player/playlistwd.h"
#include "classic/player/volumewd.h"
#include "data/database.h"
#include "data/playlist.h"
#include "engine/storagepath.h"
#include "program/startup.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
// Looks like a player in the middle of a track; plays nothing.
class StillPlayer : public MediaPlayerAdapter
{
public:
    // The media is only stored, never loaded or played.
    void setMedia(const QMediaContent &media) override { m_media = media; }
    QMediaContent media() const override { return m_media; }
    // play, pause and stop only change the stored state and emit stateChanged, so the bar reacts
    // as it would to a real player without making any sound.
    void play() override { setState(QMediaPlayer::PlayingState); }
    void pause() override { setState(QMediaPlayer::PausedState); }
    void stop() override { setState(QMediaPlayer::StoppedState); }
    qint64 position() const override { return m_position; }
    void setPosition(qint64 position) override { m_position = position; }
    qint64 duration() const override { return m_duration; }
    int volume() const override { return m_volume; }
    void setVolume(int volume) override { m_volume = volume; }
    QMediaPlayer::State state() const override { return m_state; }
    // The status and error are fixed at buffered media and no error, so the bar never sees a
    // loading or failed track.
    QMediaPlayer::MediaStatus mediaStatus() const override { return QMediaPlayer::BufferedMedia; }
    QMediaPlayer::Error error() const override { return QMediaPlayer::NoError; }

    // The duration is set and announced before the position, so listeners learn the length before
    // they get a position inside it.
    void showProgress(qint64 position, qint64 duration)
    {
        m_duration = duration;
        emit durationChanged(duration);
        m_position = position;
        emit positionChanged(position);
    }

private:
    void setState(QMediaPlayer::State state)
    {
        m_state = state;
        emit stateChanged(state);
    }
    QMediaContent m_media;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    // The volume starts at 50 until setVolume changes it.
    int m_volume = 50;
    QMediaPlayer::State m_state = QMediaPlayer::StoppedState;
};

// Library rows of a few finished songs; returns their file ids.
QList<int> addSongs()
{
    // A Music folder under home is created and registered as a storage location, and each inserted
    // row stores that location's id.
    const QString folder = QDir::homePath() + QStringLiteral("/Music/");
    QDir().mkpath(folder);
    const int location = StoragePath::instance()->addLocation(folder);
    const QList<QPair<QString, QString>> songs{{"Morning Light - Acoustic Session", "03:42"},
                                               {"Northern Lines (Live at the Harbour Hall, 2019 Remaster)", "05:27"},
                                               {"Quiet Rooms", "04:08"},
                                               {"Paper Boats", "02:56"}};
    QList<int> ids;
    {
        // The rows are written through a separately named connection opened on the program's
        // library file; the inner block ends the query and connection before removeDatabase drops
        // the name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shots_player"));
        db.setDatabaseName(StoragePath::libraryDbFile());
        db.open();
        QSqlQuery insert(db);
        // Every row gets medialocation 1 and state 1 from the SQL text; the bind calls fill the
        // five placeholders in order.
        insert.prepare(QStringLiteral("INSERT INTO library(insert_time, title, medialocation, state, locationId, "
                                      "relativepath, duration) VALUES(?, ?, 1, 1, ?, ?, ?)"));
        // The id is incremented before its first bind, so the four songs get ids 501 to 504.
        int fileId = 500;
        for (const auto &song : songs) {
            insert.addBindValue(++fileId);
            insert.addBindValue(song.first);
            insert.addBindValue(location);
            insert.addBindValue(song.first + QStringLiteral(".mp3"));
            insert.addBindValue(song.second);
            insert.exec();
            ids << fileId;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("shots_player"));
    // Only after the database rows exist are the ids added to the play queue.
    for (int id : ids)
        Playlist::instance()->addMusic(id, 1);
    return ids;
}

QPixmap cover()
{
    // The cover is a 160x120 sky gradient with a pale disc of radius 24 centred at (80, 70), half
    // hidden by a dark band from y 84 to the bottom.
    QPixmap picture(160, 120);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(255, 183, 107));
    sky.setColorAt(1, QColor(122, 86, 214));
    p.fillRect(picture.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 179));
    p.drawEllipse(QPointF(80, 70), 24, 24);
    p.setBrush(QColor(44, 36, 92));
    p.drawRect(0, 84, 160, 36);
    return picture;
}
} // namespace

ZINTRA_SHOTS(player)
{
    // The current style sheet is saved and put back at the end, so shot groups run later keep
    // their own look.
    const QString previousSheet = qApp->styleSheet();
    applyBrandStyleSheet();
    {
        // The first bar gets its own StillPlayer and is shot before any song exists, giving the
        // empty bar.
        PlayerWidget bar(nullptr, new StillPlayer);
        bar.resize(1200, 66);
        bar.show();
        shoot(&bar, "player_bar_empty");
    }

    const QList<int> ids = addSongs();
    {
        // The player is kept as a plain pointer so its progress can be driven after the bar takes
        // it.
        auto *player = new StillPlayer;
        PlayerWidget bar(nullptr, player);
        bar.resize(1200, 66);
        bar.show();
        // ids[1] is the song listed as "05:27". The progress of 84000 out of 327000 is 1:24 of
        // 5:27 in milliseconds, so the bar agrees with that track's listed length.
        Playlist::instance()->setCurrentMediaPlaying(ids[1], true);
        player->showProgress(84000, 327000);
        bar.setThumbnail(cover());
        shoot(&bar, "player_bar_playing");
    }
    {
        PlaylistWd popup;
        popup.show();
        // The song is marked as playing after the pop-up is shown, so the shot includes the
        // pop-up's response to that change.
        Playlist::instance()->setMediaState(ids[1], Playlist::Playing);
        shoot(&popup, "player_queue_popup");
    }
    {
        QWidget host;
        host.setObjectName(QStringLiteral("volume_host"));
        // The object-name selector keeps the grey background on the host alone and off the volume
        // widget inside it.
        host.setStyleSheet(QStringLiteral("QWidget#volume_host { background: #EEF0F4; }"));
        host.resize(160, 290);
        auto *volume = new VolumeWd(&host);
        volume->move(33, 24);
        // The volume widget is given a stored value of 70 before it is shown.
        volume->onNotifyHistoryVolume(70);
        host.show();
        volume->show();
        shoot(&host, "player_volume_popup");
    }
    qApp->setStyleSheet(previousSheet);
}
