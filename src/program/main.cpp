#include "account/user.h"
#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/configkeys.h"
#include "app/deploymentoverrides.h"
#include "app/doveltranslatormanage.h"
#include "app/locationlookup.h"
#include "cef/qcefconfig.h"
#include "cef/qcefcontext.h"
#include "classic/downloading/reportanissue.h"
#include "common/instancesegment.h"
#include "common/logging.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "os/crashhandler.h"
#include "os/terminationrequest.h"
#include "program/crashmessage.h"
#include "program/globalapplication.h"
#include "program/instanceguard.h"
#include "program/startup.h"
#include "shell/rurazevezadmainwindow.h"
#include "update/installersession.h"
#include "update/updatetrust.h"
#include "web/cefbridge.h"

#include <QMessageBox>
#include <QShortcut>

#ifdef ZINTRA_TEST_BUILD
#include "program/testseams.h"
#else
// The program a user runs has no test seams.
namespace TestSeams {
inline void applyAtStart() {}
inline void atSessionEnd() {}
} // namespace TestSeams
inline bool startAllocatingThreadIfAsked()
{
    return false;
}
#endif

int main(int argc, char *argv[])
{
    if (isCrashMessageRun(argc, argv))
        return showCrashMessage(argc, argv);

    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1.5");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Web views share OpenGL contexts; Qt WebEngine asks for this before the
    // application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    installCrashHandler(true);

    GlobalApplication app(argc, argv);
    TestSeams::applyAtStart();
    // The report's local time and working folder stay current while the program runs.
    keepCrashHandlerCurrent(&app);
    const QStringList arguments = QCoreApplication::arguments();

    if (!loadBrandConfig()) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"),
                              QStringLiteral("Something lost, please reinstall software."), QMessageBox::Ok);
        return -1;
    }
    // Deployment values stand before anything asks a service.
    applyDeploymentOverrides();
    UpdateTrust::loadSystemTrust();

    const QString key = instanceKey(AppInfo::instance()->appName());
    InstanceSegment *segment = instanceSegment(key);
    if (!claimInstance(segment)) {
        // The running window takes the request up and comes to the front.
        requestRunningInstanceShow(key);
        qCInfo(lcApp) << "[Instance] already running; asked it to show its window";
        return -1;
    }

    if (AppUrl::instance()->requestRemoteConfig())
        applyDeploymentOverrides();

    const QCefConfig browserConfig = makeBrowserConfig();
    QCefContext browserContext(&app, argc, argv, &browserConfig);

    applyBrandStyleSheet();
    loadStartupFonts();
    StoragePath::storagePath();
    handEnginePackage();

    CefBridge::init(nullptr);
    const QString language = StoragePath::language(QString());
    DovelTranslatorManage::instance()->load(language);
    CefBridge::instance()->setLanguage(language);

    User::instance();
    ReportAnIssue::startLocationLookup();
    startAnalytics();

    if (isAutoStartLaunch(QCoreApplication::arguments()))
        Config::instance()->setConfigKeyValue(QLatin1String(ConfigKeys::kClearWebCacheFlag), QStringLiteral("0"));
    // An update the last run handed to root may have finished after it ended.
    InstallerSession::settleEarlierInstall();

    RurazEvezadMainWindow window;
    new QShortcut(QKeySequence(Qt::ALT + Qt::SHIFT + Qt::Key_F12), &window, nullptr, nullptr, Qt::WindowShortcut);
    window.setInstanceSegment(segment);
    // A session's end request takes the ordinary exit path, so queued
    // library rows and running transfers are wound up, not cut.
    installTerminationRequestHandler(&window, [&window] {
        TestSeams::atSessionEnd();
        window.endForSession();
    });

    if (isAutoStartLaunch(arguments)) {
        window.setStartHidden(true);
        window.hide();
    } else {
        window.show();
    }
    QObject::connect(Config::instance(), &Config::toTerminateEngine, Spindralutil::instance(),
                     &Spindralutil::terminationAll, Qt::DirectConnection);
    startAllocatingThreadIfAsked();
    qCInfo(lcApp) << "[Startup] ready" << (isAutoStartLaunch(arguments) ? "hidden" : "shown");
    const int code = app.exec();
    // The next start may own the instance from here on.
    segment->detach();
    return code;
}
