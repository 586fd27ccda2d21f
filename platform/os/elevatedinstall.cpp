#include "os/elevatedinstall.h"

#include "common/logging.h"
#include "os/installhelperstatus.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#ifndef ZINTRA_INSTALL_HELPER_PATH
#define ZINTRA_INSTALL_HELPER_PATH "/usr/lib/zintra/" ZINTRA_INSTALL_HELPER_NAME
#endif

namespace {
// Never looked up on PATH: a pkexec earlier on it would see the password.
constexpr char kPkexec[] = "/usr/bin/pkexec";
constexpr int kSha256Bytes = 32;
// pkexec's own statuses.
constexpr int kPkexecDismissed = 126;
constexpr int kPkexecNotAuthorized = 127;

QString &pkexecOverride()
{
    static QString path;
    return path;
}

QString &helperOverride()
{
    static QString path;
    return path;
}
} // namespace

QString ElevatedInstall::pkexecPath()
{
    return pkexecOverride().isEmpty() ? QString::fromLatin1(kPkexec) : pkexecOverride();
}

QString ElevatedInstall::helperPath()
{
    return helperOverride().isEmpty() ? QStringLiteral(ZINTRA_INSTALL_HELPER_PATH) : helperOverride();
}

void ElevatedInstall::setPkexecPath(const QString &path)
{
    pkexecOverride() = path;
}

void ElevatedInstall::setHelperPath(const QString &path)
{
    helperOverride() = path;
}

ElevatedInstall::Outcome ElevatedInstall::outcomeOfExit(int exitCode)
{
    switch (exitCode) {
    case kHelperInstalled:
        return Installed;
    case kPkexecDismissed:
        return Dismissed;
    case kPkexecNotAuthorized:
        return NotAuthorized;
    // Replaced by something that is no longer the verified file (another
    // package, a symlink, a FIFO).
    case kHelperDigestMismatch:
    case kHelperCannotRead:
        return Changed;
    case kHelperNotSigned:
        return Unverified;
    default:
        return InstallFailed;
    }
}

ElevatedInstall::ElevatedInstall() = default;

ElevatedInstall *ElevatedInstall::start(const QString &packageFile, const QString &signatureFile,
                                        const QByteArray &sha256)
{
    auto *install = new ElevatedInstall;
    install->begin(packageFile, signatureFile, sha256);
    return install;
}

void ElevatedInstall::begin(const QString &packageFile, const QString &signatureFile, const QByteArray &sha256)
{
    const QFileInfo info(packageFile);
    const QFileInfo signature(signatureFile);
    if (!info.isFile() || !signature.isFile() || sha256.size() != kSha256Bytes) {
        qCWarning(lcPlatform) << "[installPackage] no such package or signature:" << packageFile << signatureFile;
        finish(NotStarted);
        return;
    }
    // The helper takes absolute paths only.
    const QString absolute = info.absoluteFilePath();
    const QString pkexec = pkexecPath();
    const QString helper = helperPath();
    if (!QFileInfo(pkexec).isExecutable() || !QFileInfo(helper).isExecutable()) {
        qCWarning(lcPlatform) << "[installPackage] no" << (QFileInfo(pkexec).isExecutable() ? helper : pkexec)
                              << "; the desktop's software installer gets" << absolute;
        const bool handed = QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
        finish(handed ? HandedToDesktop : NotStarted);
        return;
    }
    m_process = new QProcess(this);
    // apt-get's report goes where the program's own output goes; nothing
    // here reads it, and nothing can wait for input.
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCWarning(lcPlatform) << "[installPackage] pkexec did not start:" << m_process->errorString();
            finish(NotStarted);
        }
    });
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus status) {
        const Outcome outcome = status == QProcess::NormalExit ? outcomeOfExit(exitCode) : InstallFailed;
        qCInfo(lcPlatform) << "[installPackage] the elevated install ended with" << exitCode << outcome;
        finish(outcome);
    });
    qCInfo(lcPlatform) << "[installPackage] asking for administrator rights to install" << absolute;
    m_process->start(pkexec, {helper, absolute, signature.absoluteFilePath(), QString::fromLatin1(sha256.toHex())});
}

void ElevatedInstall::finish(Outcome outcome)
{
    if (m_finished)
        return;
    m_finished = true;
    // Always from the event loop, so a caller connects after start().
    QTimer::singleShot(0, this, [this, outcome] {
        emit finished(outcome);
        deleteLater();
    });
}
