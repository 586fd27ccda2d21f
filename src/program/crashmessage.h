#pragma once

// The window a crashed run leaves behind: the crash message with the report
// path. Returns the exit code of this run.
int showCrashMessage(int argc, char **argv);
