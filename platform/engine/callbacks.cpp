/*
 * Forwards engine events to the function pointers the program registers, each call passing through
 * one shared gate that counts the callbacks in flight. Every forwarding method loads its pointer
 * once and calls it between CallbackGate::enter and leave. close sets the closed flag and then
 * blocks until only the callbacks enclosing the caller on its own thread remain, so shutdown can
 * wait out running callbacks without deadlocking when a callback itself calls it.
 */
#include "callbacks.h"

namespace spindral {

namespace {
// Depth of callbacks running on this thread, so close() from inside one
// does not wait for itself.
thread_local int t_callbackDepth = 0;

// Runs fn with the pointer loaded once, inside the gate.
template <typename Fn, typename... Args>
void invoke(CallbackGate &gate, const std::atomic<Fn> &slot, Args... args)
{
    // The pointer is read once, so a registration changed by another thread cannot split the null
    // check from the call; a null pointer returns before the gate is touched, leaving its count
    // alone.
    const Fn fn = slot.load();
    if (!fn || !gate.enter())
        return;
    // The per-thread depth lets close() discount its own enclosing callbacks: a callback that
    // calls terminationAll has depth 1 and also holds m_active at 1, so close waits only until
    // m_active drops to 1.
    ++t_callbackDepth;
    fn(args...);
    --t_callbackDepth;
    gate.leave();
}
} // namespace

bool CallbackGate::enter()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed)
        return false;
    ++m_active;
    return true;
}

void CallbackGate::leave()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_active;
    // notify_all wakes close(), which rechecks m_active against its own depth.
    m_idle.notify_all();
}

void CallbackGate::close()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_closed = true;
    const int own = t_callbackDepth;
    m_idle.wait(lock, [&] { return m_active <= own; });
}

bool CallbackGate::isClosed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed;
}

Callbacks &Callbacks::instance()
{
    // Never destroyed: engine threads may still look at it during exit.
    static Callbacks *callbacks = new Callbacks;
    return *callbacks;
}

void Callbacks::downloading(int id, int threadIdx, qint64 total, qint64 block, qint64 done, int speed)
{
    invoke(gate, downloadingFn, id, threadIdx, static_cast<long long>(total), static_cast<long long>(block),
           static_cast<long long>(done), speed);
}

void Callbacks::begin(int id, int code, qint64 total)
{
    invoke(gate, beginFn, id, code, static_cast<long long>(total));
}

void Callbacks::done(int id, int threadIdx) { invoke(gate, doneFn, id, threadIdx); }

void Callbacks::operateState(int id, int code) { invoke(gate, operateFn, id, code); }

void Callbacks::parseResult(int id, int httpCode, const QByteArray &text)
{
    invoke(gate, parseFn, id, httpCode, text.constData());
}

void Callbacks::remoteResult(int id, int httpCode, const QByteArray &text)
{
    invoke(gate, remoteFn, id, httpCode, text.constData());
}

void Callbacks::searchResult(int id, int httpCode, const QByteArray &text)
{
    invoke(gate, searchFn, id, httpCode, text.constData());
}

void Callbacks::associate(int id, const QByteArray &json) { invoke(gate, associateFn, id, json.constData()); }

void Callbacks::associateHistory(int id, const QByteArray &json)
{
    invoke(gate, historyFn, id, json.constData());
}

void Callbacks::performRemote(int id, int httpCode, const QByteArray &text)
{
    invoke(gate, performFn, id, httpCode, text.constData());
}

void Callbacks::convertProgress(int id, int fileType, int progress)
{
    invoke(gate, convertProgressFn, id, fileType, progress);
}

void Callbacks::lyricsDone(int id, const QByteArray &path) { invoke(gate, lyricsFn, id, path.constData()); }

void Callbacks::mp3Done(int id, const QByteArray &path) { invoke(gate, mp3Fn, id, path.constData()); }

void Callbacks::sitesLoginInfo(const QByteArray &json) { invoke(gate, loginInfoFn, json.constData()); }

} // namespace spindral
