#include "update/upgradeprogressforce10dlg.h"

#include "app/appcolor.h"
#include "common/logging.h"
#include "ui_upgradeprogressforce10dlg.h"
#include "update/installerprogressrow.h"
#include "update/installersession.h"
#include "update/updateflow.h"
#include "update/updatestyle.h"
#include "update/updatetimings.h"
#include "update/windowdrag.h"
#include "widgets/elidedtext.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {
constexpr char kPrimaryButtonSheet[] =
    "background: qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2); "
    "box-shadow: 1px 5px 10px 0px rgba(0, 76, 0, 0.2); color: %3; border-radius: 24px; font-size: 20px; "
    "font-family: 'Open Sans Semibold'; font-weight: 600;";

InstallerProgressRow rowOf(Ui::UpgradeProgressForce10Dlg *ui)
{
    return InstallerProgressRow(ui->progressBar, ui->progressLabel, ui->failedLabel);
}
} // namespace

UpgradeProgressForce10Dlg::UpgradeProgressForce10Dlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::UpgradeProgressForce10Dlg)
{
    m_ui->setupUi(this);
    // The heading's width is fixed by the artwork: a longer text elides,
    // whole in its tool-tip.
    // Measured in the heading's own font, not the default one.
    m_ui->label->ensurePolished();
    ElidedText::attach(m_ui->label);
    // The button labels keep one line; a longer text elides, whole in its tool-tip.
    for (QLabel *button : {static_cast<QLabel *>(m_ui->retryBtnLabel)}) {
        button->setWordWrap(false);
        button->ensurePolished();
        ElidedText::attach(button);
    }
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowDrag::attach(this);
    m_ui->failedLabel->hide();
    rowOf(m_ui).wrapLongFailures();
    m_ui->progressLabel->show();
    m_ui->retryBtnLabel->hide();

    const AppColor *colors = AppColor::instance();
    m_ui->widget->setStyleSheet(m_ui->widget->styleSheet() + QString::fromLatin1(kUpdateLinkRule).arg(colors->appButton()));
    m_ui->retryBtnLabel->setStyleSheet(QString::fromLatin1(kPrimaryButtonSheet)
                                           .arg(colors->appGradientButtonBegin(), colors->appGradientButtonEnd(),
                                                colors->appButtonText()));
    m_ui->widget_2->setStyleSheet(m_ui->widget_2->styleSheet()
                                  + QString::fromLatin1(kUpdateProgressBarRule).arg(colors->appButton()));

    connect(m_ui->retryBtnLabel, &StdLabel::sClicked, this, &UpgradeProgressForce10Dlg::onRetryBtnClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeProgressForce10Dlg::onClickHereDownloadClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgressForce10Dlg::onCloseClicked);
    InstallerSession *session = InstallerSession::instance();
    connect(session->download(), &InstallerDownload::progressChanged, this,
            [this](int percent) { rowOf(m_ui).showProgress(percent); });
    connect(session->download(), &InstallerDownload::completed, this, &UpgradeProgressForce10Dlg::onCompleted);
    connect(session->download(), &InstallerDownload::failed, this, &UpgradeProgressForce10Dlg::onFailed);
    connect(session, &InstallerSession::installLaunched, this, [this] { rowOf(m_ui).showInstalling(); });
    connect(session, &InstallerSession::installFinished, this, &UpgradeProgressForce10Dlg::onInstallFinished);
    if (session->isInstalling()) {
        // The optional window's install still runs on the files a new
        // download would delete: this dialog shows it and disturbs nothing.
        qCInfo(lcUpdate) << "[Installer] the window shows the install under way";
        m_installReady = true;
        m_ui->retryBtnLabel->setText(tr("Install"));
        rowOf(m_ui).showInstalling();
        return;
    }
    if (session->refusalStands()) {
        // The same package would be refused by the same key again.
        qCInfo(lcUpdate) << "[Installer] the window shows root's refusal";
        m_installReady = true;
        m_ui->retryBtnLabel->setText(tr("Install"));
        m_ui->retryBtnLabel->show();
        rowOf(m_ui).showInstall(ElevatedInstall::Unverified);
        return;
    }
    session->startDownload();
}

UpgradeProgressForce10Dlg::~UpgradeProgressForce10Dlg()
{
    InstallerSession::instance()->stopDownload();
    delete m_ui;
}

InstallerDownload *UpgradeProgressForce10Dlg::download() const
{
    return InstallerSession::instance()->download();
}

bool UpgradeProgressForce10Dlg::isPrimaryButtonShown() const { return m_ui->retryBtnLabel->isVisibleTo(this); }
QString UpgradeProgressForce10Dlg::primaryButtonText() const
{
    const ElidedText *elided = ElidedText::of(m_ui->retryBtnLabel);
    return elided ? elided->wholeText() : m_ui->retryBtnLabel->text();
}
QString UpgradeProgressForce10Dlg::progressText() const { return m_ui->progressLabel->text(); }
bool UpgradeProgressForce10Dlg::isFailureShown() const { return m_ui->failedLabel->isVisibleTo(this); }

void UpgradeProgressForce10Dlg::onCompleted()
{
    QTimer::singleShot(UpdateTimings::current().installReadyDelayMs, this, [this] {
        m_installReady = true;
        m_ui->retryBtnLabel->setText(tr("Install"));
        qCInfo(lcUpdate) << "[Installer] another install offered";
        m_ui->retryBtnLabel->setVisible(!InstallerSession::instance()->isInstalling());
    });
    rowOf(m_ui).showDone();
    runInstaller();
}

void UpgradeProgressForce10Dlg::onFailed(InstallerDownload::Failure failure)
{
    m_ui->retryBtnLabel->setText(tr("Retry"));
    m_ui->retryBtnLabel->show();
    rowOf(m_ui).showFailure(InstallerProgressRow::failureText(failure));
}

void UpgradeProgressForce10Dlg::runInstaller()
{
    // One install at a time: a second one would race the first for the
    // password prompt and for what the row says.
    if (InstallerSession::instance()->install(false))
        m_ui->retryBtnLabel->hide();
}

void UpgradeProgressForce10Dlg::onInstallFinished(ElevatedInstall::Outcome outcome)
{
    rowOf(m_ui).showInstall(outcome);
    m_ui->retryBtnLabel->setVisible(m_installReady);
}

void UpgradeProgressForce10Dlg::onRetryBtnClicked()
{
    InstallerSession *session = InstallerSession::instance();
    if (session->isInstalling())
        return;
    if (m_installReady) {
        switch (session->nextAttempt()) {
        case InstallerSession::InstallAgain:
            runInstaller();
            return;
        case InstallerSession::StillRefused:
            rowOf(m_ui).showInstall(ElevatedInstall::Unverified);
            return;
        case InstallerSession::FetchAnew:
            break;
        }
    }
    rowOf(m_ui).showRunning();
    m_ui->retryBtnLabel->hide();
    if (m_installReady) {
        // The file on disk would fail the same way again: fetched anew, it
        // is verified and installed on completion.
        m_installReady = false;
        session->startDownload();
        return;
    }
    // Goes on with what already arrived when the engine still has the
    // transfer; a file that failed its checks starts over.
    session->resumeDownload();
}

void UpgradeProgressForce10Dlg::onClickHereDownloadClicked()
{
    UpdateFlow::openDownloadPage();
}

void UpgradeProgressForce10Dlg::onCloseClicked()
{
    UpdateFlow::askExitDuringUpdate(this);
}

void UpgradeProgressForce10Dlg::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}

void UpgradeProgressForce10Dlg::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
