/*
 * Frames the byte stream from a local socket into JSON object messages and writes messages back to
 * it. Incoming bytes go from onDataReceived into m_pending, takeIpcMessages cuts off each finished
 * object, and each is emitted as sDataReceived. Sends block until the socket's buffer drains or a
 * wait runs out.
 */
#include "common/ipcclient.h"

#include "common/jsonutils.h"
#include "common/logging.h"

namespace {
constexpr int kWriteWaitMs = 30000;
// A peer that never closes its object must not grow the buffer without end.
constexpr int kMaxPendingBytes = 8 * 1024 * 1024;

bool isJsonBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
} // namespace

QStringList takeIpcMessages(QByteArray &buffer)
{
    QStringList messages;
    QByteArray current;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // The number of leading bytes that can be dropped: everything up to the last closed object or
    // the last byte seen outside any object.
    int consumed = 0;
    for (int i = 0; i < buffer.size(); ++i) {
        const char c = buffer.at(i);
        if (depth == 0) {
            if (c == '{') {
                depth = 1;
                current = "{";
            } else {
                consumed = i + 1;
            }
            continue;
        }
        if (inString) {
            current += c;
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        // Blanks outside strings are left out of the message text.
        if (isJsonBlank(c))
            continue;
        current += c;
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) {
                messages << QString::fromUtf8(current);
                current.clear();
                consumed = i + 1;
            }
        }
    }
    // For x{"a": 1}{"b" the x is dropped and {"a":1} closes at index 8, so consumed is 9 and {"b"
    // stays. No state survives between calls, so the next call scans that rest again from its
    // brace.
    buffer.remove(0, consumed);
    return messages;
}

IPCClient *IPCClient::instance()
{
    static IPCClient client;
    return &client;
}

void IPCClient::setSocket(QLocalSocket *socket)
{
    if (m_socket)
        disconnect(m_socket, nullptr, this, nullptr);
    m_socket = socket;
    // Bytes pending from an earlier socket cannot finish a message on the new one.
    m_pending.clear();
    if (!socket)
        return;
    connect(socket, &QLocalSocket::readyRead, this, &IPCClient::onDataReceived);
    connect(socket, &QLocalSocket::errorOccurred, this, &IPCClient::onErrorOccurred);
}

void IPCClient::onDataReceived()
{
    if (!m_socket)
        return;
    const QByteArray data = m_socket->readAll();
    qCDebug(lcCommon) << "[IPC] <<" << QString::fromUtf8(data);
    m_pending += data;
    const QStringList messages = takeIpcMessages(m_pending);
    // Checked after finished objects are taken off, so only an unfinished rest above 8 MiB is
    // dropped.
    if (m_pending.size() > kMaxPendingBytes) {
        qCWarning(lcCommon) << "[IPC] unfinished message too large, dropped";
        m_pending.clear();
    }
    for (const QString &message : messages)
        emit sDataReceived(message);
}

void IPCClient::onErrorOccurred(QLocalSocket::LocalSocketError socketError)
{
    qCWarning(lcCommon) << "[IPC] error" << int(socketError);
}

bool IPCClient::sendData(QString message)
{
    if (!m_socket)
        return false;
    return write(message);
}

bool IPCClient::sendData(QJsonObject obj)
{
    if (!m_socket)
        return false;
    return write(jsonObjectToString(obj));
}

bool IPCClient::write(const QString &message)
{
    const QByteArray bytes = message.toUtf8();
    if (m_socket->state() != QLocalSocket::ConnectedState || m_socket->write(bytes) != bytes.size())
        return false;
    // Written once nothing is left in the socket's buffer.
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(kWriteWaitMs))
            return false;
    }
    qCDebug(lcCommon) << "[IPC] >>" << message;
    return true;
}
