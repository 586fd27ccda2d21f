#pragma once

#include <QDateTime>
#include <QString>

class QObject;

// Crash reports: a handler for the fatal signals (segmentation fault, bus
// error, illegal instruction, arithmetic error, abort) that writes a report
// with the signal and a backtrace into the working folder, says where it is on
// standard error and in a window (the program started again with
// kCrashMessageArgument and the report path), and lets the process end by the
// same signal.
//
// The handler may run on any thread, also one that holds the allocator's or
// the loader's lock, so it uses only calls that are safe in a signal handler:
// everything it needs is made beforehand, and a watchdog ends the process by
// the crash signal should the report itself get stuck.

constexpr char kCrashMessageArgument[] = "--crash-message";
// Longest time the handler may take before the process ends regardless.
constexpr unsigned kCrashWatchdogSeconds = 5;

// With true, installs the handler (replacing earlier ones); false does nothing.
void installCrashHandler(bool install);

// Refreshes what the handler precomputes and may go stale while the program
// runs: the local time's offset from UTC (daylight saving) and the working
// folder. Called by the refresh timer; tests call it after changing either.
void refreshCrashHandlerState();

// Starts a timer on the calling (GUI) thread, owned by context, that calls
// refreshCrashHandlerState every minute.
void keepCrashHandlerCurrent(QObject *context);

// The report name the handler writes for a moment, "yyyyMMdd_hhmmss.dmp" of
// its local time (the handler's own formatter, fed from the date-time).
QString crashDumpFileName(const QDateTime &localTime);

// "I'm so sorry, but the program crashed.\r\ndump file : <path>".
QString crashMessage(const QString &dumpPath);

// Whether this run only shows the crash message: "<program> --crash-message <report>".
bool isCrashMessageRun(int argc, char **argv);

// Where reports go when the working folder cannot be written: set at install
// from TMPDIR, else /tmp.
QString crashFallbackFolder();
