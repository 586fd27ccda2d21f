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
// its variant by quality) with a few connections and joins them in order
// into one file. A playlist without end tag is a live stream: it is
// followed until stopDownload, which finishes the file. Subtitle targets
// (vtt, srt, lrc) get the segments merged into one subtitle text.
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
    void stopWorkers(bool reportDone);
    void workerMain(int worker);
    QByteArray fetchSegment(const HlsSegment &segment, int &code, bool &ok);
    QByteArray keyFor(int keyIndex, int &code);
    bool writeReady();
    bool writeBytes(const QByteArray &data);
    TaskOutcome finish();
    void fail(int code);
    void reportProgress(bool force);

    TransferTarget m_target;
    bool m_textMode = false;
    std::atomic<bool> m_live{false};
    bool m_loaded = false;
    QByteArray m_mediaUrl;
    int m_fd = -1;
    qint64 m_written = 0;
    int m_nextWrite = 0;
    int m_lastMap = -1;
    QList<QByteArray> m_text;
    std::chrono::steady_clock::time_point m_lastRefresh{};
    std::chrono::steady_clock::time_point m_lastReport{};
    qint64 m_lastReportBytes = 0;

    // Shared with the segment workers.
    std::mutex m_mutex;
    std::condition_variable m_cv;
    HlsPlaylist m_playlist;
    int m_nextFetch = 0;
    std::map<int, QByteArray> m_ready;
    int m_error = 0;
    bool m_stopWorkers = false;
    std::vector<std::thread> m_workers;
    std::vector<qint64> m_workerBytes;
    std::vector<qint64> m_workerReported;
    std::map<QByteArray, QByteArray> m_keyCache;
};

} // namespace spindral
