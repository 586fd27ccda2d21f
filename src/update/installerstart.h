#pragma once

#include "os/elevatedinstall.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

// The one step that hands a downloaded installer on to be installed. Only
// callers that have just checked the file's signature call it.
namespace InstallerStart {

// Installs the verified package at `path` with the system's package tool,
// elevated (platform/os), where root checks it against `sha256`, the digest
// of the bytes that verified, and checks `signature` on it again under its
// own key; the signature is handed over in a file beside the package. done
// (called only while context lives) gets how it ended, always later, from
// the event loop.
void startVerified(const QString &path, const QByteArray &signature, const QByteArray &sha256, QObject *context,
                   const std::function<void(ElevatedInstall::Outcome)> &done);

// How the installer is installed; by default elevated. In-process tests put
// a recorder here, which hands finish the outcome at once or later, as an
// install that waits for its password prompt; an empty function restores
// the default.
using Launcher = std::function<void(const QString &program, const QByteArray &sha256,
                                    const std::function<void(ElevatedInstall::Outcome)> &finish)>;
void setLauncher(Launcher launcher);

} // namespace InstallerStart
