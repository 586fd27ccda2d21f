#pragma once

#include <QMap>
#include <QMutex>

#include <functional>

// The high-speed mode of downloads: one process-wide switch and the engine
// downloads that are running, each with a mark whether it was switched to
// high speed. The engine bridge's transfer wrappers and reports keep the set
// current from whichever thread they run on. The engine is never called
// with the lock held: its workers report back into this registry.
class HighSpeedRegistry
{
public:
    using EngineSwitch = std::function<void(int callbackId, bool on)>;

    explicit HighSpeedRegistry(EngineSwitch engineSwitch);

    bool isOn() const;
    // Every running download is switched with the mode and marked with it.
    void setOn(bool on);

    // A download was started or resumed; while the mode is on it is
    // switched at once.
    void onStarted(int callbackId);
    // Paused, cancelled, refused by its server or complete.
    void onEnded(int callbackId);
    // A progress report: while the mode is on an unmarked download is
    // switched and marked.
    void onProgress(int callbackId);

    bool contains(int callbackId) const;
    bool isMarked(int callbackId) const;

private:
    EngineSwitch m_engineSwitch;
    mutable QMutex m_mutex;
    bool m_on = false;
    QMap<int, bool> m_running; // callback id -> switched to high speed
};
