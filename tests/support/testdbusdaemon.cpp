/*
 * Runs a private dbus-daemon for one test. start() writes a permissive session-bus config into a
 * temporary folder and launches the daemon without forking. It then reads the bus address the
 * daemon prints and keeps it. connection() opens named clients on that address and remembers each
 * name, so the destructor can disconnect them before it stops the daemon.
 */
#include "testdbusdaemon.h"

#include <QDeadlineTimer>
#include <QFile>

namespace {
// A session-type bus that lets everyone own and call anything and knows no
// service files.
const char kConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
} // namespace

TestDBusDaemon::TestDBusDaemon() = default;

// Named connections are dropped before the daemon goes, then it gets SIGTERM with five seconds to
// exit before SIGKILL.
TestDBusDaemon::~TestDBusDaemon()
{
    for (const QString &name : qAsConst(m_names))
        QDBusConnection::disconnectFromBus(name);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool TestDBusDaemon::start()
{
    // The temporary folder could not be created, so there is nowhere to put the config or the
    // socket.
    if (!m_dir.isValid())
        return false;
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // %1 becomes the temporary folder, so the bus socket is created inside it.
    file.write(QString::fromLatin1(kConfig).arg(m_dir.path()).toUtf8());
    file.close();

    // --print-address makes the daemon write its address line to stdout, and --nofork keeps it as
    // this QProcess's child so it can be stopped.
    m_process.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--config-file=") + config, QStringLiteral("--print-address"),
                     QStringLiteral("--nofork"), QStringLiteral("--nopidfile")});
    if (!m_process.waitForStarted(10000))
        return false;
    // A single 15-second budget covers all waits for the address line; each wait gets the time
    // left, at least 1 ms.
    QDeadlineTimer deadline(15000);
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    m_address = QString::fromUtf8(m_process.readLine()).trimmed();
    // An empty line counts as failure, since no client could connect to it.
    return !m_address.isEmpty();
}

QDBusConnection TestDBusDaemon::connection(const QString &name) const
{
    // The name is stored once so the destructor disconnects it; m_names is mutable because this
    // method is const. connectToBus returns the existing connection when the name is already in
    // use.
    if (!m_names.contains(name))
        m_names.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}
