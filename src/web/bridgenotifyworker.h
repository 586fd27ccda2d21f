#pragma once

#include <QJsonValue>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

// One page call on its way to the receivers: the message text with the id
// of the view that sent it, and whether that view showed one of the
// program's own pages when it called.
struct WebJsMessage
{
    QString text;
    int pageId = -1;
    bool ownPage = false;
};

// Turns page calls into notifications on a thread of its own, in arrival
// order: a text that is a JSON object with "key" and "value" becomes one
// webJsNotify; anything else is dropped.
class BridgeNotifyWorker : public QThread
{
    Q_OBJECT
public:
    explicit BridgeNotifyWorker(QObject *parent = nullptr);
    // Stops the loop and waits for it: the thread never outlives the object.
    ~BridgeNotifyWorker() override;

    void startWorker();
    // Ends the loop; texts still queued are not handled. Does not wait.
    void stopWorker();
    void push(const WebJsMessage &message);
    void push(const QString &text) { push(WebJsMessage{text, -1, false}); }

    // The parse step of the loop: false for a text that is no message.
    static bool parseMessage(const QString &text, QString *key, QJsonValue *value);

signals:
    // Emitted on the worker thread. pageId and ownPage let receivers tell
    // the program's own pages from sites shown in a view.
    void webJsNotify(const QString &key, const QJsonValue &value, int pageId, bool ownPage);

protected:
    void run() override;

private:
    bool m_running = false;
    QList<WebJsMessage> m_queue;
    QMutex m_mutex;
    QWaitCondition m_wakeUp;
};
