#include "engine/storagepath.h"

#include "common/textcrypto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace {
// Names of stored files and folders: existing installs find their data here,
// so they never change (nor go through translation).
const char kStorageFolder[] = "storage/";
const char kLibraryDbFolder[] = ".10c5d0172/dd03a29b/257bd3/ef764b/";
const char kLibraryDbFileName[] = ".dovel.db";
const char kDownloadingFolder[] = ".10c5d0172/5a869/58bb80/downloading/";
// Reached from the storage folder with "..", which stays in the returned text.
const char kSnapshotFolder[] = "../.10c5d0172/5a869/58bb80/snapshot/";
const char kSnapshotSuffix[] = ".png";
const char kWebCookiesFile[] = "QtWebEngine/Default/Cookies";
const char kHistoryFile[] = ".dovel/results/history.txt";
const char kLogsFolder[] = "logs/";
const char kCurrentMusicFile[] = "curnMusic.data";
const char kPlayerFolder[] = "/player/";
const char kLegacyPackageFile[] = "/.morvane/package.json";

const char kLanguageFile[] = ".lan";
const char kEnglish[] = "en";

// Display names older versions stored instead of codes.
const struct
{
    const char *name;
    const char *code;
} kStoredLanguageNames[] = {
    {"English", ""},     {"Italian", "it"},    {"German", "de"},    {"French", "fr"},       {"Polish", "pl"},
    {"Portuguese", "pt"}, {"Swedish", "sv"},   {"Spanish", "es"},   {"Netherlands", "nl"}, {"Japanese", "ja"},
    {"Korean", "ko"},    {"CN-Chinese", "zh-cn"}, {"TC-Chinese", "zh-tw"},
};

QString languageFile()
{
    return StoragePath::storagePath() + QLatin1String(kLanguageFile);
}

// The first line of the language file; false when it cannot be opened.
bool readLanguageFile(QString &code)
{
    QFile file(languageFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString line = QString::fromUtf8(file.readLine());
    file.close();
    QString name = line;
    name.remove(QLatin1String("\r\n"));
    name.remove(QLatin1Char('\n'));
    for (const auto &row : kStoredLanguageNames) {
        if (name == QLatin1String(row.name)) {
            code = QLatin1String(row.code);
            return true;
        }
    }
    code = name;
    return true;
}

QString ensureFolder(const QString &path)
{
    QDir().mkpath(path);
    return path;
}
} // namespace

QString StoragePath::appDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/');
}

QString StoragePath::storagePath()
{
    return ensureFolder(appDataPath() + QLatin1String(kStorageFolder));
}

QString StoragePath::libraryDbFolder()
{
    return ensureFolder(appDataPath() + QLatin1String(kLibraryDbFolder));
}

QString StoragePath::libraryDbFile()
{
    return libraryDbFolder() + QLatin1String(kLibraryDbFileName);
}

QString StoragePath::downloadingPath()
{
    return ensureFolder(appDataPath() + QLatin1String(kDownloadingFolder));
}

QString StoragePath::webCookiesFile()
{
    return appDataPath() + QLatin1String(kWebCookiesFile);
}

QString StoragePath::historyFile()
{
    return appDataPath() + QLatin1String(kHistoryFile);
}

QString StoragePath::logsPath()
{
    return ensureFolder(appDataPath() + QLatin1String(kLogsFolder));
}

QString StoragePath::currentMusicFile()
{
    return storagePath() + QLatin1String(kCurrentMusicFile);
}

QString StoragePath::playerUrl()
{
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1String(kPlayerFolder)).toString();
}

QString StoragePath::legacyPackageFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QLatin1String(kLegacyPackageFile);
}

QString StoragePath::defaultDownloadPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QLatin1Char('/');
}

QString StoragePath::snapshotFile(const QString &pictureUrl)
{
    const QString folder = storagePath() + QLatin1String(kSnapshotFolder);
    QDir().mkpath(QDir::cleanPath(folder));
    return folder + md5Hex(pictureUrl) + QLatin1String(kSnapshotSuffix);
}

QString StoragePath::readLanguage()
{
    QString code;
    return readLanguageFile(code) ? code : QString();
}

QString StoragePath::language(const QString &lan)
{
    if (lan.isEmpty()) {
        QString code;
        return readLanguageFile(code) ? code : QString::fromLatin1(kEnglish);
    }
    QFile file(languageFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return QString();
    if (lan != QLatin1String(kEnglish))
        file.write(lan.toUtf8());
    return lan;
}
