/*
 * Shared tray and close handling for both main windows. buildTray wires the tray's clicks to
 * callbacks the window supplies. The close path asks askAboutRunningBatch first, turns to
 * askCloseReminder when that returns Undecided, and hands the result to carryOut, which runs the
 * window's own exit or tray step. showExitBanner is a blocking page shown during exit.
 */
#include "shell/mainwindowclose.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "data/datamanage.h"
#include "shell/ad.h"
#include "shell/bannerurl.h"
#include "shell/closetipdialog.h"
#include "shell/fullframewebview.h"
#include "web/pagetype.h"
#include "widgets/stdmessagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QSystemTrayIcon>

namespace mainwindowclose {

namespace {
constexpr char kTrayMenuSheet[] = "QMenu { background-color: rgb(255, 255, 255); }"
                                  "QMenu::item:selected { background-color: rgb(40, 40, 40); }";
constexpr int kTrayFontPoints = 8;
} // namespace

// The icon and menu are both parented to the window, so they are deleted with it.
Tray buildTray(QWidget *window, const std::function<void()> &showWindow, const std::function<void()> &exitFromTray)
{
    Tray tray;
    tray.icon = new QSystemTrayIcon(window);
    // The brand key selects the logo folder.
    tray.icon->setIcon(QIcon(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(QLatin1String(kBrandKey))));
    tray.icon->setToolTip(AppInfo::instance()->appName());
    QObject::connect(tray.icon, &QSystemTrayIcon::activated, window,
                     [showWindow](QSystemTrayIcon::ActivationReason reason) {
                         // Single and middle clicks are ignored here; right clicks open the
                         // context menu set below.
                         if (reason == QSystemTrayIcon::DoubleClick)
                             showWindow();
                     });
    tray.menu = new QMenu(window);
    QFont font = QApplication::font();
    font.setPointSize(kTrayFontPoints);
    auto *showAction = new QAction(QStringLiteral("Show Window"), tray.menu);
    auto *exitAction = new QAction(QStringLiteral("Exit"), tray.menu);
    showAction->setFont(font);
    exitAction->setFont(font);
    tray.menu->addAction(showAction);
    tray.menu->addAction(exitAction);
    tray.menu->setStyleSheet(QLatin1String(kTrayMenuSheet));
    QObject::connect(showAction, &QAction::triggered, window, showWindow);
    QObject::connect(exitAction, &QAction::triggered, window, exitFromTray);
    tray.icon->setContextMenu(tray.menu);
    // Without a desktop tray the icon is still created but stays hidden.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        tray.icon->show();
    return tray;
}

CloseChoice askAboutRunningBatch(QWidget *window, const QString &question)
{
    DataManage *downloads = DataManage::instance();
    // Undecided tells the caller to go on to the close reminder.
    if (!downloads->isBatchDownloading())
        return CloseChoice::Undecided;
    // Declining leaves the downloads running and the window open.
    if (!StdMessageBox::question(question, QStringLiteral("Yes"), QStringLiteral("No"), window))
        return CloseChoice::Stay;
    // Asks the running batch to stop before the program exits.
    downloads->setStopBatch(true);
    return CloseChoice::Exit;
}

CloseChoice askCloseReminder(QWidget *window, bool exitFromTray, bool needsDesktopTray)
{
    bool useTray = Config::instance()->isUseSystemTrayWhenClose();
    if (!Config::instance()->isHideCloseTipDialog()) {
        // The window is brought forward first, so the reminder cannot open behind a minimised or
        // hidden window.
        bringToFront(window);
        if (exitFromTray)
            return CloseChoice::Exit;
        CloseTipDialog dialog(window);
        // An exec result of 0 means the dialog was rejected, for example closed without a choice.
        if (dialog.exec() == 0)
            return CloseChoice::Stay;
        // For this close, the dialog's choice replaces the stored tray setting.
        useTray = !dialog.isExitChecked();
    }
    // When needsDesktopTray is false, ToTray is returned even on a desktop without a tray.
    if (exitFromTray || !useTray || (needsDesktopTray && !QSystemTrayIcon::isSystemTrayAvailable()))
        return CloseChoice::Exit;
    return CloseChoice::ToTray;
}

void carryOut(CloseChoice choice, QCloseEvent *event, const std::function<void()> &exit,
              const std::function<void()> &toTray)
{
    if (choice == CloseChoice::Exit) {
        exit();
        return;
    }
    if (choice == CloseChoice::ToTray)
        toTray();
    // Ignoring the event keeps the window open for Stay, ToTray and Undecided.
    event->ignore();
}

void bringToFront(QWidget *window)
{
    // A minimised window is restored first; raise and activateWindow then put it on top and give
    // it focus.
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void showExitBanner(QWidget *window, const QRect &area)
{
    // No ad item, or an empty page address from exitBannerPageUrl, means no banner.
    const std::shared_ptr<AdItem> item = Ad::instance()->adItem(QLatin1String(Ad::kExitPlacement));
    const QString url = item ? exitBannerPageUrl(item->clickUrl) : QString();
    if (url.isEmpty())
        return;
    // A stack dialog: exec blocks until the page or its button closes it, and the dialog is
    // destroyed on return.
    FullFrameWebview banner(window);
    banner.setGeometry(area);
    banner.loadUrl(url, true, PAGE_FULL_FRAME);
    banner.exec();
}

} // namespace mainwindowclose
