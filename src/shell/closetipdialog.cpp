/*
 * Shows the exit reminder as a pop-up that stays above other windows. The two choice boxes start
 * from the stored tray setting; their toggles update m_trayChoice, and the never-show box updates
 * m_neverShow. Nothing reaches the configuration before onOkBtnClicked, which writes what changed
 * and then accepts.
 */
#include "shell/closetipdialog.h"
#include "ui_closetipdialog.h"

#include "app/appcolor.h"
#include "app/config.h"
#include "common/ganalytics.h"

#include <QButtonGroup>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int kCaptionHeight = 500;
constexpr int kBorderRadius = 6;
constexpr int kCloseFirstGap = 55;
constexpr int kCloseSettledGap = 71;
constexpr int kCloseTop = 15;
constexpr int kCloseSettleMs = 100;
constexpr char kCheckBoxSheet[] =
    "QCheckBox { font-size: 12px;  color: #000000; }QCheckBox::indicator{ width:18px; height:18px; } "
    "QCheckBox::indicator:unchecked{ image: url(:/image/checkbox_unchecked.png); } "
    "QCheckBox::indicator:checked{ image: url(:/image/checkbox_checked.png); } ";
} // namespace

CloseTipDialog::CloseTipDialog(QWidget *parent) : BaseDialog(parent, true), m_ui(new Ui::closeTipDialog)
{
    setWindowFlags(windowFlags() | Qt::Popup | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    setDragBand(kCaptionHeight);
    m_ui->setupUi(m_mainFrame);
    m_ui->widget_6->raise();
    m_ui->frame->raise();
    m_ui->closeBtn->raise();
    adjustToContent();
    setBorderRadius(kBorderRadius);
    setWindowTitle(tr("Exit Reminder"));

    // The close button is placed at width minus kCloseFirstGap, then moved to width minus
    // kCloseSettledGap after kCloseSettleMs. For a 400-pixel dialog, x goes from 345 to 329. The
    // QPointer skips the move if the dialog is already gone.
    m_ui->closeBtn->move(width() - kCloseFirstGap, kCloseTop);
    QPointer<CloseTipDialog> self(this);
    QTimer::singleShot(kCloseSettleMs, this, [self] {
        if (self)
            self->m_ui->closeBtn->move(self->width() - kCloseSettledGap, kCloseTop);
    });

    m_ui->exitCheckBtn->setStyleSheet(QLatin1String(kCheckBoxSheet));
    m_ui->trayCheckBtn->setStyleSheet(QLatin1String(kCheckBoxSheet));
    m_ui->neverShowThisBtn->setStyleSheet(QLatin1String(kCheckBoxSheet));
    m_ui->okBtn->setStyleSheet(m_ui->okBtn->styleSheet()
                               + QStringLiteral("QPushButton { background: %1; opacity: 0.8; border-radius: 8px; "
                                                "font-size: 16px; font-weight: 400; color: %2; }"
                                                "QPushButton:hover { background: %3; }")
                                     .arg(QStringLiteral("rgba(90, 72, 243, 1)"),
                                          AppColor::instance()->appButtonText(),
                                          QStringLiteral("rgba(90, 72, 243, 0.7)")));

    m_trayChoice = Config::instance()->isUseSystemTrayWhenClose();
    // The group and autoExclusive keep exactly one box checked. The stored choice is checked
    // before the toggled connections exist, so no slot fires here and m_trayChoice already matches
    // it.
    auto *group = new QButtonGroup(this);
    group->addButton(m_ui->exitCheckBtn);
    group->addButton(m_ui->trayCheckBtn);
    m_ui->exitCheckBtn->setAutoExclusive(true);
    m_ui->trayCheckBtn->setAutoExclusive(true);
    (m_trayChoice ? m_ui->trayCheckBtn : m_ui->exitCheckBtn)->setChecked(true);

    connect(m_ui->exitCheckBtn, SIGNAL(toggled(bool)), this, SLOT(onExitToggled(bool)));
    connect(m_ui->trayCheckBtn, SIGNAL(toggled(bool)), this, SLOT(onTrayToggled(bool)));
    connect(m_ui->neverShowThisBtn, SIGNAL(toggled(bool)), this, SLOT(onNeverShowThisBtnToggled(bool)));
    connect(m_ui->closeBtn, SIGNAL(clicked()), this, SLOT(onCloseClicked()));
    connect(m_ui->okBtn, SIGNAL(clicked()), this, SLOT(onOkBtnClicked()));
}

CloseTipDialog::~CloseTipDialog()
{
    delete m_ui;
}

void CloseTipDialog::onNeverShowThisBtnToggled(bool bFlag)
{
    m_neverShow = bFlag;
}

void CloseTipDialog::onOkBtnClicked()
{
    Config *config = Config::instance();
    // The tray setting is written only when it changed, and the analytics event is sent only when
    // the change turns the tray choice on.
    if (m_trayChoice != config->isUseSystemTrayWhenClose()) {
        config->setUseSystemTrayWhenClose(m_trayChoice);
        if (m_trayChoice)
            GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_notification"),
                                              QStringLiteral("notifi_type"), QStringLiteral("minisize application"));
    }
    // Unticking the box never clears a hide flag that is already stored.
    if (m_neverShow)
        config->setHideCloseTipDialog(true);
    accept();
}

void CloseTipDialog::onCloseClicked()
{
    reject();
}

void CloseTipDialog::onExitToggled(bool bFlag)
{
    // Only the true toggle counts. Switching boxes also sends false for the box being left, and
    // that must not undo the new choice.
    if (bFlag)
        m_trayChoice = false;
}

void CloseTipDialog::onTrayToggled(bool bFlag)
{
    if (bFlag)
        m_trayChoice = true;
}
