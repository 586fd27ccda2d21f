#pragma once

#include "web/pagetype.h"

#include "shell/overlaydrag.h"

#include <QDialog>
#include <QJsonValue>
#include <QPointer>

namespace Ui {
class FullFrameWebview;
}
#include "web/cefviewwidget.h"

// One web page laid over a window of the program. The page closes it with
// the notification "main-full-page-close"; the native close button shows
// only until the page has loaded. Only calls from the overlay's own page
// count: any other page's are ignored.
class FullFrameWebview : public QDialog
{
    Q_OBJECT
public:
    explicit FullFrameWebview(QWidget *parent = nullptr);
    ~FullFrameWebview() override;

    CefViewWidget *view() const { return m_view; }
    QWidget *closeButton() const;

public slots:
    // A second call on the same overlay is refused: the first page stays.
    void loadUrl(QString url, bool backgroundTrans, PAGE_TYPE pageType = PAGE_FULL_FRAME);
    void onCloseBtnClicked();
    // Acts on the key whoever sent it: callers have checked the sender.
    void onWebJsNotify(QString key, QJsonValue value);
    void onWebviewLoadFinish(bool ok);
    void onCloseGiftWindow();
    void onMainWindowSizeChange(QRect geo);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onPageCall(const QString &key, const QJsonValue &value, int pageId);

    Ui::FullFrameWebview *m_ui;
    OverlayDrag m_drag;
    bool m_backgroundTrans = false;
    PAGE_TYPE m_pageType = PAGE_TYPE(0);
    QPointer<CefViewWidget> m_view;
};
