/*
 * wait() runs a test event loop that record(), reached through the queued connection, ends once a
 * signal is appended.
 */
#include "queuedsignalspy.h"

#include <QTestEventLoop>

bool QueuedSignalSpy::wait(int timeoutMs)
{
    const int before = size();
    QTestEventLoop loop;
    m_loop = &loop;
    loop.enterLoopMSecs(timeoutMs);
    m_loop = nullptr;
    return size() > before;
}

void QueuedSignalSpy::record(const QList<QVariant> &arguments)
{
    append(arguments);
    if (m_loop)
        m_loop->exitLoop();
}
