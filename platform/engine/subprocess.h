#pragma once

#include "jobpool.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace spindral {

struct ProcessResult
{
    bool started = false;
    int exitCode = -1;  // -1 when killed by a signal
    bool cancelled = false;
    bool timedOut = false;
    QByteArray out;
    QByteArray err;

    bool ok() const { return started && exitCode == 0 && !cancelled && !timedOut; }
};

struct ProcessOptions
{
    int timeoutMs = 120000;
    // Extra environment variables (name, value) on top of ours.
    QList<QPair<QByteArray, QByteArray>> environment;
    // Called for each complete line of standard output, on the caller's thread.
    std::function<void(const QByteArray &line)> onOutputLine;
    qint64 maxOutput = 64 * 1024 * 1024;
};

// Runs program with an argument list (never through a shell), with standard
// input from /dev/null, on the calling thread. Works on any thread, Qt's or
// not: it uses posix_spawn and poll rather than QProcess, which wants a
// QThread with an event dispatcher.
ProcessResult runProcess(const QString &program, const QStringList &arguments, const ProcessOptions &options,
                         const Cancelled &cancelled);

} // namespace spindral
