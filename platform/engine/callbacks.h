#pragma once

#include "engine/spindralutilapi.h"

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace spindral {

// Every call into the program passes this gate, so terminationAll can promise
// that no callback runs once it has returned.
class CallbackGate
{
public:
    bool enter();
    void leave();
    // Refuses new callbacks and waits for those in flight; a callback that
    // itself ends the engine is not waited for.
    void close();
    bool isClosed() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_active = 0;
    bool m_closed = false;
};

// The fourteen registered callbacks. Each call is dropped when nothing is
// registered or the gate is closed.
class Callbacks
{
public:
    static Callbacks &instance();

    std::atomic<SpindralDownloadingCallback> downloadingFn{nullptr};
    std::atomic<SpindralDownloadBeginCallback> beginFn{nullptr};
    std::atomic<SpindralDownloadDoneCallback> doneFn{nullptr};
    std::atomic<SpindralDownloadOperateStateCallback> operateFn{nullptr};
    std::atomic<SpindralParseUtubedlUrlCallback> parseFn{nullptr};
    std::atomic<SpindralRequestFromRemoteWwebServerCallback> remoteFn{nullptr};
    std::atomic<SpindralSearchResultCallback> searchFn{nullptr};
    std::atomic<SpindralAssociateCallback> associateFn{nullptr};
    std::atomic<SpindralAssociateHistoryCallback> historyFn{nullptr};
    std::atomic<SpindralPerformRemoteUrlCallback> performFn{nullptr};
    std::atomic<SpindralConvertProgressCallback> convertProgressFn{nullptr};
    std::atomic<SpindralConvertSubtitleToLyricsCallback> lyricsFn{nullptr};
    std::atomic<SpindralConvertVideoToMp3Callback> mp3Fn{nullptr};
    std::atomic<SpindralSitesLoginUrlInfoCallback> loginInfoFn{nullptr};

    CallbackGate gate;

    void downloading(int id, int threadIdx, qint64 total, qint64 block, qint64 done, int speed);
    void begin(int id, int code, qint64 total);
    void done(int id, int threadIdx);
    void operateState(int id, int code);
    void parseResult(int id, int httpCode, const QByteArray &text);
    void remoteResult(int id, int httpCode, const QByteArray &text);
    void searchResult(int id, int httpCode, const QByteArray &text);
    void associate(int id, const QByteArray &json);
    void associateHistory(int id, const QByteArray &json);
    void performRemote(int id, int httpCode, const QByteArray &text);
    void convertProgress(int id, int fileType, int progress);
    void lyricsDone(int id, const QByteArray &path);
    void mp3Done(int id, const QByteArray &path);
    void sitesLoginInfo(const QByteArray &json);

private:
    Callbacks() = default;
};

} // namespace spindral
