#pragma once

#include <QString>

// Start with the desktop session: an XDG autostart entry that runs the
// program with its window hidden ("-m").

// $XDG_CONFIG_HOME/autostart/zintra.desktop ($HOME/.config when the variable
// is unset or not absolute, as the XDG base-directory rules say).
QString autostartFilePath();

// The Exec value for `programPath` followed by "-m": the path is quoted and
// escaped by the desktop-entry rules, so blanks and shell characters stay
// part of the path.
QString autostartExecLine(const QString &programPath);

// The command the entry names for `programFile`: a command of the same name
// on PATH that is this very program through a symlink (the installed
// /usr/bin/zintra) rather than the program folder behind it, which an update
// may replace; otherwise `programFile` itself (a build folder).
QString launchCommand(const QString &programFile);

// Writes the entry (replacing an earlier one) or removes it. True when the
// write or the removal worked; removing an entry that is not there is false.
bool setAutostartEntry(bool enable, const QString &programPath, const QString &displayName);
