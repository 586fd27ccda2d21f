#pragma once

#include "account/accountdialog.h"

namespace Ui {
class ChangePasswordWindow;
}

// Replaces the signed-in account's password: current, new and confirmed new
// password, sent through the engine bridge's web request; on success the new
// password is remembered and the account signs in again with it.
class ChangePasswordWindow : public AccountDialog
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
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);

signals:
    void sBeginNetworkLogin(QString email, QString pwd, QString newpwd);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void retryNetworkLogin();

    Ui::ChangePasswordWindow *m_ui;
    int m_callbackId = 0;
    int m_retries = 0;
    QString m_email;
    QString m_password;
    QString m_newPassword;
};
