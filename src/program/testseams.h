#pragma once

// Seams the program-level tests use to put the program into states they
// cannot reach from outside. They are built into the test build of the
// program (zintra_test) and into test probes only; the program a user runs
// or installs has none of them and reads none of their variables.

// A thread named kAllocatingThreadName that allocates and frees without
// pause, so a test can deliver a fatal signal (tgkill) to a thread that is
// inside the allocator, where real heap faults strike.
inline constexpr char kAllocatingThreadVariable[] = "ZINTRA_TEST_ALLOCATING_THREAD";
inline constexpr char kAllocatingThreadName[] = "zt-allocator";
// With N, N library rows are queued when the session asks the program to
// end, so a test can see them reach the library before the process ends.
inline constexpr char kQueueRowsVariable[] = "ZINTRA_TEST_QUEUE_LIBRARY_ROWS";
// A stand-in for pkexec (no test has a polkit agent or a password) and the
// test build of the install helper, in place of the fixed system paths.
inline constexpr char kPkexecVariable[] = "ZINTRA_TEST_PKEXEC";
inline constexpr char kInstallHelperVariable[] = "ZINTRA_TEST_INSTALL_HELPER";
// A folder of the test's that stands for root's "/": the system file of the
// update trust lies under it, owned by whoever runs the test. The test build
// of the root helper reads the same variable.
inline constexpr char kSystemRootVariable[] = "ZINTRA_TEST_SYSTEM_ROOT";
// A version record read in place of the one beside the program, so a test
// can start the program as the version an update installed.
inline constexpr char kVersionRecordVariable[] = "ZINTRA_TEST_VERSION_RECORD";

// Starts the thread when the variable is set; returns whether it did.
bool startAllocatingThreadIfAsked();

namespace TestSeams {
// Right after the application object: the program's own name (not the test
// build's file name), and the elevated install's paths, the system root and
// the version record when the test names them.
void applyAtStart();
// When the session asks the program to end, before it winds up.
void atSessionEnd();
} // namespace TestSeams
