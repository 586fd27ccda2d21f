#include "update/upgrade10dlg.h"

#include "ui_upgrade10dlg.h"
#include "update/updatestyle.h"
#include "update/upgradeprogress10dlg.h"
#include "update/windowdrag.h"
#include "widgets/elidedtext.h"
#include "widgets/remotetextbrowser.h"

Upgrade10Dlg::Upgrade10Dlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::Upgrade10Dlg)
{
    m_ui->setupUi(this);
    // The heading's width is fixed by the artwork: a longer text elides,
    // whole in its tool-tip.
    // Measured in the heading's own font, not the default one.
    m_ui->label->ensurePolished();
    ElidedText::attach(m_ui->label);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowDrag::attach(this);
    // Release notes come from the update server.
    guardRemoteText(m_ui->releaseNotesText);
    m_ui->updateBtnLabel->setStyleSheet(QString::fromLatin1(kUpdatePrimaryButtonSheet).arg(kUpdateAccent, kUpdateAccentHover));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(m_ui->cancelBtnLabel, &StdLabel::sClicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(m_ui->updateBtnLabel, &StdLabel::sClicked, this, &Upgrade10Dlg::onUpdateClicked);
}

Upgrade10Dlg::~Upgrade10Dlg()
{
    delete m_ui;
}

void Upgrade10Dlg::setVersion(const QString &version)
{
    // The version comes from the update server: shown as it stands.
    m_ui->versionText->setPlainText(tr("A new version %1 is available. Would you like to update now?").arg(version));
}

void Upgrade10Dlg::setRemark(const QString &remark)
{
    m_ui->releaseNotesText->setText(remark);
}

void Upgrade10Dlg::onUpdateClicked()
{
    hide();
    // Parentless and self-deleting: it outlives this offer.
    auto *progress = new UpgradeProgress10Dlg(nullptr);
    progress->showMinimized();
    progress->showNormal();
    progress->raise();
    close();
}

void Upgrade10Dlg::onCloseClicked()
{
    close();
}
