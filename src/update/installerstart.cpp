#include "update/installerstart.h"

#include <QFile>
#include <QPointer>
#include <QTimer>

namespace {
InstallerStart::Launcher &launcher()
{
    static InstallerStart::Launcher current;
    return current;
}
} // namespace

namespace InstallerStart {

void startVerified(const QString &path, const QByteArray &sha256, QObject *context,
                   const std::function<void(ElevatedInstall::Outcome)> &done)
{
    // Nobody else gets to read the package on its way to root.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    if (launcher()) {
        QPointer<QObject> guard(context);
        launcher()(path, sha256, [guard, done](ElevatedInstall::Outcome outcome) {
            if (guard)
                QTimer::singleShot(0, guard, [done, outcome] { done(outcome); });
        });
        return;
    }
    ElevatedInstall *install = ElevatedInstall::start(path, sha256);
    QObject::connect(install, &ElevatedInstall::finished, context, done);
}

void setLauncher(Launcher launcher)
{
    ::launcher() = std::move(launcher);
}

} // namespace InstallerStart
