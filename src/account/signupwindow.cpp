/*
 * Sign-up dialog: the three fields are checked on focus-out and all together on submit, and then
 * the e-mail, name and password are posted to the register URL through the engine bridge. Replies
 * to the register request and to the background e-mail check both come through onPerformRemoteUrl,
 * told apart by their callback ids. An unparsed register reply re-sends the stored request through
 * sBeginNetworkLogin. A parsed one either shows the refusal or stores the token and the remembered
 * login, shows a toast and closes, after which the opener reads toLogin and signedUpEmail.
 */
#include "account/signupwindow.h"

#include "ui_signupwindow.h"
#include "account/accountfields.h"
#include "account/accountreply.h"
#include "account/passwordfield.h"
#include "account/user.h"
#include "app/appurl.h"
#include "app/config.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "engine/spindralutil.h"

#include <QEvent>

namespace {
// Checked against m_registerRetryCount: unparsed replies one to six each re-send, and the seventh
// in a row ends with the network message.
constexpr int kMaxRetries = 6;
// How long the success toast stays, in milliseconds, before the dialog has closed under it.
constexpr int kToastLifetimeMs = 800;
// %1 is filled with the normal and %2 with the hover background of the sign-up button.
const char kSignupSheet[] = "QPushButton#signupBtn{ border: 0; background:%1;color:white;border-radius:4px; "
                            "font-size: 16px;}QPushButton#signupBtn:hover{ background: %2; }";
} // namespace

SignupWindow::SignupWindow(QWidget *parent)
    : AccountDialog(parent)
    , m_ui(new Ui::SignupWindow())
{
    applyBaseSettings(true);
    m_ui->setupUi(m_mainFrame);
    finishLayout();
    setTitle(tr("Login"));
    // Error labels start empty and only get text from a failed check or a refusal.
    m_ui->signupEmailLabel->clear();
    m_ui->signupPwdLabel->clear();
    m_ui->signupNameLabel->clear();
    setupEye(m_ui->loginPwdEye);
    // Appended to the existing sheet so the rules already on the widget stay in force.
    m_ui->widget_5->setStyleSheet(m_ui->widget_5->styleSheet() + QString(kSignupSheet).arg(kAccent, kAccentHover));
    m_ui->signupToLoginBtn->setStyleSheet(m_ui->signupToLoginBtn->styleSheet()
                                          + QStringLiteral("QPushButton:hover { color: %1; }").arg(kAccent));
    for (StdLineedit *edit : {m_ui->signupEmailEdit, m_ui->signupPwdEdit, m_ui->signupNameEdit})
        appendFocusBorder(edit, kAccent);

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &SignupWindow::onClose);
    connect(m_ui->loginPwdEye, &QPushButton::toggled, this, &SignupWindow::onPwdEyeToggle);
    connect(m_ui->signupToLoginBtn, &QPushButton::clicked, this, &SignupWindow::onToLoginBtnClicked);
    // The e-mail, password and name edits all submit on Enter through this one lambda.
    const auto submit = [this] { onSignupBtnClicked(); };
    // Leaving the e-mail field also starts the server-side address check, not just the format
    // check.
    connect(m_ui->signupEmailEdit, &StdLineedit::sStdLineeditFocusOut, this, [this] { checkEmail(true); });
    connect(m_ui->signupEmailEdit, &StdLineedit::sStdLineeditFocusIn, m_ui->signupEmailLabel, &QLabel::clear);
    connect(m_ui->signupEmailEdit, &StdLineedit::sEnter, this, submit);
    passwordfield::wire(m_ui->signupPwdEdit, m_ui->signupPwdLabel, this, submit);
    connect(m_ui->signupNameEdit, &StdLineedit::sStdLineeditFocusOut, this, [this] { checkName(); });
    connect(m_ui->signupNameEdit, &StdLineedit::sStdLineeditFocusIn, m_ui->signupNameLabel, &QLabel::clear);
    connect(m_ui->signupNameEdit, &StdLineedit::sEnter, this, submit);
    connect(m_ui->signupBtn, &QPushButton::clicked, this, &SignupWindow::onSignupBtnClicked);
    // The bridge is shared, so replies for other requests arrive too; onPerformRemoteUrl keeps
    // only this dialog's ids.
    connect(Spindralutil::instance(), &Spindralutil::sPerformRemoteUrl, this, &SignupWindow::onPerformRemoteUrl);
    // Re-sends after an unparsed register reply come back into onBeginNetworkLogin through this
    // connection.
    connect(this, &SignupWindow::sBeginNetworkLogin, this, &SignupWindow::onBeginNetworkLogin);
}

SignupWindow::~SignupWindow()
{
    delete m_ui;
}

bool SignupWindow::isEmailValid(const QString &text)
{
    return accountfields::isEmailValid(text);
}

bool SignupWindow::checkEmail(bool send)
{
    const QString typed = m_ui->signupEmailEdit->text();
    // An empty field gets its own message before the format test runs.
    if (typed.isEmpty()) {
        m_ui->signupEmailLabel->setText(AccountText::text(AccountText::kEnterEmail));
        return false;
    }
    if (!isEmailValid(typed)) {
        m_ui->signupEmailLabel->setText(AccountText::text(AccountText::kValidEmail));
        return false;
    }
    if (send) {
        const QString body = oneLineJson({{QLatin1String(AccountKeys::kEmail), typed},
                                          {QLatin1String(AccountKeys::kSite), AppUrl::instance()->argSite()},
                                          {QLatin1String(AccountKeys::kAction), QLatin1String(AccountKeys::kActionStore)}});
        // A newer check overwrites the id, so the reply to an older check no longer matches and is
        // dropped.
        m_emailCheckCallbackId =
            Spindralutil::instance()->performRemoteUrl(AppUrl::instance()->checkEmail(), body, true);
    }
    return true;
}

bool SignupWindow::checkPassword()
{
    return passwordfield::check(m_ui->signupPwdEdit, m_ui->signupPwdLabel);
}

bool SignupWindow::checkName()
{
    if (!m_ui->signupNameEdit->text().isEmpty())
        return true;
    m_ui->signupNameLabel->setText(AccountText::text(AccountText::kEnterName));
    return false;
}

void SignupWindow::onSignupBtnClicked()
{
    // Cleared first so that only the failures of this submit remain visible.
    m_ui->signupEmailLabel->clear();
    m_ui->signupPwdLabel->clear();
    m_ui->signupNameLabel->clear();
    // The cleaned address is what gets registered, while checkEmail judges the raw text of the
    // field.
    const QString email = accountfields::cleanedEmail(m_ui->signupEmailEdit->text());
    // For example, '  Ann  "B" ' becomes 'Ann "B"' after simplified and 'Ann B' once the quotes
    // are removed.
    const QString name = m_ui->signupNameEdit->text().simplified().remove(QLatin1Char('"'));
    // Every check shows its message, also after an earlier one failed.
    const bool emailOk = checkEmail(true);
    const bool passwordOk = checkPassword();
    const bool nameOk = checkName();
    if (!emailOk || !passwordOk || !nameOk)
        return;
    // The overlay stays up across all re-sends, and each submit starts a fresh count.
    showLoading();
    m_registerRetryCount = 0;
    // The password goes out exactly as typed.
    onBeginNetworkLogin(email, name, m_ui->signupPwdEdit->text());
}

void SignupWindow::onBeginNetworkLogin(const QString &email, const QString &name, const QString &pwd)
{
    // Kept so that a re-send repeats exactly this request and a success can remember this address
    // and password.
    m_requestEmail = email;
    m_requestName = name;
    m_requestPassword = pwd;
    AppUrl *urls = AppUrl::instance();
    const QString body = oneLineJson({{QLatin1String(AccountKeys::kEmail), email},
                                      {QLatin1String(AccountKeys::kUsername), name},
                                      {QLatin1String(AccountKeys::kLastname), QString()},
                                      {QLatin1String(AccountKeys::kPassword), pwd},
                                      {QLatin1String(AccountKeys::kSite), urls->argSite()},
                                      {QLatin1String(AccountKeys::kProduct), urls->argProduct()},
                                      {QLatin1String(AccountKeys::kPlatform), urls->argPlatform()}});
    m_registerCallbackId = Spindralutil::instance()->performRemoteUrl(urls->registerUser(), body, true);
}

void SignupWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    // Both stored ids start at 0, so a 0 id would match a request that was never sent.
    if (callbackId == 0)
        return;
    if (callbackId == m_registerCallbackId)
        onRegisterReply(httperror, response);
    else if (callbackId == m_emailCheckCallbackId)
        onCheckReply(httperror, response);
}

void SignupWindow::onRegisterReply(int httperror, const QString &response)
{
    const AccountReply reply = parseBridgeReply(httperror, response);
    if (reply.parsed) {
        qCDebug(lcAccount) << "[Register]" << redactedForLog(response);
        // The reply code goes to analytics whether the server accepted or refused.
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("user_sign_up"),
                                          QStringLiteral("status"), reply.code);
        hideLoading();
        // A refusal is shown under the name field, the last one, and the retry count is reset for
        // the next submit.
        if (reply.isRefusal()) {
            m_registerRetryCount = 0;
            m_ui->signupNameLabel->setText(reply.message);
            return;
        }
        // The account exists from here on, whatever follows.
        if (!reply.token().isEmpty())
            User::instance()->setToken(reply.token());
        Config *config = Config::instance();
        // The address is remembered in every case; the password only when the remember-login
        // option is on.
        config->setMemberRememberLoginAccount(m_requestEmail);
        if (config->isMemberRememberLogin())
            config->setMemberRememberLoginPwd(m_requestPassword);
        showSuccessToast(tr("Sign up successfully."), kToastLifetimeMs);
        // Set before close so the opener can read the new address once the dialog is gone.
        m_signedUpEmail = m_requestEmail;
        close();
        return;
    }
    if (m_registerRetryCount >= kMaxRetries) {
        m_registerRetryCount = 0;
        hideLoading();
        m_ui->signupNameLabel->setText(AccountText::text(AccountText::kNetworkError));
        return;
    }
    ++m_registerRetryCount;
    // The overlay stays up; the signal leads back to onBeginNetworkLogin with the stored values.
    emit sBeginNetworkLogin(m_requestEmail, m_requestName, m_requestPassword);
}

void SignupWindow::onCheckReply(int httperror, const QString &response)
{
    qCDebug(lcAccount) << "[Check Email]" << httperror << response;
    const AccountReply reply = parseBridgeReply(httperror, response);
    // Only a refusal matters: an accepted address or an unreadable reply leaves the label as it
    // is.
    if (!reply.isRefusal())
        return;
    // A locally known message for the code wins over the server's text, which is used when none
    // exists.
    const QString local = User::instance()->errorMessage(reply.code);
    m_ui->signupEmailLabel->setText(local.isEmpty() ? reply.message : local);
}

void SignupWindow::onPwdEyeToggle(bool toggled)
{
    m_ui->signupPwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void SignupWindow::onClose()
{
    reject();
}

void SignupWindow::onToLoginBtnClicked()
{
    // Set before reject so the opener, which sees a rejected dialog either way, can tell this from
    // a plain close.
    m_toLogin = true;
    reject();
}

void SignupWindow::changeEvent(QEvent *event)
{
    // Only language changes are handled here; every other event goes to the base class.
    if (event->type() != QEvent::LanguageChange) {
        AccountDialog::changeEvent(event);
        return;
    }
    m_ui->parseTipsLabel->setText(tr("Sign Up"));
    m_ui->signupEmailEdit->setPlaceholderText(tr("Email"));
    m_ui->signupPwdEdit->setPlaceholderText(tr("Password"));
    m_ui->signupNameEdit->setPlaceholderText(tr("User Name"));
    m_ui->signupBtn->setText(tr("Sign up for Free"));
    m_ui->loginEmailLabel_3->setText(tr("By signing up, you agree to our Term of Use."));
    m_ui->signupToLoginBtn->setText(tr("Already have an account? Log in >"));
}
