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
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    if (!pkexec.isEmpty()) {
        if (QProcess::startDetached(pkexec, QStringList{absolute} + arguments))
            return true;
        qCWarning(lcPlatform) << "[startElevated] pkexec did not start";
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
}
