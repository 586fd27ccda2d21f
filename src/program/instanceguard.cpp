/*
 * Builds the per-user segment key, keeps one process-wide segment, and decides at start whether
 * this process owns it or must ask the running owner to show itself.
 */
#include "program/instanceguard.h"

#include "common/logging.h"

#include <unistd.h>

QString instanceKey(const QString &appName)
{
    // Example: appName "App" with user id 1000 gives "App-1000", so different users never share a
    // segment.
    return appName + QLatin1Char('-') + QString::number(::getuid());
}

InstanceSegment *instanceSegment(const QString &key)
{
    // Only the first call's key is used; later calls return that same segment whatever key they
    // pass.
    static InstanceSegment *segment = new InstanceSegment(key);
    return segment;
}

bool claimInstance(InstanceSegment *segment)
{
    // Any create failure other than AlreadyOwned lets the process run unguarded.
    if (!segment->create()) {
        if (segment->error() == InstanceSegment::AlreadyOwned)
            return false;
        qCWarning(lcApp) << "[Instance] starting without the single-instance guard:" << segment->errorString()
                         << segment->filePath();
        return true;
    }
    // A request left by a start that met a dead owner is void.
    const bool locked = segment->lock();
    if (!locked)
        qCWarning(lcApp) << "[Instance] writing the byte without its lock:" << segment->errorString();
    // The created byte is written even when the lock failed; only the unlock depends on the lock.
    segment->setByte(kInstanceCreated);
    if (locked)
        segment->unlock();
    return true;
}

bool requestRunningInstanceShow(const QString &key)
{
    InstanceSegment running(key);
    // Short-circuit: lock is tried only after attach succeeds, and one errorString serves both
    // failures.
    if (!running.attach() || !running.lock()) {
        qCWarning(lcApp) << "[Instance] running instance not reachable:" << running.errorString();
        return false;
    }
    const bool written = running.setByte(kInstanceShowRequest);
    running.unlock();
    return written;
}
