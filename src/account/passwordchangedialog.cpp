/*
 * Runs one password request for a subclass dialog: beginSubmit raises the overlay and resets the
 * re-send count, sendRequest stores the bridge's callback id, and onPerformRemoteUrl acts only on
 * the reply carrying that id. An unparsed reply goes to retryNetworkLogin, which calls the
 * subclass's resend until the count reaches kMaxRetries. A refusal shows the server's message in
 * messageLabel, and any other parsed reply calls onChanged.
 */
#include "account/passwordchangedialog.h"

#include "account/accountfields.h"
#include "account/accountreply.h"
#include "common/logging.h"
#include "engine/spindralutil.h"

#include <QLabel>

namespace {
constexpr int kMaxRetries = 6;
} // namespace

PasswordChangeDialog::PasswordChangeDialog(QWidget *parent, const char *logTag)
    : AccountDialog(parent)
    , m_logTag(logTag)
{
    connect(Spindralutil::instance(), &Spindralutil::sPerformRemoteUrl, this,
            &PasswordChangeDialog::onPerformRemoteUrl);
}

void PasswordChangeDialog::beginSubmit()
{
    showLoading();
    m_retries = 0;
}

void PasswordChangeDialog::sendRequest(const QString &url, const QString &body)
{
    m_callbackId = Spindralutil::instance()->performRemoteUrl(url, body, true);
}

void PasswordChangeDialog::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    // Every bridge reply reaches this slot, also those for other dialogs, so only the stored id
    // counts; before any send that id is still 0.
    if (m_callbackId == 0 || callbackId != m_callbackId)
        return;
    qCDebug(lcAccount) << m_logTag << httperror << redactedForLog(response);
    const AccountReply reply = parseBridgeReply(httperror, response);
    if (!reply.parsed) {
        retryNetworkLogin();
        return;
    }
    hideLoading();
    if (reply.isRefusal()) {
        m_retries = 0;
        messageLabel()->setText(reply.message);
        return;
    }
    onChanged();
}

void PasswordChangeDialog::retryNetworkLogin()
{
    // With kMaxRetries at 6, failures one to six each re-send, and the seventh failed transfer in
    // a row shows the network message instead.
    if (m_retries < kMaxRetries) {
        ++m_retries;
        resend();
        return;
    }
    m_retries = 0;
    hideLoading();
    messageLabel()->setText(AccountText::text(AccountText::kNetworkError));
}
