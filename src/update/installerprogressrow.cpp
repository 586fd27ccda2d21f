#include "update/installerprogressrow.h"

#include "common/logging.h"
#include "update/updatetrust.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>

namespace {
// Leaves the bar a visible share of the row.
constexpr int kFailureMaxWidth = 250;
constexpr int kRowGrowth = 4;

QString text(const char *source)
{
    return QCoreApplication::translate("UpgradeProgress10Dlg", source);
}

QString notTrustedText()
{
    return text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Not signed with the key this computer trusts"));
}

// Nothing is wrong with the package: the administrator's key file is.
QString noKeyText()
{
    return text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "No update key can be read on this computer"));
}
} // namespace

InstallerProgressRow::InstallerProgressRow(QProgressBar *bar, QLabel *percent, QLabel *failure)
    : m_bar(bar)
    , m_percent(percent)
    , m_failure(failure)
{
}

void InstallerProgressRow::wrapLongFailures()
{
    // Two lines need the row's whole height; the bar and a one-line text
    // stay centred in it, where the margins put them before.
    QWidget *row = m_failure->parentWidget();
    if (QLayout *layout = row->layout()) {
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(margins.left(), 0, margins.right(), 0);
    }
    // Two lines need more than the row's height, in a fallback font for
    // Chinese, Japanese or Korean the most; it grows about its middle.
    row->setGeometry(row->geometry().adjusted(0, -kRowGrowth, 0, kRowGrowth));
    m_failure->setWordWrap(true);
    m_failure->setMaximumWidth(kFailureMaxWidth);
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

void InstallerProgressRow::showInstalling()
{
    m_bar->setValue(100);
    m_percent->setText(text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Installing...")));
    showRunning();
}

void InstallerProgressRow::showFailure(const QString &text)
{
    qCInfo(lcUpdate).noquote() << "[Installer] failure shown:" << text;
    // A wrapped label asks for little width; this one takes what its text
    // needs on one line, up to its bound, so two lines hold a long one.
    if (m_failure->wordWrap()) {
        m_failure->ensurePolished();
        const int oneLine = m_failure->fontMetrics().horizontalAdvance(text) + 2 * m_failure->margin() + 1;
        m_failure->setMinimumWidth(qMin(m_failure->maximumWidth(), oneLine));
    }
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
    case InstallerDownload::Untrusted:
        return noKeyText();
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
    // Not the file that verified any more.
    case ElevatedInstall::Changed:
        return text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Damaged download"));
    // Whole and signed, but not with the key root trusts: no damage. Root
    // trusting no key at all is said as such.
    case ElevatedInstall::Unverified:
        return UpdateTrust::publicKey().isEmpty() ? noKeyText() : notTrustedText();
    case ElevatedInstall::Busy:
        return text(QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Another install is running"));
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
    qCInfo(lcUpdate) << "[Installer] install outcome shown:" << outcome;
    showDone();
    if (outcome == ElevatedInstall::Installed)
        showRunning();
    else
        showFailure(installText(outcome));
}
