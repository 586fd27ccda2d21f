/*
 * Finds the machine's country and city, serving the values cached in the settings while they are
 * fresh and otherwise asking the geolocation service and blocking until it answers.
 * lookupCountryCity reads the cache through Config, and on a stale or incomplete cache sends one
 * GET, then waits in a local event loop bounded by a single-shot timer that aborts the reply.
 * startLocationLookup runs that same lookup on the thread pool. The timeout sits in an atomic, so
 * a test can change it from any thread.
 */
#include "app/locationlookup.h"

#include "app/appurl.h"
#include "app/config.h"
#include "common/logging.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QtConcurrent>

namespace {
const QLatin1String kTimeFormat("yyyy-MM-dd hh:mm:ss");
const QLatin1String kJsonPath("/json");
const QLatin1String kCityKey("city");
const QLatin1String kCountryKey("country");
constexpr qint64 kCacheSeconds = 86400;
QAtomicInt g_timeoutMs(kDefaultLocationLookupTimeoutMs);

// Stale when no lookup time is stored, or when it is at least a day old: a time stored 86400 s
// before now counts as stale.
bool cacheIsStale(const QString &lastLookup, const QDateTime &now)
{
    if (lastLookup.isEmpty())
        return true;
    // A text that does not parse never forces a refresh by itself.
    const QDateTime last = QDateTime::fromString(lastLookup, kTimeFormat);
    return last.isValid() && last.secsTo(now) >= kCacheSeconds;
}
} // namespace

void setLocationLookupTimeoutMs(int timeoutMs)
{
    g_timeoutMs.storeRelaxed(timeoutMs > 0 ? timeoutMs : kDefaultLocationLookupTimeoutMs);
}

void lookupCountryCity(QString &city, QString &country)
{
    Config *config = Config::instance();
    country = config->country();
    city = config->city();
    const QDateTime start = QDateTime::currentDateTime();
    if (!cacheIsStale(config->lastOpentime(), start) && !country.isEmpty() && !city.isEmpty()) {
        qCDebug(lcApp) << "get country:" << country;
        return;
    }

    // Both live on this thread's stack: a pool thread may never run the
    // deferred deletions that deleteLater would need.
    QNetworkAccessManager manager;
    QEventLoop loop;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(AppUrl::instance()->geolocationServer() + kJsonPath)));
    QTimer limit;
    limit.setSingleShot(true);
    // On timeout the reply is aborted, which finishes it with an error, so the loop ends and the
    // cached values are kept.
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(g_timeoutMs.loadRelaxed());
    // The loop waits only while the reply is still running, so it never waits for a finished
    // signal that has already been emitted.
    if (reply->isRunning())
        loop.exec();
    limit.stop();

    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcApp) << "Network error:" << reply->errorString();
        return;
    }
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    city = answer.value(kCityKey).toString();
    country = answer.value(kCountryKey).toString();
    // Without a country the settings stay untouched, yet city and country already hold the
    // answer's values, possibly empty.
    if (country.isEmpty())
        return;
    config->setCountry(country);
    config->setCity(city);
    // The stored time is when the lookup started, not when it ended, in the same format
    // cacheIsStale parses.
    config->setLastOpentime(start.toString(kTimeFormat));
    qCDebug(lcApp) << "get country:" << country;
}

QFuture<void> startLocationLookup(std::function<void(QString country, QString city)> done)
{
    return QtConcurrent::run([done = std::move(done)] {
        QString city;
        QString country;
        lookupCountryCity(city, country);
        if (done)
            done(country, city);
    });
}
