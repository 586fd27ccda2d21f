#pragma once

#include <QHash>
#include <QMutex>
#include <QSharedPointer>
#include <QString>

// The alternative stream URLs of each parsed page, by format number: what
// the download manager falls back to when a stream URL stops working.
class ParseResultCache
{
public:
    // Stores the standby URLs of a successful parse result for pageUrl,
    // replacing an older entry; anything else leaves the cache unchanged.
    void store(const QString &resultText, const QString &pageUrl);
    // ";"-joined URLs for the page and format number, empty when unknown.
    // Only video formats are kept, whatever kind is asked for.
    QString lookup(const QString &pageUrl, int kind, int formatNumber) const;

private:
    using Entry = QHash<int, QString>;
    mutable QMutex m_mutex;
    QHash<QString, QSharedPointer<const Entry>> m_entries;
};
