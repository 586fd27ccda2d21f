/*
 * Derives a library entry's display values: size and progress of a running download, per-thread
 * progress slots allocated on the first report, status and size texts, and a creation time stamped
 * per minute. setNotNewFile writes the opened state to the database before it changes the field.
 */
#include "data/libraryitem.h"

#include "common/fileutils.h"
#include "common/textformat.h"
#include "data/database.h"
#include "data/networkerrorcode.h"
#include "data/playlistmusic.h"

#include <QDateTime>

namespace {
const char kCreateTimeFormat[] = "yyyy/MM/dd hh:mm";

// The local time text of the current minute. Formatting local time looks at
// the zone file each time, too slow for a library of items; zone offsets
// change on whole minutes only, so the text of a minute stays right.
QString currentCreateTime()
{
    // thread_local keeps this cache free of locks; each thread formats the time at most once per
    // minute.
    thread_local qint64 minute = -1;
    thread_local QString text;
    const qint64 now = QDateTime::currentSecsSinceEpoch() / 60;
    if (now != minute) {
        minute = now;
        text = QDateTime::currentDateTime().toString(QLatin1String(kCreateTimeFormat));
    }
    return text;
}
} // namespace

LibraryItem::LibraryItem() : createTime(currentCreateTime()) {}

LibraryItem::~LibraryItem() = default;

void LibraryItem::setTotalSize(qint64 size)
{
    // While a non-live HLS video runs, the engine's size reports are partial:
    // the total known from the request stays.
    if (isM3u8() && !m_isLive && isVideo() && m_totalSize != 0 && m_downloadedSize < m_totalSize)
        return;
    m_totalSize = size;
    m_progressTotal = size;
}

void LibraryItem::raiseProgressTotal(qint64 size)
{
    // The progress total only grows; progress() divides by it only when the total size is 0 or
    // less.
    if (size > m_progressTotal)
        m_progressTotal = size;
}

void LibraryItem::setQueued(bool paused)
{
    // Any other state, converting included, is replaced.
    m_progressState = paused ? PROGRESS_STATE_PAUSED : PROGRESS_STATE_WAITING;
}

bool LibraryItem::fileExists() const
{
    return ::fileExists(filePath);
}

void LibraryItem::setNotNewFile()
{
    Database::instance()->updateFileState(fileId, FILE_STATE_OPENED);
    state = FILE_STATE_OPENED;
}

void LibraryItem::setThreadProgress(int index, qint64 blockSize, qint64 done)
{
    // Out-of-range indexes are ignored; the slot arrays are allocated on the first valid report
    // and freed by clearThreadProgress.
    if (index < 0 || index >= kThreadSlots)
        return;
    if (!m_threads)
        m_threads.reset(new ThreadSlots);
    m_threads->active[index] = 1;
    m_threads->blockSize[index] = blockSize;
    m_threads->downloaded[index] = done;
}

void LibraryItem::clearThreadProgress()
{
    m_threads.reset();
}

int LibraryItem::progress() const
{
    // A conversion percent of 0 or more takes the place of the byte count.
    if (convertPercent >= 0)
        return convertPercent;
    if (m_downloadedSize == 0 || m_progressTotal == 0)
        return 0;
    // Example: 50 of 200 bytes gives 25; without a total size, the progress total is the divisor.
    const qint64 total = m_totalSize > 0 ? m_totalSize : m_progressTotal;
    return static_cast<int>(100.0 * m_downloadedSize / total);
}

QString LibraryItem::sizeText() const
{
    if (m_progressState & (PROGRESS_STATE_CONVERTING_AUDIO | PROGRESS_STATE_CONVERTING_VIDEO))
        return formatFileSize(m_totalSize, false);
    if (isDownloading())
        return formatFileSize(m_downloadedSize, false) + QLatin1Char('/') + formatFileSize(m_totalSize, m_speed > 0);
    return formatFileSize(m_totalSize, false);
}

QString LibraryItem::speedText() const
{
    return formatFileSize(m_speed, false) + QStringLiteral("/s");
}

QString LibraryItem::statusText() const
{
    if (isSuccess())
        return QStringLiteral("success");
    return tr("Error Code(%1): %2")
        .arg(QString::number(m_statusCode), NetworkErrorCode::instance()->errorName(m_statusCode));
}

QString LibraryItem::speedOrErrorText() const
{
    if (isSuccess())
        return speedText();
    return tr("Error") + QStringLiteral(": ") + QString::number(m_statusCode);
}

int LibraryItem::threadProgress(int index) const
{
    // Zero for an item without an engine task, for a slot never reported, or for a zero block
    // size.
    if (m_callbackId < 0 || index < 0 || index >= kThreadSlots || !m_threads || m_threads->active[index] != 1)
        return 0;
    if (m_threads->blockSize[index] == 0)
        return 0;
    return static_cast<int>(100.0 * m_threads->downloaded[index] / m_threads->blockSize[index]);
}

int LibraryItem::activeThreadCount() const
{
    int count = 0;
    // Only the three lowest bits of threadBits are counted, so 5 gives 2.
    for (int bit : {1, 2, 4}) {
        if (threadBits & bit)
            ++count;
    }
    return count;
}

PlaylistMusicPtr LibraryItem::toPlaylistMusic() const
{
    // Only the id, path, title and duration carry over to the playlist entry.
    PlaylistMusicPtr music(new PlaylistMusic);
    music->fileId = fileId;
    music->path = filePath;
    music->title = title;
    music->duration = m_duration;
    return music;
}
