#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class StdMessageBox;
}

// Two-button confirmation box: question icon, message, Cancel and a confirm
// button ("Delete" unless the caller names it otherwise).
class StdMessageBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit StdMessageBox(QWidget *parent = nullptr);
    ~StdMessageBox() override;

    void setMessage(const QString &text);
    void setOkText(const QString &text);
    void setCancelText(const QString &text);

    static bool question(const QString &message, const QString &okText, const QString &cancelText,
                         QWidget *parent = nullptr);

private:
    Ui::StdMessageBox *m_ui;
};
