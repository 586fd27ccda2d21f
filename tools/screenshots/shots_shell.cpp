// The live main window: with its page, with the network error page, its
// options menu, and its About box and close reminder.
#include "shots.h"

#include "app/brandconfig.h"
#include "cef/qcefcontext.h"
#include "shell/aboutdialog.h"
#include "shell/closetipdialog.h"
#include "shell/rurazevezadmainwindow.h"
#include "shell/vocalmaintitlewd.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"
#include "widgets/networkerror.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QMenu>

namespace {
// The web application is not part of the tree: a stand-in page, served
// from the address itself.
const char kStandInPage[] =
    "data:text/html,<html><body style='margin:0;font-family:sans-serif;background:%23101014;color:white'>"
    "<div style='padding:60px'><h1 style='font-weight:500'>Vocal Remover</h1>"
    "<p style='color:%239c9c9c'>The maker's web application is shown here.</p>"
    "<div style='margin-top:40px;height:300px;border:2px dashed %23444;border-radius:16px'></div></div>"
    "</body></html>#";

// Replaces only the "pageServer" entry of the app's URL table and writes the whole table back, so
// every other entry is kept and windows built afterwards read the new origin.
void usePageServer(const QString &origin)
{
    QJsonObject urls = appUrlJson();
    urls.insert("pageServer", origin);
    setAppUrlJson(urls);
}

// Pumps events through settle() until the predicate holds or timeoutMs has passed. A timeout is
// not reported, so the picture is taken either way. With a predicate that is always false, it
// becomes a fixed pause that still processes events.
void waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        settle();
}
} // namespace

ZINTRA_SHOTS(shell)
{
    // A CEF context is created only when none exists yet, so this group can run after another
    // group that already made one.
    if (!QCefContext::instance()) {
        QCefConfig config;
        config.setBridgeObjectName("CefViewClient");
        new QCefContext(qApp, 0, nullptr, &config);
    }
    CefBridge::init();
    // Sets the update check delay to 3600 * 1000 ms, an hour, so no check starts while these
    // pictures are taken.
    RurazEvezadMainWindow::setUpdateCheckDelayMs(3600 * 1000);

    {
        usePageServer(QString::fromLatin1(kStandInPage));
        RurazEvezadMainWindow window;
        window.show();
        waitFor([&] { return window.webView()->isLoaded(); }, 20000);
        // After the page reports it has loaded, a further 800 ms lets it finish painting before
        // the shot.
        waitFor([] { return false; }, 800);
        shoot(&window, "shell_mainwindow");

        // Calls the title bar's slot as a click would. The menu is then fetched and shot on its
        // own, because a QMenu is a separate popup window.
        window.findChild<VocalMainTitleWd *>()->onOptBtnClicked();
        QMenu *menu = window.findChild<VocalMainTitleWd *>()->optionMenu();
        settle();
        shoot(menu, "shell_options_menu");
        // Hidden before the window that owns the title bar is destroyed at the end of this scope.
        menu->hide();
    }
    {
        // Nothing is expected to answer on port 1 of the loopback address, so the wait below is
        // for the window's network error page.
        usePageServer(QStringLiteral("http://127.0.0.1:1"));
        RurazEvezadMainWindow window;
        window.show();
        waitFor([&] { return window.networkErrorPage()->isVisible(); }, 20000);
        shoot(&window, "shell_mainwindow_network_error");
    }
    {
        AboutDialog about;
        about.show();
        shoot(&about, "shell_about");
    }
    {
        CloseTipDialog reminder;
        reminder.show();
        shoot(&reminder, "shell_close_reminder");
    }
}
