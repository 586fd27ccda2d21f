#pragma once

#include "account/accountdialog.h"

class QLabel;

// The request side shared by the two password dialogs: one request through
// the engine bridge's web request, sent again at once after a failed
// transfer (six times at most), the server's refusal or the network message
// under the last field, and the subclass's success step.
class PasswordChangeDialog : public AccountDialog
{
    Q_OBJECT
public:
    PasswordChangeDialog(QWidget *parent, const char *logTag);

public slots:
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);

protected:
    // A submit that passed the checks: overlay up, a fresh series of re-sends.
    void beginSubmit();
    // Sends (or sends again) and keeps the id whose reply counts.
    void sendRequest(const QString &url, const QString &body);
    // Sends the stored request again, through the dialog's own signal.
    virtual void resend() = 0;
    virtual QLabel *messageLabel() const = 0;
    // The server carried out the request; the overlay is down.
    virtual void onChanged() = 0;

private:
    void retryNetworkLogin();

    const char *m_logTag;
    int m_callbackId = 0;
    int m_retries = 0;
};
