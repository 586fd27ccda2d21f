/*
 * Runs submitted jobs on up to maxThreads threads, started lazily, that share one mutex-guarded
 * queue. threadMain moves each job from m_queue to m_running and waits on its Latch outside the
 * lock. It then runs the work with a Cancelled check. cancel and cancelBatch drop queued jobs and
 * only flag running ones, which must poll the check.
 */
#include "jobpool.h"

#include "enginecore.h"

#include <pthread.h>

namespace spindral {

void Latch::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_cv.notify_all();
}

void Latch::wait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cv.wait(lock, [this] { return m_open; });
}

JobPool::JobPool(int maxThreads, const char *name) : m_maxThreads(maxThreads), m_name(name) {}

void JobPool::submit(int id, bool batch, std::shared_ptr<Latch> latch, std::function<void(const Cancelled &)> work)
{
    auto job = std::make_shared<Job>();
    job->id = id;
    job->batch = batch;
    job->latch = std::move(latch);
    job->work = std::move(work);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_shutdown)
        return;
    m_queue.push_back(job);
    // A thread is started only when none is waiting and the limit allows; otherwise the job waits
    // for a thread to come free.
    if (m_idle == 0 && int(m_threads.size()) < m_maxThreads)
        m_threads.emplace_back(&JobPool::threadMain, this);
    else
        m_wake.notify_one();
}

bool JobPool::cancel(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if ((*it)->id == id) {
            m_queue.erase(it);
            return true;
        }
    }
    auto running = m_running.find(id);
    if (running == m_running.end())
        return false;
    running->second->cancelled = true;
    return true;
}

void JobPool::cancelBatch()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        if ((*it)->batch)
            it = m_queue.erase(it);
        else
            ++it;
    }
    for (auto &entry : m_running) {
        if (entry.second->batch)
            entry.second->cancelled = true;
    }
}

void JobPool::shutdown()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shutdown = true;
        m_queue.clear();
        for (auto &entry : m_running)
            entry.second->cancelled = true;
        threads.swap(m_threads);
        m_wake.notify_all();
    }
    for (std::thread &t : threads) {
        // A thread cannot join itself, so a pool thread calling shutdown is detached and finishes
        // its own job.
        if (t.get_id() == std::this_thread::get_id())
            t.detach(); // ended from inside one of our own jobs
        else
            t.join();
    }
}

void JobPool::threadMain()
{
    ::pthread_setname_np(::pthread_self(), m_name);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_wake.wait(lock, [this] { return m_shutdown || !m_queue.empty(); });
        --m_idle;
        if (m_shutdown)
            return;
        std::shared_ptr<Job> job = m_queue.front();
        m_queue.pop_front();
        m_running[job->id] = job;
        lock.unlock();

        // Waiting outside the lock lets other jobs proceed; a job cancelled during the wait is
        // dropped by the check below without running.
        job->latch->wait();
        Job *raw = job.get();
        // Captures a raw pointer; job keeps the Job alive until this iteration ends.
        const Cancelled cancelled = [raw] { return raw->cancelled.load() || Engine::instance().isTerminated(); };
        if (!cancelled())
            job->work(cancelled);

        lock.lock();
        m_running.erase(job->id);
    }
}

} // namespace spindral
