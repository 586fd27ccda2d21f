/*
 * Reports facts about the host machine: a cached identity text, a printable system name, a
 * free-space check on a volume, and the autostart switch. The identity is computed under a lock on
 * the first call and reused after that, while the other functions read the system afresh each
 * time.
 */
#include "common/systeminfo.h"

#include "common/logging.h"
#include "os/autostart.h"
#include "os/machineid.h"
#include "os/osversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QStorageInfo>

namespace {
const QLatin1String kNoSerial("serialnumber");
constexpr double kMinimumAvailableRatio = 0.1;
} // namespace

QString diskSerialNumber()
{
    static QMutex mutex;
    static QString cached;
    QMutexLocker lock(&mutex);
    // An unreadable id is replaced by the fallback text, so the cache is never empty after the
    // first call and the machine id is read at most once per process.
    if (cached.isEmpty()) {
        cached = machineId().simplified();
        if (cached.isEmpty())
            cached = kNoSerial;
    }
    return cached;
}

QString windowsVersionText()
{
    const OsVersion os = currentOsVersion();
    QString text = os.prettyName;
    if (text.isEmpty())
        text = QStringList{os.name, os.versionId}.join(QLatin1Char(' ')).trimmed();
    if (text.isEmpty() && os.kernelRead)
        text = QStringLiteral("Linux ") + os.kernelRelease;
    if (text.isEmpty())
        return QString();
    if (os.machine == QLatin1String("x86_64"))
        text += QLatin1String(" x64");
    return text;
}

QString windowsReleaseName()
{
    return QString();
}

bool isEnoughAvailableSpace(qint64 availableBytes, qint64 totalBytes)
{
    if (totalBytes <= 0)
        return true;
    // 5 GB free of 100 GB gives 0.05, which is below 0.1, so the answer is false.
    return double(availableBytes) / double(totalBytes) >= kMinimumAvailableRatio;
}

bool hasEnoughDiskSpace(QString path)
{
    if (path.isEmpty())
        path = QDir::rootPath();
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    qCDebug(lcCommon) << storage.bytesTotal() << "bytes total" << storage.bytesAvailable() << "bytes available on"
             << storage.displayName();
    if (!storage.isValid())
        return true;
    return isEnoughAvailableSpace(storage.bytesAvailable(), storage.bytesTotal());
}

bool setAutoStartup(bool enable)
{
    return setAutostartEntry(enable, launchCommand(QCoreApplication::applicationFilePath()),
                             QGuiApplication::applicationDisplayName());
}
