/*
 * Runs one transfer by having ffmpeg copy the streams at the target URL into the target path
 * without re-encoding, then hands the file to the shared post-processing. Progress comes from the
 * size of the growing output file, checked inside the cancel check that runProcess receives. A
 * stop request ends the task as finished with what has been written. A cancel or termination ends
 * it through interruptedOutcome.
 */
#include "streamcopytransfer.h"

#include "callbacks.h"
#include "enginecore.h"
#include "postprocess.h"
#include "subprocess.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>

namespace spindral {

namespace {
constexpr int kDownloadError = 3007;
}

StreamCopyTransfer::StreamCopyTransfer(int id, const TransferTarget &target, int flags, int quality)
    : TransferTask(id, flags, quality), m_target(target)
{
}

TaskOutcome StreamCopyTransfer::run(bool resume)
{
    // The resume flag has no effect: with "-y" ffmpeg overwrites the output, so every run starts
    // the file over.
    Q_UNUSED(resume)
    const QString ffmpeg = tools::ffmpeg();
    if (ffmpeg.isEmpty()) {
        // Without ffmpeg the task reports the download error code as its begin code, then the
        // failed state.
        Callbacks::instance().begin(m_id, kDownloadError, 0);
        Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
        return TaskOutcome::Failed;
    }
    // A total of 0 is passed because the size is unknown up front.
    Callbacks::instance().begin(m_id, 200, 0);
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                     QStringLiteral("error"), QStringLiteral("-y")};
    const QByteArray proxy = Engine::instance().proxy().urlWithCredentials();
    ProcessOptions options;
    options.timeoutMs = 0;
    options.maxOutput = 1024 * 1024;
    if (!proxy.isEmpty())
        options.environment.append({"http_proxy", proxy});
    args << QStringLiteral("-i") << QString::fromUtf8(m_target.url) << QStringLiteral("-c") << QStringLiteral("copy")
         << m_target.path;

    auto lastReport = std::chrono::steady_clock::now();
    qint64 lastSize = 0;
    const auto cancelled = [&] {
        const auto now = std::chrono::steady_clock::now();
        const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastReport).count();
        // Reports at most once per 500 ms. With no known total, the file size stands for the
        // total, block and downloaded sizes, for thread 1 and for the whole task (-1). For
        // example, 600000 new bytes in 600 ms give a speed of 1000000 bytes/s.
        if (ms >= 500) {
            const qint64 size = QFileInfo(m_target.path).size();
            const int speed = int(qMax<qint64>(0, size - lastSize) * 1000 / ms);
            Callbacks::instance().downloading(m_id, 1, size, size, size, speed);
            Callbacks::instance().downloading(m_id, -1, size, size, size, speed);
            lastSize = size;
            lastReport = now;
        }
        return interrupted();
    };
    const ProcessResult result = runProcess(ffmpeg, args, options, cancelled);
    if (result.cancelled) {
        // A stop keeps the partial file and reports it done. Under termination no callback may be
        // made, so that case goes to interruptedOutcome instead.
        if (pendingRequest() == TaskRequest::Stop && !Engine::instance().isTerminated()) {
            Callbacks::instance().done(m_id, -1);
            return TaskOutcome::Finished;
        }
        return interruptedOutcome();
    }
    if (!result.ok()) {
        Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
        return TaskOutcome::Failed;
    }
    // Thread 1 is reported done before post-processing. The whole task (-1) is reported done only
    // after post-processing succeeds.
    Callbacks::instance().done(m_id, 1);
    const auto stop = [this] { return pendingRequest() == TaskRequest::Cancel || Engine::instance().isTerminated(); };
    // Post-processing gets the flags without the HLS bit and stops early on a cancel request or
    // engine termination.
    if (!postProcessDownload(m_id, {m_target.path}, m_flags & ~SPINDRAL_KIND_HLS, stop))
        return interruptedOutcome();
    Callbacks::instance().done(m_id, -1);
    return TaskOutcome::Finished;
}

} // namespace spindral
