/*
 * Holds an exclusive flock on a per-display file from construction until the destructor closes the
 * descriptor, releasing the lock.
 */
#include "inputlock.h"

#include <QByteArray>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace x11 {
InputLock::InputLock()
{
    // Colons become underscores, so DISPLAY ":1" gives /tmp/.zintra-test-input-_1.lock.
    const QByteArray path = "/tmp/.zintra-test-input-" + qgetenv("DISPLAY").replace(':', '_') + ".lock";
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd >= 0)
        ::flock(m_fd, LOCK_EX);
}

InputLock::~InputLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
} // namespace x11
