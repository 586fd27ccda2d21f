#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace spindral {

// Asked by long work (process waits, transfers) whether to give up.
using Cancelled = std::function<bool()>;

// Holds a worker back until the export that started it has returned, so no
// reply can reach the program before the caller has its id.
class Latch
{
public:
    void open();
    void wait();

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
};

// Opens its latch when the export returns.
class ReleaseOnReturn
{
public:
    ReleaseOnReturn() : m_latch(std::make_shared<Latch>()) {}
    ~ReleaseOnReturn() { m_latch->open(); }
    std::shared_ptr<Latch> latch() const { return m_latch; }

private:
    std::shared_ptr<Latch> m_latch;
};

// A few worker threads for requests that answer once (parse, search,
// conversions). Queued jobs wait for a free thread; cancelled jobs are
// dropped without a reply.
class JobPool
{
public:
    // name: the threads' name (at most 15 characters), so crash reports and
    // debuggers tell them apart.
    JobPool(int maxThreads, const char *name);

    // batch marks the work clearBatchParse may drop.
    void submit(int id, bool batch, std::shared_ptr<Latch> latch, std::function<void(const Cancelled &)> work);
    bool cancel(int id);
    void cancelBatch();
    // Cancels everything and waits for the threads to end.
    void shutdown();

private:
    struct Job
    {
        int id = 0;
        bool batch = false;
        std::shared_ptr<Latch> latch;
        std::function<void(const Cancelled &)> work;
        std::atomic<bool> cancelled{false};
    };

    void threadMain();

    const int m_maxThreads;
    const char *m_name;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_queue;
    std::map<int, std::shared_ptr<Job>> m_running;
    std::vector<std::thread> m_threads;
    int m_idle = 0;
    bool m_shutdown = false;
};

} // namespace spindral
