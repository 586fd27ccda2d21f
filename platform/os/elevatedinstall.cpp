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
// What the program's log shows of one root step's report (the helper's own
// messages; apt-get's go to root's log). A prompt or a helper gone wrong
// cannot fill it.
constexpr int kShownOutputBytes = 64 * 1024;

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
    case kHelperBusy:
        return Busy;
    case kHelperLimits:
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
    // Read here, never handed on: the program's own output may be a pipe
    // whose reader is gone. Nothing can wait for input.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ElevatedInstall::readOutput);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCWarning(lcPlatform) << "[installPackage] pkexec did not start:" << m_process->errorString();
            finish(NotStarted);
        }
    });
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus status) {
        readOutput();
        if (!m_outputCut && !m_output.isEmpty())
            showLine(m_output);
        const Outcome outcome = status == QProcess::NormalExit ? outcomeOfExit(exitCode) : InstallFailed;
        qCInfo(lcPlatform) << "[installPackage] the elevated install ended with" << exitCode << outcome;
        finish(outcome);
    });
    qCInfo(lcPlatform) << "[installPackage] asking for administrator rights to install" << absolute;
    m_process->start(pkexec, {helper, absolute, signature.absoluteFilePath(), QString::fromLatin1(sha256.toHex())});
}

void ElevatedInstall::readOutput()
{
    const QByteArray chunk = m_process->readAllStandardOutput();
    if (m_outputCut)
        return;
    m_output += chunk;
    int start = 0;
    for (int end = m_output.indexOf('\n'); end >= 0; end = m_output.indexOf('\n', start)) {
        if (!showLine(m_output.mid(start, end - start)))
            return;
        start = end + 1;
    }
    m_output.remove(0, start);
    // A line that never ends counts as it grows.
    if (m_shownBytes + m_output.size() > kShownOutputBytes)
        cutOutput();
}

bool ElevatedInstall::showLine(const QByteArray &line)
{
    if (m_shownBytes + line.size() + 1 > kShownOutputBytes) {
        cutOutput();
        return false;
    }
    m_shownBytes += line.size() + 1;
    qCInfo(lcPlatform).noquote() << "[installPackage] root step:" << QString::fromUtf8(line);
    return true;
}

void ElevatedInstall::cutOutput()
{
    m_outputCut = true;
    m_output.clear();
    qCWarning(lcPlatform) << "[installPackage] the root step said more than" << kShownOutputBytes
                          << "bytes; what it says further is not shown";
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
