#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QStringList>

// Process-wide JSON message channel to the companion converter over a local
// socket. Without a socket it is inert: sends are dropped. Any object may emit
// sDataReceived to feed a message in as if the peer had sent it. GUI thread.
class IPCClient : public QObject
{
    Q_OBJECT
public:
    static IPCClient *instance();

    // Attaches a connected socket (not owned); null detaches.
    void setSocket(QLocalSocket *socket);
    QLocalSocket *socket() const { return m_socket; }

signals:
    void sDataReceived(QString message);

public slots:
    void onDataReceived();
    void onErrorOccurred(QLocalSocket::LocalSocketError socketError);
    // True when the whole message was written to a connected socket.
    bool sendData(QString message);
    bool sendData(QJsonObject obj);

private:
    IPCClient() = default;
    bool write(const QString &message);

    QPointer<QLocalSocket> m_socket;
    QByteArray m_pending;
};

// Takes every complete top-level JSON object off the front of `buffer` and
// returns each as one compact text (white space outside strings removed;
// strings, blanks included, kept as sent). An unfinished object stays in the
// buffer for the next read; bytes between objects are dropped.
QStringList takeIpcMessages(QByteArray &buffer);
