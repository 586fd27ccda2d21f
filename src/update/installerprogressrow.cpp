#include "update/installerprogressrow.h"

#include "common/logging.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("UpgradeProgress10Dlg", source);
}
} // namespace

InstallerProgressRow::InstallerProgressRow(QProgressBar *bar, QLabel *percent, QLabel *failure)
    : m_bar(bar)
    , m_percent(percent)
    , m_failure(failure)
{
}

void InstallerProgressRow::showProgress(int percent)
{
    m_bar->setValue(percent);
    m_percent->setText(QString::number(percent) + QLatin1Char('%'));
}

void InstallerProgressRow::showDone()
{
    m_bar->setValue(100);
    m_percent->setText(QStringLiteral("100%"));
}

void InstallerProgressRow::showRunning()
{
    m_failure->hide();
    m_percent->show();
}

void InstallerProgressRow::showFailure(const QString &text)
{
    qCInfo(lcUpdate).noquote() << "[Installer] failure shown:" << text;
    m_failure->setText(text);
    m_failure->show();
    m_percent->hide();
}

QString InstallerProgressRow::failureText(InstallerDownload::Failure failure)
{
    switch (failure) {
    case InstallerDownload::Stalled:
        return text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Timed out"));
    case InstallerDownload::Incomplete:
        return text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Incomplete"));
    // Not the file the maker signed.
    case InstallerDownload::TooLarge:
    case InstallerDownload::BadSignature:
        return text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Damaged download"));
    case InstallerDownload::TransferFailed:
    case InstallerDownload::Refused:
        break;
    }
    return text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Failed"));
}

QString InstallerProgressRow::installText(ElevatedInstall::Outcome outcome)
{
    switch (outcome) {
    case ElevatedInstall::Installed:
        return QString();
    // Not the file that verified any more, or not one root's key signed.
    case ElevatedInstall::Changed:
    case ElevatedInstall::Unverified:
        return text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Damaged download"));
    case ElevatedInstall::InstallFailed:
        return text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Installation failed"));
    // Whether the desktop's installer installs it is never known here.
    case ElevatedInstall::HandedToDesktop:
        return text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Opened in the software installer"));
    case ElevatedInstall::Dismissed:
    case ElevatedInstall::NotAuthorized:
    case ElevatedInstall::NotStarted:
        break;
    }
    return text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Installer did not start"));
}

void InstallerProgressRow::showInstall(ElevatedInstall::Outcome outcome)
{
    if (outcome == ElevatedInstall::Installed)
        showRunning();
    else
        showFailure(installText(outcome));
}
