/*
 * A frameless, modal notice with a drop shadow that says the running version is the latest. It
 * fills in the running version itself when it is built. A caller can later give it another
 * version, or switch it to the "not available for this system" wording for a newer online version.
 * headingText and versionText read back what the labels show.
 */
#include "update/upgradelatestversion.h"

#include "app/appinfo.h"
#include "ui_upgradelatestversion.h"
#include "update/updatestyle.h"
#include "update/windowdrag.h"

#include <QGraphicsDropShadowEffect>

namespace {
// Two arguments: background and hover background.
constexpr char kOkButtonSheet[] = "QPushButton{background:%1;border:none;border-radius:4px;font-size:14px;"
                                  "font-weight:500;color:#FFFFFF;}QPushButton:hover{background:%2;}";
} // namespace

UpgradeLatestVersion::UpgradeLatestVersion(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::UpgradeLatestVersion)
{
    m_ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowDrag::attach(this);
    // The card floats on a transparent window: a shadow keeps its edge
    // visible on a white desktop.
    auto *shadow = new QGraphicsDropShadowEffect(m_ui->main_wd);
    shadow->setBlurRadius(16);
    shadow->setOffset(2, 4);
    shadow->setColor(QColor(0, 76, 0, 50));
    // The effect belongs to the card widget and is drawn around it.
    m_ui->main_wd->setGraphicsEffect(shadow);
    layout()->setContentsMargins(10, 6, 10, 14);
    m_ui->okBtn->setStyleSheet(QString::fromLatin1(kOkButtonSheet).arg(kUpdateAccent, kUpdateAccentHover));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    // Filled in at construction, so a caller that sets nothing still shows the running version.
    setVersion(AppInfo::instance()->version());
}

UpgradeLatestVersion::~UpgradeLatestVersion()
{
    delete m_ui;
}

void UpgradeLatestVersion::setVersion(const QString &version)
{
    m_ui->versionLabel->setText(tr("You're on the latest version %1").arg(version));
}

// Replaces both the heading and the version line; a later setVersion changes only the version
// line.
void UpgradeLatestVersion::setUnsupportedVersion(const QString &onlineVersion)
{
    m_ui->label->setText(tr("Not available for this system"));
    m_ui->versionLabel->setText(tr("Version %1 does not support this system.").arg(onlineVersion));
}

QString UpgradeLatestVersion::headingText() const
{
    return m_ui->label->text();
}

QString UpgradeLatestVersion::versionText() const
{
    return m_ui->versionLabel->text();
}

void UpgradeLatestVersion::onCloseClicked()
{
    close();
}
