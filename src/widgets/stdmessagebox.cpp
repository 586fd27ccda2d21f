/*
 * A modal confirmation box built on BaseDialog: the generated form fills the dialog's main frame,
 * the confirm button accepts, and both the close and cancel buttons reject. question wraps the
 * whole round trip in a stack-allocated box and reports only acceptance as true.
 */
#include "widgets/stdmessagebox.h"

#include "ui_stdmessagebox.h"
#include "widgets/kitsupport.h"

namespace {
const char kAccent[] = "rgba(90, 72, 243, 1)";
const char kAccentHover[] = "rgba(90, 72, 243, 0.7)";
const char kOkButtonSheet[] = "QPushButton { background: %1; border-radius: 4px; font-size: 16px;  font-weight: 460; "
                              "color: %3; }QPushButton:hover { background: %2; }";
const char kCancelButtonSheet[] =
    "QPushButton { border: 1px solid rgba(239, 239, 239, 1); border-radius: 4px; font-size: 16px;font-weight: 460; "
    "color: rgba(156, 156, 156, 1); }QPushButton:hover { color: rgba(156, 156, 156, 0.7); }";
} // namespace

StdMessageBox::StdMessageBox(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::StdMessageBox)
{
    // Dialog and popup type bits combine into a frameless tool window.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    // A drag band deeper than the box: any empty spot moves it.
    setDragBand(500);
    m_ui->setupUi(m_mainFrame);
    // Runs after the form is set up, so the size follows its content.
    adjustToContent();
    setBorderRadius(16);

    // The placeholders are %1 for the accent background, %2 for the lighter hover background and
    // %3 for the text colour from kit.
    m_ui->deleteMsgBox_deleteBtn->setStyleSheet(
        QString(kOkButtonSheet).arg(kAccent, kAccentHover, kit::appButtonText()));
    m_ui->cancelBtn->setStyleSheet(kCancelButtonSheet);

    connect(m_ui->deleteMsgBox_deleteBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

StdMessageBox::~StdMessageBox()
{
    // The form object is owned here and freed with the box.
    delete m_ui;
}

void StdMessageBox::setMessage(const QString &text)
{
    m_ui->msgText->setText(text);
}

void StdMessageBox::setOkText(const QString &text)
{
    m_ui->deleteMsgBox_deleteBtn->setText(text);
}

void StdMessageBox::setCancelText(const QString &text)
{
    m_ui->cancelBtn->setText(text);
}

bool StdMessageBox::question(const QString &message, const QString &okText, const QString &cancelText,
                             QWidget *parent)
{
    StdMessageBox box(parent);
    box.setMessage(message);
    box.setOkText(okText);
    box.setCancelText(cancelText);
    centerWidget(&box, false);
    // exec blocks in a local event loop. Closing or cancelling gives Rejected, so the result is
    // false.
    return box.exec() == QDialog::Accepted;
}
