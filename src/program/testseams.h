#pragma once

// Seams the program-level tests use to put the program into states they
// cannot reach from outside. Each is read only when its environment variable
// is set, which only tests do; without it nothing changes.

// A thread named kAllocatingThreadName that allocates and frees without
// pause, so a test can deliver a fatal signal (tgkill) to a thread that is
// inside the allocator, where real heap faults strike.
inline constexpr char kAllocatingThreadVariable[] = "ZINTRA_TEST_ALLOCATING_THREAD";
inline constexpr char kAllocatingThreadName[] = "zt-allocator";

// Starts the thread when the variable is set; returns whether it did.
bool startAllocatingThreadIfAsked();

// main() keeps one more, since it reaches the library: with
// ZINTRA_TEST_QUEUE_LIBRARY_ROWS=N it queues N library rows when the session
// asks the program to end.
