#pragma once

#include "cef/qcefview.h"

#include <QIcon>
#include <QList>
#include <QMutex>
#include <QRect>
#include <QTimer>
#include <QWidget>

class CefViewWidget;
class MultiCefBrowser;
class QCefSetting;
class TabWidget;

// The classic shell's in-app site browser: tabs of site pages, each around
// one web view registered with the page bridge as a browser-tab page. It
// opens addresses in the current blank tab or a new one (at most 30 through
// the add button and openUrl), turns a page's new-window request into a
// tab, always keeps one tab open, and destroys a closed tab only after a
// later closing, a moment after it.
class CefBrowserWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxTabs = 30;

    explicit CefBrowserWidget(QWidget *parent = nullptr);
    ~CefBrowserWidget() override;

    void openUrl(const QString &url, bool newTab);
    MultiCefBrowser *newBrowserTab();
    void addBrowserTab(const QString &url, QCefSetting *settings);
    void connectBrowser(MultiCefBrowser *page, CefViewWidget *view);
    void queueClosedPage(QWidget *page);
    MultiCefBrowser *currentBrowser() const;
    int currentPageId() const { return -1; }
    void setFullScreen(bool on);
    void resetParseButton();
    QRect helpButtonRect() const;
    QRect parseButtonRect() const;

    TabWidget *tabWidget() const { return m_tabs; }
    CefViewWidget *lastView() const { return m_lastView; }
    int closedPageCount();

    // Test seam: how long after the latest closing closed tabs are destroyed
    // (5000 ms).
    void setCloseDelay(int ms) { m_closeDelayMs = ms; }

signals:
    void switchToHome();
    void switchToDownloadView();
    void parseUrl(QString url);
    void sBallAnimation();
    void showHelp();
    void searchUrl(QString url);
    void switchToSitePage();

public slots:
    // A hook for a guide over blank tabs; the browser has none.
    void setGuideWdVisible(bool visible);
    void onTitleChanged(int page, const QString &title);
    void onIconChanged(const QIcon &url);
    void onNewTab();
    void onTabWidgetIsEmpty();
    void onCurrentWidgetChanged(int index);
    void onPageLoaded();
    void onTabWdClosed(QWidget *page);
    void onCreateNewWebPage(CefViewWidget *page);
    void onPageBackToBlank();
    void onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                      QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings);
    void onCloseViewLater();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TabWidget *m_tabs = nullptr;
    CefViewWidget *m_lastView = nullptr;
    int m_currentIndex = 0;
    QRect m_viewArea;
    QList<QWidget *> m_closedPages;
    QMutex m_mutex;
    QTimer m_closeTimer;
    bool m_destroying = false;
    int m_closeDelayMs = 5000;
};
