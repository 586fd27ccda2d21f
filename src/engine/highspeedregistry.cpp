/*
 * Tracks the high-speed mode and the running downloads under one mutex. Each method changes the
 * map while locked, then calls the engine switch only after the lock is released, so an engine
 * that reports back into the registry does not block on it.
 */
#include "engine/highspeedregistry.h"

#include <QList>

HighSpeedRegistry::HighSpeedRegistry(EngineSwitch engineSwitch)
    : m_engineSwitch(std::move(engineSwitch))
{
}

bool HighSpeedRegistry::isOn() const
{
    QMutexLocker lock(&m_mutex);
    return m_on;
}

void HighSpeedRegistry::setOn(bool on)
{
    // The ids are copied under the lock, so the engine is called for exactly the set that was
    // marked, without the mutex held.
    QList<int> ids;
    {
        QMutexLocker lock(&m_mutex);
        m_on = on;
        ids = m_running.keys();
        for (auto it = m_running.begin(); it != m_running.end(); ++it)
            it.value() = on;
    }
    for (int id : ids)
        m_engineSwitch(id, on);
}

void HighSpeedRegistry::onStarted(int callbackId)
{
    // Negative ids are ignored and never enter the map.
    if (callbackId < 0)
        return;
    bool switchNow = false;
    {
        QMutexLocker lock(&m_mutex);
        // A download already marked is not switched again; a present but unmarked entry is
        // overwritten with the current mode.
        if (m_running.value(callbackId, false))
            return;
        switchNow = m_on;
        m_running.insert(callbackId, switchNow);
    }
    if (switchNow)
        m_engineSwitch(callbackId, true);
}

void HighSpeedRegistry::onEnded(int callbackId)
{
    QMutexLocker lock(&m_mutex);
    m_running.remove(callbackId);
}

void HighSpeedRegistry::onProgress(int callbackId)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_on)
            return;
        auto found = m_running.find(callbackId);
        if (found == m_running.end() || found.value())
            return;
        found.value() = true;
    }
    m_engineSwitch(callbackId, true);
}

bool HighSpeedRegistry::contains(int callbackId) const
{
    QMutexLocker lock(&m_mutex);
    return m_running.contains(callbackId);
}

bool HighSpeedRegistry::isMarked(int callbackId) const
{
    QMutexLocker lock(&m_mutex);
    return m_running.value(callbackId, false);
}
