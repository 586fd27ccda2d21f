/*
 * Shows a "checking" window that asks the process-wide checker for one quiet check. Meanwhile a
 * timer fills the bar in fixed steps, whatever the check's real progress is. The first outcome
 * signal makes it stop listening to the checker: a "not needed" outcome or a failure hides this
 * window and runs the matching modal notice inside it, and a "close" outcome just closes it. With
 * closeAtOnce no check starts and the window closes itself after a short delay.
 */
#include "update/upgradechecking.h"

#include "app/appinfo.h"
#include "ui_upgradechecking.h"
#include "update/updatestyle.h"
#include "update/updatetimings.h"
#include "update/upgrade.h"
#include "update/upgradefailed10dlg.h"
#include "update/upgradelatestversion.h"
#include "update/versioncompare.h"
#include "update/windowdrag.h"
#include "widgets/kitsupport.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace {
// The bar moves ten points per tick and stops at 100, even if the check goes on.
constexpr int kTicks = 10;
constexpr int kCloseAtOnceMs = 300;

// Centred over the main window, or the screen when there is none.
void centreOverMainWindow(QWidget *dialog)
{
    QRect area = QApplication::primaryScreen()->availableGeometry();
    // When mainWindowPointer is set, its global rectangle replaces the screen's.
    if (mainWindowPointer)
        area = QRect(mainWindowPointer->mapToGlobal(QPoint(0, 0)), mainWindowPointer->size());
    // E.g. an area at x 100, width 1200 and a dialog 400 wide give x = 500.
    dialog->move(area.x() + (area.width() - dialog->width()) / 2, area.y() + (area.height() - dialog->height()) / 2);
}
} // namespace

UpgradeChecking::UpgradeChecking(bool closeAtOnce, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::UpgradeChecking)
    , m_tickTimer(new QTimer(this))
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Check for Updates"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowDrag::attach(this);
    m_ui->widget->setStyleSheet(m_ui->widget->styleSheet()
                                + QString::fromLatin1(kUpdateProgressBarRule).arg(kUpdateAccent));

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    Upgrade *upgrade = Upgrade::instance();
    // Connected before the check starts; the checker reports even a refused address from the event
    // loop. sNeedUpgrade is not connected, because sCloseUpgradeCheck precedes it and closes this
    // window.
    connect(upgrade, &Upgrade::sNotNeedUpgrade, this, &UpgradeChecking::onNotNeedUpgrade);
    connect(upgrade, &Upgrade::sCloseUpgradeCheck, this, &UpgradeChecking::onCloseUpgradeCheck);
    connect(upgrade, &Upgrade::sUpgrade404, this, &UpgradeChecking::onUpgrade404);

    // The connections above are already made, so an outcome of another check in these few hundred
    // milliseconds still reaches this window.
    if (closeAtOnce) {
        QTimer::singleShot(kCloseAtOnceMs, this, &QDialog::close);
        return;
    }
    upgrade->checkUpdate(false);
    connect(m_tickTimer, &QTimer::timeout, this, &UpgradeChecking::onTimeout);
    m_tickTimer->start(UpdateTimings::current().checkingTickMs);
}

UpgradeChecking::~UpgradeChecking()
{
    m_tickTimer->stop();
    delete m_ui;
}

int UpgradeChecking::progress() const
{
    return m_ui->progressBar->value();
}

void UpgradeChecking::stopListening()
{
    // Drops every connection from the checker to this window, so later checks cannot reach it.
    disconnect(Upgrade::instance(), nullptr, this, nullptr);
    m_tickTimer->stop();
}

void UpgradeChecking::onTimeout()
{
    m_tickCount = qMin(m_tickCount + 1, kTicks);
    m_ui->progressBar->setValue(m_tickCount * 10);
}

void UpgradeChecking::onCloseClicked()
{
    close();
}

void UpgradeChecking::onCloseUpgradeCheck()
{
    stopListening();
    close();
}

void UpgradeChecking::onNotNeedUpgrade(bool unsupportOs, QString onlineVersion)
{
    // Listening stops first, so a check that the nested notice leads to is not taken for this one.
    stopListening();
    hide();
    UpgradeLatestVersion notice(this);
    notice.setVersion(AppInfo::instance()->version());
    // Only a newer version that this system cannot run is worth a word;
    // an unsupported system with nothing newer is simply up to date.
    if (unsupportOs && compareVersions(onlineVersion, AppInfo::instance()->version()) > 0)
        notice.setUnsupportedVersion(onlineVersion);
    notice.adjustSize();
    centreOverMainWindow(&notice);
    // Blocks here until the notice is closed; only then does this window close.
    notice.exec();
    close();
}

void UpgradeChecking::onUpgrade404(int retCode)
{
    Q_UNUSED(retCode)
    stopListening();
    hide();
    UpgradeFailed10Dlg failed(this);
    failed.exec();
    close();
}
