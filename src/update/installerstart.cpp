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
    // The download arrives without the execute bit; pkexec runs the file
    // itself. Nobody else gets to read or run it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                    | QFile::WriteUser | QFile::ExeUser);
    if (launcher())
        return launcher()(path);
    return startElevated(path);
}

void setLauncher(Launcher launcher)
{
    ::launcher() = std::move(launcher);
}

} // namespace InstallerStart
