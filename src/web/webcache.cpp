#include "web/webcache.h"

#include "cef/qcefcontext.h"
#include "common/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDirIterator>
#include <QStandardPaths>
#include <QWebEngineProfile>

namespace {
const char kCacheFolder[] = "/Cache";
// The browser keeps its cookie file here on some platforms; a cache clean
// must not sign the user out of every site.
const char kCookieFile[] = "Cookies";
const qint64 kLargeCacheBytes = 524288000;
} // namespace

QString webCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1String(kCacheFolder);
}

qint64 folderSize(const QString &path)
{
    QDir dir(path);
    qint64 total = 0;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &file : files)
        total += file.size();
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                              QDir::NoSort);
    for (const QString &folder : folders) {
        // A link to a folder would be counted twice, or forever in a loop.
        if (QFileInfo(dir.filePath(folder)).isSymLink())
            continue;
        total += folderSize(path + QDir::separator() + folder);
    }
    return total;
}

qint64 webCacheSize()
{
    return folderSize(webCacheFolder());
}

bool isWebCacheLarge()
{
    return webCacheSize() > kLargeCacheBytes;
}

void clearWebCacheFiles(bool remove)
{
    if (!remove)
        return;
    QDir dir(webCacheFolder());
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &file : files) {
        qCDebug(lcWeb) << "del" << file.absoluteFilePath();
        if (file.fileName() == QLatin1String(kCookieFile))
            continue;
        QFile::remove(file.absoluteFilePath());
    }
}

qint64 clearWebCache()
{
    const qint64 before = webCacheSize();
    if (QCefContext::instance())
        QCefContext::profile()->clearHttpCache();
    // The browser keeps its disk cache in sub-folders of the cache folder.
    QDirIterator it(webCacheFolder(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == QLatin1String(kCookieFile))
            continue;
        // The browser may have removed it first.
        if (!QFile::remove(path) && QFileInfo::exists(path))
            qCWarning(lcWeb) << "[webcache] cannot remove" << path;
    }
    return qMax<qint64>(0, before - webCacheSize());
}

void removeFilesInFolder(const QString &path)
{
    QDir dir(path);
    if (!dir.exists()) {
        qCWarning(lcWeb) << "Directory does not exist:" << path;
        return;
    }
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &file : files) {
        if (!QFile::remove(file.absoluteFilePath()))
            qCWarning(lcWeb) << "Failed to remove file:" << file.absoluteFilePath();
    }
}
