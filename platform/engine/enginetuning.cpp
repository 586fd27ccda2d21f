/*
 * Supplies the stall period and HLS buffer budget, fixed at 30 s and 32 MiB except in the test
 * build.
 */
#include "enginetuning.h"

#include <QByteArray>

namespace spindral {

namespace {
constexpr int kStallPeriodMs = 30000;
constexpr qint64 kHlsBufferBudget = 32LL * 1024 * 1024;
} // namespace

#ifdef SPINDRAL_TEST_BUILD
int stallPeriodMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("SPINDRAL_STALL_MS", &ok);
    return ok && ms > 0 ? ms : kStallPeriodMs;
}

qint64 hlsBufferBudget()
{
    const char *variable = "SPINDRAL_HLS_BUFFER_BYTES";
    // Any set value counts; unparseable text reads as 0 and is raised to 1.
    return qEnvironmentVariableIsSet(variable) ? qMax(1LL, qgetenv(variable).toLongLong()) : kHlsBufferBudget;
}
#else
int stallPeriodMs()
{
    return kStallPeriodMs;
}

qint64 hlsBufferBudget()
{
    return kHlsBufferBudget;
}
#endif

} // namespace spindral
