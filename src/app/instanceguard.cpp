#include "app/instanceguard.h"

#include "common/logging.h"

#include <QSharedMemory>

#include <unistd.h>

namespace {
bool writeByte(QSharedMemory *segment, char value)
{
    if (!segment->lock())
        return false;
    *static_cast<char *>(segment->data()) = value;
    segment->unlock();
    return true;
}
} // namespace

QString instanceKey(const QString &appName)
{
    return appName + QLatin1Char('-') + QString::number(::getuid());
}

QSharedMemory *instanceSegment(const QString &key)
{
    static QSharedMemory *segment = new QSharedMemory(key);
    return segment;
}

namespace {
// Detaching the last attachment removes a segment, so one left behind by a
// crashed owner goes away here while a live owner keeps its own.
void dropStaleSegment(const QString &key)
{
    QSharedMemory stale(key);
    if (stale.attach(QSharedMemory::ReadWrite))
        stale.detach();
}
} // namespace

bool claimInstance(QSharedMemory *segment)
{
    dropStaleSegment(segment->key());
    bool created = segment->create(1, QSharedMemory::ReadWrite);
    if (!created && segment->error() == QSharedMemory::AlreadyExists) {
        // The segment can outlive its key file (a cleaned temporary folder);
        // the failed create has made the file again, so it can be reached now.
        dropStaleSegment(segment->key());
        created = segment->create(1, QSharedMemory::ReadWrite);
    }
    return created && writeByte(segment, kInstanceCreated);
}

bool requestRunningInstanceShow(const QString &key)
{
    QSharedMemory running(key);
    if (!running.attach(QSharedMemory::ReadWrite)) {
        qCWarning(lcApp) << "[Instance] running instance not reachable:" << running.errorString();
        return false;
    }
    const bool written = writeByte(&running, kInstanceShowRequest);
    running.detach();
    return written;
}

bool takeShowRequest(QSharedMemory *segment)
{
    if (!segment || !segment->isAttached() || !segment->lock())
        return false;
    char *byte = static_cast<char *>(segment->data());
    const bool requested = *byte == kInstanceShowRequest;
    if (requested)
        *byte = kInstanceCreated;
    segment->unlock();
    return requested;
}
