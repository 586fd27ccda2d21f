// The program's start path cut down to what a crash touches, so a test can
// crash it many times in a row quickly: the real crash handler (installed
// before the application object, kept current by its timer), the real
// single-instance claim, the real crash message window (this program started
// again with --crash-message) and a window of its own. On request it also
// runs the test seam's allocating thread (environment variable), the engine
// with its worker threads (--engine), a double free inside the allocator once
// a line arrives on standard input (--double-free), a thread stuck in the
// loader (--hold-loader <module>), or moves to another time zone after start
// (--later-tz <TZ>).
#include "common/instancesegment.h"
#include "os/crashhandler.h"
#include "program/crashmessage.h"
#include "program/instanceguard.h"
#include "program/startup.h"
#include "program/testseams.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>
#include <unistd.h>

namespace {
constexpr char kProbeKey[] = "ZintraCrashProbe";
constexpr int kBlockSize = 4096;

// The second free finds the block's neighbour already marked free and aborts
// inside free(), holding the arena's lock: the fault of a corrupted heap.
void doubleFree()
{
    char *volatile block = static_cast<char *>(std::malloc(kBlockSize));
    char *volatile guard = static_cast<char *>(std::malloc(kBlockSize));
    block[0] = guard[0] = 1;
    std::free(block);
    std::free(block);
}

QString argumentAfter(const QStringList &arguments, const QString &name)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}
} // namespace

int main(int argc, char *argv[])
{
    if (isCrashMessageRun(argc, argv))
        return showCrashMessage(argc, argv);
    installCrashHandler(true);
    QApplication app(argc, argv);
    keepCrashHandlerCurrent(&app);
    const QStringList arguments = QCoreApplication::arguments();

    InstanceSegment *segment = instanceSegment(instanceKey(QLatin1String(kProbeKey)));
    if (!claimInstance(segment)) {
        std::fprintf(stderr, "already running\n");
        return -1;
    }
    if (arguments.contains(QStringLiteral("--engine")))
        handEnginePackage();
    startAllocatingThreadIfAsked();
    const QString module = argumentAfter(arguments, QStringLiteral("--hold-loader"));
    if (!module.isEmpty()) {
        const QByteArray path = module.toLocal8Bit();
        std::thread([path] { ::dlopen(path.constData(), RTLD_NOW); }).detach();
    }
    const QByteArray laterZone = argumentAfter(arguments, QStringLiteral("--later-tz")).toLocal8Bit();
    if (!laterZone.isEmpty()) {
        qputenv("TZ", laterZone);
        refreshCrashHandlerState();
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Zintra crash probe"));
    window.resize(240, 120);
    window.show();
    std::fprintf(stderr, "probe ready\n");
    if (arguments.contains(QStringLiteral("--double-free"))) {
        auto *go = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        QObject::connect(go, &QSocketNotifier::activated, [] { std::thread(doubleFree).join(); });
    }
    const int code = app.exec();
    segment->detach();
    return code;
}
