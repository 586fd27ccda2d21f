#pragma once

#include "data/playlistmusic.h"

#include <QMediaContent>
#include <QObject>
#include <QRandomGenerator>
#include <QVector>

class PlaylistThread;

// The music player's own copy of one play queue: which entry is current,
// which comes next under the play mode, and the state file that brings the
// last track, its position, the mode and the volume back at the next start.
// GUI thread only; its worker merely delays the automatic steps.
class LPlayerList : public QObject
{
    Q_OBJECT
public:
    enum PlaybackMode {
        ListLoop = 1,
        Shuffle = 2,
        RepeatOne = 3,
    };
    Q_ENUM(PlaybackMode)

    explicit LPlayerList(QObject *parent = nullptr);
    ~LPlayerList() override;

    void setMediaList(const QVector<PlaylistMusicPtr> &entries);
    int mediaCount() const { return m_entries.size(); }
    int currentIndex() const { return m_currentIndex; }
    void resetCurrentIndex() { m_currentIndex = -1; }
    PlaylistMusicPtr currentMedia() const;
    int currentFileId() const;
    bool isCurrent(int fileId) const;
    // Appends an entry made here unless the file is queued already.
    void addMedia(int fileId, const QString &title, const QString &path);
    void appendMedia(const PlaylistMusicPtr &entry);
    void removeMediaAt(int index);
    void removeMedia(int fileId);
    void clearMedia();
    // Makes an entry current; a negative index restores the saved state.
    void loadMedia(int index);
    bool playFileId(int fileId);
    int playbackMode() const { return m_playbackMode; }
    void setPlaybackMode(int mode);
    int playableCount() const;
    void clearBackwardStep() { m_backwardStep = false; }
    bool isBackwardStep() const { return m_backwardStep; }
    void saveCurrentState(int position, int duration, int volume);
    void stopWorker();

    // Test seams: the shuffle picks, the delay of automatic steps (500 ms)
    // and the wait before a restored entry is reported paused (3000 ms).
    void seedRandom(quint32 seed) { m_random.seed(seed); }
    void setStepDelayMs(int ms);
    static void setRestoreReportDelayMs(int ms);

signals:
    void playbackModeChanged(LPlayerList::PlaybackMode mode);
    void currentMediaChanged(int fileId, QMediaContent mdeia, QString title);
    void currentMediaShow(QMediaContent mdeia, QString title, int duration, int allDuration, int playmode, int volume);
    void sUpdatePlayerThumbnail(int fileId);

public slots:
    void nextMedia(bool manual = false);
    void nextMediaByRemove(bool manual = false);
    void preMedia(bool manual = false);
    void mediaEnded();
    void onPlaylistOperate(int op);
    void onNotifyMusicPlayState();

private:
    int indexOfFile(int fileId) const;
    void advance(bool manual, int loopStep);
    int randomIndex();
    void restoreSavedState();

    QVector<PlaylistMusicPtr> m_entries;
    int m_currentIndex = -1;
    int m_playbackMode = ListLoop;
    PlaylistThread *m_worker = nullptr;
    bool m_backwardStep = false;
    QRandomGenerator m_random;
};
