#pragma once

#include <QString>

class QWidget;

// The folder picker of the settings pages: folders only, starting at
// `start`, or at its nearest existing parent while it is not made. Returns the chosen folder in native separators, or empty text
// when the user cancelled.
QString askSaveFolder(QWidget *parent, const QString &caption, const QString &start);
