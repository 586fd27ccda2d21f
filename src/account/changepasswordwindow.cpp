/*
 * Dialog that changes the signed-in account's password. It checks three password fields locally,
 * then builds a JSON body and hands it to sendRequest on PasswordChangeDialog. The base class
 * works through the overrides: resend() repeats the stored request via sBeginNetworkLogin,
 * messageLabel() supplies the confirm field's label, and onChanged() finishes a success. On
 * success the new password is remembered, the account signs in with it and the dialog closes.
 */
#include "account/changepasswordwindow.h"

#include "ui_changepasswordwindow.h"
#include "account/accountfields.h"
#include "account/accountreply.h"
#include "account/passwordfield.h"
#include "account/user.h"
#include "app/appurl.h"
#include "app/config.h"

#include <QEvent>

namespace {
// %1 and %2 take the accent and hover colours in the constructor.
const char kSubmitSheet[] = "QPushButton{border: 0;background:  %1; border-radius: 4px;font-size: 16px; color: "
                            "#FFFFFF;}                            QPushButton:hover{background: %2;}";
} // namespace

ChangePasswordWindow::ChangePasswordWindow(QWidget *parent)
    : PasswordChangeDialog(parent, "[Change password]")
    , m_ui(new Ui::ChangePasswordWindow())
{
    applyBaseSettings(true);
    setEscEnterEnabled(true);
    m_ui->setupUi(m_mainFrame);
    finishLayout();
    m_ui->changePwdLabel->clear();
    m_ui->changeNewPwdLabel->clear();
    m_ui->changeNewPwd2Label->clear();
    m_ui->submitBtn->setStyleSheet(QString(kSubmitSheet).arg(kAccent, kAccentHover));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onClose);
    setupEye(m_ui->loginPwdEye);
    connect(m_ui->loginPwdEye, &QPushButton::toggled, this, &ChangePasswordWindow::onPwdEyeToggle);
    // The three field wirings share one submit action, so each field leads to the same validation
    // path as the button.
    const auto submit = [this] { onSubmitBtnClicked(); };
    passwordfield::wire(m_ui->changePwdEdit, m_ui->changePwdLabel, this, submit);
    passwordfield::wire(m_ui->changeNewPwdEdit, m_ui->changeNewPwdLabel, this, submit);
    passwordfield::wire(m_ui->changeNewPwd2Edit, m_ui->changeNewPwd2Label, this, submit);
    m_ui->loginPwdEye->setVisible(false);
    for (StdLineedit *edit : {m_ui->changePwdEdit, m_ui->changeNewPwdEdit, m_ui->changeNewPwd2Edit})
        appendFocusBorder(edit, kAccent);
    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onSubmitBtnClicked);
    connect(this, &ChangePasswordWindow::sBeginNetworkLogin, this, &ChangePasswordWindow::onBeginNetworkLogin);
}

ChangePasswordWindow::~ChangePasswordWindow()
{
    delete m_ui;
}

void ChangePasswordWindow::onSubmitBtnClicked()
{
    m_ui->changePwdLabel->clear();
    m_ui->changeNewPwdLabel->clear();
    m_ui->changeNewPwd2Label->clear();
    // Fields are checked in order and checking stops at the first failure, so only one hint shows
    // at a time.
    if (!passwordfield::check(m_ui->changePwdEdit, m_ui->changePwdLabel)
        || !passwordfield::check(m_ui->changeNewPwdEdit, m_ui->changeNewPwdLabel)
        || !passwordfield::check(m_ui->changeNewPwd2Edit, m_ui->changeNewPwd2Label))
        return;
    // Passwords are compared and sent exactly as typed.
    const QString newPassword = m_ui->changeNewPwdEdit->text();
    // The match test runs only after all three fields have passed their own checks, and the
    // strings are compared exactly.
    if (newPassword != m_ui->changeNewPwd2Edit->text()) {
        m_ui->changeNewPwd2Label->setText(AccountText::text(AccountText::kPasswordMismatch));
        return;
    }
    // beginSubmit runs only for a fresh submit; re-sends through resend() go straight to
    // onBeginNetworkLogin and skip it.
    beginSubmit();
    // The account address comes from Config, not from any field of this dialog.
    onBeginNetworkLogin(Config::instance()->accountEmail(), m_ui->changePwdEdit->text(), newPassword);
}

// Stores the three values so that resend() can repeat exactly this request. The body also carries
// the site argument from AppUrl, and both a submit and each re-send pass through here.
void ChangePasswordWindow::onBeginNetworkLogin(const QString &email, const QString &pwd, const QString &newpwd)
{
    m_email = email;
    m_password = pwd;
    m_newPassword = newpwd;
    const QString body = oneLineJson({{QLatin1String(AccountKeys::kEmail), email},
                                      {QLatin1String(AccountKeys::kPassword), pwd},
                                      {QLatin1String(AccountKeys::kNewPassword), newpwd},
                                      {QLatin1String(AccountKeys::kSite), AppUrl::instance()->argSite()}});
    sendRequest(AppUrl::instance()->resetPassword(), body);
}

void ChangePasswordWindow::resend()
{
    emit sBeginNetworkLogin(m_email, m_password, m_newPassword);
}

// The confirm field's label is the one handed to the base dialog for its messages.
QLabel *ChangePasswordWindow::messageLabel() const
{
    return m_ui->changeNewPwd2Label;
}

// The remembered account and password are set to the new pair before User::login signs in with
// that same pair.
void ChangePasswordWindow::onChanged()
{
    Config *config = Config::instance();
    config->setMemberRememberLoginAccount(m_email);
    config->setMemberRememberLoginPwd(m_newPassword);
    User::instance()->login(m_email, m_newPassword);
    showSuccessToast(tr("Your password has been changed."));
    close();
}

void ChangePasswordWindow::onClose()
{
    reject();
}

void ChangePasswordWindow::onToLoginBtnClicked()
{
    reject();
}

// Only the confirm field's echo mode follows the eye button, and the constructor hides that
// button.
void ChangePasswordWindow::onPwdEyeToggle(bool toggled)
{
    m_ui->changeNewPwd2Edit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

// Events other than a language change go to QWidget::changeEvent. On a language change each
// visible text is set through tr one by one, and any field hint is left as it was.
void ChangePasswordWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    m_ui->parseTipsLabel->setText(tr("Change password"));
    m_ui->signupEmailLabel_3->setText(tr("Current password"));
    m_ui->signupEmailLabel_4->setText(tr("New password"));
    m_ui->signupEmailLabel_5->setText(tr("Confirm new password"));
    m_ui->changePwdEdit->setPlaceholderText(tr("Enter your current password"));
    m_ui->changeNewPwdEdit->setPlaceholderText(tr("Use 6 or more characters"));
    m_ui->changeNewPwd2Edit->setPlaceholderText(tr("Use 6 or more characters"));
    m_ui->submitBtn->setText(tr("Submit"));
}

// The base resize runs first, and the close button is then placed against the new size.
void ChangePasswordWindow::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    placeCloseButton(m_ui->closeBtn);
}
