/*
 * Shows a crashed run's message, built from the third command-line argument, in a modal critical
 * box. It returns 0 whether or not a box could be shown.
 */
#include "program/crashmessage.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "os/crashhandler.h"

#include <QApplication>
#include <QMessageBox>

int showCrashMessage(int argc, char **argv)
{
    // Without any display Qt would abort; the message is on standard error already.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return 0;
    QApplication app(argc, argv);
    // When the brand config cannot be loaded, a built-in title stands in for the brand's name.
    const QString title = loadBrandConfig() ? AppInfo::instance()->appName() : QStringLiteral("Zintra");
    QMessageBox box(QMessageBox::Critical, title, crashMessage(QString::fromLocal8Bit(argv[2])),
                    QMessageBox::Ok);
    box.exec();
    return 0;
}
