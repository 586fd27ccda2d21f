#pragma once

#include "widgets/toastbase.h"

namespace Ui {
class AutoCloseFailedBox;
}

// Red one-line toast for failures; always lives 2500 ms.
class AutoCloseFailedBox : public ToastBase
{
    Q_OBJECT
public:
    explicit AutoCloseFailedBox(QWidget *parent);
    ~AutoCloseFailedBox() override;

    static void showTip(const QString &message, const QRect &anchor, QWidget *parent, bool modal = true);

private:
    Ui::AutoCloseFailedBox *m_ui;
};
