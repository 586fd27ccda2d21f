#pragma once

#include "account/accountdialog.h"

namespace Ui {
class SignupWindow;
}

// Creates an account on the maker's service from an e-mail address, a
// password and a user name; the new account is signed in at once with the
// token of the reply.
class SignupWindow : public AccountDialog
{
    Q_OBJECT
public:
    explicit SignupWindow(QWidget *parent = nullptr);
    ~SignupWindow() override;

    // Read by the opener after the dialog closed.
    bool toLogin() const { return m_toLogin; }
    QString signedUpEmail() const { return m_signedUpEmail; }

    bool checkEmail(bool send);
    bool checkPassword();
    bool checkName();
    static bool isEmailValid(const QString &text);

public slots:
    void onClose();
    void onToLoginBtnClicked();
    void onPwdEyeToggle(bool toggled);
    void onSignupBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void onBeginNetworkLogin(const QString &email, const QString &name, const QString &pwd);

signals:
    void sBeginNetworkLogin(QString email, QString name, QString pwd);

protected:
    void changeEvent(QEvent *event) override;

private:
    void onRegisterReply(int httperror, const QString &response);
    void onCheckReply(int httperror, const QString &response);

    Ui::SignupWindow *m_ui;
    bool m_toLogin = false;
    QString m_signedUpEmail;
    int m_registerCallbackId = 0;
    int m_emailCheckCallbackId = 0;
    QString m_requestEmail;
    QString m_requestPassword;
    QString m_requestName;
    int m_registerRetryCount = 0;
};
