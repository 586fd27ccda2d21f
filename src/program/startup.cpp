/*
 * Holds the startup helpers main calls in turn: the embedded browser's configuration, the brand
 * style sheet, the application fonts, the engine package hand-off and analytics. The resource-path
 * helpers fill ":/qss/%1" and ":/font/%1" templates. The font list is built once and registered in
 * its fixed order.
 */
#include "program/startup.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/fontfallbacks.h"
#include "cef/cefsandbox.h"
#include "cef/qcefconfig.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "widgets/presentationutils.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QStandardPaths>
#include <QUuid>

namespace {
constexpr char kStyleSheetFolder[] = ":/qss/%1";
constexpr char kFontFolder[] = ":/font/%1";
constexpr char kBridgeObjectName[] = "CefViewClient";
constexpr char kBuiltinSchemeName[] = "CefView";
constexpr char kCacheFolder[] = "/Cache";
constexpr int kRemoteDebuggingPort = 9000;
constexpr int kBrowserLogLevel = 99;
constexpr int kApplicationFontPixels = 12;
} // namespace

bool isAutoStartLaunch(const QStringList &arguments)
{
    // The match is exact and case-sensitive on a whole argument; a prefix or a different case does
    // not count.
    return arguments.contains(QLatin1String(kAutoStartArgument), Qt::CaseSensitive);
}

QString qssResourcePath(const QString &fileName)
{
    // Example: "main.qss" gives ":/qss/main.qss", a path into the compiled Qt resources.
    return QString::fromLatin1(kStyleSheetFolder).arg(fileName);
}

QString fontResourcePath(const QString &fileName)
{
    return QString::fromLatin1(kFontFolder).arg(fileName);
}

const QStringList &startupFontFiles()
{
    // Built once on first call; loadStartupFonts registers the faces in this order.
    static const QStringList files{
        QStringLiteral("OpenSans-Semibold.ttf"),       QStringLiteral("OpenSans-Light.ttf"),
        QStringLiteral("OpenSans-Regular.ttf"),        QStringLiteral("Poppins-Black.ttf"),
        QStringLiteral("Poppins-BlackItalic.ttf"),     QStringLiteral("Poppins-Bold.ttf"),
        QStringLiteral("Poppins-BoldItalic.ttf"),      QStringLiteral("Poppins-ExtraBold.ttf"),
        QStringLiteral("Poppins-ExtraBoldItalic.ttf"), QStringLiteral("Poppins-ExtraLight.ttf"),
        QStringLiteral("Poppins-ExtraLightItalic.ttf"), QStringLiteral("Poppins-Italic.ttf"),
        QStringLiteral("Poppins-Light.ttf"),           QStringLiteral("Poppins-LightItalic.ttf"),
        QStringLiteral("Poppins-Medium.ttf"),          QStringLiteral("Poppins-MediumItalic.ttf"),
        QStringLiteral("Poppins-Regular.ttf"),         QStringLiteral("Poppins-SemiBold.ttf"),
        QStringLiteral("Poppins-SemiBoldItalic.ttf"),  QStringLiteral("Poppins-Thin.ttf"),
        QStringLiteral("Poppins-ThinItalic.ttf"),
    };
    return files;
}

QCefConfig makeBrowserConfig()
{
    QCefConfig config;
    config.setUserAgent(QLatin1String(kBrowserUserAgent));
    config.setLogLevel(kBrowserLogLevel);
    config.setBridgeObjectName(QLatin1String(kBridgeObjectName));
    config.setBuiltinSchemeName(QLatin1String(kBuiltinSchemeName));
    // Recorded only: the port opens solely when the environment asks for it.
    config.setRemoteDebuggingPort(kRemoteDebuggingPort);
    config.setWindowlessRenderingEnabled(false);
    // The sandbox keeps a hostile page inside its renderer: off only where
    // it cannot run, and then said in the log.
    const QString sandboxOff = chromiumSandboxOffReason();
    // An empty reason means the sandbox stays on. Any text switches it off and is logged below.
    config.setSandboxDisabled(!sandboxOff.isEmpty());
    if (sandboxOff.isEmpty())
        qCInfo(lcApp) << "[Startup] web pages run in Chromium's sandbox";
    else
        qCWarning(lcApp) << "[Startup] web pages run without Chromium's sandbox:" << sandboxOff;
    config.addCommandLineSwitch(QStringLiteral("use-mock-keychain"));
    config.addCommandLineSwitch(QStringLiteral("allow-file-access-from-files"));
    // Every page shares one renderer process.
    config.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"), QStringLiteral("1"));
    config.addCommandLineSwitch(QStringLiteral("allow-universal-access-from-file-urls"));
    config.addCommandLineSwitch(QStringLiteral("enable-begin-frame-scheduling"));
    config.addCommandLineSwitch(QStringLiteral("disable-pinch"));
    config.addCommandLineSwitchWithValue(QStringLiteral("remote-allow-origins"), QStringLiteral("*"));
    config.addCommandLineSwitchWithValue(QStringLiteral("autoplay-policy"), QStringLiteral("no-user-gesture-required"));
    // The cache goes under the standard AppLocalDataLocation folder plus "/Cache"; nothing here
    // creates it.
    config.setCachePath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                        + QLatin1String(kCacheFolder));
    return config;
}

bool applyBrandStyleSheet()
{
    // The brand key fills the style-sheet name template, and that name fills the ":/qss/" path.
    QFile sheet(qssResourcePath(QString::fromLatin1(kStyleSheetTemplate).arg(QLatin1String(kBrandKey))));
    if (!sheet.open(QIODevice::ReadOnly)) {
        qCWarning(lcApp) << "[Startup] style sheet missing:" << sheet.fileName();
        return false;
    }
    // The whole file is read as UTF-8 and set application-wide, replacing any earlier sheet; qApp
    // must already exist.
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

void loadStartupFonts()
{
    // Fallbacks are installed before any face is registered or the default font is set.
    installFontFallbacks();
    for (const QString &file : startupFontFiles()) {
        const QString path = fontResourcePath(file);
        const QString family = loadApplicationFont(path);
        qCDebug(lcApp).noquote() << "strFont:" << family;
        // The faces travel in the resource bundle; one that does not register
        // draws in its fallback family, which a maintainer must hear about.
        if (family.isEmpty())
            qCWarning(lcApp) << "[Fonts] not registered:" << path;
    }
    QFont font;
    // Poppins is asked for first; characters it lacks come from the second family.
    font.setFamilies({QStringLiteral("Poppins"), QStringLiteral("Microsoft YaHei")});
    font.setPixelSize(kApplicationFontPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

void handEnginePackage()
{
    // Both paths travel in one string, joined by a double-quote character. With data folder "/d/"
    // and program folder "/opt/app", it reads "/d/" + '"' + "/opt/app/" + the package name.
    const QString text = StoragePath::appDataPath() + QLatin1Char('"') + QCoreApplication::applicationDirPath()
                         + QLatin1Char('/') + QLatin1String(kEnginePackage);
    Spindralutil::instance()->checkUpdateYoutbueDl(text);
}

QString ensureAnalyticsClientId()
{
    Config *config = Config::instance();
    QString id = config->gaClientId();
    // The id is generated only when none is stored, and is saved at once. Every later run reuses
    // it.
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString();
        config->setGaClientId(id);
    }
    return id;
}

void startAnalytics()
{
    const QString id = ensureAnalyticsClientId();
    GAnalytics *analytics = GAnalytics::instance();
    analytics->setClientId(id);
    analytics->setMeasurementId(AppInfo::instance()->gaMeasurementId());
    // The secret is a setting whose default is the brand's built-in value.
    analytics->setApiSecret(Config::instance()->gaApiSecret());
    analytics->setCollectionServer(AppUrl::instance()->analyticsServer());
    // Sending is enabled only after the client id, measurement id, secret and server are set.
    analytics->setSendingEnabled(true);
    analytics->setSendInterval(kAnalyticsSendIntervalMs);
    analytics->setLogLevel(0);
}
