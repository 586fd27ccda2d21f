#include "update/installerstart.h"

#include "os/elevatedstart.h"

#include <QFile>

namespace {
InstallerStart::Launcher &launcher()
{
    static InstallerStart::Launcher current;
    return current;
}
} // namespace

namespace InstallerStart {

bool startVerified(const QString &path)
{
    // The installer is the Debian package, read by the package tool as root;
    // nobody else gets to read it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    if (launcher())
        return launcher()(path);
    return installPackageElevated(path);
}

void setLauncher(Launcher launcher)
{
    ::launcher() = std::move(launcher);
}

} // namespace InstallerStart
