#pragma once

/* What the root helper undoes of its caller's process before the install:
 * each part of it a process of the same user could otherwise set so that
 * root's install stops, fails or starves at a moment of its choosing. */

#include <stddef.h>

/* Most variables clearEnvironment keeps. */
#define KEPT_MOST 8

/* The caller's interval timers, which survive exec. */
void clearTimers(void);
/* Standard descriptors the caller closed, on /dev/null; 0 on failure. */
int standardDescriptors(void);
/* Drops every variable but the named ones; 0 on failure. */
int clearEnvironment(const char *const *names, size_t count);
/* Every signal to its default and none blocked, but SIGPIPE and SIGXFSZ
 * ignored: our writes fail and are reported instead. */
void defaultSignals(void);
/* A session of our own, out of the caller's terminal and process group;
 * 0 on failure. */
int ownSession(void);
/* The limits of an install root starts from a login shell; 0 (said) when a
 * hard limit the caller lowered leaves too little and cannot be raised. */
int installLimits(void);
/* Nice value, policy, I/O class, processor mask and OOM score as root's own
 * processes have them; what cannot be reset is said. */
void defaultScheduling(void);
/* Closes every descriptor from first on. */
void closeDescriptorsFrom(int first);
