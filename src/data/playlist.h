#pragma once

#include "data/libraryitem.h"
#include "data/playlistmusic.h"

#include <QObject>
#include <QVector>

class Database;

// The music player's play queues. The rows live in the database; the model
// keeps no list of its own and announces every change through its signals.
class Playlist : public QObject
{
    Q_OBJECT
public:
    enum PlaylistState {
        Stopped = 0,
        Playing = 1,
        Paused = 2,
    };
    Q_ENUM(PlaylistState)

    static Playlist *instance();

    QVector<PlaylistMusicPtr> getMusics(int categoryId);
    PlaylistMusicPtr getMusic(int id);
    QVector<LibraryItemPtr> allMusicItems();
    void playAll(int categoryId);
    void playMusic(int fileId, int categoryId);
    bool addMusic(int fileId, int categoryId);
    void removeMusic(int fileId);
    void clearMusics(int categoryId);
    void setCurrentMediaPlaying(int fileId, bool playing);
    void setMediaState(int fileId, PlaylistState state);

signals:
    void sCurrentMediaChanged(int fileId, QString title, QString filePath);
    void sCurrentMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void sMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void sAddMusic(int fileId, int playlistId);
    void sRemoveMusic(int fileId);
    void sAlreadyInPlaylist(int fileId);
    void sClearMusics(int categoryId);
    void sRefreshMusics(int categoryId);
    void sShowPlayer(bool show);

protected:
    // The process-wide model uses the database singleton; tests hand in theirs.
    explicit Playlist(Database *db);

private:
    bool addItem(const LibraryItemPtr &item, int categoryId, bool notifyIfPresent);

    Database *m_db;
};
