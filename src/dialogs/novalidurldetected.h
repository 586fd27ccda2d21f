#pragma once

#include <QDialog>

// Picture pop-up saying that the paste found no usable link; closes as soon
// as it loses the keyboard focus. The caller places and shows it.
class NoValidUrlDetected : public QDialog
{
    Q_OBJECT
public:
    explicit NoValidUrlDetected(QWidget *parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent *event) override;
};
