// The tabbed site browser: its tab strip, a site page with the parse button
// in both states, and the browser on the brand's start page.
#include "shots.h"

#include "app/brandconfig.h"
#include "cef/qcefcontext.h"
#include "web/cefbridge.h"
#include "web/cefbrowserwidget.h"
#include "web/cefviewwidget.h"
#include "web/multicefbrowser.h"
#include "web/tabheadbtncontainerwd.h"
#include "web/tabwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QPainter>

namespace {
// Stand-in pages served from their addresses; what follows the "#" is the
// path the program appends.
const char kStartPage[] =
    "data:text/html,<html><body style='margin:0;font-family:sans-serif;background:%23f7f7fb;color:%23333'>"
    "<div style='padding:50px'><h2 style='font-weight:500'>All Sites</h2>"
    "<p style='color:%23888'>The maker's start page of the site browser is shown here.</p></div>"
    "</body></html>#";
// Carries a <title> and, unlike kStartPage, no trailing "#", because it is opened exactly as
// given.
const char kSitePage[] =
    "data:text/html,<html><head><title>Sample video site</title></head>"
    "<body style='margin:0;font-family:sans-serif'><div style='padding:30px'><h2>Sample video site</h2>"
    "<div style='width:560px;height:315px;background:%23222;border-radius:8px'></div>"
    "<p>A clip page of an outside site.</p></div></body></html>";

// Pumps events until done() holds or timeoutMs runs out. It returns nothing, so the shots that
// follow are taken even after a timeout.
void waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        settle();
}

// Paints an antialiased 24 px disc inset 4 px on each side of a transparent 32 x 32 pixmap. With
// no pen set, the edge is drawn in the fill colour only.
QIcon dotIcon(const QColor &color)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(4, 4, 24, 24);
    return QIcon(pixmap);
}
} // namespace

ZINTRA_SHOTS(sitebrowser)
{
    if (!QCefContext::instance()) {
        QCefConfig config;
        config.setBridgeObjectName("CefViewClient");
        new QCefContext(qApp, 0, nullptr, &config);
    }
    CefBridge::init();
    // Both jsServer and pageServer point at the start page, so every page the browser builds from
    // either server loads that data: URL.
    QJsonObject urls = appUrlJson();
    urls.insert("jsServer", QString::fromLatin1(kStartPage));
    urls.insert("pageServer", QString::fromLatin1(kStartPage));
    setAppUrlJson(urls);
    // No shake or tip while the pictures are taken.
    MultiCefBrowser::setShakeDelay(3600 * 1000);

    {
        // Makes four blank tabs, then gives a title and icon to tabs 1 and 2 only (0-based). Tab 1
        // is made current, tab 2's long title shows the clipping, and tab 3 is marked hovered
        // through the head container. One picture thus holds the plain, current, hovered and
        // clipped looks.
        TabWidget tabs;
        tabs.resize(640, 90);
        for (int i = 0; i < 4; ++i) {
            auto *page = new QWidget;
            page->setStyleSheet("background: #FFFFFF;");
            tabs.addNewTab(page);
        }
        tabs.setTabTitle(1, "Cats compilation - Video site");
        tabs.setTabIcon(1, dotIcon(QColor(230, 33, 23)));
        tabs.setTabTitle(2, "A very long page title that the header clips at its edge");
        tabs.setTabIcon(2, dotIcon(QColor(90, 72, 243)));
        tabs.setCurrentTab(1);
        tabs.headContainer()->currentHover(3);
        tabs.show();
        shoot(&tabs, "sitebrowser_strip");
    }
    {
        CefBrowserWidget browser;
        browser.resize(1100, 700);
        browser.show();
        // Kept before openUrl, because currentBrowser() then returns the new site tab and this
        // pointer is still needed to switch back.
        MultiCefBrowser *start = browser.currentBrowser();
        waitFor([&] { return start->view()->isLoaded(); }, 20000);
        browser.openUrl(QString::fromLatin1(kSitePage), true);
        MultiCefBrowser *site = browser.currentBrowser();
        // Also requires the view's URL to be the data: page, so a loaded state reported before
        // that address is in place does not end the wait.
        waitFor([&] { return site->view()->isLoaded() && site->view()->url().startsWith("data:"); }, 20000);
        waitFor([] { return false; }, 800);
        shoot(&browser, "sitebrowser_site_download");
        // The same page is shot with the parse button in each state. It is set back to false
        // before switching tabs.
        site->setParseButtonState(true);
        settle();
        shoot(&browser, "sitebrowser_site_close");
        site->setParseButtonState(false);

        // Returns to the start tab captured earlier; the 500 ms pause lets it repaint before the
        // last shot.
        browser.tabWidget()->setCurrentTabWd(start);
        waitFor([] { return false; }, 500);
        shoot(&browser, "sitebrowser_start");
    }
}
