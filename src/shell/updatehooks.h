#pragma once

class QObject;
class QWidget;

// Where the live window meets the self-update: the update checker and its
// dialogs plug in here, so the window and its title bar need not know them.

// "Check for Updates" from the options menu or the About box.
void runUpdateCheckFromMenu(QWidget *parent);
// The one silent check 30 seconds after start; skipped while an update
// dialog is open.
void runSilentUpdateCheck();
// Tells the self-update which window parents its dialogs and which window
// answers its "newer version" signal (onNeedUpgrade).
void attachUpdateWindow(QWidget *window);
// The update offer for a found version: forced or optional.
void showUpdateOffer(QWidget *window);
