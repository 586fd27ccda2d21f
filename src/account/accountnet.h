#pragma once

#include <QByteArray>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// What the account service and its dialogs share about talking to the
// maker's API on a network manager of their own.
namespace accountnet {

// Every delay and every time-out of the account requests passes through
// here, so tests can shorten them; both scales are 1 unless a test sets them.
int scaled(int milliseconds);
void setTimeScale(double scale);
int timeout(int milliseconds);
void setTimeoutScale(double scale);

// Replies longer than this are refused as a failed transfer.
inline constexpr qint64 kMaxReplyBytes = 1024 * 1024;

// POSTs the UTF-8 body with Content-Type "application/json" and a transfer
// time-out (through timeout()); a user agent is added when one is given.
QNetworkReply *postJson(QNetworkAccessManager *manager, const QString &url, const QString &body,
                        int transferTimeoutMs, const QByteArray &userAgent = QByteArray());

// The maker's e-mail check ("store": the address is to be newly taken,
// "reset": it must belong to an account), posted with the address as typed
// and a 10 s transfer time-out; tag heads the debug line.
void postEmailCheck(QNetworkAccessManager *manager, const QString &action, const QString &email, const char *tag);

// The body of a finished reply the server answered without error; false with
// a debug line (tag first) when it has no HTTP status, reports an error (HTTP
// error statuses included) or is too long.
bool readReply(QNetworkReply *reply, const char *tag, QString *body);

// An engine-bridge reply (httperror) that came with a body to read: the
// bridge reports the server's own status, any 2xx counts.
bool isDelivered(int httperror);

} // namespace accountnet
