// Fetches one URL through the engine library, loaded from the program
// folder like the program does, and prints the time, the throughput and the
// process's peak memory. Usage: enginebench [--high-speed] <url> <target file>
#include "engine/spindralutilapi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <thread>

namespace {
// Written by the engine's callbacks and polled by the wait loop in main, so it is atomic; it stays
// 0 while the download runs.
std::atomic<int> g_state{0}; // 1 done, 2 failed
std::atomic<long long> g_total{0};

// Only a call with thread index -1 marks the download as done; calls with any other index are
// ignored.
void onDone(int, int threadIdx)
{
    if (threadIdx == -1)
        g_state = 1;
}
// Any code other than SPINDRAL_STATE_FAILED leaves the state as it is.
void onState(int, int code)
{
    if (code == SPINDRAL_STATE_FAILED)
        g_state = 2;
}
void onBegin(int, int, long long total) { g_total = total; }
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool highSpeed = args.removeAll(QStringLiteral("--high-speed")) > 0;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s [--high-speed] <url> <target file>\n", argv[0]);
        // Exit code 2 means wrong usage; 1 means a load or download failure.
        return 2;
    }
    // The library is loaded from the executable's own folder, not from the loader's search path.
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libspindralutil.so"));
    if (!library.load()) {
        std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
        return 1;
    }
    // decltype of each header declaration gives the exact pointer type for resolve's untyped
    // result; if any symbol is missing, the check below exits with 1.
    auto download = reinterpret_cast<decltype(&downloadFile)>(library.resolve("downloadFile"));
    auto setDone = reinterpret_cast<decltype(&setDownloadDoneCallback)>(library.resolve("setDownloadDoneCallback"));
    auto setState = reinterpret_cast<decltype(&setDownloadOperateStateCallback)>(library.resolve("setDownloadOperateStateCallback"));
    auto setBegin = reinterpret_cast<decltype(&setDownloadBeginCallback)>(library.resolve("setDownloadBeginCallback"));
    auto terminate = reinterpret_cast<decltype(&terminationAll)>(library.resolve("terminationAll"));
    auto setHighSpeed = reinterpret_cast<decltype(&setHightSpeedDownload)>(library.resolve("setHightSpeedDownload"));
    if (!download || !setDone || !setState || !setBegin || !terminate || !setHighSpeed)
        return 1;
    // The callbacks are registered before downloadFile is called, so the first notices reach these
    // handlers.
    setDone(onDone);
    setState(onState);
    setBegin(onBegin);

    // The buffer is zero-filled and the target is written over its start; replacing target.size()
    // bytes with as many bytes keeps its length, so the zeros after the target end the string.
    QByteArray path(SPINDRAL_PATH_BUFFER, '\0');
    const QByteArray url = args.at(0).toUtf8();
    // encodeName gives the path in the local file-system encoding.
    const QByteArray target = QFile::encodeName(args.at(1));
    path.replace(0, target.size(), target);
    QElapsedTimer timer;
    timer.start();
    // An id of zero or below is treated as a failed start.
    const int id = download(url.constData(), path.constData(), false, 2, 0, "");
    if (id <= 0)
        return 1;
    // As the download page's switch does: right after the start, before the
    // first answer is in.
    if (highSpeed)
        setHighSpeed(id, true);
    // Sleeps 5 ms between checks until either callback sets the state, so the measured time can
    // run about 5 ms long.
    while (g_state == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The time is taken before terminate(), so engine shutdown is not counted.
    const double seconds = timer.nsecsElapsed() / 1e9;
    terminate();

    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives MiB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The byte count comes from the file on disk, not from the total the begin callback reported.
    // For example, 104857600 bytes in 2.000 s prints mib_per_s=50.0.
    const qint64 size = QFileInfo(args.at(1)).size();
    std::printf("mode=%s result=%s bytes=%lld seconds=%.3f mib_per_s=%.1f peak_rss_mib=%.1f\n",
                highSpeed ? "high-speed" : "normal", g_state == 1 ? "ok" : "failed", static_cast<long long>(size),
                seconds, size / seconds / (1024.0 * 1024.0), usage.ru_maxrss / 1024.0);
    // The exit code is 0 only when the done callback fired.
    return g_state == 1 ? 0 : 1;
}
