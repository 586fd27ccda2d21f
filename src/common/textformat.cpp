/*
 * Turns sizes, durations, lists and tool-tip texts into display strings using plain arithmetic and
 * Qt string calls. The two duration formats share one hours-minutes-seconds splitter and differ
 * only in their templates.
 */
#include "common/textformat.h"

#include <algorithm>

namespace {
QString twoDigits(qint64 value)
{
    // Pads to at least two digits; longer values are kept whole, so 100 hours stay "100".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString hmsText(int seconds, const QString &shortTemplate, const QString &longTemplate)
{
    if (seconds < 3600)
        return shortTemplate.arg(twoDigits(seconds / 60), twoDigits(seconds % 60));
    // 3725 seconds give 01, 02 and 05, which read "01:02:05" or "01h02m05s".
    return longTemplate.arg(twoDigits(seconds / 3600), twoDigits((seconds % 3600) / 60), twoDigits(seconds % 60));
}

const char kToolTipHead[] =
    "<html><head/><body><p><span style=\"  font-size:8pt; font-weight:460;color:#333333;\">";
const char kToolTipTail[] = "</span></p></body></html>";
} // namespace

QString formatFileSize(qint64 bytes, bool dashWhenNone)
{
    constexpr qint64 kKb = 1024;
    constexpr qint64 kMb = kKb * 1024;
    constexpr qint64 kGb = kMb * 1024;
    if (bytes <= 0 && dashWhenNone)
        return QStringLiteral("--");
    // With dashWhenNone false, zero and negative counts land here: 0 reads "0B" and -5 reads
    // "-5B".
    if (bytes < kKb)
        return QString::number(bytes) + QLatin1Char('B');
    // The unit is chosen on the byte count before rounding, so 1048575 bytes
    // read 1024.00KB.
    if (bytes < kMb)
        return QString::number(bytes / double(kKb), 'f', 2) + QStringLiteral("KB");
    if (bytes < kGb)
        return QString::number(bytes / double(kMb), 'f', 2) + QStringLiteral("MB");
    return QString::number(bytes / double(kGb), 'f', 2) + QStringLiteral("GB");
}

QString formatDuration(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("00:00");
    return hmsText(seconds, QStringLiteral("%1:%2"), QStringLiteral("%1:%2:%3"));
}

QString formatDurationHms(int seconds)
{
    // Zero and negative values both read "00m00s"; 59 seconds read "00m59s".
    if (seconds <= 0)
        return QStringLiteral("00m00s");
    return hmsText(seconds, QStringLiteral("%1m%2s"), QStringLiteral("%1h%2m%3s"));
}

QString escapeSqlQuotes(QString text)
{
    return text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QStringList splitSemicolonList(QString text)
{
    text.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Semicolons become blanks first, so "b; a;b" splits into b, a, b and ends as a, b once
    // duplicates are removed and the list is sorted.
    QStringList items = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    items.removeDuplicates();
    std::sort(items.begin(), items.end());
    return items;
}

QString toolTipHtml(QString text)
{
    return QLatin1String(kToolTipHead) + text.toHtmlEscaped() + QLatin1String(kToolTipTail);
}
