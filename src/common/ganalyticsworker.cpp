/*
 * Holds analytics events and posts them one at a time to the collection service's /mp/collect
 * path. setSendingEnabled starts a repeating timer whose timeout runs postMessage. postMessage
 * drops events past the maximum age, posts the oldest, and stops the timer until
 * postMessageFinished. On success that removes the event and tries the next at once; on failure it
 * re-arms the timer so the same event is retried later. m_posting keeps a second post from
 * starting while one is open.
 */
#include "common/ganalyticsworker.h"

#include "common/ganalytics.h"
#include "common/logging.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScreen>
#include <QUrlQuery>

const char GAnalyticsWorker::kQueueTimeFormat[] = "yyyy,MM,dd-hh:mm::ss:zzz";

namespace {
const QLatin1String kCollectPath("/mp/collect");
const QLatin1String kContentType("application/json; charset=utf-8");
} // namespace

GAnalyticsWorker::GAnalyticsWorker(GAnalytics *parent)
    : QObject(parent), m_facade(parent), m_clock([] { return QDateTime::currentDateTime(); })
{
    m_appName = QCoreApplication::applicationName();
    m_appVersion = QCoreApplication::applicationVersion();
    m_postRequest.setHeader(QNetworkRequest::ContentTypeHeader, QString(kContentType));
    m_postRequest.setHeader(QNetworkRequest::UserAgentHeader, userAgentText());
    // Example: a system locale "en_US" becomes "en-us".
    m_language = QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size text is "0x0"; otherwise it reads like "1920x1080".
    const QSize size = screen ? screen->size() : QSize(0, 0);
    m_screenSize = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    m_sendTimer.setInterval(m_sendInterval);
    connect(&m_sendTimer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
}

QString GAnalyticsWorker::userAgentText() const
{
    return QStringLiteral("%1/%2").arg(m_appName, m_appVersion);
}

void GAnalyticsWorker::setNetworkManager(QNetworkAccessManager *manager)
{
    // Only a manager this worker created itself (its child, made in postMessage) is deleted; one
    // handed in by a caller is left to its owner.
    if (m_networkManager && m_networkManager != manager && m_networkManager->parent() == this)
        m_networkManager->deleteLater();
    m_networkManager = manager;
}


void GAnalyticsWorker::setClock(std::function<QDateTime()> clock)
{
    m_clock = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
}

void GAnalyticsWorker::enqueue(const QJsonObject &event)
{
    m_messageQueue.append(AnalyticsMessage{event, m_clock()});
}

void GAnalyticsWorker::setSendingEnabled(bool enabled)
{
    // A repeated value is ignored, so a running timer keeps its countdown.
    if (enabled == m_sending)
        return;
    m_sending = enabled;
    if (enabled)
        m_sendTimer.start();
    else
        m_sendTimer.stop();
}

void GAnalyticsWorker::setSendInterval(int milliseconds)
{
    m_sendInterval = milliseconds;
    const bool running = m_sendTimer.isActive();
    m_sendTimer.setInterval(milliseconds);
    // A running timer is restarted so the new interval applies at once; a stopped one stays
    // stopped.
    if (running)
        m_sendTimer.start();
}

void GAnalyticsWorker::postMessage()
{
    // Switched off, or a post still waits for its answer: the chain of posts
    // ends here and the timer is not re-armed.
    if (!m_sending || m_posting)
        return;
    const QDateTime now = m_clock();
    // Checks from the head: with the four-hour limit an event queued 4 h and 1 ms ago is dropped,
    // and the loop stops at the first younger event.
    while (!m_messageQueue.isEmpty() && m_messageQueue.first().queuedAt.msecsTo(now) > kMaxMessageAgeMs)
        m_messageQueue.removeFirst();
    // Events wait in the queue until the start-up names the collection service.
    if (m_messageQueue.isEmpty() || m_collectionServer.isEmpty()) {
        m_sendTimer.start();
        return;
    }
    m_sendTimer.stop();

    // Keep-alive only when more events wait, since a success posts the next one straight away.
    const QByteArray connection = m_messageQueue.size() > 1 ? QByteArray("keep-alive") : QByteArray("close");
    const QByteArray body = QJsonDocument(m_messageQueue.first().event).toJson(QJsonDocument::Compact);
    m_postRequest.setRawHeader("Connection", connection);
    m_postRequest.setHeader(QNetworkRequest::ContentLengthHeader, body.size());

    if (m_measurementId.isEmpty())
        writeLog(2, QStringLiteral("google analytics measurement id was not set!"));
    if (m_apiSecret.isEmpty())
        writeLog(2, QStringLiteral("google analytics api seceret was not set!"));
    // The measurement id and API secret travel in the query string.
    QUrl url(collectionServer() + kCollectPath);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("measurement_id"), m_measurementId);
    query.addQueryItem(QStringLiteral("api_secret"), m_apiSecret);
    url.setQuery(query);
    m_postRequest.setUrl(url);
    writeLog(0, QStringLiteral("GA Query string = ") + QString::fromUtf8(body));

    if (!m_networkManager)
        m_networkManager = new QNetworkAccessManager(this);
    m_posting = true;
    QNetworkReply *reply = m_networkManager->post(m_postRequest, body);
    connect(reply, &QNetworkReply::finished, this, &GAnalyticsWorker::postMessageFinished);
}

void GAnalyticsWorker::postMessageFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // Cleared first so the postMessage call below is not turned away as a post still in flight.
    m_posting = false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    if (status >= 200 && status < 300) {
        writeLog(0, QStringLiteral("Message sent"));
        // Only a 2xx status removes the event; any other status keeps it at the head to be posted
        // again.
        if (!m_messageQueue.isEmpty())
            m_messageQueue.removeFirst();
        postMessage();
        return;
    }
    writeLog(2, QStringLiteral("Error posting message: %1").arg(reply->errorString()));
    if (m_sending)
        m_sendTimer.start();
}

void GAnalyticsWorker::writeLog(int, const QString &)
{
}

QStringList GAnalyticsWorker::queueToStringList() const
{
    QStringList entries;
    for (const AnalyticsMessage &message : m_messageQueue) {
        entries << QString::fromUtf8(QJsonDocument(message.event).toJson());
        entries << message.queuedAt.toString(QLatin1String(kQueueTimeFormat));
    }
    return entries;
}

void GAnalyticsWorker::queueFromStringList(const QStringList &entries)
{
    // Entries are read in pairs, and a trailing odd entry is ignored. Text that is not JSON still
    // queues an empty event after the warning.
    for (int i = 0; i + 1 < entries.size(); i += 2) {
        const QJsonDocument document = QJsonDocument::fromJson(entries.at(i).toUtf8());
        if (document.isNull())
            qCWarning(lcCommon) << "===> please check the string " << entries.at(i);
        m_messageQueue.append(AnalyticsMessage{
            document.object(), QDateTime::fromString(entries.at(i + 1), QLatin1String(kQueueTimeFormat))});
    }
}
