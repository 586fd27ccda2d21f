#pragma once

#include "hlsplaylist.h"
#include "transfertask.h"

#include <QList>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace spindral {

// Downloads the segments of an HLS media playlist (a master playlist picks
// its variant by quality, and for audio its default rendition) with as
// many connections as pay, up to 16, and joins them in order into one
// file. A playlist without end tag is a live stream: it is followed until
// stopDownload, which finishes the file. Subtitle targets
// (vtt, srt, lrc) get the segments merged into one subtitle text.
//
// Memory stays flat whatever the segment size: the segment next in order
// streams straight into the file, and the ones fetched ahead of it are held
// only up to a byte budget; past it their connections wait.
class HlsTransfer : public TransferTask
{
public:
    HlsTransfer(int id, const TransferTarget &target, int flags, int quality);
    ~HlsTransfer() override;

    TaskOutcome run(bool resume) override;
    bool isLive() const override { return m_live.load(); }
    QStringList files() const override { return {m_target.path}; }

private:
    bool loadPlaylist(int &failCode);
    void chooseVariant(const HlsPlaylist &master, QByteArray &url) const;
    bool refreshLive();
    void startWorkers();
    // With m_mutex held.
    void addWorkersLocked(int count);
    // Adds connections while they pay; called by the task's thread.
    void adjustWorkers();
    void stopWorkers(bool reportDone);
    // After a failed decryption: the file is emptied and a retry starts over.
    void discardOutput();
    void workerMain(int worker);
    bool fetchSegment(int index, const HlsSegment &segment, int worker, int &code);
    QByteArray keyFor(int keyIndex, int &code);
    // Hands fetched bytes of segment index on: into the file when it is next
    // in order, else into memory within the budget, waiting otherwise.
    bool deliver(int index, const QByteArray &data);
    void restartSegment(int index);
    // Marks a segment fetched and writes whatever is complete in order.
    bool complete(int index);
    // With the writer role held: the segment's init section, then data at
    // the segment's place in the file.
    bool writeHead(const QByteArray &data, qint64 offsetInSegment);
    // writeHead for the held pieces, then data; offsetInSegment moves on.
    bool writeHeld(const std::vector<QByteArray> &held, const QByteArray &data, qint64 &offsetInSegment);
    bool writeAt(qint64 offset, const QByteArray &data);
    TaskOutcome finish();
    void fail(int code);
    void reportProgress(bool force);

    TransferTarget m_target;
    bool m_textMode = false;
    std::atomic<bool> m_live{false};
    bool m_loaded = false;
    QByteArray m_mediaUrl;
    int m_fd = -1;
    const qint64 m_budget;
    // Bytes of segments written whole; only the writer changes it.
    std::atomic<qint64> m_written{0};
    // Writer role only.
    int m_lastMap = -1;
    QList<QByteArray> m_text;
    QByteArray m_headText;
    std::chrono::steady_clock::time_point m_lastRefresh{};
    std::chrono::steady_clock::time_point m_lastReport{};
    qint64 m_lastReportBytes = 0;

    // A segment between its first byte and its place in the file.
    struct Slot
    {
        // Fetched ahead of its turn, in the pieces it came in: one growing
        // buffer would hold up to twice its bytes.
        std::vector<QByteArray> held;
        qint64 heldBytes = 0;
        qint64 inFile = 0;    // bytes of it already in the file
        bool complete = false;
    };

    // Shared with the segment workers.
    std::mutex m_mutex;
    std::condition_variable m_cv;
    HlsPlaylist m_playlist;
    int m_nextFetch = 0;
    int m_firstFetch = 0;   // the segment next in order when the workers started
    int m_nextWrite = 0;
    std::map<int, Slot> m_slots;
    qint64 m_held = 0;
    qint64 m_peakHeld = 0;
    bool m_writing = false; // one thread at a time writes the file
    int m_error = 0;
    bool m_stopWorkers = false;
    std::vector<std::thread> m_workers;
    int m_workerCount = 0;
    // While connections are added: the window being measured, and the
    // rate the last doubling has to beat.
    struct Growth
    {
        std::chrono::steady_clock::time_point since{};
        qint64 bytes = 0;
        double rate = 0;
        int workers = 0; // 0 before the first measure
        int misses = 0;
        bool stopped = false;
    };
    Growth m_growth;
    std::atomic<bool> m_undecryptable{false};
    std::vector<qint64> m_workerBytes;
    std::vector<qint64> m_workerReported;
    std::map<QByteArray, QByteArray> m_keyCache;
};

} // namespace spindral
