#pragma once

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Hands each posted operation code back through playlistOperate, one at a
// time and in posting order, each after a fixed delay, so the play queue
// steps to another track a moment after the current one ended.
//
// The owner's thread posts, starts and stops; only run() is on the worker
// thread, and it touches nothing but the queue and the flag under the mutex.
class PlaylistThread : public QThread
{
    Q_OBJECT
public:
    // Codes the play queue understands; any other int passes through.
    enum PlaylistOperate {
        Next = 1,
        Previous = 2,
    };

    static constexpr int kDefaultDelayMs = 500;

    explicit PlaylistThread(QObject *parent = nullptr);
    // Stops the loop and waits for it, at most one delay.
    ~PlaylistThread() override;

    void startThread();
    void addOperate(int op);
    // Clears the running flag and wakes the loop; does not wait. A code
    // already taken is still delivered after its delay.
    void stopThread();

    // Test seam: the delay before each delivery (500 ms).
    void setDelayMs(int ms);
    // Codes posted and not yet taken by the loop.
    int pendingCount() const;

signals:
    void playlistOperate(int op);

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QList<int> m_queue;
    bool m_running = false;
    int m_delayMs = kDefaultDelayMs;
};
