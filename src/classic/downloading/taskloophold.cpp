#include "classic/downloading/taskloophold.h"

#include "data/datamanage.h"

TaskLoopHold::TaskLoopHold(DataManage *manager, QObject *parent) : QObject(parent), m_manager(manager)
{
    if (m_manager)
        m_manager->setHoldQueue(true);
}

TaskLoopHold::~TaskLoopHold()
{
    release();
}

void TaskLoopHold::release()
{
    // The manager may have gone first at exit; then there is no loop to hold.
    if (!m_manager)
        return;
    m_manager->setHoldQueue(false);
    m_manager->wakeTaskLoop();
    m_manager = nullptr;
}
