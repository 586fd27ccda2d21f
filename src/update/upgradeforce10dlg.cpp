#include "update/upgradeforce10dlg.h"

#include "ui_upgradeforce10dlg.h"
#include "update/updateflow.h"
#include "update/updatestyle.h"
#include "update/upgradeprogressforce10dlg.h"
#include "update/windowdrag.h"
#include "widgets/elidedtext.h"
#include "widgets/remotetextbrowser.h"

#include <QCloseEvent>
#include <QKeyEvent>

UpgradeForce10Dlg::UpgradeForce10Dlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::UpgradeForce10Dlg)
{
    m_ui->setupUi(this);
    // The heading's width is fixed by the artwork: a longer text elides,
    // whole in its tool-tip.
    // Measured in the heading's own font, not the default one.
    m_ui->label->ensurePolished();
    ElidedText::attach(m_ui->label);
    setModal(true);
    // Dialog and popup type bits combine into a frameless tool window.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowDrag::attach(this);
    // Release notes come from the update server.
    guardRemoteText(m_ui->releaseNotesText);
    // Three lines of text in a box made for two and a half.
    m_ui->textBrowser->document()->setDocumentMargin(1);
    m_ui->updateBtnLabel->setStyleSheet(QString::fromLatin1(kUpdatePrimaryButtonSheet).arg(kUpdateAccent, kUpdateAccentHover));
    connect(m_ui->updateBtnLabel, &StdLabel::sClicked, this, &UpgradeForce10Dlg::onUpdateClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeForce10Dlg::onCloseClicked);
}

UpgradeForce10Dlg::~UpgradeForce10Dlg()
{
    delete m_ui;
}

void UpgradeForce10Dlg::setVersion(const QString &version)
{
    Q_UNUSED(version)
}

void UpgradeForce10Dlg::setRemark(const QString &remark)
{
    m_ui->releaseNotesText->setText(remark);
}

void UpgradeForce10Dlg::onUpdateClicked()
{
    // Hiding ends this dialog's modal run once the nested one below returns.
    hide();
    UpgradeProgressForce10Dlg progress(this);
    progress.exec();
    close();
}

void UpgradeForce10Dlg::onCloseClicked()
{
    UpdateFlow::askExitDuringUpdate(this);
}

void UpgradeForce10Dlg::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}

void UpgradeForce10Dlg::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
