#pragma once

#include "widgets/toastbase.h"

namespace Ui {
class AutoCloseMessageBox;
}

// Green one-line toast for success and information.
class AutoCloseMessageBox : public ToastBase
{
    Q_OBJECT
public:
    // A lifetime of 0 means 2500 ms.
    AutoCloseMessageBox(QWidget *parent, int lifetime);
    ~AutoCloseMessageBox() override;

    static void showTip(const QString &message, const QRect &anchor, QWidget *parent, int elideWidth = 0,
                        int lifetime = 0, bool leftAligned = false, bool modal = true);
    static QFont messageFont();

private:
    Ui::AutoCloseMessageBox *m_ui;
};
