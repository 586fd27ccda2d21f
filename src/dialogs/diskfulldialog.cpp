/*
 * Warns about a nearly full download volume and decides when to do so. askToChangeFolder resolves
 * the folder, runs either the injected check or hasEnoughDiskSpace, and opens a modal dialog only
 * when space is short, the warning is not switched off and no dialog is up already; a file-level
 * flag tracks that last point. The constructor builds the frameless popup, styles its buttons and
 * wires them: OK accepts, the cross and No reject, and the check box writes the opt-out to Config
 * at once.
 */
#include "dialogs/diskfulldialog.h"

#include "app/appcolor.h"
#include "app/config.h"
#include "common/logging.h"
#include "common/systeminfo.h"
#include "dialogs/dialogstyle.h"
#include "engine/storagepath.h"
#include "ui_diskfulldialog.h"

namespace {
// One flag for the whole process: set by the constructor, cleared by both button slots and by the
// destructor.
bool g_showing = false;
// Empty by default, which selects the real free-space test.
DiskFullDialog::SpaceCheck g_spaceCheck;

// With the caption hidden this only sizes the drag band: the whole dialog.
const int kDragBandHeight = 500;
const int kCornerRadius = 6;
// The close cross sits this far from the dialog's right edge (shadow rim
// included), in line with the message's right margin.
const int kCloseRightOffset = 71;
const int kCloseTop = 15;

const char kCheckBoxSheet[] =
    "QCheckBox { font-size: 14px; color: #000000; }"
    "QCheckBox::indicator { width: 18px; height: 18px; }"
    "QCheckBox::indicator:unchecked { image: url(:/image/checkbox_unchecked.png); }"
    "QCheckBox::indicator:checked { image: url(:/image/checkbox_checked.png); }";
const char kOkButtonSheet[] = "QPushButton { background: %1; border-radius: 4px; font-size: 16px; font-weight: 460; "
                              "color: %3; } QPushButton:hover { background: %2; }";
const char kNoButtonSheet[] =
    "QPushButton { background: #FFFFFF; border: 1px solid rgba(239, 239, 239, 1); border-radius: 4px; "
    "font-size: 16px; font-weight: 460; color: rgba(156, 156, 156, 1); }"
    "QPushButton:hover { color: rgba(156, 156, 156, 0.7); }";
} // namespace

DiskFullDialog::DiskFullDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::diskFullDialog)
{
    // Dialog and popup type bits combine into a frameless tool window.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    setDragBand(kDragBandHeight);
    m_ui->setupUi(m_mainFrame);
    adjustToContent();
    setBorderRadius(kCornerRadius);
    setWindowTitle(tr("Disk Full Dialog"));
    g_showing = true;

    // Uses the width as it stands after adjustToContent: a width of 400 puts the cross at (329,
    // 15); raise keeps it above the frame's content.
    m_ui->closeBtn->move(width() - kCloseRightOffset, kCloseTop);
    m_ui->closeBtn->raise();
    m_ui->neverShowThisBtn->setStyleSheet(kCheckBoxSheet);
    // Appended, so the form's own rules stay; %1 and %2 are the accent and its hover, %3 the
    // brand's button text colour.
    m_ui->okBtn->setStyleSheet(m_ui->okBtn->styleSheet()
                               + QString(kOkButtonSheet)
                                     .arg(kDialogAccent, kDialogAccentHover, AppColor::instance()->appButtonText()));
    m_ui->noBtn->setStyleSheet(m_ui->noBtn->styleSheet() + kNoButtonSheet);

    connect(m_ui->neverShowThisBtn, &QCheckBox::toggled, this, &DiskFullDialog::onNeverShowThisBtnToggled);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &DiskFullDialog::onCloseClicked);
    connect(m_ui->noBtn, &QPushButton::clicked, this, &DiskFullDialog::onCloseClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &DiskFullDialog::onOkBtnClicked);
}

DiskFullDialog::~DiskFullDialog()
{
    g_showing = false;
    delete m_ui;
}

bool DiskFullDialog::isShowing()
{
    return g_showing;
}

void DiskFullDialog::onNeverShowThisBtnToggled(bool bFlag)
{
    // Written on each toggle, so the choice holds even when the dialog then ends with No or the
    // cross.
    Config::instance()->setDiskFullNeverShow(bFlag);
}

void DiskFullDialog::onOkBtnClicked()
{
    accept();
    // Also cleared by the destructor, since askToChangeFolder's dialog lives on its stack.
    g_showing = false;
}

void DiskFullDialog::onCloseClicked()
{
    reject();
    g_showing = false;
}

void DiskFullDialog::setSpaceCheck(SpaceCheck check)
{
    g_spaceCheck = std::move(check);
}

bool DiskFullDialog::askToChangeFolder(const QString &folder)
{
    // While a dialog is open the caller gets false and goes on with its download.
    if (isShowing())
        return false;
    const QString target = folder.isEmpty() ? StoragePath::instance()->globalLocation(false) : folder;
    // With a test check that returns true, the call returns false without any dialog.
    const bool enough = g_spaceCheck ? g_spaceCheck(target) : hasEnoughDiskSpace(target);
    if (enough || Config::instance()->isDiskFullNeverShow())
        return false;
    qCInfo(lcDialogs) << "[DiskFullDialog] little free space left for" << target;
    DiskFullDialog dialog;
    // Only the OK button accepts; the cross, No and Escape all reject, giving false.
    return dialog.exec() == QDialog::Accepted;
}
