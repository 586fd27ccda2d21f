/* What the root helper says, and where. */
#include "installhelperreport.h"

#include "installhelperstatus.h"

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <unistd.h>

/* Root's log of the installs, once it is open; apt-get writes there too. */
int installLog = -1;

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t put = write(fd, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        data += put;
        size -= (size_t)put;
    }
}

/* To the caller, whose reader may be gone (SIGPIPE is ignored), and to
 * root's log. */
void sayf(const char *format, ...)
{
    const int savedErrno = errno;
    char line[1024];
    int length = snprintf(line, sizeof line, "%s: ", ZINTRA_INSTALL_HELPER_NAME);
    va_list arguments;
    va_start(arguments, format);
    const int text = vsnprintf(line + length, sizeof line - (size_t)length - 1, format, arguments);
    va_end(arguments);
    length += text > 0 ? text : 0;
    if (length > (int)sizeof line - 2)
        length = (int)sizeof line - 2;
    line[length++] = '\n';
    writeAll(STDERR_FILENO, line, (size_t)length);
    if (installLog >= 0)
        writeAll(installLog, line, (size_t)length);
    errno = savedErrno;
}

void say(const char *text, const char *detail)
{
    sayf("%s%s%s", text, detail ? ": " : "", detail ? detail : "");
}

