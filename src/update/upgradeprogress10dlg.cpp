/*
 * Drives the optional update's download window by mirroring the shared InstallerSession's download
 * and install signals into one progress row and a primary button whose meaning changes with state.
 * The button reads "Run in Background" while the transfer runs, "Retry" after a failure and
 * "Install" once a finished download has been handed to the installer; m_installReady and
 * m_downloadFailed choose what a press does. A construction that finds an install under way or a
 * standing refusal shows that state instead of starting a download. A 50 ms timer keeps the
 * stays-on-top hint in step with activation and with onTopMost/onNoTopMost.
 */
#include "update/upgradeprogress10dlg.h"

#include "app/appcolor.h"
#include "common/logging.h"
#include "ui_upgradeprogress10dlg.h"
#include "update/installerprogressrow.h"
#include "update/installersession.h"
#include "update/updateflow.h"
#include "update/updatestyle.h"
#include "update/updatetimings.h"
#include "update/upgrade.h"
#include "update/windowdrag.h"
#include "widgets/elidedtext.h"

#include <QTimer>

namespace {
// The window current() reports: the constructor sets it and the destructor clears it, so a window
// made while another lives takes it over, and the older one's destructor then clears it too.
UpgradeProgress10Dlg *g_current = nullptr;
// Period of the stays-on-top check: a change of activation reaches the window hint within about 50
// ms.
constexpr int kTopMostTickMs = 50;
// "Install" while an install runs: the accent, faded.
constexpr char kInstallingRule[] = "QLabel:disabled{background:rgba(90, 72, 243, 0.4);}";

// Builds a new row helper on each call, over the same bar, progress text and failure text of the
// form.
InstallerProgressRow rowOf(Ui::UpgradeProgress10Dlg *ui)
{
    return InstallerProgressRow(ui->progressBar, ui->progressLabel, ui->failedLabel);
}
} // namespace

UpgradeProgress10Dlg::UpgradeProgress10Dlg(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(new Ui::UpgradeProgress10Dlg)
    , m_topMostTimer(new QTimer(this))
{
    // Registers this window for current() and raises the dialog-shown flag, which the destructor
    // lowers again.
    g_current = this;
    Upgrade::setDialogShown(true);
    m_ui->setupUi(this);
    // The heading's width is fixed by the artwork: a longer text elides,
    // whole in its tool-tip.
    // Measured in the heading's own font, not the default one.
    m_ui->label->ensurePolished();
    ElidedText::attach(m_ui->label);
    // The button labels keep one line; a longer text elides, whole in its tool-tip.
    for (QLabel *button : {static_cast<QLabel *>(m_ui->retryBtnLabel), static_cast<QLabel *>(m_ui->cancelBtnLabel)}) {
        button->setWordWrap(false);
        button->ensurePolished();
        ElidedText::attach(button);
    }
    // The form draws its own frame; with no title bar, WindowDrag below is what lets the user move
    // the window.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowDrag::attach(this);
    // The failure text stays hidden until onFailed shows one.
    m_ui->failedLabel->hide();
    rowOf(m_ui).wrapLongFailures();
    m_ui->retryBtnLabel->show();

    // The primary button takes the update accent plus the faded rule, which applies while
    // updateInstallButton keeps the button disabled.
    const QString accent = AppColor::instance()->appButton();
    m_ui->widget->setStyleSheet(m_ui->widget->styleSheet() + QString::fromLatin1(kUpdateLinkRule).arg(accent));
    m_ui->retryBtnLabel->setStyleSheet(QString::fromLatin1(kUpdatePrimaryButtonSheet).arg(kUpdateAccent, kUpdateAccentHover)
                                       + QLatin1String(kInstallingRule));
    m_ui->widget_2->setStyleSheet(m_ui->widget_2->styleSheet() + QString::fromLatin1(kUpdateProgressBarRule).arg(accent));

    connect(m_ui->retryBtnLabel, &StdLabel::sClicked, this, &UpgradeProgress10Dlg::onRetryBtnClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    // Cancel and the close button do the same: the window goes away and, in its destructor, stops
    // the download.
    connect(m_ui->cancelBtnLabel, &StdLabel::sClicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onClickHereDownloadClicked);
    connect(m_topMostTimer, &QTimer::timeout, this, &UpgradeProgress10Dlg::onTimerTopMostTimeOut);
    m_topMostTimer->start(kTopMostTickMs);

    InstallerSession *session = InstallerSession::instance();
    // These are the session's one download and install, so signals from a transfer or install
    // started by an earlier window reach this one too.
    connect(session->download(), &InstallerDownload::progressChanged, this, &UpgradeProgress10Dlg::onProgress);
    connect(session->download(), &InstallerDownload::completed, this, &UpgradeProgress10Dlg::onCompleted);
    connect(session->download(), &InstallerDownload::failed, this, &UpgradeProgress10Dlg::onFailed);
    connect(session, &InstallerSession::installLaunched, this, [this] { rowOf(m_ui).showInstalling(); });
    connect(session, &InstallerSession::installFinished, this, &UpgradeProgress10Dlg::onInstallFinished);
    if (session->isInstalling()) {
        // An earlier window's install still runs on the files a new download
        // would delete: this one shows it and disturbs nothing.
        qCInfo(lcUpdate) << "[Installer] the window shows the install under way";
        // With the install already offered, updateInstallButton finds the install running and
        // disables the button until installFinished.
        m_installReady = true;
        m_ui->retryBtnLabel->setText(tr("Install"));
        rowOf(m_ui).showInstalling();
        updateInstallButton();
        return;
    }
    if (session->refusalStands()) {
        // The same package would be refused by the same key again.
        qCInfo(lcUpdate) << "[Installer] the window shows root's refusal";
        m_installReady = true;
        m_ui->retryBtnLabel->setText(tr("Install"));
        rowOf(m_ui).showInstall(ElevatedInstall::Unverified);
        return;
    }
    // A press now means "Run in Background" and only minimises the window; the transfer goes on.
    session->startDownload();
    m_ui->retryBtnLabel->setText(tr("Run in Background"));
}

UpgradeProgress10Dlg::~UpgradeProgress10Dlg()
{
    // Asks the session to stop the transfer this window started or showed; a later window has to
    // start a new one.
    InstallerSession::instance()->stopDownload();
    m_topMostTimer->stop();
    delete m_ui;
    g_current = nullptr;
    Upgrade::setDialogShown(false);
}

InstallerDownload *UpgradeProgress10Dlg::download() const
{
    return InstallerSession::instance()->download();
}

UpgradeProgress10Dlg *UpgradeProgress10Dlg::current()
{
    return g_current;
}

// Clears the background mark and asks to stay on top; the minimise-then-restore pair brings back a
// window minimised by "Run in Background" as well as one that was just behind others.
void UpgradeProgress10Dlg::bringToFront()
{
    m_sentToBackground = false;
    onTopMost();
    showMinimized();
    showNormal();
    show();
}

QString UpgradeProgress10Dlg::primaryButtonText() const
{
    const ElidedText *elided = ElidedText::of(m_ui->retryBtnLabel);
    // With ElidedText attached, the shown text may be cut, so the whole text comes from the
    // helper.
    return elided ? elided->wholeText() : m_ui->retryBtnLabel->text();
}
QString UpgradeProgress10Dlg::progressText() const { return m_ui->progressLabel->text(); }
QString UpgradeProgress10Dlg::failureText() const { return m_ui->failedLabel->text(); }
// True when the label would show as part of this window, even while the window itself is minimised
// or hidden.
bool UpgradeProgress10Dlg::isFailureShown() const { return m_ui->failedLabel->isVisibleTo(this); }
int UpgradeProgress10Dlg::progressValue() const { return m_ui->progressBar->value(); }

void UpgradeProgress10Dlg::onProgress(int percent)
{
    rowOf(m_ui).showProgress(percent);
}

void UpgradeProgress10Dlg::onCompleted()
{
    // The "Install" offer comes only after installReadyDelayMs; until then m_installReady stays
    // false, so a press still minimises the window. The timer is tied to this window and does not
    // fire once it is deleted.
    QTimer::singleShot(UpdateTimings::current().installReadyDelayMs, this, [this] {
        m_installReady = true;
        m_ui->retryBtnLabel->setText(tr("Install"));
        updateInstallButton();
        qCInfo(lcUpdate) << "[Installer] another install offered";
    });
    rowOf(m_ui).showDone();
    // The first install starts at once, before the delayed offer above.
    runInstaller();
}

void UpgradeProgress10Dlg::onFailed(InstallerDownload::Failure failure)
{
    // Makes the next press fetch the installer anew through downloadAgain.
    m_downloadFailed = true;
    m_ui->retryBtnLabel->setText(tr("Retry"));
    rowOf(m_ui).showFailure(InstallerProgressRow::failureText(failure));
}

void UpgradeProgress10Dlg::runInstaller()
{
    InstallerSession::instance()->install(true);
    // Right after this first run m_installReady is still false, so the button stays enabled; the
    // delayed offer calls updateInstallButton again and then disables it while the install runs.
    updateInstallButton();
}

void UpgradeProgress10Dlg::onInstallFinished(ElevatedInstall::Outcome outcome)
{
    rowOf(m_ui).showInstall(outcome);
    // Re-reads the session so the button follows whether an install still runs.
    updateInstallButton();
}

void UpgradeProgress10Dlg::updateInstallButton()
{
    // One install at a time: a second one would race the first for the
    // password prompt and for what the row says.
    const bool blocked = m_installReady && InstallerSession::instance()->isInstalling();
    // Blocked only once "Install" is offered: while m_installReady is false and an install runs,
    // the button stays enabled and means "Run in Background".
    m_ui->retryBtnLabel->setEnabled(!blocked);
    m_ui->retryBtnLabel->setCursor(blocked ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void UpgradeProgress10Dlg::onCloseClicked()
{
    // deleteLater destroys the window once control returns to the event loop, so this slot and
    // close() still run on a live object.
    deleteLater();
    close();
}

void UpgradeProgress10Dlg::onClickHereDownloadClicked()
{
    UpdateFlow::openDownloadPage();
}

void UpgradeProgress10Dlg::onRetryBtnClicked()
{
    InstallerSession *session = InstallerSession::instance();
    // Repeats the button's block for a press that arrives while the install runs.
    if (m_installReady && session->isInstalling())
        return;
    // A quick second press belongs to the first; the first press always
    // counts.
    if (m_lastClick.isValid() && m_lastClick.elapsed() < UpdateTimings::current().clickGuardMs)
        return;
    // The guard counts from the last accepted press; an invalid timer on the first press lets it
    // through.
    m_lastClick.start();
    if (m_installReady) {
        // InstallAgain runs the installer on the file already there, StillRefused shows the
        // refusal again without a new run, and FetchAnew falls through to a fresh download.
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
        downloadAgain();
    } else if (m_downloadFailed) {
        downloadAgain();
    } else {
        // Marks the minimise as intended, so the top-most timer does not show the window again
        // when it changes the hint.
        m_sentToBackground = true;
        showMinimized();
    }
}

void UpgradeProgress10Dlg::downloadAgain()
{
    // A new transfer, also for an installer that no longer verifies: the
    // file on disk would fail the same way again.
    rowOf(m_ui).showRunning();
    // Both flags reset, so a press during the new transfer means "Run in Background" again.
    m_downloadFailed = false;
    m_installReady = false;
    m_ui->retryBtnLabel->setText(tr("Run in Background"));
    InstallerSession::instance()->startDownload();
}

void UpgradeProgress10Dlg::onTopMost()
{
    m_keepOnTop = true;
    show();
}

void UpgradeProgress10Dlg::onNoTopMost()
{
    m_keepOnTop = false;
}

void UpgradeProgress10Dlg::onTimerTopMostTimeOut()
{
    // On top while active or asked to; for example a deactivated window with no onTopMost call
    // loses the hint on the next tick.
    const bool onTop = m_windowActive || m_keepOnTop;
    // Changing the hint may hide the window; only change it when it differs.
    if (onTop == windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    // A window minimised through "Run in Background" counts as not shown, so the hint change does
    // not bring it back.
    const bool wasShown = isVisible() && !m_sentToBackground;
    // Setting a window flag hides a visible Qt widget, which the check below puts back.
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasShown && !isVisible())
        showNormal();
}

bool UpgradeProgress10Dlg::event(QEvent *event)
{
    // Feeds the top-most timer; the field starts true, so a new window counts as active before its
    // first activation event.
    if (event->type() == QEvent::WindowActivate)
        m_windowActive = true;
    else if (event->type() == QEvent::WindowDeactivate)
        m_windowActive = false;
    return QMainWindow::event(event);
}

void UpgradeProgress10Dlg::showEvent(QShowEvent *event)
{
    // Any show, whatever its cause, ends the background state.
    m_sentToBackground = false;
    QMainWindow::showEvent(event);
}
