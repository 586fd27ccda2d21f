#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Facts about the running system from uname(2) and os-release(5).
struct OsVersion
{
    QString prettyName;     // PRETTY_NAME, e.g. "Debian GNU/Linux 12 (bookworm)"
    QString name;           // NAME
    QString versionId;      // VERSION_ID
    QString kernelRelease;  // uname release, e.g. "6.1.0-18-amd64"
    QString machine;        // uname machine, e.g. "x86_64"
    int kernelMajor = 0;
    int kernelMinor = 0;
    int kernelPatch = 0;
    bool kernelRead = false;
};

// /etc/os-release, falling back to /usr/lib/os-release, and uname.
OsVersion currentOsVersion();

// KEY=value lines; values may be single- or double-quoted with backslash
// escapes. Comments, blank lines and malformed lines are skipped.
QHash<QString, QString> parseOsRelease(const QByteArray &text);

// Leading numbers of a kernel release text ("6.1.0-18-amd64" gives 6, 1, 0);
// false when it does not begin with a number.
bool parseKernelRelease(const QString &release, int &major, int &minor, int &patch);
