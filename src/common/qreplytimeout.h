#pragma once

#include <QObject>

class QNetworkReply;

// Puts a time limit on one running reply. Lives as the reply's child, so it
// dies with the reply; if the reply still runs when the limit expires it is
// aborted, scheduled for deletion, and timeout() is emitted.
class QReplyTimeout : public QObject
{
    Q_OBJECT
public:
    QReplyTimeout(QNetworkReply *reply, int timeoutMs);

signals:
    void timeout();

private slots:
    void onTimeout();
};
