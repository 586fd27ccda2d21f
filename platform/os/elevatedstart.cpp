/*
 * Starts a program or installs a Debian package with administrator rights through a pkexec found
 * on PATH, started detached so that nothing here waits for the outcome. When pkexec is missing or
 * does not start, the file goes to the desktop instead, opened by its URL. Both functions return
 * false for a missing file, and otherwise whether the launch or the hand-off started.
 */
#include "os/elevatedstart.h"

#include "common/logging.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool startElevated(const QString &program, const QStringList &arguments)
{
    const QFileInfo info(program);
    if (!info.isFile()) {
        qCWarning(lcPlatform) << "[startElevated] no such program:" << program;
        return false;
    }
    // pkexec refuses relative program paths.
    const QString absolute = info.absoluteFilePath();
    // Looked up on PATH, unlike apt-get below; empty when there is none.
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    if (!pkexec.isEmpty()) {
        // True only means pkexec started: the prompt's answer and the program's result are never
        // known here.
        if (QProcess::startDetached(pkexec, QStringList{absolute} + arguments))
            return true;
        qCWarning(lcPlatform) << "[startElevated] pkexec did not start";
    }
    // Opened unelevated, by whatever the desktop associates with the file.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
}

bool installPackageElevated(const QString &packageFile)
{
    const QFileInfo info(packageFile);
    if (!info.isFile()) {
        qCWarning(lcPlatform) << "[installPackage] no such package:" << packageFile;
        return false;
    }
    // apt-get takes a local file only by a path with a slash in it.
    const QString absolute = info.absoluteFilePath();
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    // The system's own tool, never whichever apt-get comes first on PATH.
    const QString aptGet = QStringLiteral("/usr/bin/apt-get");
    if (!pkexec.isEmpty() && QFileInfo(aptGet).isExecutable()) {
        // "-y" answers apt-get's questions with yes, so the install runs without asking.
        if (QProcess::startDetached(pkexec, {aptGet, QStringLiteral("install"), QStringLiteral("-y"), absolute}))
            return true;
        qCWarning(lcPlatform) << "[installPackage] pkexec did not start";
    }
    // Also reached when /usr/bin/apt-get is not executable.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
}
