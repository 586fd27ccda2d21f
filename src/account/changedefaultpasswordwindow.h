#pragma once

#include "account/passwordchangedialog.h"

namespace Ui {
class ChangeDefaultPasswordWindow;
}

// Asks a user who signed in with a default password for a new one and sets
// it for the address stored with the password notice.
class ChangeDefaultPasswordWindow : public PasswordChangeDialog
{
    Q_OBJECT
public:
    explicit ChangeDefaultPasswordWindow(QWidget *parent = nullptr);
    ~ChangeDefaultPasswordWindow() override;

public slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onPwd2EyeToggle(bool toggled);
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(const QString &email, const QString &pwd);

signals:
    void sBeginNetworkLogin(QString email, QString pwd);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    void resend() override;
    QLabel *messageLabel() const override;
    void onChanged() override;

private:
    bool checkChangePwdEdit();
    bool checkChangePwd2Edit();

    Ui::ChangeDefaultPasswordWindow *m_ui;
    QString m_email;
    QString m_password;
};
