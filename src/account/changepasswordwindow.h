#pragma once

#include "account/passwordchangedialog.h"

namespace Ui {
class ChangePasswordWindow;
}

// Replaces the signed-in account's password: current, new and confirmed new
// password, sent through the engine bridge's web request; on success the new
// password is remembered and the account signs in again with it.
class ChangePasswordWindow : public PasswordChangeDialog
{
    Q_OBJECT
public:
    explicit ChangePasswordWindow(QWidget *parent = nullptr);
    ~ChangePasswordWindow() override;

public slots:
    void onClose();
    void onToLoginBtnClicked();
    void onPwdEyeToggle(bool toggled);
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(const QString &email, const QString &pwd, const QString &newpwd);

signals:
    void sBeginNetworkLogin(QString email, QString pwd, QString newpwd);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    void resend() override;
    QLabel *messageLabel() const override;
    void onChanged() override;

private:
    Ui::ChangePasswordWindow *m_ui;
    QString m_email;
    QString m_password;
    QString m_newPassword;
};
