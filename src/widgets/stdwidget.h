#pragma once

#include <QWidget>

// A plain widget that reports pointer entry and exit, focus loss and clicks.
class StdWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StdWidget(QWidget *parent = nullptr);

signals:
    void sEnter();
    void sLeave();
    void sFocusOut();
    void sClicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
