#include "capabilities.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

namespace {
bool capabilitiesOf(__user_cap_data_struct data[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool setCapabilities(__user_cap_data_struct data[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}
} // namespace

bool hasCapability(int capability)
{
    __user_cap_data_struct data[2] = {};
    return capabilitiesOf(data) && (data[capability / 32].effective & (1u << (capability % 32))) != 0;
}

DroppedCapabilities::DroppedCapabilities(std::initializer_list<int> capabilities)
{
    __user_cap_data_struct data[2] = {};
    if (!capabilitiesOf(data))
        return;
    m_saved[0] = data[0].effective;
    m_saved[1] = data[1].effective;
    for (const int capability : capabilities)
        data[capability / 32].effective &= ~(1u << (capability % 32));
    m_valid = setCapabilities(data);
}

DroppedCapabilities::~DroppedCapabilities()
{
    __user_cap_data_struct data[2] = {};
    if (!m_valid || !capabilitiesOf(data))
        return;
    data[0].effective = m_saved[0];
    data[1].effective = m_saved[1];
    setCapabilities(data);
}

} // namespace testsupport
