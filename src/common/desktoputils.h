#pragma once

#include <QString>

// Hands things to the desktop. GUI thread only.

// Only http, https and mailto links reach the system handler; anything else
// (file:, javascript:, custom schemes) is refused and false returned.
bool openUrl(QString url);
// Opens the fixed empty page "about:blank", where a link could not be
// opened; returns whether the desktop took it.
bool openBlankPage();
void openFolderInExplorer(QString folder);
// Opens a local file with its associated program.
void openLocalFile(QString path);
// Reveals the file in the file manager, selected where the file manager can.
void showFileInExplorer(QString path);
