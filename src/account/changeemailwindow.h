#pragma once

#include "account/accountdialog.h"

#include <QNetworkAccessManager>

namespace Ui {
class ChangeEmailWindow;
}
class QNetworkReply;

// Replaces the signed-in account's e-mail address: the new address goes to
// the maker's e-mail check when its field is left, and Submit sends the
// change with the account password and token.
class ChangeEmailWindow : public AccountDialog
{
    Q_OBJECT
public:
    explicit ChangeEmailWindow(QWidget *parent = nullptr);
    ~ChangeEmailWindow() override;

    bool isToLogin() const { return m_toLogin; }

public slots:
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(const QString &email, const QString &pwd, const QString &token);
    void onNetworkFinishedEmailCheck(QNetworkReply *reply);
    void onNetworkFinishedEmailChange(QNetworkReply *reply);
    void onChangeNewEmailEditFocusOut();
    void onChangePwdEditFocusOut();
    void onChangeEmailEditFocusOut() {}
    void onChangeNewEmailEditFocusIn();
    void onChangePwdEditFocusIn();
    void onPwdEyeToggle(bool toggled);
    void onClose();
    void onToLoginBtnClicked();

signals:
    void sBeginNetworkLogin(QString email, QString pwd, QString token);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool checkChangeNewEmailEdit(bool sendCheck);
    bool checkChangePwdEdit();
    void retryNetworkLogin();
    void processResponseEmailCheck(const QString &body);
    void processResponseEmailChange(const QString &body);

    Ui::ChangeEmailWindow *m_ui;
    bool m_toLogin = false;
    // The account's address when the dialog opened.
    QString m_currentEmail;
    // The values of the last change request, for its re-sends.
    QString m_email;
    QString m_password;
    QString m_token;
    int m_failures = 0;
    QNetworkAccessManager m_checkManager;
    QNetworkAccessManager m_changeManager;
};
