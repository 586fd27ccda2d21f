/*
 * Queues page messages from any thread under one mutex and hands them, oldest first, to a loop on
 * its own thread that parses each one and emits webJsNotify. m_inFlight counts emitted
 * notifications until their queued call to delivered runs on the object's thread, so the cap in
 * push covers the queue plus the ones in flight. startWorker must come first; stopWorker clears
 * m_running and wakes the loop, which returns with anything still queued.
 */
#include "web/bridgenotifyworker.h"

#include "common/logging.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

namespace {
const QString kKeyMember = QStringLiteral("key");
const QString kValueMember = QStringLiteral("value");
}

BridgeNotifyWorker::BridgeNotifyWorker(QObject *parent) : QThread(parent)
{
    // This object lives on the thread that made it (the receivers' thread):
    // a queued call per notification tells when its delivery has run.
    connect(this, &BridgeNotifyWorker::webJsNotify, this, &BridgeNotifyWorker::delivered, Qt::QueuedConnection);
}

BridgeNotifyWorker::~BridgeNotifyWorker()
{
    // Stops and joins the loop, so run never touches members of a destroyed object.
    stopWorker();
    wait();
}

void BridgeNotifyWorker::startWorker()
{
    {
        QMutexLocker lock(&m_mutex);
        m_running = true;
    }
    start(QThread::InheritPriority);
}

void BridgeNotifyWorker::stopWorker()
{
    {
        QMutexLocker lock(&m_mutex);
        m_running = false;
        // Woken under the lock, so the loop cannot miss the stop between checking m_running and
        // waiting.
        m_wakeUp.wakeAll();
    }
    exit(0);
}

bool BridgeNotifyWorker::push(const WebJsMessage &message)
{
    if (message.text.size() > MaxMessageChars) {
        qCWarning(lcWeb) << "[WebJsNotify] page message dropped:" << message.text.size()
                         << "characters, more than" << MaxMessageChars << "; page" << message.pageId;
        return false;
    }
    QMutexLocker lock(&m_mutex);
    // For example, 990 queued plus 10 in flight makes 1000 and the new message is dropped.
    if (m_queue.size() + m_inFlight >= MaxPendingMessages) {
        // Only the first drop of a full period logs; the total is reported once a message is taken
        // again.
        if (m_dropped++ == 0)
            qCWarning(lcWeb) << "[WebJsNotify]" << MaxPendingMessages
                             << "page messages waiting; dropping new ones, first from page" << message.pageId;
        return false;
    }
    if (m_dropped > 0) {
        qCWarning(lcWeb) << "[WebJsNotify]" << m_dropped << "page messages were dropped while the queue was full";
        m_dropped = 0;
    }
    m_queue.append(message);
    m_wakeUp.wakeOne();
    return true;
}

void BridgeNotifyWorker::delivered()
{
    QMutexLocker lock(&m_mutex);
    // Runs through the queued connection on the object's thread, once per emitted notification.
    --m_inFlight;
}

bool BridgeNotifyWorker::parseMessage(const QString &text, QString *key, QJsonValue *value)
{
    QByteArray bytes = text.toUtf8();
    // Everything from the first NUL on is ignored, so "{...}\0junk" parses as the object alone.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    // Both members must be present; a key that is not a string becomes empty, and the value may be
    // any JSON value, null included.
    if (!object.contains(kKeyMember) || !object.contains(kValueMember))
        return false;
    *key = object.value(kKeyMember).toString();
    *value = object.value(kValueMember);
    return true;
}

void BridgeNotifyWorker::run()
{
    forever {
        WebJsMessage message;
        {
            QMutexLocker lock(&m_mutex);
            while (m_running && m_queue.isEmpty())
                m_wakeUp.wait(&m_mutex);
            if (!m_running)
                return;
            message = m_queue.takeFirst();
            // Still waiting, until its delivery has run (or it is dropped).
            ++m_inFlight;
        }
        qCDebug(lcWeb).noquote() << "[WebJsNotify]" << message.pageId << message.text;
        QString key;
        QJsonValue value;
        if (!parseMessage(message.text, &key, &value)) {
            // A text that fails to parse is never emitted, so its in-flight count is returned here
            // instead of by delivered.
            QMutexLocker lock(&m_mutex);
            --m_inFlight;
            continue;
        }
        emit webJsNotify(key, value, message.pageId, message.ownPage);
    }
}
