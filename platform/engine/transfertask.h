#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace spindral {

// One target of a task: a URL and the file it goes to.
struct TransferTarget
{
    QByteArray url;
    QString path;
};

// What the manager asked a running task to do.
enum class TaskRequest { None = 0, Pause, Cancel, Stop };

// How a run of a task ended.
enum class TaskOutcome { Finished, Failed, Paused, Cancelled, Terminated };

// Base of every transfer kind. run() is called on the task's own thread,
// again after each resume; all callbacks of a task come from that thread so
// they arrive in order.
class TransferTask
{
public:
    TransferTask(int id, int flags, int quality) : m_id(id), m_flags(flags), m_quality(quality) {}
    virtual ~TransferTask() = default;

    int id() const { return m_id; }
    int flags() const { return m_flags; }
    // Media downloads count against the user's limit of parallel tasks;
    // plain files (update JSON, pictures, subtitles) do not wait behind them.
    bool isMedia() const { return m_flags != 0; }
    virtual bool isLive() const { return false; }

    virtual TaskOutcome run(bool resume) = 0;
    // Files the task writes; a cancelled task's files are removed.
    virtual QStringList files() const = 0;

    void request(TaskRequest request);
    // More parallel connections for the task, where its kind can use them;
    // takes effect on a running task too.
    void setHighSpeed(bool on);
    bool highSpeed() const { return m_highSpeed.load(); }
    TaskRequest pendingRequest() const { return TaskRequest(m_request.load()); }
    void clearRequest() { m_request = int(TaskRequest::None); }

protected:
    // True when the run has to end (a request or the engine's end).
    bool interrupted() const;
    // Waits up to ms for a wake-up (segment ended, request came).
    void sleepFor(int ms);
    void wake();
    // The outcome for an interruption; Stop is the caller's business.
    TaskOutcome interruptedOutcome() const;

    const int m_id;
    const int m_flags;
    const int m_quality;

private:
    std::atomic<int> m_request{int(TaskRequest::None)};
    std::atomic<bool> m_highSpeed{false};
    std::mutex m_wakeMutex;
    std::condition_variable m_wakeCv;
    bool m_woken = false;
};

} // namespace spindral
