#pragma once

#include "account/accountdialog.h"

namespace Ui {
class ChangeDefaultPasswordWindow;
}

// Asks a user who signed in with a default password for a new one and sets
// it for the address stored with the password notice.
class ChangeDefaultPasswordWindow : public AccountDialog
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
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);

signals:
    void sBeginNetworkLogin(QString email, QString pwd);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool checkChangePwdEdit();
    bool checkChangePwd2Edit();
    void retryNetworkLogin();

    Ui::ChangeDefaultPasswordWindow *m_ui;
    int m_callbackId = 0;
    int m_retries = 0;
    QString m_email;
    QString m_password;
};
