/*
 * Asks a user signed in with the default password for a new one and posts it to the set-password
 * URL. Submit clears both message labels, checks each field and requires the two to match. It then
 * calls beginSubmit and onBeginNetworkLogin, which stores the address and password for resend()
 * and onChanged(). onChanged saves them as the remembered login, clears the password notice, signs
 * in with them, shows a toast and closes; the close cross also clears the notice.
 */
#include "account/changedefaultpasswordwindow.h"

#include "ui_changedefaultpasswordwindow.h"
#include "account/accountfields.h"
#include "account/accountreply.h"
#include "account/passwordfield.h"
#include "account/user.h"
#include "app/appcolor.h"
#include "app/appurl.h"
#include "app/config.h"

#include <QEvent>

namespace {
constexpr int kToastLifetimeMs = 800;
const char kSubmitSheet[] =
    "QPushButton#submitBtn { border: 0; background: qlineargradient(spread : pad, x1 : 0, y1 : 0, x2 : 1, y2 : 0, "
    "stop : 0 %1, stop : 1 %2); border-radius: 20px; font-size: 16px;  color: %5; "
    "}QPushButton#submitBtn:hover { background: qlineargradient(spread : pad,x1 : 0,y1 : 0,x2 : 1,y2 : 0,stop : 0 "
    "%3,stop : 1 %4); }";
} // namespace

ChangeDefaultPasswordWindow::ChangeDefaultPasswordWindow(QWidget *parent)
    : PasswordChangeDialog(parent, "[Change Default Pwd]")
    , m_ui(new Ui::ChangeDefaultPasswordWindow())
{
    applyBaseSettings(false);
    // Closing only hides the dialog, so the object outlives close() and reject().
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The form goes into the content frame before finishLayout, which sizes the frame from that
    // form's layout.
    m_ui->setupUi(m_mainFrame);
    finishLayout();
    m_ui->changePwdLabel->clear();
    m_ui->changePwd2Label->clear();
    setupEye(m_ui->changePwdEye);
    setupEye(m_ui->changePwd2Eye);
    connect(m_ui->changePwdEye, &QPushButton::toggled, this, &ChangeDefaultPasswordWindow::onPwdEyeToggle);
    connect(m_ui->changePwd2Eye, &QPushButton::toggled, this, &ChangeDefaultPasswordWindow::onPwd2EyeToggle);

    AppColor *colors = AppColor::instance();
    // The sheet's placeholders take, in order, the gradient begin and end, the hover begin and
    // end, and the text colour.
    m_ui->widget_3->setStyleSheet(m_ui->widget_3->styleSheet()
                                  + QString(kSubmitSheet)
                                        .arg(colors->appGradientButtonBegin(), colors->appGradientButtonEnd(),
                                             colors->appGradientButtonHoverBegin(),
                                             colors->appGradientButtonHoverEnd(), colors->appButtonText()));
    appendFocusBorder(m_ui->changePwdEdit, colors->appButton());
    appendFocusBorder(m_ui->changePwd2Edit, colors->appButton());

    const auto submit = [this] { onSubmitBtnClicked(); };
    passwordfield::wire(m_ui->changePwdEdit, m_ui->changePwdLabel, this, submit);
    passwordfield::wire(m_ui->changePwd2Edit, m_ui->changePwd2Label, this, submit);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ChangeDefaultPasswordWindow::onClose);
    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ChangeDefaultPasswordWindow::onSubmitBtnClicked);
    // resend() goes through this signal, so it runs the request again with the stored values.
    connect(this, &ChangeDefaultPasswordWindow::sBeginNetworkLogin, this,
            &ChangeDefaultPasswordWindow::onBeginNetworkLogin);
}

ChangeDefaultPasswordWindow::~ChangeDefaultPasswordWindow()
{
    delete m_ui;
}

bool ChangeDefaultPasswordWindow::checkChangePwdEdit()
{
    return passwordfield::check(m_ui->changePwdEdit, m_ui->changePwdLabel);
}

bool ChangeDefaultPasswordWindow::checkChangePwd2Edit()
{
    return passwordfield::check(m_ui->changePwd2Edit, m_ui->changePwd2Label);
}

void ChangeDefaultPasswordWindow::onSubmitBtnClicked()
{
    m_ui->changePwdLabel->clear();
    m_ui->changePwd2Label->clear();
    // The second field is checked only when the first passes, so at most one field shows a
    // message.
    if (!checkChangePwdEdit() || !checkChangePwd2Edit())
        return;
    const QString newPassword = m_ui->changePwdEdit->text();
    if (newPassword != m_ui->changePwd2Edit->text()) {
        m_ui->changePwd2Label->setText(AccountText::text(AccountText::kPasswordMismatch));
        return;
    }
    beginSubmit();
    // The address is the registered one from the settings, not one typed here.
    onBeginNetworkLogin(Config::instance()->registerEmail(), newPassword);
}

void ChangeDefaultPasswordWindow::onBeginNetworkLogin(const QString &email, const QString &pwd)
{
    m_email = email;
    m_password = pwd;
    // Members are written in this order: email, password, site.
    const QString body = oneLineJson({{QLatin1String(AccountKeys::kEmail), email},
                                      {QLatin1String(AccountKeys::kPassword), pwd},
                                      {QLatin1String(AccountKeys::kSite), AppUrl::instance()->argSite()}});
    sendRequest(AppUrl::instance()->setPassword(), body);
}

void ChangeDefaultPasswordWindow::resend()
{
    // Before any request has been sent, both stored values are empty.
    emit sBeginNetworkLogin(m_email, m_password);
}

QLabel *ChangeDefaultPasswordWindow::messageLabel() const
{
    // The confirm field's label, the same one that shows the mismatch message.
    return m_ui->changePwd2Label;
}

void ChangeDefaultPasswordWindow::onChanged()
{
    Config *config = Config::instance();
    config->setRegisterPwdNotice(QString());
    config->setMemberRememberLoginAccount(m_email);
    config->setMemberRememberLoginPwd(m_password);
    config->setMemberRememberLogin(true);
    // Signs in with the new password that was just stored as the remembered one.
    User::instance()->login(m_email, m_password);
    // The toast is modal, so the dialog closes only after the toast has gone.
    showSuccessToast(tr("Changed successfully."), kToastLifetimeMs);
    close();
}

void ChangeDefaultPasswordWindow::onClose()
{
    // The notice leads here only once per sign-in that reports it.
    Config::instance()->setRegisterPwdNotice(QString());
    // reject() ends the dialog with a rejected result and leaves the remembered login as it was.
    reject();
}

void ChangeDefaultPasswordWindow::onPwdEyeToggle(bool toggled)
{
    m_ui->changePwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangeDefaultPasswordWindow::onPwd2EyeToggle(bool toggled)
{
    m_ui->changePwd2Edit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangeDefaultPasswordWindow::changeEvent(QEvent *event)
{
    // Only a language change is handled here; every other change event goes straight to
    // QWidget::changeEvent.
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    m_ui->parseTipsLabel->setText(tr("You are currently logged in with the default password."));
    m_ui->label->setText(tr("Please change it to keep your account safe."));
    m_ui->label_3->setText(tr("New Password"));
    m_ui->label_4->setText(tr("Confirm New Password"));
    m_ui->changePwdEdit->setPlaceholderText(tr("Password must be 6-18 characters"));
    m_ui->changePwd2Edit->setPlaceholderText(tr("Password must be 6-18 characters"));
    m_ui->submitBtn->setText(tr("Submit"));
    m_ui->changePwdLabel->clear();
    m_ui->changePwd2Label->clear();
    // Both fields are checked again so that any message is shown in the new language.
    checkChangePwdEdit();
    checkChangePwd2Edit();
}

void ChangeDefaultPasswordWindow::resizeEvent(QResizeEvent *event)
{
    // The base handles the resize first, then the cross is placed from the new width.
    BaseDialog::resizeEvent(event);
    placeCloseButton(m_ui->closeBtn);
}
