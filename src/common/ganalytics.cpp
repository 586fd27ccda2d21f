/*
 * Front end of usage analytics. Settings pass straight through to the GAnalyticsWorker it owns,
 * and each sendEvent call builds one complete GA4 measurement-protocol body and enqueues it for
 * the worker's timer to post. The stream operators save and restore the worker's pending queue as
 * a string list.
 */
#include "common/ganalytics.h"

#include "common/ganalyticsworker.h"

#include <QDataStream>
#include <QJsonArray>
#include <QJsonObject>

namespace {
const QLatin1String kClientIdKey("client_id");
const QLatin1String kEventsKey("events");
const QLatin1String kNameKey("name");
const QLatin1String kParamsKey("params");
const QLatin1String kCategoryKey("category");
const QLatin1String kEngagementTimeKey("engagement_time_msec");
const QLatin1String kSessionIdKey("session_id");
const QLatin1String kOperatingSystemKey("operation_system");
const QLatin1String kOperatingSystem("Linux");
constexpr int kEngagementTimeMs = 100;
} // namespace

GAnalytics *GAnalytics::instance()
{
    // Allocated on the first call and never deleted, so the pointer stays valid until the process
    // exits.
    static GAnalytics *analytics = new GAnalytics;
    return analytics;
}

// The worker gets this object as its parent and also keeps it as its facade.
GAnalytics::GAnalytics(QObject *parent) : QObject(parent), m_worker(new GAnalyticsWorker(this))
{
}

GAnalytics::~GAnalytics()
{
    // Deleting the child first removes it from this object's children, so QObject's own cleanup
    // does not delete it a second time.
    delete m_worker;
}

void GAnalytics::setMeasurementId(const QString &id) { m_worker->setMeasurementId(id); }
void GAnalytics::setApiSecret(const QString &secret) { m_worker->setApiSecret(secret); }
void GAnalytics::setClientId(const QString &id) { m_worker->setClientId(id); }
void GAnalytics::setCollectionServer(const QString &origin) { m_worker->setCollectionServer(origin); }
void GAnalytics::setSendingEnabled(bool enabled) { m_worker->setSendingEnabled(enabled); }
bool GAnalytics::isSendingEnabled() const { return m_worker->isSendingEnabled(); }
void GAnalytics::setSendInterval(int milliseconds) { m_worker->setSendInterval(milliseconds); }
int GAnalytics::sendInterval() const { return m_worker->sendInterval(); }
void GAnalytics::setLogLevel(int level) { m_worker->setLogLevel(level); }
int GAnalytics::logLevel() const { return m_worker->logLevel(); }
void GAnalytics::setLanguage(const QString &language) { m_worker->setLanguage(language); }
QString GAnalytics::language() const { return m_worker->language(); }
QNetworkAccessManager *GAnalytics::networkManager() const { return m_worker->networkManager(); }
void GAnalytics::setNetworkManager(QNetworkAccessManager *manager) { m_worker->setNetworkManager(manager); }

void GAnalytics::sendEvent(const QString &category, const QString &eventName, const QString &eventParamName,
                           const QString &eventParamValue)
{
    // eventParamName is ignored; only the value shapes the event name.
    Q_UNUSED(eventParamName)
    const QString clientId = m_worker->clientId();
    // session_id reuses the client id, so all events of one client share a session; engagement
    // time is a fixed 100 ms.
    const QJsonObject params{{kCategoryKey, category},
                             {kEngagementTimeKey, kEngagementTimeMs},
                             {kSessionIdKey, clientId},
                             {kOperatingSystemKey, kOperatingSystem}};
    // Example: eventName "click" with value "save" gives the name "click_save"; an empty value
    // leaves "click".
    const QString name = eventParamValue.isEmpty() ? eventName : eventName + QLatin1Char('_') + eventParamValue;
    const QJsonObject event{{kNameKey, name}, {kParamsKey, params}};
    m_worker->enqueue(QJsonObject{{kClientIdKey, clientId}, {kEventsKey, QJsonArray{event}}});
}

void GAnalytics::sendEvent(const QString &eventName)
{
    // Both one-argument forms send an event with an empty category and no parameter value.
    sendEventByName(eventName);
}

void GAnalytics::sendEventByName(const QString &eventName)
{
    sendEvent(QString(), eventName, QString(), QString());
}

QDataStream &operator<<(QDataStream &out, const GAnalytics &analytics)
{
    out << analytics.m_worker->queueToStringList();
    return out;
}

QDataStream &operator>>(QDataStream &in, GAnalytics &analytics)
{
    QStringList entries;
    in >> entries;
    // Restored entries are appended to what is already queued, not put in place of it.
    analytics.m_worker->queueFromStringList(entries);
    return in;
}
