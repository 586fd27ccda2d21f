#pragma once

#include <functional>

class QObject;

// The first half of every exit: on a pool thread, stop the download
// manager's loops and wait, at most waitMs, for its batch work and for the
// library rows still queued for writing; then run finish on the receiver's
// thread (dropped when the receiver is gone by then).
void runBoundedExit(QObject *receiver, int waitMs, std::function<void()> finish);
