#pragma once

#include "app/languagenotify.h"

#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QUrl>
#include <QWidget>

class ArrowWidget;
class BallWd;
class CefViewWidget;
class FocusLineEdit;
class ParsePanel;
class QPropertyAnimation;
class QPushButton;
namespace Ui {
class MultiCefBrowser;
}

// One tab of the site browser: an address bar with back, forward, refresh
// and help above the tab's web view, plus widgets floating over the whole
// browser: the parse button, the parse panel, an arrow tip and the download
// ball. The parse button is offered on outside sites only; only the current
// tab shows its floating widgets.
//
// Every site page hears the bridge's notices of every view and acts on those
// of its own page id only.
class MultiCefBrowser : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    MultiCefBrowser(CefViewWidget *view, QWidget *parent = nullptr);
    ~MultiCefBrowser() override;

    // Loads an address into the tab; returns the page id.
    int loadUrl(const QString &url, bool newTab);
    // Blanks the view and hides the page with its floating widgets.
    void clearPage();
    void setParseButtonState(bool close);
    void setParseButtonVisible(bool visible);
    void setFullScreen(bool on);
    // No view, a view that reported no address yet, or back to blank.
    bool isBlank();
    int pageId() const { return m_pageId; }
    QRect helpButtonRect() const;
    QRect parseButtonRect() const;
    void layoutParseButton();
    void layoutParsePanel();

    QString address() const { return m_address; }
    CefViewWidget *view() const;
    QPushButton *parseButton() const;
    ArrowWidget *tip() const;
    ParsePanel *parsePanel() const;
    FocusLineEdit *addressField() const;
    bool isPanelOpen() const { return m_panelOpen; }
    // Whether address is one of the program's own pages, which get no parse button.
    static bool isOwnSite(const QString &address);
    // Tip width for the interface language.
    static int tipWidth(const QString &language);

    void retranslate() override;

    // Test seam: the wait between a load request and the shake (5000 ms).
    static void setShakeDelay(int ms);

signals:
    void switchToHome();
    void switchToDownloadView();
    void parseUrl(QString url);
    void titleChanged(int page, const QString &title);
    void iconChanged(QIcon url);
    void pageLoaded();
    void backToBlank();
    void showHelp();
    void searchUrl(QString url);

public slots:
    void onLoadFinished(int page, bool ok);
    void onLoadProgress(int page, int progress);
    void onLoadStarted(int page);
    void onIconChanged(int page, const QIcon &icon);
    void onTitleChanged(int page, const QString &title);
    void onUrlChanged(int page, const QUrl &url);
    void onBack();
    void onForward();
    void onReload();
    void onReturnPressed();
    void onLinkEditClicked();
    void onParseBtnClicked();
    void onBallAnimation();
    void setVisible(bool visible) override;
    void onRetry();
    void onHideAndStopParse();
    void onHideWebParseWd();
    void onShakeWindow();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setTipText(const char *source);
    bool isMine(int page) const { return page == m_pageId && m_pageId != -1; }
    bool offSite() const;
    void updateNavigation();
    void setPanelVisible(bool visible);
    void applyParseButtonLook();

    int m_pageId = -1;
    QPointer<BallWd> m_ball;
    // Children of the site browser, which may delete them first.
    QPointer<ArrowWidget> m_tip;
    Ui::MultiCefBrowser *m_ui;
    QPointer<ParsePanel> m_parsePanel;
    QString m_address;
    QString m_parseTipSource;
    // Source text of what the tip says now.
    const char *m_tipSource = nullptr;
    bool m_fullScreen = false;
    QRect m_helpButtonRect;
    QRect m_parseButtonRect;
    QRect m_mainWindowRect;
    // The bridge deletes views at exit.
    QPointer<CefViewWidget> m_view;
    QPointer<QPushButton> m_parseButton;
    QPointer<QPropertyAnimation> m_shake;
    bool m_panelOpen = false;
    bool m_stateApplied = false;
    // The page went back to blank: its view shows nothing until the next load.
    bool m_blank = false;
    // Set by the tab container: only the current tab's page is visible.
    bool m_current = false;
};
