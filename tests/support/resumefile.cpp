/*
 * Reads the engine's JSON resume record beside a partial download and sums the bytes its ranges
 * cover.
 */
#include "resumefile.h"

#include "engine/spindralutilapi.h"
#include "testhome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace testsupport {

QString resumeFilePath(const QString &target)
{
    return target + QLatin1String(SPINDRAL_RESUME_SUFFIX);
}

qint64 resumeRecordBytes(const QString &target)
{
    const QJsonDocument record = QJsonDocument::fromJson(readFile(resumeFilePath(target)));
    if (!record.isObject())
        return -1;
    qint64 bytes = 0;
    for (const QJsonValue &value : record.object().value(QLatin1String("ranges")).toArray()) {
        const QJsonObject range = value.toObject();
        // Each range adds pos minus start, both read as JSON doubles; for start 100 and pos 250 it
        // adds 150, and a missing key counts as 0.
        bytes += qint64(range.value(QLatin1String("pos")).toDouble()) - qint64(range.value(QLatin1String("start")).toDouble());
    }
    return bytes;
}

} // namespace testsupport
