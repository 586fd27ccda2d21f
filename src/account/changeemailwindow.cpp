/*
 * Dialog that changes the signed-in account's e-mail address. The constructor fills the current
 * address from Config and wires the fields. Leaving the new-address field posts an e-mail check
 * through m_checkManager, and only a refusal from that check is ever written under the field.
 * Submit validates locally and posts the change through m_changeManager. A failed or unparsable
 * reply re-sends the stored request through the sBeginNetworkLogin signal after a delay, up to
 * kMaxRetries times. A successful change stores the new address in Config, signs the account in
 * again and closes the dialog.
 */
#include "account/changeemailwindow.h"

#include "ui_changeemailwindow.h"
#include "account/accountfields.h"
#include "account/accountnet.h"
#include "account/accountreply.h"
#include "account/passwordfield.h"
#include "account/user.h"
#include "app/appurl.h"
#include "app/config.h"
#include "common/jsonutils.h"
#include "common/logging.h"

#include <QEvent>
#include <QNetworkReply>
#include <QTimer>

namespace {
// Timeout handed to accountnet::postJson for each change request.
constexpr int kTransferTimeoutMs = 10000;
constexpr int kRetryDelayMs = 1000;
// A failed change is re-sent while m_failures is below this, so one submit makes at most seven
// requests before the network error is shown.
constexpr int kMaxRetries = 6;
// %1 is the normal background and %2 the hover background; the constructor fills both with the
// accent colours.
const char kSubmitSheet[] = "QPushButton { border: 0; background: %1;border-radius: 4px; font-size: 16px; color: "
                            "white; }QPushButton:hover { background: %2 }";
} // namespace

ChangeEmailWindow::ChangeEmailWindow(QWidget *parent)
    : AccountDialog(parent)
    , m_ui(new Ui::ChangeEmailWindow())
{
    // The base settings come first, setupUi then fills m_mainFrame, and finishLayout runs only
    // once the generated widgets exist.
    applyBaseSettings(true);
    setEscEnterEnabled(true);
    m_ui->setupUi(m_mainFrame);
    finishLayout();
    // The hint labels start empty and only get text when a check fails.
    m_ui->changeEmailLabel->clear();
    m_ui->changeNewEmailLabel->clear();
    m_ui->changePwdLabel->clear();

    connect(m_ui->changeNewEmailEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &ChangeEmailWindow::onChangeNewEmailEditFocusOut);
    connect(m_ui->changePwdEdit, &StdLineedit::sStdLineeditFocusOut, this, &ChangeEmailWindow::onChangePwdEditFocusOut);
    connect(m_ui->changeNewEmailEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &ChangeEmailWindow::onChangeNewEmailEditFocusIn);
    connect(m_ui->changePwdEdit, &StdLineedit::sStdLineeditFocusIn, this, &ChangeEmailWindow::onChangePwdEditFocusIn);
    // Enter in either field takes the same path as the Submit button.
    connect(m_ui->changeNewEmailEdit, &StdLineedit::sEnter, this, &ChangeEmailWindow::onSubmitBtnClicked);
    connect(m_ui->changePwdEdit, &StdLineedit::sEnter, this, &ChangeEmailWindow::onSubmitBtnClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ChangeEmailWindow::onClose);

    setupEye(m_ui->loginPwdEye);
    connect(m_ui->loginPwdEye, &QPushButton::toggled, this, &ChangeEmailWindow::onPwdEyeToggle);
    // The eye button is set up and connected, but it starts hidden.
    m_ui->loginPwdEye->setVisible(false);

    // m_currentEmail keeps the address as it was on opening, and processResponseEmailChange
    // compares the stored register address against it; m_email is overwritten by the first submit.
    m_currentEmail = Config::instance()->accountEmail();
    m_email = m_currentEmail;
    m_ui->changeEmailEdit->setText(m_currentEmail);

    m_ui->submitBtn->setStyleSheet(QString(kSubmitSheet).arg(kAccent, kAccentHover));
    for (QLineEdit *edit : {static_cast<QLineEdit *>(m_ui->changeEmailEdit),
                            static_cast<QLineEdit *>(m_ui->changeNewEmailEdit),
                            static_cast<QLineEdit *>(m_ui->changePwdEdit)})
        appendFocusBorder(edit, kAccent);

    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ChangeEmailWindow::onSubmitBtnClicked);
    connect(this, &ChangeEmailWindow::sBeginNetworkLogin, this, &ChangeEmailWindow::onBeginNetworkLogin);
    // Two managers keep the replies apart: a finished reply goes to the check handler or the
    // change handler according to which manager sent it.
    connect(&m_checkManager, &QNetworkAccessManager::finished, this, &ChangeEmailWindow::onNetworkFinishedEmailCheck);
    connect(&m_changeManager, &QNetworkAccessManager::finished, this,
            &ChangeEmailWindow::onNetworkFinishedEmailChange);
}

ChangeEmailWindow::~ChangeEmailWindow()
{
    delete m_ui;
}

bool ChangeEmailWindow::checkChangePwdEdit()
{
    return passwordfield::check(m_ui->changePwdEdit, m_ui->changePwdLabel);
}

// Returns false only for empty text, after showing the enter-email hint. With sendCheck true, a
// non-empty address is also posted to the e-mail check with the store action. The answer arrives
// later in onNetworkFinishedEmailCheck, so the return value never waits for it.
bool ChangeEmailWindow::checkChangeNewEmailEdit(bool sendCheck)
{
    const QString typed = m_ui->changeNewEmailEdit->text();
    if (typed.isEmpty()) {
        m_ui->changeNewEmailLabel->setText(AccountText::text(AccountText::kEnterEmail));
        return false;
    }
    if (!sendCheck)
        return true;
    // The check gets the text as typed, not the cleaned form that Submit sends.
    accountnet::postEmailCheck(&m_checkManager, QLatin1String(AccountKeys::kActionStore), typed, "[Check email]");
    return true;
}

void ChangeEmailWindow::onSubmitBtnClicked()
{
    m_ui->changeEmailLabel->clear();
    m_ui->changeNewEmailLabel->clear();
    m_ui->changePwdLabel->clear();
    const QString email = accountfields::cleanedEmail(m_ui->changeNewEmailEdit->text());
    // The checks short-circuit, so when the address field is empty the password is not checked and
    // only one hint shows. Neither check posts anything from here.
    if (!checkChangeNewEmailEdit(false) || !checkChangePwdEdit())
        return;
    // Each submit has its own re-sends; the password goes out as typed.
    m_failures = 0;
    // The token is read from Config at submit time and kept in m_token with the other values for
    // re-sends.
    onBeginNetworkLogin(email, m_ui->changePwdEdit->text(), Config::instance()->accountToken());
}

// Reached from Submit and from each delayed re-send. It records the values so that
// retryNetworkLogin can repeat the same request, and it shows the loading state on every call.
void ChangeEmailWindow::onBeginNetworkLogin(const QString &email, const QString &pwd, const QString &token)
{
    m_email = email;
    m_password = pwd;
    m_token = token;
    const QJsonObject body{{QLatin1String(AccountKeys::kEmail), email},
                           {QLatin1String(AccountKeys::kPassword), pwd},
                           {QLatin1String(AccountKeys::kToken), token}};
    const QString text = jsonObjectToString(body);
    showLoading();
    const QString url = AppUrl::instance()->changeEmail();
    // The body holds the password and the token, so it is logged only through redactedForLog.
    qCDebug(lcAccount) << "[Change email]" << url << " : " << redactedForLog(text);
    accountnet::postJson(&m_changeManager, url, text, kTransferTimeoutMs);
}

void ChangeEmailWindow::onNetworkFinishedEmailCheck(QNetworkReply *reply)
{
    // deleteLater is queued before any early return, so every reply is freed whether or not it
    // could be read.
    reply->deleteLater();
    QString body;
    // An unreadable check reply is dropped without a retry; the check only gives advice and never
    // blocks Submit.
    if (accountnet::readReply(reply, "[Check email]", &body))
        processResponseEmailCheck(body);
}

void ChangeEmailWindow::processResponseEmailCheck(const QString &body)
{
    qCDebug(lcAccount) << "processResponseEmailCheck" << body;
    const AccountReply reply = parseAccountReply(body);
    // Only a refusal is shown; an accepted address leaves the label as it is.
    if (reply.isRefusal())
        m_ui->changeNewEmailLabel->setText(reply.message);
}

void ChangeEmailWindow::onNetworkFinishedEmailChange(QNetworkReply *reply)
{
    reply->deleteLater();
    QString body;
    // A transport failure counts as one failure and schedules a re-send, and the loading state
    // stays up meanwhile.
    if (!accountnet::readReply(reply, "[Change email]", &body)) {
        retryNetworkLogin();
        return;
    }
    processResponseEmailChange(body);
}

void ChangeEmailWindow::processResponseEmailChange(const QString &body)
{
    qCDebug(lcAccount) << "processResponseEmailChange" << redactedForLog(body);
    const AccountReply reply = parseAccountReply(body);
    // A body that does not parse is treated like a transport failure and re-sent.
    if (!reply.parsed) {
        retryNetworkLogin();
        return;
    }
    if (reply.isRefusal()) {
        // A refusal ends the attempt. The counter is reset so the next submit gets its full set of
        // re-sends, and the reason appears under the password field.
        m_failures = 0;
        hideLoading();
        m_ui->changePwdLabel->setText(reply.message);
        return;
    }
    // The new address is stored before the account signs in again, so the
    // re-login and every later start use it.
    Config *config = Config::instance();
    config->setAccountEmail(m_email);
    config->setMemberRememberLoginAccount(m_email);
    // The register address follows the change only when it equalled the address the dialog opened
    // with. An empty opening address never matches, so in that case the register address is left
    // alone.
    if (!m_currentEmail.isEmpty() && config->registerEmail() == m_currentEmail)
        config->setRegisterEmail(m_email);
    User::instance()->tryLogin();
    hideLoading();
    showSuccessToast(tr("Your email has been changed."));
    close();
}

// With kMaxRetries at 6, failures one to six each schedule a re-send after the scaled delay. The
// seventh failure resets the counter, drops the loading state and shows the network error under
// the password field.
void ChangeEmailWindow::retryNetworkLogin()
{
    if (m_failures < kMaxRetries) {
        ++m_failures;
        // Passing this as the context object means the pending call is dropped if the dialog is
        // destroyed first. The re-send goes through the signal, which is connected to
        // onBeginNetworkLogin.
        QTimer::singleShot(accountnet::scaled(kRetryDelayMs), this,
                           [this] { emit sBeginNetworkLogin(m_email, m_password, m_token); });
        return;
    }
    m_failures = 0;
    hideLoading();
    m_ui->changePwdLabel->setText(AccountText::text(AccountText::kNetworkError));
}

void ChangeEmailWindow::onChangeNewEmailEditFocusOut()
{
    checkChangeNewEmailEdit(true);
}

void ChangeEmailWindow::onChangePwdEditFocusOut()
{
    checkChangePwdEdit();
}

void ChangeEmailWindow::onChangeNewEmailEditFocusIn()
{
    m_ui->changeNewEmailLabel->clear();
}

void ChangeEmailWindow::onChangePwdEditFocusIn()
{
    m_ui->changePwdLabel->clear();
}

void ChangeEmailWindow::onPwdEyeToggle(bool toggled)
{
    m_ui->changePwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangeEmailWindow::onClose()
{
    reject();
}

void ChangeEmailWindow::onToLoginBtnClicked()
{
    m_toLogin = true;
    reject();
}

// Events other than a language change go straight to QWidget::changeEvent. On a language change
// the generated texts are redone and the hints cleared. Both checks then run again so that any
// hint comes back in the new language, and with sendCheck true this also posts a fresh e-mail
// check whenever the address field has text.
void ChangeEmailWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    m_ui->retranslateUi(m_mainFrame);
    m_ui->changeEmailLabel->clear();
    m_ui->changeNewEmailLabel->clear();
    m_ui->changePwdLabel->clear();
    checkChangePwdEdit();
    checkChangeNewEmailEdit(true);
}

// The base resize runs first, and the close button is then placed against the new size.
void ChangeEmailWindow::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    placeCloseButton(m_ui->closeBtn);
}
