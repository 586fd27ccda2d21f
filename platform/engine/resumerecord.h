#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace spindral {

// What a partial download needs to go on after the process ended: the
// server's validators and size of the file being fetched, and how far each
// byte range has been written. Kept beside the target as <target>.resume
// and removed once the file is complete or the task is cancelled.
struct ResumeRecord
{
    struct Range
    {
        qint64 start = 0;
        qint64 end = -1; // inclusive; -1 up to the end of the file
        qint64 pos = 0;  // bytes below this are on disk
    };

    QByteArray etag;
    QByteArray lastModified;
    qint64 total = -1;
    QVector<Range> ranges;

    // A file can only be checked for changes when the server named it.
    bool hasValidator() const { return !etag.isEmpty() || !lastModified.isEmpty(); }
    // The value of an If-Range header: the entity tag unless it is weak.
    QByteArray ifRange() const;
    // True when a response with these validators and this size is the file
    // the record was made for.
    bool sameFile(const QByteArray &etag, const QByteArray &lastModified, qint64 total) const;

    static QString pathFor(const QString &target);
    // False when there is no readable record.
    bool load(const QString &target);
    // Written whole or not at all.
    bool save(const QString &target) const;
    static void remove(const QString &target);
};

} // namespace spindral
