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
//
// Pages are outside input: a message longer than MaxMessageChars is dropped,
// and so is every message pushed while MaxPendingMessages are waiting
// (queued here, or emitted but not yet handled by the worker's own thread's
// event loop). Drops are logged as warnings.
class BridgeNotifyWorker : public QThread
{
    Q_OBJECT
public:
    static constexpr int MaxMessageChars = 1 << 20;
    static constexpr int MaxPendingMessages = 1000;

    explicit BridgeNotifyWorker(QObject *parent = nullptr);
    // Stops the loop and waits for it: the thread never outlives the object.
    ~BridgeNotifyWorker() override;

    void startWorker();
    // Ends the loop; texts still queued are not handled. Does not wait.
    void stopWorker();
    // False when the message was dropped (too long, or too many waiting).
    bool push(const WebJsMessage &message);
    bool push(const QString &text) { return push(WebJsMessage{text, -1, false}); }

    // The parse step of the loop: false for a text that is no message.
    static bool parseMessage(const QString &text, QString *key, QJsonValue *value);

signals:
    // Emitted on the worker thread. pageId and ownPage let receivers tell
    // the program's own pages from sites shown in a view.
    void webJsNotify(const QString &key, const QJsonValue &value, int pageId, bool ownPage);

protected:
    void run() override;

private:
    void delivered();

    bool m_running = false;
    QList<WebJsMessage> m_queue;
    // Emitted notifications whose queued delivery has not run yet.
    int m_inFlight = 0;
    // Messages dropped since the queue last took one, for the log.
    int m_dropped = 0;
    QMutex m_mutex;
    QWaitCondition m_wakeUp;
};
