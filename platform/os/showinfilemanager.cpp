/*
 * Asks the file manager on the given bus to show one file, and opens the file's folder instead
 * when the bus is not connected or the call fails. The call is asynchronous: a watcher allocated
 * here deletes itself once the reply or the error arrives in the event loop.
 */
#include "os/showinfilemanager.h"

#include "common/logging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
const QLatin1String kService("org.freedesktop.FileManager1");
const QLatin1String kPath("/org/freedesktop/FileManager1");
const QLatin1String kInterface("org.freedesktop.FileManager1");
const QLatin1String kMethod("ShowItems");
// A file manager started by bus activation may take a while to answer.
constexpr int kCallTimeoutMs = 10000;

void openFolderOf(const QString &absoluteFilePath)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(absoluteFilePath).absolutePath()));
}
} // namespace

void showInFileManager(const QString &filePath, const QDBusConnection &bus)
{
    const QString absolute = QFileInfo(filePath).absoluteFilePath();
    if (!bus.isConnected()) {
        openFolderOf(absolute);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, kMethod);
    // ShowItems takes a list of URIs and a startup id, here empty; the URI is fully encoded so
    // that spaces and non-ASCII names survive.
    call << QStringList{QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [absolute](QDBusPendingCallWatcher *w) {
        if (w->isError()) {
            qCDebug(lcPlatform) << "File manager did not answer:" << w->error().name();
            openFolderOf(absolute);
        }
        w->deleteLater();
    });
}
