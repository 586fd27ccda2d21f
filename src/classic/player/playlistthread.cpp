/*
 * Runs a worker thread that hands posted operation codes back one by one. The owner's thread calls
 * startThread, addOperate and stopThread. run() waits on the condition until a code comes or the
 * running flag drops, takes the oldest code, sleeps the delay and emits it. The queue, the flag
 * and the delay are shared between the two threads and are touched only under m_mutex.
 */
#include "classic/player/playlistthread.h"

PlaylistThread::PlaylistThread(QObject *parent)
    : QThread(parent)
{
}

PlaylistThread::~PlaylistThread()
{
    // Deleting a QThread that still runs aborts the process.
    stopThread();
    wait();
}

void PlaylistThread::startThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_running = true;
    }
    // The flag is set before start, because run() returns at once when it finds the flag cleared.
    start(QThread::InheritPriority);
}

void PlaylistThread::addOperate(int op)
{
    QMutexLocker lock(&m_mutex);
    m_queue.append(op);
    m_wake.wakeOne();
}

void PlaylistThread::stopThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_running = false;
        m_wake.wakeAll();
    }
    exit(0);
}

void PlaylistThread::setDelayMs(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_delayMs = ms;
}

int PlaylistThread::pendingCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_queue.size();
}

void PlaylistThread::run()
{
    for (;;) {
        int op = 0;
        int delay = 0;
        {
            QMutexLocker lock(&m_mutex);
            while (m_running && m_queue.isEmpty())
                m_wake.wait(&m_mutex);
            if (!m_running)
                return;
            op = m_queue.takeFirst();
            delay = m_delayMs;
        }
        // Sleeps outside the lock, so addOperate and pendingCount never block for the delay. A
        // code taken just before a stop is still emitted after it.
        msleep(static_cast<unsigned long>(delay));
        emit playlistOperate(op);
    }
}
