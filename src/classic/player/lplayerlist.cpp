/*
 * Keeps the queue of entries and a current index, and turns next, previous, end-of-track and
 * removal into loadMedia calls chosen by the play mode. loadMedia announces the new entry through
 * currentMediaChanged, a thumbnail signal and DataManage's sPlayMusic. A negative index instead
 * reads the state file that saveCurrentState writes, and announces it through currentMediaShow
 * without a play request. Automatic steps after a track ends go through the PlaylistThread worker
 * and come back through onPlaylistOperate; m_backwardStep, set by preMedia and cleared from
 * outside, decides their direction.
 */
#include "classic/player/lplayerlist.h"

#include "classic/player/playlistthread.h"
#include "data/datamanage.h"
#include "data/playlist.h"
#include "engine/storagepath.h"

#include <QDataStream>
#include <QFile>
#include <QTime>
#include <QTimer>
#include <QUrl>

namespace {
// Wait before a restored entry is reported paused; shared by every instance and changed through
// setRestoreReportDelayMs.
int s_restoreReportDelayMs = 3000;
constexpr int kDefaultVolume = 50;
constexpr int kMaxVolume = 100;

// Accepts only the three PlaybackMode values, which run consecutively from ListLoop to RepeatOne.
bool isKnownMode(int mode)
{
    return mode >= LPlayerList::ListLoop && mode <= LPlayerList::RepeatOne;
}

QMediaContent mediaOf(const PlaylistMusicPtr &entry)
{
    return QMediaContent(QUrl::fromLocalFile(entry->path));
}
} // namespace

LPlayerList::LPlayerList(QObject *parent)
    : QObject(parent)
{
    const QTime now = QTime::currentTime();
    // The seed comes from the clock's second and millisecond, so it ranges over 0..59999; e.g.
    // 12.345 s gives 12345. seedRandom replaces it.
    m_random.seed(quint32(now.second() * 1000 + now.msec()));

    // Once stopWorker has cleared this pointer, automatic steps are dropped.
    m_worker = new PlaylistThread(this);
    connect(m_worker, &PlaylistThread::playlistOperate, this, &LPlayerList::onPlaylistOperate);
    m_worker->startThread();
}

LPlayerList::~LPlayerList()
{
    stopWorker();
}

void LPlayerList::setMediaList(const QVector<PlaylistMusicPtr> &entries)
{
    m_entries = entries;
}

PlaylistMusicPtr LPlayerList::currentMedia() const
{
    if (m_currentIndex < 0 || m_currentIndex >= m_entries.size())
        return {};
    return m_entries.at(m_currentIndex);
}

int LPlayerList::currentFileId() const
{
    const PlaylistMusicPtr entry = currentMedia();
    return entry ? entry->fileId : -1;
}

bool LPlayerList::isCurrent(int fileId) const
{
    const int index = indexOfFile(fileId);
    // The index check matters: with no current entry both sides would be -1, and an unknown file
    // would count as current.
    return index >= 0 && index == m_currentIndex;
}

int LPlayerList::indexOfFile(int fileId) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i)->fileId == fileId)
            return i;
    }
    return -1;
}

void LPlayerList::addMedia(int fileId, const QString &title, const QString &path)
{
    // Adding the same id twice keeps a single entry; appendMedia has no such check.
    if (indexOfFile(fileId) >= 0)
        return;
    PlaylistMusicPtr entry(new PlaylistMusic);
    entry->fileId = fileId;
    entry->path = path;
    entry->title = title;
    m_entries.append(entry);
}

void LPlayerList::appendMedia(const PlaylistMusicPtr &entry)
{
    m_entries.append(entry);
}

void LPlayerList::removeMediaAt(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    const bool wasCurrent = index == m_currentIndex;
    m_entries.removeAt(index);
    // The current entry moved up one place; without this the index would
    // name the entry after it and the next step would skip a track.
    if (index < m_currentIndex)
        --m_currentIndex;
    if (wasCurrent) {
        if (m_currentIndex > 0)
            --m_currentIndex;
        nextMediaByRemove(false);
    }
}

void LPlayerList::removeMedia(int fileId)
{
    const int index = indexOfFile(fileId);
    if (index >= 0)
        removeMediaAt(index);
}

void LPlayerList::clearMedia()
{
    m_entries.clear();
    m_currentIndex = -1;
}

void LPlayerList::loadMedia(int index)
{
    if (index < 0) {
        restoreSavedState();
        return;
    }
    if (index >= m_entries.size())
        return;
    m_currentIndex = index;
    const PlaylistMusicPtr entry = m_entries.at(index);
    emit currentMediaChanged(entry->fileId, mediaOf(entry), entry->title);
    emit sUpdatePlayerThumbnail(entry->fileId);
    // Unlike the restore path, a normal load also tells DataManage that the file plays.
    emit DataManage::instance()->sPlayMusic(entry->fileId);
}

void LPlayerList::restoreSavedState()
{
    qint32 fileId = 0;
    qint32 position = 0;
    qint32 duration = 0;
    qint32 mode = 0;
    qint32 volume = 0;
    // Missing, unreadable or short files are no error: what cannot be read
    // counts as 0.
    QFile file(StoragePath::currentMusicFile());
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in >> fileId >> position >> duration >> mode >> volume;
    }
    // A damaged mode would make every step do nothing.
    m_playbackMode = isKnownMode(mode) ? mode : ListLoop;
    // Clamped, then silence replaced: 150 becomes 100, and -5 becomes 0 and then 50.
    volume = qBound(0, int(volume), kMaxVolume);
    if (volume == 0)
        volume = kDefaultVolume;
    // A saved file that is no longer queued leaves the index and the widget untouched, though the
    // mode read above is kept.
    if (fileId < 0)
        return;
    const int index = indexOfFile(fileId);
    if (index < 0)
        return;
    m_currentIndex = index;
    const PlaylistMusicPtr entry = m_entries.at(index);
    emit currentMediaShow(mediaOf(entry), entry->title, position, duration, m_playbackMode, volume);
    emit sUpdatePlayerThumbnail(fileId);
    // The restored entry was loaded but not started, so after the delay it is reported to Playlist
    // as Paused.
    QTimer::singleShot(s_restoreReportDelayMs, this, &LPlayerList::onNotifyMusicPlayState);
}

bool LPlayerList::playFileId(int fileId)
{
    const int index = indexOfFile(fileId);
    if (index < 0)
        return false;
    loadMedia(index);
    return true;
}

void LPlayerList::setPlaybackMode(int mode)
{
    // No check here: a mode outside the enum is stored, and every step then does nothing.
    m_playbackMode = mode;
    emit playbackModeChanged(PlaybackMode(mode));
}

int LPlayerList::playableCount() const
{
    int count = 0;
    for (const PlaylistMusicPtr &entry : m_entries) {
        if (entry->playable)
            ++count;
    }
    return count;
}

int LPlayerList::randomIndex()
{
    // Returns 0..n-1 and may pick the current entry again; callers return earlier on an empty
    // queue.
    return int(m_random.bounded(quint32(m_entries.size())));
}

void LPlayerList::nextMedia(bool manual)
{
    advance(manual, 1);
}

void LPlayerList::nextMediaByRemove(bool manual)
{
    // The entry after the removed one has taken its index.
    advance(manual, 0);
}

// loadStep 1 moves on and 0 reloads the index as it stands; e.g. in ListLoop with 3 entries and
// current 2, step 1 wraps to (2+1)%3 = 0. Shuffle ignores the step.
void LPlayerList::advance(bool manual, int loopStep)
{
    const int n = m_entries.size();
    if (n < 1)
        return;
    switch (m_playbackMode) {
    case ListLoop:
        loadMedia((m_currentIndex + loopStep) % n);
        break;
    case Shuffle:
        loadMedia(randomIndex());
        break;
    case RepeatOne:
        // With no current entry an automatic repeat restores the saved one.
        loadMedia(manual ? (m_currentIndex + 1) % n : m_currentIndex);
        break;
    default:
        break;
    }
}

void LPlayerList::preMedia(bool manual)
{
    const int n = m_entries.size();
    if (n < 2)
        return;
    // If this track ends or fails before it buffers, mediaEnded keeps stepping backwards.
    m_backwardStep = true;
    // At index 0 the result is 0 itself: qMax(-1, 0) % n is 0.
    const int previous = qMax(m_currentIndex - 1, 0) % n;
    switch (m_playbackMode) {
    case ListLoop:
        loadMedia(previous);
        break;
    case Shuffle:
        loadMedia(randomIndex());
        break;
    case RepeatOne:
        loadMedia(manual ? previous : m_currentIndex);
        break;
    default:
        break;
    }
}

void LPlayerList::mediaEnded()
{
    // A queue whose files all failed must not loop on errors.
    if (playableCount() == 0 || !m_worker)
        return;
    // Without a worker the step is dropped. The worker delays it and hands it back to
    // onPlaylistOperate.
    m_worker->addOperate(m_backwardStep ? PlaylistThread::Previous : PlaylistThread::Next);
}

void LPlayerList::onPlaylistOperate(int op)
{
    // Worker-driven steps count as automatic, so RepeatOne replays the current entry.
    if (op == PlaylistThread::Next)
        nextMedia(false);
    else if (op == PlaylistThread::Previous)
        preMedia(false);
}

void LPlayerList::onNotifyMusicPlayState()
{
    const PlaylistMusicPtr entry = currentMedia();
    if (entry)
        Playlist::instance()->setMediaState(entry->fileId, Playlist::Paused);
}

void LPlayerList::saveCurrentState(int position, int duration, int volume)
{
    const PlaylistMusicPtr entry = currentMedia();
    if (!entry)
        return;
    // A failed write only costs the restore at the next start.
    QFile file(StoragePath::currentMusicFile());
    // Rewrites the whole file each time; the five qint32 values follow the order in which
    // restoreSavedState reads them.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QDataStream out(&file);
    out << qint32(entry->fileId) << qint32(position) << qint32(duration) << qint32(m_playbackMode)
        << qint32(volume);
}

void LPlayerList::stopWorker()
{
    // A second call returns here, so several callers may stop the worker.
    if (!m_worker)
        return;
    m_worker->stopThread();
    m_worker->deleteLater();
    m_worker = nullptr;
}

void LPlayerList::setStepDelayMs(int ms)
{
    if (m_worker)
        m_worker->setDelayMs(ms);
}

void LPlayerList::setRestoreReportDelayMs(int ms)
{
    s_restoreReportDelayMs = ms;
}
