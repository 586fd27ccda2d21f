/*
 * A frameless, draggable dialog shown when an update check fails. It styles its OK and link
 * buttons with the update accent colour, closes on OK or the close button, and can open the
 * download page.
 */
#include "update/upgradefailed10dlg.h"

#include "ui_upgradefailed10dlg.h"
#include "update/updateflow.h"
#include "update/updatestyle.h"
#include "update/upgrade.h"
#include "update/windowdrag.h"
#include "widgets/elidedtext.h"

namespace {
// Three arguments, in order: background, text colour and hover background.
constexpr char kOkButtonSheet[] = "QLabel{background: %1;color: %2; border-radius: 24px; font-size: 20px; "
                                  "font-weight: 500;}QLabel:hover{ background:%3}";
constexpr char kLinkRule[] = "QPushButton#clickHereDownloadBtn { color: %1; }";
} // namespace

UpgradeFailed10Dlg::UpgradeFailed10Dlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::UpgradeFailed10Dlg)
{
    // Set before anything else and cleared in the destructor, so the flag is true for the dialog's
    // whole life, including a stack dialog run with exec.
    Upgrade::setDialogShown(true);
    m_ui->setupUi(this);
    // The heading's width is fixed by the artwork: a longer text elides,
    // whole in its tool-tip.
    // Measured in the heading's own font, not the default one.
    m_ui->label->ensurePolished();
    ElidedText::attach(m_ui->label);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowDrag::attach(this);
    m_ui->widget->setStyleSheet(m_ui->widget->styleSheet() + QString::fromLatin1(kLinkRule).arg(kUpdateAccent));
    m_ui->okBtnLabel->setStyleSheet(
        QString::fromLatin1(kOkButtonSheet).arg(kUpdateAccent, QStringLiteral("white"), kUpdateAccentHover));
    connect(m_ui->okBtnLabel, &StdLabel::sClicked, this, &UpgradeFailed10Dlg::onCloseClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeFailed10Dlg::onCloseClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeFailed10Dlg::onClickHereDownloadClicked);
}

UpgradeFailed10Dlg::~UpgradeFailed10Dlg()
{
    delete m_ui;
    Upgrade::setDialogShown(false);
}

void UpgradeFailed10Dlg::onCloseClicked()
{
    close();
}

void UpgradeFailed10Dlg::onClickHereDownloadClicked()
{
    // The dialog stays open after the download page is opened.
    UpdateFlow::openDownloadPage();
}
