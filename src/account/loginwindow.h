#pragma once

#include "account/accountdialog.h"

#include <QModelIndex>
#include <QNetworkAccessManager>

namespace Ui {
class LoginWindow;
}
class QNetworkReply;
class StdLineedit;

// Password sign-in with the addresses that signed in before on this
// computer: the login request returns a token, which the account service
// signs in with; its outcome closes the dialog or shows the failure.
class LoginWindow : public AccountDialog
{
    Q_OBJECT
public:
    explicit LoginWindow(QWidget *parent = nullptr);
    ~LoginWindow() override;

    void setEmail(const QString &email);

    // Read by the opener after the dialog closed.
    bool forgetPwdClicked = false;
    bool signupClicked = false;

public slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onRememberBtnClicked();
    void onLoginForgetBtnClicked();
    void onLoginSignupBtnClicked();
    void onLoginBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void onBeginNetworkLogin(const QString &email, const QString &pwd);
    void onTokenLoginSuccess(bool bSuccess);
    void onLoginFailed(const QString &message);
    void onRememberCheckToggled(bool bToggled);
    void onLoginEmailEditFocusOut();
    void onLoginPwdEditFocusOut();
    void onLoginEmailEditFocusIn();
    void onLoginPwdEditFocusIn();
    void onLoginPwdEditEnter();
    void onLoginEmailText(const QString &text);
    void onNetworkFinished(QNetworkReply *reply);
    void removeLoginItem(const QModelIndex &index);

signals:
    void sBeginNetworkLogin(QString email, QString pwd);

protected:
    void changeEvent(QEvent *event) override;

private:
    bool checkEmail(bool sendRequest);
    bool checkPassword();
    void retryLogin();
    void processLoginReply(const QString &reply);
    void updateDropDownArrow();
    void showPasswordHint(const QString &text);

    Ui::LoginWindow *m_ui;
    StdLineedit *m_emailEdit;
    int m_checkCallbackId = 0;
    QNetworkAccessManager m_network;
    QString m_boxStyle;
    QString m_email;
    QString m_password;
    int m_retries = 0;
};
