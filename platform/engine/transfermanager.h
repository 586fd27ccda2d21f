#pragma once

#include "jobpool.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace spindral {

class TransferTask;

// Owns every transfer task by id: starts them within the limits, runs each
// on a thread of its own, and carries pause, resume, cancel and stop to
// them. A paused or failed task keeps what it fetched, so resume continues.
class TransferManager
{
public:
    // False once the engine has ended; the task is not kept then.
    bool start(const std::shared_ptr<TransferTask> &task, const std::shared_ptr<Latch> &latch);
    void pause(int id);
    void resume(int id);
    void cancel(int id);
    int stop(int id);
    void setHighSpeed(int id, bool on);
    void setLimit(int maxMedia);
    // Waits for every task thread to end; tasks end because the engine is
    // marked terminated.
    void shutdown();

private:
    enum class State { Queued, Running, Paused, Failed };
    struct Entry
    {
        std::shared_ptr<TransferTask> task;
        std::shared_ptr<Latch> latch;
        State state = State::Queued;
        bool everRan = false;
        bool resumeWanted = false;
    };

    void scheduleLocked();
    void taskThread(int id, std::shared_ptr<TransferTask> task, std::shared_ptr<Latch> latch, bool resume);
    // Removes the files of a cancelled task, except those a newer task has
    // taken over since.
    void discardFilesLocked(const TransferTask &task);
    void releasePathsLocked(const TransferTask &task);
    bool otherTaskListsLocked(const QString &path, const TransferTask &task) const;

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::map<int, Entry> m_entries;
    std::deque<int> m_queue;
    // Target and resume-record paths -> id of the newest task writing them.
    std::map<QString, int> m_pathOwners;
    int m_mediaLimit = 3;
    int m_runningMedia = 0;
    int m_runningPlain = 0;
    int m_threads = 0;
    bool m_shutdown = false;
};

} // namespace spindral
