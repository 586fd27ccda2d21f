#pragma once

#include <QString>
#include <QStringList>

class QCefConfig;

// Pieces of the program's start-up that main() runs in order.

// The autostart argument: an element exactly "-m".
inline constexpr char kAutoStartArgument[] = "-m";
inline constexpr char kStyleSheetTemplate[] = "quillar_%1.qss";
inline constexpr char kEnginePackage[] = "python3.zip";
inline constexpr char kBrowserUserAgent[] =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/127.0.0.0 Safari/537.36";
inline constexpr int kAnalyticsSendIntervalMs = 3000;

bool isAutoStartLaunch(const QStringList &arguments);
QString qssResourcePath(const QString &fileName);
QString fontResourcePath(const QString &fileName);
// The fonts registered at start, in order.
const QStringList &startupFontFiles();

// The browser settings of the program, in the order they are applied.
QCefConfig makeBrowserConfig();
// The brand style sheet as the application style sheet; false when the
// resource is missing (start-up goes on without one).
bool applyBrandStyleSheet();
// Registers the start-up fonts and sets the application font.
void loadStartupFonts();
// Hands the engine its package path: the data folder, a double quote, then
// the package in the program folder.
void handEnginePackage();
// The analytics client id (made and stored on the first start) and the
// analytics client's settings.
QString ensureAnalyticsClientId();
void startAnalytics();
