#pragma once

#include "web/pagetype.h"

#include "shell/overlaydrag.h"

#include <QDialog>
#include <QJsonValue>

namespace Ui {
class OpenFrameWebViewClose;
}

// A lighter sibling of OpenFrameWebview for exit pages: it closes on the page
// notification "close-exit-ads" and hides its close button on
// "hide-exit-ads-x". It shows no page of its own.
class OpenFrameWebviewClose : public QDialog
{
    Q_OBJECT
public:
    explicit OpenFrameWebviewClose(QWidget *parent = nullptr);
    ~OpenFrameWebviewClose() override;

    PAGE_TYPE pageType() const { return m_pageType; }
    QWidget *closeButton() const;

public slots:
    void loadUrl(QString url, bool backgroundTrans, PAGE_TYPE pageType = PAGE_FULL_FRAME);
    void onCloseBtnClicked();
    void onWebJsNotify(QString key, QJsonValue value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::OpenFrameWebViewClose *m_ui;
    OverlayDrag m_drag;
    bool m_backgroundTrans = false;
    PAGE_TYPE m_pageType = PAGE_TYPE(0);
};
