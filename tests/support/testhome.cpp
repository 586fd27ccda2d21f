#include "testhome.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cstdlib>

TestHome::TestHome() : m_dir(QDir::tempPath() + QStringLiteral("/zintra-test-XXXXXX"))
{
    const QString home = m_dir.path();
    const struct
    {
        const char *var;
        const char *sub;
    } vars[] = {
        {"HOME", ""},
        {"XDG_CONFIG_HOME", "/.config"},
        {"XDG_DATA_HOME", "/.local/share"},
        {"XDG_CACHE_HOME", "/.cache"},
        {"XDG_STATE_HOME", "/.local/state"},
    };
    for (const auto &v : vars) {
        const QString p = home + QLatin1String(v.sub);
        QDir().mkpath(p);
        qputenv(v.var, QFile::encodeName(p));
    }
    for (const char *sub : {"/Downloads", "/Music", "/Videos", "/Pictures"})
        QDir().mkpath(home + QLatin1String(sub));
    // Runtime folder must be private to the user or Qt complains.
    const QString runtime = home + QStringLiteral("/.runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // Keep tests off the user's session bus (a file manager or browser could
    // pop up on the desktop) and stop libdbus from autolaunching one; tests
    // that need a bus start TestDBusDaemon.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QStandardPaths::setTestModeEnabled(true);
}

TestHome::~TestHome() = default;

QString TestHome::makeDir(const QString &name) const
{
    const QString p = m_dir.path() + QLatin1Char('/') + name;
    QDir(p).removeRecursively();
    QDir().mkpath(p);
    return p;
}

namespace testsupport {

QString sourceDir()
{
    // CTest passes the checkout; a test started by hand from build/bin finds
    // it two levels up.
    const QString fromEnv = qEnvironmentVariable("ZINTRA_SOURCE_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../..")).absolutePath();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

} // namespace testsupport
