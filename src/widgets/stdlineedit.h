#pragma once

#include <QLineEdit>

// A line edit that reports focus changes and takes Enter for itself.
class StdLineedit : public QLineEdit
{
    Q_OBJECT
public:
    explicit StdLineedit(QWidget *parent = nullptr);

signals:
    void sStdLineeditFocusIn();
    void sStdLineeditFocusOut();
    void sEnter();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
