#pragma once

#include <functional>

class QCloseEvent;
class QMenu;
class QRect;
class QString;
class QSystemTrayIcon;
class QWidget;

// What the live and the classic main window share of their tray and their
// close path; each window keeps its own exit steps around these.
namespace mainwindowclose {

struct Tray
{
    QSystemTrayIcon *icon = nullptr;
    QMenu *menu = nullptr;
};

// The tray icon (the brand's logo, the program's name as tip) and its menu,
// "Show Window" and "Exit"; a double click on the icon shows the window too.
// Both belong to the window. The icon is shown only where the desktop has a
// tray.
Tray buildTray(QWidget *window, const std::function<void()> &showWindow, const std::function<void()> &exitFromTray);

enum class CloseChoice {
    Undecided,
    Stay,
    Exit,
    ToTray,
};

// While a batch download runs, asks the window's question whether to quit:
// yes stops the batch and means Exit, no means Stay. Undecided when no
// batch runs.
CloseChoice askAboutRunningBatch(QWidget *window, const QString &question);

// The close reminder (unless hidden in the settings; an exit from the tray
// skips it), then the tray setting or the reminder's choice: Stay when the
// reminder is dismissed, ToTray when the tray is chosen and, if
// needsDesktopTray, the desktop has one; otherwise Exit.
CloseChoice askCloseReminder(QWidget *window, bool exitFromTray, bool needsDesktopTray);

// Carries out the choice for a close event: Exit runs exit, which settles
// the event itself; ToTray runs toTray; for all but Exit the event is
// ignored, so the window stays.
void carryOut(CloseChoice choice, QCloseEvent *event, const std::function<void()> &exit,
              const std::function<void()> &toTray);

// Shows the window in front of the others, restoring it when minimised.
void bringToFront(QWidget *window);

// The ad service's "Exit" banner page, if it has one with a usable address,
// over the area of the window; returns when the page is closed.
void showExitBanner(QWidget *window, const QRect &area);

} // namespace mainwindowclose
