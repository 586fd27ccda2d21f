/*
 * A relay in which each method emits exactly one signal with the same arguments; the single
 * instance has no parent and is never deleted.
 */
#include "engine/pages.h"

// A function-local static is initialized once even under concurrent first calls; since it is never
// freed, connections to it stay valid until exit.
Pages *Pages::instance()
{
    static Pages *s_instance = new Pages;
    return s_instance;
}

void Pages::browseFirstPage() { emit sBrowseFirstPage(); }
void Pages::openFrameUrl(const QString &url) { emit sOpenFrameUrl(url); }
void Pages::openGiftWebView() { emit sOpenGiftWebView(); }
void Pages::openFullWebviewUrl(const QString &url) { emit sOpenFullWebviewUrl(url); }
void Pages::gotoHome() { emit sGotoHome(); }
void Pages::gotoDownloaded() { emit sGotoDownloaded(); }
void Pages::switchToPage(int pageId, bool insertQueue) { emit sSwitchToPage(pageId, insertQueue); }
void Pages::gotoHelp() { emit sGotoHelp(); }
void Pages::openAboutDialog() { emit sOpenAboutDialog(); }
void Pages::showSettingPage() { emit sShowSettingPage(); }
void Pages::searchPlaylistUrl(const QString &url) { emit sSearchPlaylistUrl(url); }
void Pages::browseUrl(const QString &url, bool bnew) { emit sBrowseUrl(url, bnew); }
