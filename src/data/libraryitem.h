#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <array>
#include <memory>

// State of a library row (column `state`).
enum FILE_STATE {
    FILE_STATE_OPENED = 1,
    FILE_STATE_DELETED = 2, // kept in the table, hidden from every list
    FILE_STATE_NEW = 3,
};

// Bits of a row's media location (column `medialocation`).
enum FILE_TYPE {
    FILE_TYPE_MUSIC = 1,
    FILE_TYPE_VIDEO = 2,
    FILE_TYPE_SUBTITLE = 4,
    FILE_TYPE_IMAGE = 8,
    FILE_TYPE_DOWNLOADING = 16, // still in the hidden work folder
    FILE_TYPE_M3U8 = 32,
    FILE_TYPE_MPD = 64,
    // The exact value marks a playlist whose entries are being loaded.
    FILE_TYPE_PLAYLIST_PLACEHOLDER = FILE_TYPE_DOWNLOADING | FILE_TYPE_M3U8 | FILE_TYPE_MPD,
};

// Transfer and conversion states of an item; the engine's operate-state
// codes are stored unchanged, so the values are fixed.
enum PROGRESS_STATE {
    PROGRESS_STATE_NONE = 0,
    PROGRESS_STATE_DOWNLOADING = 1,
    PROGRESS_STATE_PAUSED = 2,
    PROGRESS_STATE_WAITING = 8,
    PROGRESS_STATE_CONVERTING_AUDIO = 16,
    PROGRESS_STATE_CONVERTING_VIDEO = 32,
    PROGRESS_STATE_FAILED = 64,
    PROGRESS_STATE_AUDIO_PAUSE = 256,
    PROGRESS_STATE_VIDEO_PAUSE = 512,
    PROGRESS_STATE_WAITING_AUDIO_CONVERT = 1024 + PROGRESS_STATE_CONVERTING_AUDIO,
    PROGRESS_STATE_WAITING_VIDEO_CONVERT = 2048 + PROGRESS_STATE_CONVERTING_VIDEO,
    PROGRESS_STATE_PREPARING = 4096 + PROGRESS_STATE_WAITING,
    PROGRESS_STATE_RESTORED = 8192,
};

struct PlaylistMusic;
using PlaylistMusicPtr = QSharedPointer<PlaylistMusic>;

// One library or download entry. Plain fields are read and written directly
// by their owners; fields behind an accessor keep a rule or a name clash.
// No lock: the download manager decides which thread writes which field.
class LibraryItem : public QObject
{
    Q_OBJECT
public:
    static constexpr int kThreadSlots = 64;

    LibraryItem();
    ~LibraryItem() override;

    bool isLive() const { return m_isLive; }
    void setLive(bool live) { m_isLive = live; }
    bool reparsedAfter403() const { return m_reparsedAfter403; }
    void setReparsedAfter403() { m_reparsedAfter403 = true; }

    qint64 totalSize() const { return m_totalSize; }
    void setTotalSize(qint64 size);
    qint64 progressTotal() const { return m_progressTotal; }
    void raiseProgressTotal(qint64 size);

    QString duration() const { return m_duration; }
    void setDuration(const QString &duration) { m_duration = duration; }
    QString audioTrack() const { return m_audioTrack; }
    void setAudioTrack(const QString &track) { m_audioTrack = track; }

    int progressState() const { return m_progressState; }
    void setProgressState(int state) { m_progressState = state; }
    void setQueued(bool paused);

    int callbackId() const { return m_callbackId; }
    void setCallbackId(int id) { m_callbackId = id; }
    void setReparseId(int id) { reparseId = id; }
    bool hasReparseRequest() const { return reparseId != -1; }

    qint64 downloadedSize() const { return m_downloadedSize; }
    void setDownloadedSize(qint64 size) { m_downloadedSize = size; }
    int speed() const { return m_speed; }
    void setSpeed(int speed) { m_speed = speed; }
    void setThreadBits(int bits) { threadBits = bits; }
    void setConvertPercent(int percent) { convertPercent = percent; }
    int statusCode() const { return m_statusCode; }
    void setStatusCode(int code) { m_statusCode = code; }
    bool countOnInsert() const { return m_countOnInsert; }
    void setCountOnInsert(bool count) { m_countOnInsert = count; }
    int loginWaitMark() const { return m_loginWaitMark; }
    void setLoginWaitMark(int mark) { m_loginWaitMark = mark; }

    bool isNewFile() const { return state == FILE_STATE_NEW; }
    bool isMusic() const { return mediaLocation & FILE_TYPE_MUSIC; }
    bool isVideo() const { return mediaLocation & FILE_TYPE_VIDEO; }
    bool isSubtitle() const { return mediaLocation & FILE_TYPE_SUBTITLE; }
    bool isImage() const { return mediaLocation & FILE_TYPE_IMAGE; }
    bool isDownloading() const { return mediaLocation & FILE_TYPE_DOWNLOADING; }
    bool isM3u8() const { return mediaLocation & FILE_TYPE_M3U8; }
    bool isMpd() const { return mediaLocation & FILE_TYPE_MPD; }
    bool isDownloadingMusic() const { return isDownloading() && isMusic(); }
    bool isDownloadingVideo() const { return isDownloading() && isVideo(); }
    bool isDownloadingSubtitle() const { return isDownloading() && isSubtitle(); }
    bool isPlaylistPlaceholder() const { return mediaLocation == FILE_TYPE_PLAYLIST_PLACEHOLDER; }
    bool isPaused() const { return m_progressState & PROGRESS_STATE_PAUSED; }
    bool isSuccess() const { return m_statusCode == 200 || m_statusCode == 206; }
    bool fileExists() const;

    // Marks the entry opened, in the library first.
    void setNotNewFile();

    void setThreadProgress(int index, qint64 blockSize, qint64 done);
    void clearThreadProgress();

    int progress() const;
    QString sizeText() const;
    QString speedText() const;
    QString statusText() const;
    QString speedOrErrorText() const;
    int threadProgress(int index) const;
    int activeThreadCount() const;
    PlaylistMusicPtr toPlaylistMusic() const;

    int quality = 0;
    int specQuality = 0;
    // On a subtitle row: the fileId of the media item it belongs to.
    int hasCc = 0;
    int showSnapshot = 1;
    int isBatch = 0;
    QString snapshot;
    QString favicon;
    QString meta;
    // The row's insert_time, not its primary key.
    int fileId = -1;
    int mediaLocation = 0;
    int state = FILE_STATE_NEW;
    int locationId = 0;
    QString createTime;
    QString title;
    // Always the plain address in memory; the library stores it enciphered.
    QString downloadUrl;
    QString sourceUrl;
    QString redirectUrl;
    QString format;
    QString relativePath;
    QString formatUrls;
    QString filePath;
    int threadBits = 0;
    int convertPercent = -1;
    int reparseId = -1;
    QString playlistHead;

private:
    // Per engine thread: reported at all, block size, bytes of the block done.
    // Only running downloads have them; a library of finished items stays small.
    struct ThreadSlots
    {
        std::array<int, kThreadSlots> active{};
        std::array<qint64, kThreadSlots> blockSize{};
        std::array<qint64, kThreadSlots> downloaded{};
    };
    std::unique_ptr<ThreadSlots> m_threads;

    bool m_isLive = false;
    bool m_reparsedAfter403 = false;
    qint64 m_totalSize = 0;
    QString m_audioTrack;
    QString m_duration;
    int m_progressState = PROGRESS_STATE_NONE;
    int m_callbackId = -1;
    qint64 m_downloadedSize = 0;
    qint64 m_progressTotal = 0;
    int m_speed = 0;
    bool m_countOnInsert = true;
    int m_loginWaitMark = -1;
    int m_statusCode = 200;
};

using LibraryItemPtr = QSharedPointer<LibraryItem>;

Q_DECLARE_METATYPE(LibraryItemPtr)
Q_DECLARE_METATYPE(QVector<LibraryItemPtr>)
