#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

#include <type_traits>

class QTestEventLoop;

// A signal spy for signals raised on other threads, such as the engine's
// workers. QSignalSpy appends on the emitting thread, so two engine threads
// at once race on its list; this one records through a queued connection on
// the thread it was made on (the test's GUI thread), where the test reads it.
// Signals raised on the GUI thread itself are recorded once control returns
// to the event loop (wait() or a QTRY_* check), never at once.
class QueuedSignalSpy : public QObject, public QList<QList<QVariant>>
{
    Q_OBJECT
public:
    template <typename Sender, typename Owner, typename... Args>
    QueuedSignalSpy(const Sender *sender, void (Owner::*signal)(Args...))
    {
        static_assert(std::is_base_of<Owner, Sender>::value, "the signal belongs to another class");
        m_valid = bool(connect(
            sender, signal, this, [this](Args... args) { record({QVariant::fromValue(args)...}); },
            Qt::QueuedConnection));
    }

    bool isValid() const { return m_valid; }
    // Runs the event loop until one more signal is recorded or the time is up;
    // true when one came.
    bool wait(int timeoutMs = 5000);

private:
    void record(const QList<QVariant> &arguments);

    bool m_valid = false;
    QTestEventLoop *m_loop = nullptr;
};
