#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class GAnalytics;
class QNetworkAccessManager;

// One queued analytics event: the whole request body and when it was queued.
struct AnalyticsMessage
{
    QJsonObject event;
    QDateTime queuedAt;
};

// Queue of GA4 measurement-protocol events, posted one at a time, oldest
// first, on a repeating timer; events older than four hours are dropped
// unsent. GUI thread only.
class GAnalyticsWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultSendIntervalMs = 30000;
    static constexpr qint64 kMaxMessageAgeMs = 4LL * 60 * 60 * 1000;
    static const char kQueueTimeFormat[];

    explicit GAnalyticsWorker(GAnalytics *parent);

    void enqueue(const QJsonObject &event);
    int queueSize() const { return m_messageQueue.size(); }

    void setSendingEnabled(bool enabled);
    bool isSendingEnabled() const { return m_sending; }
    void setSendInterval(int milliseconds);
    int sendInterval() const { return m_sendInterval; }
    void setLogLevel(int level) { m_logLevel = level; }
    int logLevel() const { return m_logLevel; }

    void setMeasurementId(const QString &id) { m_measurementId = id; }
    void setApiSecret(const QString &secret) { m_apiSecret = secret; }
    void setClientId(const QString &id) { m_clientId = id; }
    QString clientId() const { return m_clientId; }
    void setLanguage(const QString &language) { m_language = language; }
    QString language() const { return m_language; }
    QString screenSizeText() const { return m_screenSize; }
    QString userAgentText() const;

    QNetworkAccessManager *networkManager() const { return m_networkManager; }
    void setNetworkManager(QNetworkAccessManager *manager);

    // Origin of the collection service ("https://host"), from the brand's
    // URL configuration; nothing is posted without one.
    void setCollectionServer(const QString &origin) { m_collectionServer = origin; }
    QString collectionServer() const { return m_collectionServer; }
    // Test seam: the clock that stamps and ages messages.
    void setClock(std::function<QDateTime()> clock);

    // Two entries per message: the event as indented JSON, the queue time.
    QStringList queueToStringList() const;
    void queueFromStringList(const QStringList &entries);

public slots:
    void postMessage();
    void postMessageFinished();

private:
    // Diagnostics sink; kept silent, since the texts may carry the secret.
    void writeLog(int level, const QString &text);

    GAnalytics *m_facade;
    QNetworkAccessManager *m_networkManager = nullptr;
    QList<AnalyticsMessage> m_messageQueue;
    QTimer m_sendTimer;
    QNetworkRequest m_postRequest;
    int m_logLevel = 2;
    QString m_measurementId;
    QString m_apiSecret;
    QString m_clientId;
    QString m_appName;
    QString m_appVersion;
    QString m_language;
    QString m_screenSize;
    QString m_collectionServer;
    bool m_sending = false;
    bool m_posting = false;
    int m_sendInterval = kDefaultSendIntervalMs;
    std::function<QDateTime()> m_clock;
};
