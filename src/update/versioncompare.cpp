/*
 * Compares dotted version texts numerically, part by part, with any missing or non-numeric part
 * counting as 0.
 */
#include "update/versioncompare.h"

#include <QStringList>

namespace {
qulonglong partNumber(const QStringList &parts, int index)
{
    if (index >= parts.size())
        return 0;
    const QString &part = parts.at(index);
    for (const QChar c : part) {
        // Only plain digits pass: "+1", " 1" or "1a" count as 0 rather than as whatever
        // toULongLong would make of them.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const qulonglong value = part.toULongLong(&ok);
    // A part too big for 64 bits fails the conversion and also counts as 0.
    return ok ? value : 0;
}
} // namespace

int compareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.trimmed().split(QLatin1Char('.'));
    const QStringList right = b.trimmed().split(QLatin1Char('.'));
    // Runs over the longer list, so "3.1" and "3.1.0" compare their third parts as 0 and 0.
    const int count = qMax(left.size(), right.size());
    for (int i = 0; i < count; ++i) {
        const qulonglong l = partNumber(left, i);
        const qulonglong r = partNumber(right, i);
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}
