/*
 * Holds a task's pending request and a sleep that can be woken. request stores the new value
 * atomically and wakes any sleepFor; interrupted and interruptedOutcome let the running task
 * notice a request or the engine's end and turn it into an outcome.
 */
#include "transfertask.h"

#include "enginecore.h"

#include <chrono>

namespace spindral {

void TransferTask::request(TaskRequest request)
{
    // Cancel wins over everything; a pause does not undo a stop.
    const int current = m_request.load();
    if (current == int(TaskRequest::Cancel))
        return;
    if (request == TaskRequest::Pause && current == int(TaskRequest::Stop))
        return;
    m_request = int(request);
    wake();
}

void TransferTask::setHighSpeed(bool on)
{
    m_highSpeed = on;
    wake();
}

bool TransferTask::interrupted() const
{
    return m_request.load() != int(TaskRequest::None) || Engine::instance().isTerminated();
}

void TransferTask::sleepFor(int ms)
{
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    // Returns after ms or on wake(). A wake that came before the sleep ends it at once, and
    // m_woken is reset so that one wake ends only one sleep.
    m_wakeCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_woken; });
    m_woken = false;
}

void TransferTask::wake()
{
    std::lock_guard<std::mutex> lock(m_wakeMutex);
    m_woken = true;
    m_wakeCv.notify_all();
}

TaskOutcome TransferTask::interruptedOutcome() const
{
    // The engine's end outranks the task's own request.
    if (Engine::instance().isTerminated())
        return TaskOutcome::Terminated;
    switch (pendingRequest()) {
    case TaskRequest::Cancel:
        return TaskOutcome::Cancelled;
    case TaskRequest::Pause:
    case TaskRequest::Stop:
        return TaskOutcome::Paused;
    case TaskRequest::None:
        break;
    }
    return TaskOutcome::Failed;
}

} // namespace spindral
