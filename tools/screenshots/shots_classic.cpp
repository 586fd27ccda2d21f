// The classic window on Home and its other pages, with the player bar, its
// options menu, the how-to-download tips and the sites guide.
#include "shots.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "cef/qcefcontext.h"
#include "classic/home/howtodownload10.h"
#include "classic/home/howtodownloadforsites10.h"
#include "classic/home/musichomepage.h"
#include "classic/mainwindow/mainmidwidget.h"
#include "classic/mainwindow/maintitlewd.h"
#include "classic/mainwindow/mainwindow.h"
#include "data/playlist.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QMenu>

namespace {
// The web application is not part of the tree: a stand-in index page,
// served from the address itself.
const char kStandInIndex[] =
    "data:text/html,<html><body style='margin:0;font-family:sans-serif;background:white;color:%23101417'>"
    "<div style='padding:24px 6px'><h3 style='font-weight:600'>Trending</h3>"
    "<div style='display:flex;gap:16px'>"
    "<div style='width:180px;height:110px;background:%23F1F4F8;border-radius:8px'></div>"
    "<div style='width:180px;height:110px;background:%23F1F4F8;border-radius:8px'></div>"
    "<div style='width:180px;height:110px;background:%23F1F4F8;border-radius:8px'></div></div>"
    "<p style='color:%239c9c9c'>The maker's web application is shown here.</p></div></body></html>#";

// Calls settle() between checks, each call taking at least 100 ms (five 20 ms sleeps), until
// done() is true or timeoutMs has passed; the last settle() can run past the limit, and a
// predicate that always returns false makes this a fixed wait.
void waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        settle();
}
} // namespace

ZINTRA_SHOTS(classic)
{
    loadBrandConfig();
    // The web context is created only when none exists yet, so a run that already has one reuses
    // it.
    if (!QCefContext::instance()) {
        QCefConfig config;
        config.setBridgeObjectName("CefViewClient");
        new QCefContext(qApp, 0, nullptr, &config);
    }
    QJsonObject urls = appUrlJson();
    // Home's index view is pointed at the inline HTML page above and its directory entry emptied
    // before the bridge is set up.
    urls.insert("jsServer", QString::fromLatin1(kStandInIndex));
    urls.insert("jsServerDirectory", QString());
    setAppUrlJson(urls);
    CefBridge::init();
    // An hour's delay keeps the window's update check from starting while the pictures are taken.
    MainWindow::setUpdateCheckDelayMs(3600 * 1000);
    Config::instance()->setShowSitesDownloadTip(false);

    MainWindow window;
    window.resize(1180, 760);
    window.show();
    CefViewWidget *index = window.midWidget()->homePage()->indexView();
    // Waits up to 20 s for the index page; the picture is taken after that even if it never
    // reports loaded.
    waitFor([&] { return index->isLoaded(); }, 20000);
    // Reports a content height of 900 for the index page type, then waits a fixed 800 ms before
    // the Home picture.
    window.midWidget()->homePage()->onContentsSizeChanged(MusicHomePage::kIndexPageType, QSizeF(0, 900));
    waitFor([] { return false; }, 800);
    shoot(&window, "classic_mainwindow_home");

    MainMidWidget *mid = window.midWidget();
    const struct
    {
        int page;
        const char *name;
    } pages[] = {
        {MainMidWidget::PageSearch, "classic_mainwindow_search"},
        {MainMidWidget::PageBrowse, "classic_mainwindow_browse"},
        {MainMidWidget::PageDownloading, "classic_mainwindow_downloading"},
        {MainMidWidget::PageDownloaded, "classic_mainwindow_downloaded"},
    };
    // Each page is switched to in turn, with a fixed 400 ms wait before its picture.
    for (const auto &page : pages) {
        mid->onSwitchToPage(page.page, true);
        waitFor([] { return false; }, 400);
        shoot(&window, QLatin1String(page.name));
    }
    // The player bar is shown by emitting the playlist's signal, pictured, hidden again, and Home
    // is restored before the menu picture.
    emit Playlist::instance()->sShowPlayer(true);
    waitFor([] { return false; }, 200);
    shoot(&window, "classic_mainwindow_player");
    emit Playlist::instance()->sShowPlayer(false);
    mid->onSwitchToPage(MainMidWidget::PageHome, true);

    // Opens the options menu through the title bar's own slot; the menu is pictured on its own,
    // not the whole window.
    window.titleBar()->onOptBtnClicked();
    QMenu *menu = window.titleBar()->optionMenu();
    settle();
    shoot(menu, "classic_options_menu");
    menu->hide();

    {
        // The tips and the guide get the mid widget as parent and are closed after their pictures.
        auto *tips = new HowToDownload10(window.midWidget());
        tips->show();
        settle();
        shoot(tips, "classic_howtodownload_tips");
        tips->close();
    }
    {
        auto *guide = new HowToDownloadForSites10(window.midWidget());
        guide->setStep1Text(QStringLiteral("Go to the website that interests you."));
        guide->setStep2Text(QStringLiteral("Play the music or video you want to download."));
        guide->setStep3Text(QStringLiteral("Click Download and select the quality."));
        guide->show();
        settle();
        shoot(guide, "classic_sites_guide");
        guide->close();
    }
    window.hide();
}
