#pragma once

#include <QObject>
#include <QString>

class GAnalyticsWorker;
class QDataStream;
class QNetworkAccessManager;

// The program's usage analytics: builds one GA4 event body per call and hands
// it to the worker, which posts queued events on its timer. GUI thread only.
class GAnalytics : public QObject
{
    Q_OBJECT
public:
    // The process-wide facade, made on first use and kept until exit.
    static GAnalytics *instance();
    // Separate instances exist only for tests.
    explicit GAnalytics(QObject *parent = nullptr);
    ~GAnalytics() override;

    void setMeasurementId(const QString &id);
    void setApiSecret(const QString &secret);
    void setClientId(const QString &id);
    // Origin of the collection service; events wait until it is set.
    void setCollectionServer(const QString &origin);
    void setSendingEnabled(bool enabled);
    bool isSendingEnabled() const;
    void setSendInterval(int milliseconds);
    int sendInterval() const;
    void setLogLevel(int level);
    int logLevel() const;
    void setLanguage(const QString &language);
    QString language() const;
    QNetworkAccessManager *networkManager() const;
    void setNetworkManager(QNetworkAccessManager *manager);

    GAnalyticsWorker *worker() const { return m_worker; }

public slots:
    void sendEvent(const QString &category, const QString &eventName, const QString &eventParamName = QString(),
                   const QString &eventParamValue = QString());
    void sendEvent(const QString &eventName);
    void sendEventByName(const QString &eventName);

private:
    friend QDataStream &operator<<(QDataStream &out, const GAnalytics &analytics);
    friend QDataStream &operator>>(QDataStream &in, GAnalytics &analytics);

    GAnalyticsWorker *m_worker;
};

// The pending queue as one QStringList (event JSON, queue time, ...).
QDataStream &operator<<(QDataStream &out, const GAnalytics &analytics);
QDataStream &operator>>(QDataStream &in, GAnalytics &analytics);
