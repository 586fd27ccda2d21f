/*
 * Gathers what the running system says of itself: the first os-release file that opens is split
 * into KEY=value pairs, three of which fill the name fields, and uname's release is read into
 * kernel numbers. The two parsers take text, not files, so only currentOsVersion touches the
 * system.
 */
#include "os/osversion.h"

#include <QFile>
#include <QRegularExpression>

#include <sys/utsname.h>

namespace {
// A value counts as quoted only when both ends carry the same quote mark. Single quotes keep the
// inner text as it is; inside double quotes a backslash is dropped and the next character kept, so
// "a\"b" gives a"b.
QString unquoteOsReleaseValue(const QString &raw)
{
    if (raw.size() < 2)
        return raw;
    const QChar quote = raw.front();
    if ((quote != QLatin1Char('"') && quote != QLatin1Char('\'')) || raw.back() != quote)
        return raw;
    const QString inner = raw.mid(1, raw.size() - 2);
    if (quote == QLatin1Char('\''))
        return inner;
    QString out;
    out.reserve(inner.size());
    for (int i = 0; i < inner.size(); ++i) {
        if (inner.at(i) == QLatin1Char('\\') && i + 1 < inner.size())
            ++i;
        out += inner.at(i);
    }
    return out;
}
} // namespace

QHash<QString, QString> parseOsRelease(const QByteArray &text)
{
    QHash<QString, QString> values;
    static const QRegularExpression keyPattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &rawLine : lines) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        // A line with no '=' or with an empty key is skipped; a key that repeats keeps its last
        // value.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq);
        if (!keyPattern.match(key).hasMatch())
            continue;
        values.insert(key, unquoteOsReleaseValue(line.mid(eq + 1)));
    }
    return values;
}

bool parseKernelRelease(const QString &release, int &major, int &minor, int &patch)
{
    // Missing parts read as 0, so "5.10" gives 5, 10, 0; on no match the outputs are left
    // untouched.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = pattern.match(release);
    if (!m.hasMatch())
        return false;
    major = m.captured(1).toInt();
    minor = m.captured(2).toInt();
    patch = m.captured(3).toInt();
    return true;
}

OsVersion currentOsVersion()
{
    OsVersion version;
    // Only the first file that opens is read, even when it lacks a key; a missing key leaves its
    // field empty.
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QHash<QString, QString> values = parseOsRelease(file.read(64 * 1024));
        version.prettyName = values.value(QStringLiteral("PRETTY_NAME"));
        version.name = values.value(QStringLiteral("NAME"));
        version.versionId = values.value(QStringLiteral("VERSION_ID"));
        break;
    }
    struct utsname uts;
    if (uname(&uts) == 0) {
        version.kernelRelease = QString::fromLocal8Bit(uts.release);
        version.machine = QString::fromLocal8Bit(uts.machine);
        version.kernelRead =
            parseKernelRelease(version.kernelRelease, version.kernelMajor, version.kernelMinor, version.kernelPatch);
    }
    return version;
}
