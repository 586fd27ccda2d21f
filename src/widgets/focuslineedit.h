#pragma once

#include <QLineEdit>

// Line edit that reports focus changes and mouse releases.
class FocusLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit FocusLineEdit(QWidget *parent = nullptr);

signals:
    void sFocus();
    void sUnfocus();
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
