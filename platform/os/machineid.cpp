#include "os/machineid.h"

#include <QFile>

QString machineIdFrom(const QStringList &candidateFiles)
{
    for (const QString &path : candidateFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The id is one short line; a larger read would only be a broken file.
        const QString id = QString::fromLatin1(file.read(256)).trimmed();
        if (!id.isEmpty())
            return id;
    }
    return QString();
}

QString machineId()
{
    // Older systems without systemd keep it only where D-Bus put it.
    return machineIdFrom({QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")});
}
