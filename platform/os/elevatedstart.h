#pragma once

#include <QString>
#include <QStringList>

// Starts a program (the installer) with administrator rights: through pkexec,
// which asks for the password itself, with the program and its arguments as
// separate arguments, never a command line; without pkexec the file goes to
// the desktop's handler. Returns at once; true when something was started.
// A program file that does not exist gives false.
bool startElevated(const QString &program, const QStringList &arguments = {});
