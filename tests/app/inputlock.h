#pragma once

namespace x11 {
// Pointer and keys are shared by every program on the display. While a test
// raises its window and clicks or types into it, other tests that drive a
// program on the same display must not raise theirs: they wait for this lock.
class InputLock
{
public:
    InputLock();
    ~InputLock();
    InputLock(const InputLock &) = delete;
    InputLock &operator=(const InputLock &) = delete;

private:
    int m_fd = -1;
};
} // namespace x11
