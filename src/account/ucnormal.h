#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class UcNormal;
}

// The account pop-up under the classic title bar's user button: name and
// e-mail of the signed-in account, "Change Password" and "Log out". Closes
// as soon as the focus leaves it.
class UcNormal : public BaseDialog
{
    Q_OBJECT
public:
    explicit UcNormal(QWidget *parent = nullptr);
    ~UcNormal() override;

signals:
    void sChangePwd();

public slots:
    void onChangePwdClicked();
    void onLogoutClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    Ui::UcNormal *m_ui;
};
