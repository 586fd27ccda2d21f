/*
 * Login dialog. The address combo is filled from the stored login addresses in Database and shows
 * a delete cross on each row through LoginItemDelegate, and the address and password start from
 * the values remembered in Config. Leaving the address field sends an e-mail check through
 * performRemoteUrl on Spindralutil, and the answer is matched by its callback id. Login posts the
 * credentials through m_network and re-sends failed attempts up to kMaxRetries times. A reply with
 * a token goes to User::setToken, and the sTokenLoginSuccess and sLoginFailed signals from User
 * end the loading state, then close the dialog or report the failure. The forgot and sign-up links
 * set their flags and reject.
 */
#include "account/loginwindow.h"

#include "ui_loginwindow.h"
#include "account/accountfields.h"
#include "account/accountnet.h"
#include "account/accountreply.h"
#include "account/loginitemdelegate.h"
#include "account/user.h"
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "common/logging.h"
#include "data/database.h"
#include "engine/spindralutil.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/elidedtext.h"

#include <QEvent>
#include <QListView>
#include <QNetworkReply>
#include <QTimer>

namespace {
constexpr int kTransferTimeoutMs = 10000;
constexpr int kRetryDelayMs = 1000;
// A failure is re-sent while the count is below this, so one login makes at most seven requests.
constexpr int kMaxRetries = 6;
// Lifetime passed to the success toast.
constexpr int kToastLifetimeMs = 800;
// updateDropDownArrow searches the combo's style sheet for these exact strings, so a replacement
// happens only when the sheet contains them character for character.
const char kArrowDown[] = "url(:/image/std_dropdown.png)";
const char kArrowUp[] = "url(:/image/std_dropup.png)";
const char kLoginSheet[] = "QPushButton#loginBtn { border: 0; background: %1; border-radius: 4px; font-size: 16px; "
                           "color: white; }QPushButton#loginBtn:hover { background: %2 }";
const char kForgetSheet[] = "StdLabel#loginForgetBtn { border: 0; font-size: 14px; color: #9C9C9C; }"
                            "StdLabel#loginForgetBtn:hover { color: %1; }";
const char kSignupSheet[] = "QPushButton { border: 0; font-size: 14px; color: #4F4F4F; }QPushButton:hover { color: "
                            "%1; }";
// %1 takes kBrandKey, which picks the image file used for the checked state.
const char kRememberSheet[] = "QPushButton { border: 0; image: url(:/image/batch_chackable.png); }"
                              "QPushButton:checked { image: url(:/image/batch_checked_%1.png); }";
} // namespace

LoginWindow::LoginWindow(QWidget *parent)
    : AccountDialog(parent)
    , m_ui(new Ui::LoginWindow())
{
    applyBaseSettings(false);
    m_ui->setupUi(m_mainFrame);
    finishLayout();
    setTitle(tr("Login"));

    // The combo gets a StdLineedit as its line edit, so the address field emits the focus and
    // Enter signals connected below.
    m_emailEdit = new StdLineedit(m_ui->loginEmailComboBox);
    m_ui->loginEmailComboBox->setLineEdit(m_emailEdit);
    m_emailEdit->setPlaceholderText(tr("Email"));
    m_ui->loginEmailLabel->clear();
    m_ui->loginPwdLabel->clear();
    // The password hint stays hidden until showPasswordHint shows it.
    m_ui->loginPwdLabel->hide();
    m_ui->closeBtn->raise();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &LoginWindow::onClose);

    Config *config = Config::instance();
    // The box is only ever checked here, never cleared.
    if (config->isMemberRememberLogin())
        m_ui->rememberCheck->setChecked(true);

    setupEye(m_ui->loginPwdEye);
    // The remember/forgot row ends with the fields. The link keeps its one
    // line; a longer remember text gives way, elided with its whole text as
    // tool-tip.
    m_ui->widget_9->setMaximumWidth(m_ui->loginPwdEdit->maximumWidth());
    m_ui->loginForgetBtn->setWordWrap(false);
    m_ui->loginForgetBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    ElidedText::attach(m_ui->rememberBtn);
    m_ui->rememberCheck->setStyleSheet(QString(kRememberSheet).arg(QLatin1String(kBrandKey)));
    m_ui->widget_5->setStyleSheet(m_ui->widget_5->styleSheet() + QString(kLoginSheet).arg(kAccent, kAccentHover));
    m_ui->widget_9->setStyleSheet(m_ui->widget_9->styleSheet() + QString(kForgetSheet).arg(kAccent));
    m_ui->loginSignupBtn->setStyleSheet(QString(kSignupSheet).arg(kAccent));
    appendFocusBorder(m_ui->loginPwdEdit, kAccent);
    m_ui->loginEmailComboBox->setStyleSheet(m_ui->loginEmailComboBox->styleSheet()
                                            + QStringLiteral("QComboBox:focus { border: 1px solid %1; }").arg(kAccent));

    connect(m_ui->loginPwdEye, &QPushButton::toggled, this, &LoginWindow::onPwdEyeToggle);
    connect(m_ui->rememberBtn, &StdLabel::sClicked, this, &LoginWindow::onRememberBtnClicked);
    connect(m_ui->loginForgetBtn, &StdLabel::sClicked, this, &LoginWindow::onLoginForgetBtnClicked);
    connect(m_ui->loginSignupBtn, &QPushButton::clicked, this, &LoginWindow::onLoginSignupBtnClicked);
    // Toggling the box writes the remember flag to Config at once, before any login happens.
    connect(m_ui->rememberCheck, &QPushButton::toggled, this, &LoginWindow::onRememberCheckToggled);
    connect(m_ui->loginBtn, &QPushButton::clicked, this, &LoginWindow::onLoginBtnClicked);
    connect(m_emailEdit, &StdLineedit::sStdLineeditFocusOut, this, &LoginWindow::onLoginEmailEditFocusOut);
    // textChanged is connected before the remembered account is set at the end of the constructor,
    // so that setText already runs onLoginEmailText.
    connect(m_emailEdit, &QLineEdit::textChanged, this, &LoginWindow::onLoginEmailText);
    connect(m_emailEdit, &StdLineedit::sStdLineeditFocusIn, this, &LoginWindow::onLoginEmailEditFocusIn);
    connect(m_emailEdit, &StdLineedit::sEnter, this, &LoginWindow::onLoginPwdEditEnter);
    connect(m_ui->loginPwdEdit, &StdLineedit::sStdLineeditFocusOut, this, &LoginWindow::onLoginPwdEditFocusOut);
    connect(m_ui->loginPwdEdit, &StdLineedit::sStdLineeditFocusIn, this, &LoginWindow::onLoginPwdEditFocusIn);
    connect(m_ui->loginPwdEdit, &StdLineedit::sEnter, this, &LoginWindow::onLoginPwdEditEnter);
    connect(&m_network, &QNetworkAccessManager::finished, this, &LoginWindow::onNetworkFinished);
    // The bridge signal carries replies for every caller; onPerformRemoteUrl filters them by the
    // stored callback id.
    connect(Spindralutil::instance(), &Spindralutil::sPerformRemoteUrl, this, &LoginWindow::onPerformRemoteUrl);
    connect(this, &LoginWindow::sBeginNetworkLogin, this, &LoginWindow::onBeginNetworkLogin);
    connect(User::instance(), &User::sTokenLoginSuccess, this, &LoginWindow::onTokenLoginSuccess);
    connect(User::instance(), &User::sLoginFailed, this, &LoginWindow::onLoginFailed);

    m_ui->loginEmailComboBox->addItems(Database::instance()->getLoginEmails());
    m_ui->loginEmailComboBox->setView(new QListView(m_ui->loginEmailComboBox));
    // The sheet is captured after the focus border was appended and before any arrow is removed,
    // so updateDropDownArrow can restore the full sheet later.
    m_boxStyle = m_ui->loginEmailComboBox->styleSheet();
    auto *delegate = new LoginItemDelegate(this);
    m_ui->loginEmailComboBox->setItemDelegate(delegate);
    // A press on a row's cross arrives in removeLoginItem.
    connect(delegate, &LoginItemDelegate::deleteItem, this, &LoginWindow::removeLoginItem);
    updateDropDownArrow();

    // Setting the address fires onLoginEmailText, which fills the password when the address equals
    // the remembered account; the next line then sets the remembered password either way.
    m_emailEdit->setText(config->memberRememberLoginAccount());
    m_ui->loginPwdEdit->setText(config->memberRememberLoginPwd());
}

LoginWindow::~LoginWindow()
{
    delete m_ui;
}

void LoginWindow::setEmail(const QString &email)
{
    m_emailEdit->setText(email);
}

// Any change closes the popup. The password is filled only when the text equals the remembered
// account exactly, so typing one more character clears it.
void LoginWindow::onLoginEmailText(const QString &text)
{
    m_ui->loginEmailComboBox->hidePopup();
    Config *config = Config::instance();
    if (text == config->memberRememberLoginAccount())
        m_ui->loginPwdEdit->setText(config->memberRememberLoginPwd());
    else
        m_ui->loginPwdEdit->clear();
}

// The emptiness test uses the simplified text, so whitespace alone counts as empty; otherwise the
// hint is cleared. With sendRequest true, the check body carries the text as typed together with
// the reset action.
bool LoginWindow::checkEmail(bool sendRequest)
{
    const QString address = m_emailEdit->text().simplified();
    if (address.isEmpty()) {
        m_ui->loginEmailLabel->setText(AccountText::text(AccountText::kEnterEmail));
        return false;
    }
    m_ui->loginEmailLabel->clear();
    if (!sendRequest)
        return true;
    const QString body = oneLineJson({{QLatin1String(AccountKeys::kEmail), m_emailEdit->text()},
                                      {QLatin1String(AccountKeys::kSite), AppUrl::instance()->argSite()},
                                      {QLatin1String(AccountKeys::kAction), QLatin1String(AccountKeys::kActionReset)}});
    // Each check replaces the stored id, so only the reply to the latest check is shown.
    m_checkCallbackId = Spindralutil::instance()->performRemoteUrl(AppUrl::instance()->checkEmail(), body, true);
    return true;
}

void LoginWindow::showPasswordHint(const QString &text)
{
    m_ui->loginPwdLabel->setText(text);
    m_ui->loginPwdLabel->show();
}

// passwordProblem returns an empty string for an acceptable password; any other text becomes the
// hint.
bool LoginWindow::checkPassword()
{
    m_ui->loginPwdLabel->clear();
    m_ui->loginPwdLabel->hide();
    const QString problem = accountfields::passwordProblem(m_ui->loginPwdEdit->text());
    if (problem.isEmpty())
        return true;
    showPasswordHint(problem);
    return false;
}

void LoginWindow::onLoginEmailEditFocusIn()
{
    m_ui->loginEmailLabel->clear();
}

void LoginWindow::onLoginEmailEditFocusOut()
{
    checkEmail(true);
}

void LoginWindow::onLoginPwdEditFocusIn()
{
    m_ui->loginPwdLabel->clear();
    m_ui->loginPwdLabel->hide();
}

void LoginWindow::onLoginPwdEditFocusOut()
{
    checkPassword();
}

void LoginWindow::onLoginPwdEditEnter()
{
    onLoginBtnClicked();
}

void LoginWindow::onLoginBtnClicked()
{
    // The checks short-circuit, so an empty address stops before the password is checked. No check
    // request is sent from here.
    if (!checkEmail(false) || !checkPassword())
        return;
    showLoading();
    // Each click starts with a fresh retry count.
    m_retries = 0;
    // The password goes out exactly as typed.
    onBeginNetworkLogin(accountfields::cleanedEmail(m_emailEdit->text()), m_ui->loginPwdEdit->text());
}

// Also reached from each delayed re-send; m_email and m_password keep the values those re-sends
// repeat.
void LoginWindow::onBeginNetworkLogin(const QString &email, const QString &pwd)
{
    m_email = email;
    m_password = pwd;
    const QString body = accountLoginBody(email, pwd);
    qCDebug(lcAccount) << "[URL] login_url: [ARG]" << redactedForLog(body);
    accountnet::postJson(&m_network, AppUrl::instance()->login(), body, kTransferTimeoutMs);
}

void LoginWindow::onNetworkFinished(QNetworkReply *reply)
{
    // deleteLater is queued first, so the reply is freed on every path.
    reply->deleteLater();
    QString body;
    if (!accountnet::readReply(reply, "[Login]", &body)) {
        retryLogin();
        return;
    }
    processLoginReply(body);
}

void LoginWindow::processLoginReply(const QString &text)
{
    qCDebug(lcAccount) << "[Login]" << redactedForLog(text);
    const AccountReply reply = parseAccountReply(text);
    // A body that does not parse is re-sent like a transport failure.
    if (!reply.parsed) {
        qCDebug(lcAccount) << "[login] parse json error retry";
        retryLogin();
        return;
    }
    if (reply.isRefusal()) {
        // A refusal ends the attempt: the counter is reset and the server's message appears as the
        // password hint.
        m_retries = 0;
        hideLoading();
        showPasswordHint(reply.message);
        return;
    }
    const QString token = reply.token();
    // An accepted reply that carries no token is re-sent like a failure.
    if (token.isEmpty()) {
        retryLogin();
        return;
    }
    m_retries = 0;
    // The loading state stays visible here; onTokenLoginSuccess or onLoginFailed hides it once
    // User reports back.
    User::instance()->setToken(token);
    Config *config = Config::instance();
    // The account is stored whatever the box says. The password is stored only when the box is
    // checked and is cleared otherwise.
    const bool remember = m_ui->rememberCheck->isChecked();
    config->setMemberRememberLoginAccount(m_email);
    config->setMemberRememberLogin(remember);
    config->setMemberRememberLoginPwd(remember ? m_password : QString());
}

void LoginWindow::retryLogin()
{
    // With kMaxRetries at 6, failures one to six each schedule a re-send after the scaled delay.
    // The seventh failure resets the counter, drops the loading state and shows the network error
    // as the password hint.
    if (m_retries < kMaxRetries) {
        ++m_retries;
        QTimer::singleShot(accountnet::scaled(kRetryDelayMs), this,
                           [this] { emit sBeginNetworkLogin(m_email, m_password); });
        return;
    }
    m_retries = 0;
    hideLoading();
    showPasswordHint(AccountText::text(AccountText::kNetworkError));
}

void LoginWindow::onTokenLoginSuccess(bool bSuccess)
{
    // The loading state is dropped even when the dialog is hidden, and nothing else happens in
    // that case.
    hideLoading();
    if (!isVisible())
        return;
    if (bSuccess) {
        // On success the toast lasts kToastLifetimeMs and the dialog closes. On failure an
        // auto-closing box is shown over the dialog's geometry, and the dialog stays open.
        showSuccessToast(tr("Logged in successfully"), kToastLifetimeMs);
        close();
        return;
    }
    AutoCloseFailedBox::showTip(tr("Failed to login."), geometry(), this, true);
}

void LoginWindow::onLoginFailed(const QString &message)
{
    // Unlike onTokenLoginSuccess, a hidden dialog returns here before the loading state is
    // touched.
    if (!isVisible())
        return;
    hideLoading();
    showPasswordHint(message);
}

void LoginWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    // An id of 0 means no check is waiting, and replies carrying another caller's id are ignored.
    if (m_checkCallbackId == 0 || callbackId != m_checkCallbackId)
        return;
    qCDebug(lcAccount) << "[CallbackId]" << callbackId << " [httpRetcode]" << httperror;
    // Clearing the id makes a second reply with the same id be ignored.
    m_checkCallbackId = 0;
    qCDebug(lcAccount) << "[Check Email]" << response;
    // The bridge hands over the HTTP code apart from the body, so parseBridgeReply takes both;
    // only a refusal is shown.
    const AccountReply reply = parseBridgeReply(httperror, response);
    if (reply.isRefusal())
        m_ui->loginEmailLabel->setText(reply.message);
}

void LoginWindow::onClose()
{
    reject();
}

void LoginWindow::onLoginForgetBtnClicked()
{
    // The flag is set before reject, so it is still readable once the dialog has closed.
    forgetPwdClicked = true;
    reject();
}

void LoginWindow::onLoginSignupBtnClicked()
{
    signupClicked = true;
    reject();
}

void LoginWindow::onRememberBtnClicked()
{
    // toggle() fires the box's toggled signal, so clicking the text also writes Config through
    // onRememberCheckToggled.
    m_ui->rememberCheck->toggle();
}

void LoginWindow::onRememberCheckToggled(bool bToggled)
{
    Config::instance()->setMemberRememberLogin(bToggled);
}

void LoginWindow::onPwdEyeToggle(bool toggled)
{
    m_ui->loginPwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

// The address is removed from Database at once, and the remembered account and password are
// cleared when they belong to it.
void LoginWindow::removeLoginItem(const QModelIndex &index)
{
    const QString address = m_ui->loginEmailComboBox->itemText(index.row());
    Database::instance()->removeLoginEmail(address);
    Config *config = Config::instance();
    if (address == config->memberRememberLoginAccount()) {
        config->setMemberRememberLoginAccount(QString());
        config->setMemberRememberLoginPwd(QString());
    }
    // The press that asked for it is still being delivered to the row.
    QTimer::singleShot(0, this, [this, address] {
        // The row is looked up again by exact, case-sensitive text because row numbers may have
        // changed by the time the deferred call runs; if the address is already gone, nothing is
        // removed.
        const int row = m_ui->loginEmailComboBox->findText(address, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row >= 0)
            m_ui->loginEmailComboBox->removeItem(row);
        updateDropDownArrow();
    });
}

// Uses the list from Database, not the combo's item count. With stored addresses, the sheet saved
// in the constructor comes back; with none, the arrow images in the current sheet become none, so
// an empty list shows no arrow.
void LoginWindow::updateDropDownArrow()
{
    if (!Database::instance()->getLoginEmails().isEmpty()) {
        m_ui->loginEmailComboBox->setStyleSheet(m_boxStyle);
        return;
    }
    QString sheet = m_ui->loginEmailComboBox->styleSheet();
    sheet.replace(QLatin1String(kArrowDown), QStringLiteral("none"));
    sheet.replace(QLatin1String(kArrowUp), QStringLiteral("none"));
    m_ui->loginEmailComboBox->setStyleSheet(sheet);
}

// Events other than a language change go to AccountDialog::changeEvent. On a language change the
// texts are set one by one, and the password label receives the length hint text while its shown
// or hidden state is left unchanged.
void LoginWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        AccountDialog::changeEvent(event);
        return;
    }
    m_ui->parseTipsLabel->setText(tr("Login"));
    m_emailEdit->setPlaceholderText(tr("Email"));
    m_ui->loginPwdEdit->setPlaceholderText(tr("Password"));
    m_ui->loginPwdLabel->setText(AccountText::text(AccountText::kPasswordLength));
    m_ui->rememberBtn->setText(tr("Remember password"));
    m_ui->loginForgetBtn->setText(tr("Forgot password >"));
    m_ui->loginBtn->setText(tr("Login"));
    m_ui->loginSignupBtn->setText(tr("New here? Sign up  >"));
}
