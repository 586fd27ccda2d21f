/*
 * Keeps the resume state of a partial download as a small JSON object in a file beside the target,
 * at the path pathFor gives. load fills the fields from that file and rejects a record whose
 * ranges do not fit the stored size. save writes the fields back through a QSaveFile, and remove
 * deletes the file. ifRange and sameFile use the stored validators to decide whether a server
 * response is still the same file, so that the written ranges can be continued.
 */
#include "resumerecord.h"

#include "spindralutilapi.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace spindral {

namespace {
const QString kEtag = QStringLiteral("etag");
const QString kLastModified = QStringLiteral("lastModified");
const QString kTotal = QStringLiteral("total");
const QString kRanges = QStringLiteral("ranges");
const QString kStart = QStringLiteral("start");
const QString kEnd = QStringLiteral("end");
const QString kPos = QStringLiteral("pos");
} // namespace

QByteArray ResumeRecord::ifRange() const
{
    // A weak tag cannot be used with If-Range; the date can.
    if (!etag.isEmpty() && !etag.startsWith("W/"))
        return etag;
    // With a weak tag and no date this is empty, e.g. etag "W/\"x\"" and an empty lastModified.
    return lastModified;
}

bool ResumeRecord::sameFile(const QByteArray &otherEtag, const QByteArray &otherLastModified, qint64 otherTotal) const
{
    // A record without a validator or a known size never matches. For example, total 1000 against
    // otherTotal 1000 with equal tags gives true; otherTotal 999 gives false.
    if (!hasValidator() || total <= 0 || otherTotal != total)
        return false;
    if (!etag.isEmpty() && otherEtag != etag)
        return false;
    if (!lastModified.isEmpty() && otherLastModified != lastModified)
        return false;
    return true;
}

QString ResumeRecord::pathFor(const QString &target)
{
    return target + QLatin1String(SPINDRAL_RESUME_SUFFIX);
}

bool ResumeRecord::load(const QString &target)
{
    QFile file(pathFor(target));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Reading stops at 64 KiB. A longer file is cut, fails to parse and gives an empty object, so
    // total becomes -1 and load returns false.
    const QJsonObject object = QJsonDocument::fromJson(file.read(64 * 1024)).object();
    etag = object.value(kEtag).toString().toUtf8();
    lastModified = object.value(kLastModified).toString().toUtf8();
    // A missing key reads as -1, which the checks below and the final test reject.
    total = qint64(object.value(kTotal).toDouble(-1));
    // Fields are replaced as parsing goes, so a false return can leave them partly overwritten.
    ranges.clear();
    for (const QJsonValue &value : object.value(kRanges).toArray()) {
        const QJsonObject r = value.toObject();
        Range range;
        range.start = qint64(r.value(kStart).toDouble(-1));
        range.end = qint64(r.value(kEnd).toDouble(-1));
        range.pos = qint64(r.value(kPos).toDouble(-1));
        // A range that does not make sense spoils the whole record.
        if (range.start < 0 || range.pos < range.start || (range.end >= 0 && range.end < range.start)
            || range.end >= total || range.pos > total)
            return false;
        // With total 1000, a range with start 0, end 499 and pos 200 is kept. An end of 1000 or a
        // pos of 1001 ends the load with false.
        ranges.append(range);
    }
    // A record with no ranges has nothing to continue from, so it counts as unreadable.
    return total > 0 && !ranges.isEmpty();
}

bool ResumeRecord::save(const QString &target) const
{
    QJsonArray list;
    for (const Range &range : ranges)
        list.append(QJsonObject{{kStart, double(range.start)}, {kEnd, double(range.end)}, {kPos, double(range.pos)}});
    const QJsonObject object{{kEtag, QString::fromUtf8(etag)},
                             {kLastModified, QString::fromUtf8(lastModified)},
                             {kTotal, double(total)},
                             {kRanges, list}};
    QSaveFile file(pathFor(target));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    return file.commit();
}

void ResumeRecord::remove(const QString &target)
{
    QFile::remove(pathFor(target));
}

} // namespace spindral
