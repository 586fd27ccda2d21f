#include "update/installerstart.h"

#include "common/logging.h"
#include "update/installersignature.h"

#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

namespace {
InstallerStart::Launcher &launcher()
{
    static InstallerStart::Launcher current;
    return current;
}
} // namespace

namespace InstallerStart {

void startVerified(const QString &path, const QByteArray &signature, const QByteArray &sha256, QObject *context,
                   const std::function<void(ElevatedInstall::Outcome)> &done)
{
    // Reported later, from the event loop, and only while context lives.
    QPointer<QObject> guard(context);
    const auto report = [guard, done](ElevatedInstall::Outcome outcome) {
        if (guard)
            QTimer::singleShot(0, guard, [done, outcome] { done(outcome); });
    };
    // Nobody else gets to read the package on its way to root.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QFile::setPermissions(path, ownerOnly);
    if (launcher()) {
        launcher()(path, sha256, report);
        return;
    }
    // The signature that verified, not whatever lies beside the package now.
    const QString signatureFile = path + QLatin1String(kSignatureSuffix);
    QSaveFile file(signatureFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(signature) != signature.size() || !file.commit()) {
        qCWarning(lcUpdate) << "[Installer] cannot write the signature for root:" << signatureFile << file.errorString();
        report(ElevatedInstall::NotStarted);
        return;
    }
    QFile::setPermissions(signatureFile, ownerOnly);
    ElevatedInstall *install = ElevatedInstall::start(path, signatureFile, sha256);
    QObject::connect(install, &ElevatedInstall::finished, context, done);
}

void setLauncher(Launcher launcher)
{
    ::launcher() = std::move(launcher);
}

} // namespace InstallerStart
