// Fetches one URL through the engine library, loaded from the program
// folder like the program does, and prints the time, the throughput and the
// process's peak memory. Usage: enginebench <url> <target file>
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
std::atomic<int> g_state{0}; // 1 done, 2 failed
std::atomic<long long> g_total{0};

void onDone(int, int threadIdx)
{
    if (threadIdx == -1)
        g_state = 1;
}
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <url> <target file>\n", argv[0]);
        return 2;
    }
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libspindralutil.so"));
    if (!library.load()) {
        std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
        return 1;
    }
    auto download = reinterpret_cast<decltype(&downloadFile)>(library.resolve("downloadFile"));
    auto setDone = reinterpret_cast<decltype(&setDownloadDoneCallback)>(library.resolve("setDownloadDoneCallback"));
    auto setState = reinterpret_cast<decltype(&setDownloadOperateStateCallback)>(library.resolve("setDownloadOperateStateCallback"));
    auto setBegin = reinterpret_cast<decltype(&setDownloadBeginCallback)>(library.resolve("setDownloadBeginCallback"));
    auto terminate = reinterpret_cast<decltype(&terminationAll)>(library.resolve("terminationAll"));
    if (!download || !setDone || !setState || !setBegin || !terminate)
        return 1;
    setDone(onDone);
    setState(onState);
    setBegin(onBegin);

    QByteArray path(SPINDRAL_PATH_BUFFER, '\0');
    const QByteArray target = QFile::encodeName(QString::fromLocal8Bit(argv[2]));
    path.replace(0, target.size(), target);
    QElapsedTimer timer;
    timer.start();
    const int id = download(argv[1], path.constData(), false, 2, 0, "");
    if (id <= 0)
        return 1;
    while (g_state == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double seconds = timer.nsecsElapsed() / 1e9;
    terminate();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const qint64 size = QFileInfo(QString::fromLocal8Bit(argv[2])).size();
    std::printf("result=%s bytes=%lld seconds=%.3f mib_per_s=%.1f peak_rss_mib=%.1f\n", g_state == 1 ? "ok" : "failed",
                static_cast<long long>(size), seconds, size / seconds / (1024.0 * 1024.0), usage.ru_maxrss / 1024.0);
    return g_state == 1 ? 0 : 1;
}
