/*
 * Dialog that asks the service to mail a password-reset link. Leaving the address field posts an
 * e-mail check with the reset action through m_checkManager, and only refusals from that check are
 * shown. Send Email, or Enter in the field, posts the reset request through m_resetManager. A
 * failed or unparsable reply is re-sent after a delay, up to kMaxRetries times. After a success
 * the dialog shows a toast and stays open; the return link sets m_toLogin before rejecting.
 */
#include "account/forgetpwdwindow.h"

#include "ui_forgetpwdwindow.h"
#include "account/accountfields.h"
#include "account/accountnet.h"
#include "account/accountreply.h"
#include "app/appurl.h"
#include "common/jsonutils.h"
#include "common/logging.h"

#include <QEvent>
#include <QNetworkReply>
#include <QTimer>

namespace {
constexpr int kTransferTimeoutMs = 10000;
constexpr int kRetryDelayMs = 1000;
// Failures below this schedule a re-send, so one send makes at most seven requests.
constexpr int kMaxRetries = 6;
// The selector names #sendMailBtn because the sheet is appended to the container widget_5, not set
// on the button itself.
const char kSendSheet[] = "QPushButton#sendMailBtn { border: 0; background: %1; border-radius: 4px; font-size: "
                          "16px;  color: white; }QPushButton#sendMailBtn:hover { background: %2; }";
} // namespace

ForgetpwdWindow::ForgetpwdWindow(QWidget *parent)
    : AccountDialog(parent)
    , m_ui(new Ui::ForgetpwdWindow())
{
    applyBaseSettings(true);
    m_ui->setupUi(m_mainFrame);
    finishLayout();
    m_ui->forgetEmailLabel->clear();
    // Appending to the container's sheet keeps its existing rules.
    m_ui->widget_5->setStyleSheet(m_ui->widget_5->styleSheet() + QString(kSendSheet).arg(kAccent, kAccentHover));
    appendFocusBorder(m_ui->forgetEmailEdit, kAccent);

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onClose);
    connect(m_ui->signupToLoginBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onToLoginBtn);
    connect(m_ui->sendMailBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onSendMailBtnClicked);
    connect(m_ui->forgetEmailEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &ForgetpwdWindow::onLoginEmailEditFocusOut);
    connect(m_ui->forgetEmailEdit, &StdLineedit::sEnter, this, &ForgetpwdWindow::onLoginEmailEditEnter);
    connect(this, &ForgetpwdWindow::sBeginNetworkLogin, this, &ForgetpwdWindow::onBeginNetworkLogin);
    connect(&m_checkManager, &QNetworkAccessManager::finished, this, &ForgetpwdWindow::onNetworkFinishedEmailCheck);
    connect(&m_resetManager, &QNetworkAccessManager::finished, this, &ForgetpwdWindow::onNetworkFinishedEmailForget);
}

ForgetpwdWindow::~ForgetpwdWindow()
{
    delete m_ui;
}

void ForgetpwdWindow::hideToLoginBtn()
{
    m_ui->signupToLoginBtn->hide();
}

// Returns false only for empty text, with the enter-email hint. With sendCheck true, a non-empty
// address is also posted for checking, and the answer is handled later in
// onNetworkFinishedEmailCheck.
bool ForgetpwdWindow::checkForgetEmailEdit(bool sendCheck)
{
    const QString typed = m_ui->forgetEmailEdit->text();
    if (typed.isEmpty()) {
        m_ui->forgetEmailLabel->setText(AccountText::text(AccountText::kEnterEmail));
        return false;
    }
    if (!sendCheck)
        return true;
    // The check gets the raw typed text, while the reset request gets the cleaned address.
    accountnet::postEmailCheck(&m_checkManager, QLatin1String(AccountKeys::kActionReset), typed,
                               "[Forget Password]");
    return true;
}

void ForgetpwdWindow::onSendMailBtnClicked()
{
    m_ui->forgetEmailLabel->clear();
    const QString email = accountfields::cleanedEmail(m_ui->forgetEmailEdit->text());
    // Only emptiness is tested here, and no check request is posted.
    if (!checkForgetEmailEdit(false))
        return;
    // The loading state is shown here rather than in onBeginNetworkLogin, so a re-send keeps the
    // state that is already showing.
    showLoading();
    // Each send starts with a fresh failure count.
    m_failures = 0;
    onBeginNetworkLogin(email);
}

// Also reached from each delayed re-send through sBeginNetworkLogin; m_email keeps the address
// those re-sends repeat. The body adds the product and site arguments from AppUrl.
void ForgetpwdWindow::onBeginNetworkLogin(const QString &email)
{
    m_email = email;
    AppUrl *urls = AppUrl::instance();
    const QJsonObject body{{QLatin1String(AccountKeys::kEmail), email},
                           {QLatin1String(AccountKeys::kProduct), urls->argProduct()},
                           {QLatin1String(AccountKeys::kSite), urls->argSite()}};
    const QString url = urls->forgetPasswordEmail();
    const QString text = jsonObjectToString(body);
    qCDebug(lcAccount) << "[Forget Password]" << url << "[Args]" << text;
    accountnet::postJson(&m_resetManager, url, text, kTransferTimeoutMs);
}

void ForgetpwdWindow::onNetworkFinishedEmailCheck(QNetworkReply *reply)
{
    // deleteLater is queued first, so the reply is freed on every path.
    reply->deleteLater();
    QString body;
    if (accountnet::readReply(reply, "[Forget Password]", &body))
        processResponseEmailCheck(body);
}

void ForgetpwdWindow::processResponseEmailCheck(const QString &body)
{
    const AccountReply reply = parseAccountReply(body);
    // Only a refusal writes the hint; an accepted address leaves the label alone.
    if (reply.isRefusal())
        m_ui->forgetEmailLabel->setText(reply.message);
}

void ForgetpwdWindow::onNetworkFinishedEmailForget(QNetworkReply *reply)
{
    reply->deleteLater();
    QString body;
    // A transport failure schedules a re-send, and the loading state stays visible meanwhile.
    if (!accountnet::readReply(reply, "[Forget Password]", &body)) {
        retryNetworkLogin();
        return;
    }
    processResponseEmailForget(body);
}

void ForgetpwdWindow::processResponseEmailForget(const QString &body)
{
    const AccountReply reply = parseAccountReply(body);
    // A body that does not parse is re-sent like a transport failure.
    if (!reply.parsed) {
        retryNetworkLogin();
        return;
    }
    // The request has an answer at this point, so the loading state goes in both the refusal case
    // and the success case.
    hideLoading();
    if (reply.isRefusal()) {
        m_failures = 0;
        m_ui->forgetEmailLabel->setText(reply.message);
        return;
    }
    // The dialog stays open after the toast, with the address still in the field.
    showSuccessToast(tr("Please check your inbox/spam to reset password."));
}

void ForgetpwdWindow::retryNetworkLogin()
{
    if (m_failures < kMaxRetries) {
        ++m_failures;
        // Passing this as the context object drops the re-send if the dialog is destroyed before
        // the delay ends.
        QTimer::singleShot(accountnet::scaled(kRetryDelayMs), this, [this] { emit sBeginNetworkLogin(m_email); });
        return;
    }
    // After the seventh failure the counter is reset so that a later send starts fresh, and the
    // network error replaces the hint.
    m_failures = 0;
    hideLoading();
    m_ui->forgetEmailLabel->setText(AccountText::text(AccountText::kNetworkError));
}

void ForgetpwdWindow::onLoginEmailEditFocusOut()
{
    checkForgetEmailEdit(true);
}

void ForgetpwdWindow::onLoginEmailEditEnter()
{
    onSendMailBtnClicked();
}

void ForgetpwdWindow::onClose()
{
    reject();
}

// m_toLogin is set before reject, so isToLogin() reports it once the dialog has closed.
void ForgetpwdWindow::onToLoginBtn()
{
    m_toLogin = true;
    reject();
}

// Events other than a language change go to QWidget::changeEvent. On a language change the texts
// are set one by one through tr, and the hint label is left as it was.
void ForgetpwdWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    m_ui->parseTipsLabel->setText(tr("Forget Password"));
    m_ui->loginEmailLabel_3->setText(tr("Don't worry. We will send an email to help\nyou reset your password."));
    m_ui->forgetEmailEdit->setPlaceholderText(tr(" Please enter your registered Email"));
    m_ui->sendMailBtn->setText(tr("Send Email"));
    m_ui->signupToLoginBtn->setText(tr(" Return to Login"));
}
