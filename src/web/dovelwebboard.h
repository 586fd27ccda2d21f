#pragma once

#include "web/pagetype.h"

#include <QPointer>
#include <QWidget>

namespace Ui {
class DovelWebBoard;
}
class CefViewWidget;

// A translucent panel hosting one web view for a page inside a native
// window. The page stays hidden until its first load has ended, successful
// or not; every finished load is reported as loadFinished or loadFailed.
class DovelWebBoard : public QWidget
{
    Q_OBJECT
public:
    explicit DovelWebBoard(QWidget *parent = nullptr);
    ~DovelWebBoard() override;

    // Creates the view (once); before that the board has none.
    void initWebView();
    void loadPage(PAGE_TYPE pageType, const QString &url);
    void navigateToUrl(const QString &url);
    CefViewWidget *webView() const;

signals:
    void loadFinished();
    void loadFailed();

public slots:
    void repaintWd();
    void onLoadFinished(bool ok);

private:
    Ui::DovelWebBoard *m_ui;
    QPointer<CefViewWidget> m_webView;
};
