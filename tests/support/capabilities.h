#pragma once

#include <initializer_list>

namespace testsupport {

// Whether the calling thread holds the capability (CAP_* of
// linux/capability.h) in its effective set. Root in a container may lack
// some, CAP_SYS_RESOURCE for one.
bool hasCapability(int capability);

// Takes capabilities out of the calling thread's effective set while it
// lives, so that a test run as root can see what a user sees, e.g. without
// CAP_DAC_OVERRIDE a file of mode 000 cannot be read. Linux keeps
// capabilities per thread: only code on this thread is affected.
class DroppedCapabilities
{
public:
    explicit DroppedCapabilities(std::initializer_list<int> capabilities);
    ~DroppedCapabilities();
    // False when the set could not be changed.
    bool isValid() const { return m_valid; }

    DroppedCapabilities(const DroppedCapabilities &) = delete;
    DroppedCapabilities &operator=(const DroppedCapabilities &) = delete;

private:
    unsigned m_saved[2] = {};
    bool m_valid = false;
};

} // namespace testsupport
