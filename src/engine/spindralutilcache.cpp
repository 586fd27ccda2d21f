#include "engine/spindralutilcache.h"

#include "common/jsonparse.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString kCode = QStringLiteral("code");
const QString kError = QStringLiteral("error");
const QString kSuccess = QStringLiteral("0000");
const QString kData = QStringLiteral("data");
const QString kVideos = QStringLiteral("videos");
const QString kFormatNote = QStringLiteral("formatNote");
const QString kStandbyItems = QStringLiteral("standby_items");
const QString kUrl = QStringLiteral("url");
const QChar kVideoUnit = QLatin1Char('p');

// The number a video quality label stands for, read the way the result rows
// read it for the download request the cache is looked up with: the digits
// before the first "p" ("1080p" and "1080p60" give 1080), 0 for a label
// that is no number.
int formatNumberOf(const QString &note)
{
    const QString label = note.toLower();
    const int unit = label.indexOf(kVideoUnit);
    bool ok = false;
    const int number = (unit >= 0 ? label.left(unit) : label).toInt(&ok);
    return ok ? number : 0;
}
} // namespace

void ParseResultCache::store(const QString &resultText, const QString &pageUrl)
{
    QJsonObject root;
    if (parseJsonObject(resultText, root) != 0)
        return;
    // Compared as JSON: the number 0 is no success.
    if (root.value(kCode).toObject().value(kError) != QJsonValue(kSuccess))
        return;
    auto entry = QSharedPointer<Entry>::create();
    for (const QJsonValue &value : root.value(kData).toObject().value(kVideos).toArray()) {
        const QJsonObject video = value.toObject();
        const int number = formatNumberOf(video.value(kFormatNote).toString());
        for (const QJsonValue &standby : video.value(kStandbyItems).toArray()) {
            const QString url = standby.toObject().value(kUrl).toString();
            QString &list = (*entry)[number];
            list = list.isEmpty() ? url : list + QLatin1Char(';') + url;
        }
    }
    QMutexLocker lock(&m_mutex);
    m_entries.insert(pageUrl, entry);
}

QString ParseResultCache::lookup(const QString &pageUrl, int kind, int formatNumber) const
{
    Q_UNUSED(kind)
    QMutexLocker lock(&m_mutex);
    const auto found = m_entries.constFind(pageUrl);
    if (found == m_entries.constEnd())
        return {};
    return found.value()->value(formatNumber);
}
