#pragma once

#include "resumerecord.h"
#include "transfertask.h"

#include <QList>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace spindral {

class RangeFetcher;

// A plain HTTP download of one or two files (video and audio part). A large
// file on a server that takes ranges is split across several connections;
// in high-speed mode a connection that finishes its range takes half of the
// largest one left, and one far slower than the others gives its range up.
// Pause keeps every connection's position and resume continues with Range.
// A target left partial by an earlier process is continued the same way
// when its resume record says the server still has the same file.
class FileTransfer : public TransferTask
{
public:
    FileTransfer(int id, const QList<TransferTarget> &targets, int flags, int quality);
    ~FileTransfer() override;

    TaskOutcome run(bool resume) override;
    QStringList files() const override;

private:
    struct Part
    {
        TransferTarget target;
        int fd = -1;
        bool probed = false;
        bool complete = false;
        qint64 total = -1;
        std::vector<std::unique_ptr<RangeFetcher>> fetchers;
        // Bytes of ranges whose connection went on to another range.
        qint64 retired = 0;
        // Connections that gave their range up in this run; bounded.
        int giveUps = 0;
        // High-speed mode opens more than the normal connections only once
        // these turned out slow enough to be capped by the server.
        bool ramped = false;
        std::chrono::steady_clock::time_point rampStart{};
        qint64 rampBytes = 0;
        // The partial file of an earlier process is being continued; its
        // first answer must show the same file before anything counts.
        bool resuming = false;
        bool recording = false;
        ResumeRecord record;
        // The server takes ranges (as far as the first answer tells).
        bool rangesOk = false;
        // The server mishandled a range: one connection from here on.
        bool singleConnection = false;
        // Restarts from the first byte in this run; bounded.
        int restarts = 0;
    };
    struct FetchState
    {
        bool active = false;
        bool doneReported = false;
        // Retries since the connection last gained a byte.
        int retries = 0;
        // The connection's last try ended in a stall.
        bool stalled = false;
        // Asked to give its range up; not judged again until it did.
        bool givingUp = false;
        std::chrono::steady_clock::time_point retryAt{};
        qint64 lastPos = 0;
        qint64 launchPos = 0;
        // Bytes of the earlier ranges of this connection.
        qint64 earlier = 0;
        // Bytes/s over the last rateSpanMs, -1 before the first measure.
        qint64 rate = -1;
        qint64 rateSpanMs = 0;
        std::chrono::steady_clock::time_point windowStart{};
        qint64 windowBytes = 0;
    };

    TaskOutcome runPart(Part &part);
    void launch(Part &part, RangeFetcher &fetcher);
    void stopAll(Part &part);
    // Splits the largest remaining ranges up to the connection count the
    // task's speed mode allows.
    void addConnections(Part &part);
    // High-speed mode: gives a connection whose range is complete half of
    // the largest range still running; false when none is worth cutting.
    bool takeOver(Part &part, RangeFetcher &idle);
    // High-speed mode: measures every connection and asks one far slower
    // than the others to give its range up.
    void checkRates(Part &part);
    // Updates the connection's rate when its window is at least minimumMs old.
    void measure(FetchState &state, const RangeFetcher &fetcher, qint64 minimumMs);
    // High-speed mode: opens the full count of connections once the first
    // ones run below what one connection takes uncapped.
    void checkRamp(Part &part);
    // Hands the rest of a range given up to a new connection.
    void handOver(Part &part, RangeFetcher &slow);
    // Running and splittable in the task's mode.
    RangeFetcher *largestRunning(Part &part, qint64 *left);
    // Starts the part again from its first byte on one connection; false
    // when it has been restarted too often (the task failed then).
    bool restartSingle(Part &part);
    // Sets up connections for the ranges an earlier process left unfinished;
    // false when the file has to start from its first byte.
    bool prepareResume(Part &part);
    // Checks the first answer of a continued file; false when it changed.
    bool acceptResumed(Part &part, const RangeFetcher &fetcher);
    void startRecording(Part &part, const RangeFetcher &fetcher);
    void saveRecord(Part &part);
    // Evaluates an ended connection; returns false when the task failed.
    bool settle(Part &part, RangeFetcher &fetcher, bool &changed);
    void fail(int code, qint64 total);
    void reportBegin(int status);
    void reportProgress(bool force);
    qint64 knownTotal() const;
    qint64 fetchedBytes(const RangeFetcher &fetcher) const;
    qint64 partBytes(const Part &part) const;
    qint64 lastByte(const Part &part, const RangeFetcher &fetcher) const;

    std::vector<Part> m_parts;
    std::map<int, FetchState> m_state; // by thread index
    int m_nextIndex = 1;
    bool m_begunThisRun = false;
    bool m_resumed = false;
    bool m_highSpeedApplied = false;
    std::chrono::steady_clock::time_point m_lastReport{};
    qint64 m_lastReportBytes = 0;
};

} // namespace spindral
