#pragma once

#include "shell/overlaydrag.h"

#include <QDialog>
#include <QPointer>

namespace Ui {
class OpenFrameWebView;
}
#include "web/cefviewwidget.h"

// One web page in a frameless pop-up of fixed size: a white panel with a thin
// grey border and a close button, or, with backgroundTrans, a transparent
// window without either.
class OpenFrameWebview : public QDialog
{
    Q_OBJECT
public:
    OpenFrameWebview(QWidget *parent, bool releaseOnClose);
    ~OpenFrameWebview() override;

    CefViewWidget *view() const { return m_view; }
    QWidget *closeButton() const;

public slots:
    void loadUrl(QString url, bool backgroundTrans);
    void onCloseBtnClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void releaseView();

    Ui::OpenFrameWebView *m_ui;
    OverlayDrag m_drag;
    bool m_releaseOnClose = false;
    bool m_backgroundTrans = false;
    QPointer<CefViewWidget> m_view;
};
