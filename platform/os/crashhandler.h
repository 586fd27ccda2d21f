#pragma once

#include <QDateTime>
#include <QString>

// Crash reports: a handler for the fatal signals (segmentation fault, bus
// error, illegal instruction, arithmetic error, abort) that writes a report
// with the signal and a backtrace into the working folder, says where it is on
// standard error and in a window (the program started again with
// kCrashMessageArgument and the report path), and lets the process end by the
// same signal.

constexpr char kCrashMessageArgument[] = "--crash-message";

// With true, installs the handler (replacing earlier ones); false does nothing.
void installCrashHandler(bool install);

// "yyyyMMdd_hhmmss.dmp" of a local time.
QString crashDumpFileName(const QDateTime &localTime);

// "I'm so sorry, but the program crashed.\r\ndump file : <path>".
QString crashMessage(const QString &dumpPath);

// Whether this run only shows the crash message: "<program> --crash-message <report>".
bool isCrashMessageRun(int argc, char **argv);

// Where reports go when the working folder cannot be written: set at install
// from TMPDIR, else /tmp.
QString crashFallbackFolder();
