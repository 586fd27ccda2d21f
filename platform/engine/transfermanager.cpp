/*
 * Schedules transfer tasks and drives their lifecycle under one mutex. start records a task as
 * Queued, claims its file paths and calls scheduleLocked, which starts queued tasks in order while
 * the media and plain counters allow, each on a detached thread. taskThread waits on the task's
 * latch, runs it, then under the lock turns the outcome into a new state, a requeue or a removal,
 * and schedules again. pause, resume, cancel and stop act directly on entries that are not running
 * and send requests to running ones. m_pathOwners records the newest task for each path, so a
 * cancelled task deletes only files no newer task has claimed.
 */
#include "transfermanager.h"

#include "callbacks.h"
#include "enginecore.h"
#include "transfertask.h"

#include <QFile>

#include <chrono>
#include <pthread.h>
#include <thread>

namespace spindral {

namespace {
// Plain files (pictures, update JSON, subtitles) are small; a list of
// thumbnails must not open hundreds of connections at once either.
constexpr int kPlainLimit = 8;
constexpr int kMaxMediaLimit = 16;

void reportPausedLater(int id)
{
    // Never from inside the caller's export.
    auto latch = std::make_shared<Latch>();
    // The latch opens at once, so the pool job does not wait. The callback then comes from a pool
    // thread and not from the caller of pause or stop, which still holds m_mutex here.
    latch->open();
    Engine::instance().workPool().submit(0, false, latch, [id](const Cancelled &) {
        Callbacks::instance().operateState(id, SPINDRAL_STATE_PAUSED);
    });
}
} // namespace

bool TransferManager::start(const std::shared_ptr<TransferTask> &task, const std::shared_ptr<Latch> &latch)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_shutdown)
        return false;
    Entry entry;
    entry.task = task;
    entry.latch = latch;
    // Starting an id that is already present replaces its entry; a thread still running the old
    // task sees the task pointer no longer matches and leaves the new entry alone.
    m_entries[task->id()] = entry;
    // The newest task to a path owns it from now on.
    for (const QString &path : task->files())
        m_pathOwners[path] = task->id();
    m_queue.push_back(task->id());
    scheduleLocked();
    return true;
}

void TransferManager::scheduleLocked()
{
    if (m_shutdown)
        return;
    // Ids whose entry is gone or no longer Queued are erased as they are met, so pause and cancel
    // need not touch the queue. A task held back by its own kind's limit keeps its place, while
    // later tasks of the other kind may still start.
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        auto found = m_entries.find(*it);
        if (found == m_entries.end() || found->second.state != State::Queued) {
            it = m_queue.erase(it);
            continue;
        }
        Entry &entry = found->second;
        const bool media = entry.task->isMedia();
        if ((media && m_runningMedia >= m_mediaLimit) || (!media && m_runningPlain >= kPlainLimit)) {
            ++it;
            continue;
        }
        (media ? m_runningMedia : m_runningPlain)++;
        ++m_threads;
        entry.state = State::Running;
        // resume is false only on a task's first run; each later run, after a pause or a failure,
        // asks the task to continue.
        const bool resume = entry.everRan;
        entry.everRan = true;
        // The id, task and latch are copied into the thread, so it does not rely on the entry
        // surviving; the manager must outlive the thread, which is what shutdown waits for.
        std::thread(&TransferManager::taskThread, this, found->first, entry.task, entry.latch, resume).detach();
        it = m_queue.erase(it);
    }
}

void TransferManager::taskThread(int id, std::shared_ptr<TransferTask> task, std::shared_ptr<Latch> latch, bool resume)
{
    ::pthread_setname_np(::pthread_self(), "spindral-xfer");
    latch->wait();
    const TaskOutcome outcome = task->run(resume);
    bool reportPause = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        (task->isMedia() ? m_runningMedia : m_runningPlain)--;
        auto found = m_entries.find(id);
        if (found != m_entries.end() && found->second.task == task) {
            Entry &entry = found->second;
            switch (outcome) {
            case TaskOutcome::Paused:
                task->clearRequest();
                // A resume that arrived while the pause was under way requeues the task instead of
                // reporting it paused.
                if (entry.resumeWanted) {
                    entry.resumeWanted = false;
                    entry.state = State::Queued;
                    m_queue.push_back(id);
                } else {
                    entry.state = State::Paused;
                    reportPause = true;
                }
                break;
            case TaskOutcome::Failed:
                // Kept, so a retry by hand continues where it stopped.
                task->clearRequest();
                entry.state = State::Failed;
                break;
            case TaskOutcome::Cancelled:
                discardFilesLocked(*task);
                m_entries.erase(found);
                break;
            case TaskOutcome::Finished:
            case TaskOutcome::Terminated:
                // Finished and terminated tasks keep their files and only give up their path
                // claims.
                releasePathsLocked(*task);
                m_entries.erase(found);
                break;
            }
        }
        scheduleLocked();
    }
    // The callback runs after the lock is released, so it can call back into the manager without
    // blocking on m_mutex.
    if (reportPause)
        Callbacks::instance().operateState(id, SPINDRAL_STATE_PAUSED);
    std::lock_guard<std::mutex> lock(m_mutex);
    // m_threads drops only after the callback, so shutdown does not return while a thread is still
    // using the manager.
    --m_threads;
    m_idle.notify_all();
}

void TransferManager::pause(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(id);
    if (found == m_entries.end())
        return;
    Entry &entry = found->second;
    // Any earlier resume wish is dropped. A running task is only asked to pause and reports
    // through taskThread; a queued one is paused here and later erased from m_queue by
    // scheduleLocked. Paused and failed entries stay as they are.
    entry.resumeWanted = false;
    if (entry.state == State::Running) {
        entry.task->request(TaskRequest::Pause);
    } else if (entry.state == State::Queued) {
        entry.state = State::Paused;
        reportPausedLater(id);
    }
}

void TransferManager::resume(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(id);
    if (found == m_entries.end())
        return;
    Entry &entry = found->second;
    // A failed task can be resumed as well, continuing from what it kept. For a running task,
    // resume only counts while a pause is pending, and it requeues the task once the pause lands;
    // a pending stop is not undone.
    if (entry.state == State::Paused || entry.state == State::Failed) {
        entry.state = State::Queued;
        m_queue.push_back(id);
        scheduleLocked();
    } else if (entry.state == State::Running && entry.task->pendingRequest() == TaskRequest::Pause) {
        entry.resumeWanted = true;
    }
}

void TransferManager::cancel(int id)
{
    std::shared_ptr<TransferTask> idle;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_entries.find(id);
        if (found == m_entries.end())
            return;
        // A running task is only asked to cancel, and taskThread removes its files when it returns
        // Cancelled; any other task loses its files and entry now.
        if (found->second.state == State::Running) {
            found->second.task->request(TaskRequest::Cancel);
            return;
        }
        idle = found->second.task;
        discardFilesLocked(*idle);
        m_entries.erase(found);
    }
}

int TransferManager::stop(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(id);
    if (found == m_entries.end())
        return 0;
    Entry &entry = found->second;
    entry.resumeWanted = false;
    if (entry.state == State::Running) {
        entry.task->request(TaskRequest::Stop);
    } else if (entry.state == State::Queued) {
        entry.state = State::Paused;
        reportPausedLater(id);
    }
    // Returns 1 when the id is known and 0 otherwise; a Stop request cannot be replaced by a later
    // pause.
    return 1;
}

void TransferManager::setHighSpeed(int id, bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(id);
    if (found != m_entries.end())
        found->second.task->setHighSpeed(on);
}

void TransferManager::setLimit(int maxMedia)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Clamped to 1 through 16; raising it starts waiting media tasks at once, while lowering it
    // lets running ones finish.
    m_mediaLimit = qBound(1, maxMedia, kMaxMediaLimit);
    scheduleLocked();
}

void TransferManager::shutdown()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_shutdown = true;
    // Clearing the queue and setting m_shutdown stop any new starts; entries are cleared once the
    // threads are done or 30 seconds have passed.
    m_queue.clear();
    // Tasks see the engine's end within a fraction of a second; a host that
    // cannot be reached may hold a connection attempt a little longer.
    m_idle.wait_for(lock, std::chrono::seconds(30), [this] { return m_threads == 0; });
    m_entries.clear();
    m_pathOwners.clear();
}

bool TransferManager::otherTaskListsLocked(const QString &path, const TransferTask &task) const
{
    for (const auto &entry : m_entries) {
        if (entry.second.task.get() != &task && entry.second.task->files().contains(path))
            return true;
    }
    return false;
}

void TransferManager::releasePathsLocked(const TransferTask &task)
{
    // An older task still on its way out must learn that this one owned
    // the path, so the mapping stays while such a task lives.
    for (const QString &path : task.files()) {
        const auto owner = m_pathOwners.find(path);
        // A claim goes only when this task still owns the path and no other entry lists it.
        if (owner != m_pathOwners.end() && owner->second == task.id() && !otherTaskListsLocked(path, task))
            m_pathOwners.erase(owner);
    }
}

void TransferManager::discardFilesLocked(const TransferTask &task)
{
    // A running task ends a while after its cancel; by then a newer task (a
    // retry, a repeated check) may have written the same target, perhaps
    // even finished it, and that file is not the cancelled task's to remove.
    for (const QString &path : task.files()) {
        const auto owner = m_pathOwners.find(path);
        const bool newer = owner != m_pathOwners.end() && owner->second != task.id();
        if (!newer)
            QFile::remove(path);
        // This task's own claim is erased. A newer owner's claim is erased only when that owner
        // has no entry and no other entry lists the path, so claims left behind by finished tasks
        // do not pile up.
        if (owner != m_pathOwners.end() && (!newer || (!m_entries.count(owner->second) && !otherTaskListsLocked(path, task))))
            m_pathOwners.erase(owner);
    }
}

} // namespace spindral
