#pragma once

#include <QString>
#include <QStringList>

// Starts a program (the installer) with administrator rights: through pkexec,
// which asks for the password itself, with the program and its arguments as
// separate arguments, never a command line; without pkexec the file goes to
// the desktop's handler. Returns at once; true when something was started.
// A program file that does not exist gives false.
bool startElevated(const QString &program, const QStringList &arguments = {});

// Installs a Debian package file with administrator rights: pkexec runs the
// system's package tool (/usr/bin/apt-get install -y <file>, which also brings what
// the package depends on), the file an argument of its own. Without pkexec or
// apt-get the file goes to the desktop's handler (a software installer).
// Returns at once; true when something was started. A package file that does
// not exist gives false.
bool installPackageElevated(const QString &packageFile);
