#pragma once

#include <QObject>
#include <QString>

// Relay of navigation requests: a widget without a pointer to the main
// window asks for a page here; whichever window is alive has connected the
// signal it handles. Each emitter raises exactly its signal, arguments
// unchanged.
class Pages : public QObject
{
    Q_OBJECT
public:
    static Pages *instance();

    void browseFirstPage();
    void openFrameUrl(const QString &url);
    void openGiftWebView();
    void openFullWebviewUrl(const QString &url);
    void gotoHome();
    void gotoDownloaded();
    // A page of the classic middle area by its page id; with insertQueue the
    // switch is recorded in the visit list.
    void switchToPage(int pageId, bool insertQueue);
    void gotoHelp();
    void openAboutDialog();
    void showSettingPage();
    void searchPlaylistUrl(const QString &url);
    void browseUrl(const QString &url, bool bnew);

signals:
    void sBrowseFirstPage();
    void sOpenFrameUrl(QString url);
    void sOpenGiftWebView();
    void sOpenFullWebviewUrl(QString url);
    void sGotoHome();
    void sGotoDownloaded();
    void sSwitchToPage(int pageId, bool insertQueue);
    void sGotoHelp();
    void sOpenAboutDialog();
    void sShowSettingPage();
    void sSearchPlaylistUrl(QString url);
    void sBrowseUrl(QString url, bool bnew);

private:
    Pages() = default;
};
