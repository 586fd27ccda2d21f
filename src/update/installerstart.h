#pragma once

#include <QString>

#include <functional>

// The one step that hands a downloaded installer on to be run. Only callers
// that have just checked the file's signature call it.
namespace InstallerStart {

// Installs the verified package at `path` with the system's package tool,
// elevated (platform/os); true when something was started.
bool startVerified(const QString &path);

// How the installer is started; by default elevated. Tests put a recorder
// here; an empty function restores the default.
using Launcher = std::function<bool(const QString &program)>;
void setLauncher(Launcher launcher);

} // namespace InstallerStart
