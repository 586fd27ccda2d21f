#include "common/appfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// Existing installs find their state here, so the name never changes.
const char kStorageFolder[] = "storage/";
} // namespace

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/');
}

QString appStorageFolder()
{
    const QString path = appDataFolder() + QLatin1String(kStorageFolder);
    QDir().mkpath(path);
    return path;
}
