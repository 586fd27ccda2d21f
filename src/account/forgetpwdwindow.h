#pragma once

#include "account/accountdialog.h"

#include <QNetworkAccessManager>

namespace Ui {
class ForgetpwdWindow;
}
class QNetworkReply;

// Asks the maker's service to mail a password-reset link to an address that
// belongs to an account. The opener shows the login dialog after it when
// isToLogin() is set.
class ForgetpwdWindow : public AccountDialog
{
    Q_OBJECT
public:
    explicit ForgetpwdWindow(QWidget *parent = nullptr);
    ~ForgetpwdWindow() override;

    bool isToLogin() const { return m_toLogin; }
    void hideToLoginBtn();

public slots:
    void onSendMailBtnClicked();
    void onBeginNetworkLogin(const QString &email);
    void onNetworkFinishedEmailCheck(QNetworkReply *reply);
    void onNetworkFinishedEmailForget(QNetworkReply *reply);
    void onLoginEmailEditFocusOut();
    void onLoginEmailEditEnter();
    void onClose();
    void onToLoginBtn();

signals:
    void sBeginNetworkLogin(QString email);

protected:
    void changeEvent(QEvent *event) override;

private:
    bool checkForgetEmailEdit(bool sendCheck);
    void retryNetworkLogin();
    void processResponseEmailCheck(const QString &body);
    void processResponseEmailForget(const QString &body);

    Ui::ForgetpwdWindow *m_ui;
    bool m_toLogin = false;
    QString m_email;
    int m_failures = 0;
    QNetworkAccessManager m_checkManager;
    QNetworkAccessManager m_resetManager;
};
