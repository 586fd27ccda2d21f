#pragma once

class QWidget;

// The steps the windows that host the self-update share (each main window
// keeps its own start delay for the one silent check); menus and the about
// box open a check with runManualCheck. GUI thread only.
namespace UpdateFlow {

// The main window's answer to sNeedUpgrade: the required-update dialog
// for a forced update on a served system, else the optional offer; run
// modally.
void runOffer(QWidget *mainWindow);
// "Check for Updates": brings the running installer download forward when
// there is one, else runs the checking dialog modally.
void runManualCheck(QWidget *parent);
// Opens the product's download page (the brand's own page, in the program
// or the browser, or the web site's download page).
void openDownloadPage();
// The required update's exit question; on "YES" the program ends.
void askExitDuringUpdate(QWidget *parent);

} // namespace UpdateFlow
