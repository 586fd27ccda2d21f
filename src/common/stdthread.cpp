#include "common/stdthread.h"

#include "common/threadrunclass.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

Stdthread::Stdthread() : QThread(nullptr) {}

Stdthread::~Stdthread()
{
    stop();
    wait(QDeadlineTimer(QDeadlineTimer::Forever, Qt::CoarseTimer));
    if (m_runner)
        m_runner->onThreadExit();
}

void Stdthread::setRunner(threadRunClass *runner)
{
    m_runner = runner;
}

void Stdthread::stop()
{
    QMutexLocker lock(&m_mutex);
    m_stopped = true;
}

void Stdthread::run()
{
    // The flag is written once, at destruction; it only keeps a body from
    // starting and never interrupts one that runs.
    bool stopped;
    {
        QMutexLocker lock(&m_mutex);
        stopped = m_stopped;
    }
    if (!stopped && m_runner)
        m_runner->run();
}
