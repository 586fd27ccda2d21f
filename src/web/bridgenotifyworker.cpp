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

BridgeNotifyWorker::BridgeNotifyWorker(QObject *parent) : QThread(parent) {}

BridgeNotifyWorker::~BridgeNotifyWorker()
{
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
        m_wakeUp.wakeAll();
    }
    exit(0);
}

void BridgeNotifyWorker::push(const WebJsMessage &message)
{
    QMutexLocker lock(&m_mutex);
    m_queue.append(message);
    m_wakeUp.wakeOne();
}

bool BridgeNotifyWorker::parseMessage(const QString &text, QString *key, QJsonValue *value)
{
    QByteArray bytes = text.toUtf8();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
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
        }
        qCDebug(lcWeb).noquote() << "[WebJsNotify]" << message.pageId << message.text;
        QString key;
        QJsonValue value;
        if (parseMessage(message.text, &key, &value))
            emit webJsNotify(key, value, message.pageId, message.ownPage);
    }
}
