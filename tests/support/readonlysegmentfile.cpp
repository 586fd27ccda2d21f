/*
 * Swaps a read-only descriptor of the segment's key file into the very descriptor number the
 * segment holds, and keeps a duplicate of the original so the destructor can put it back.
 */
#include "readonlysegmentfile.h"

#include "common/instancesegment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Resolves each /proc/self/fd link to a canonical path and compares it with the wanted file; the
// first match wins, and -1 means none.
int descriptorOf(const QString &path)
{
    const QString wanted = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString &name : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFileInfo(descriptors.filePath(name)).canonicalFilePath() == wanted)
            return name.toInt();
    }
    return -1;
}
} // namespace

ReadOnlySegmentFile::ReadOnlySegmentFile(const InstanceSegment &segment)
{
    if (!segment.isAttached())
        return;
    const QByteArray path = QFile::encodeName(segment.filePath());
    m_fd = descriptorOf(segment.filePath());
    if (m_fd < 0)
        return;
    const int readOnly = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (readOnly < 0)
        return;
    // The duplicate keeps the original open file, and with it the lock, alive while dup3 closes
    // and replaces the number; if dup3 fails, m_saved goes back to -1 and isValid() is false.
    m_saved = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (m_saved >= 0 && ::dup3(readOnly, m_fd, O_CLOEXEC) < 0) {
        ::close(m_saved);
        m_saved = -1;
    }
    ::close(readOnly);
}

ReadOnlySegmentFile::~ReadOnlySegmentFile()
{
    if (m_saved < 0)
        return;
    ::dup3(m_saved, m_fd, O_CLOEXEC);
    ::close(m_saved);
}
