#pragma once

/* What the root helper says: to its caller, whose reader may be gone, and to
 * root's log of the installs once that is open. */

#include <stddef.h>

/* Root's log of the installs, once it is open; -1 before. apt-get writes
 * there too. */
extern int installLog;

/* All of data to fd, or as much as it takes before an error. */
void writeAll(int fd, const char *data, size_t size);
/* One line, prefixed with the helper's name. */
void sayf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void say(const char *text, const char *detail);
