#pragma once

#include <QtGlobal>

namespace spindral {

// Waits and bounds that the engine tests shorten. The library a user
// installs uses the fixed values below; only its test build
// (libspindralutil_test.so, never installed) reads them from the
// environment of the test.

// How long a transfer may receive no byte before it counts as stalled.
int stallPeriodMs();
// Bytes an HLS transfer holds for segments fetched ahead of their turn.
qint64 hlsBufferBudget();

} // namespace spindral
