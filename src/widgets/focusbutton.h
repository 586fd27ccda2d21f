#pragma once

#include <QPushButton>

// Push button that reports focus changes; it keeps the focus while the
// pointer is over the user panel it opens.
class FocusButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FocusButton(QWidget *parent = nullptr);

signals:
    void sFocus();
    void sUnfocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
