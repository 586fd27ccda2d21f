#include "analyticsqueue.h"

#include "common/ganalytics.h"
#include "common/ganalyticsworker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace testsupport {

QStringList queuedAnalyticsEvents()
{
    QStringList names;
    // Pairs of event body and queue time.
    const QStringList entries = GAnalytics::instance()->worker()->queueToStringList();
    for (int i = 0; i < entries.size(); i += 2) {
        const QJsonArray events = QJsonDocument::fromJson(entries.at(i).toUtf8()).object().value("events").toArray();
        for (const QJsonValue &event : events)
            names << event.toObject().value("name").toString();
    }
    return names;
}

} // namespace testsupport
