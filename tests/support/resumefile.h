#pragma once

#include <QString>

namespace testsupport {
// The engine's resume record kept beside a partial download.
QString resumeFilePath(const QString &target);
// Bytes the record counts as written; -1 without a readable record.
qint64 resumeRecordBytes(const QString &target);
}
