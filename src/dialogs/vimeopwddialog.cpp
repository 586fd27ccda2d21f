/*
 * Password prompt that hands the entered text on through sPasswordEntered and then waits in a busy
 * state, with a spinner over the message line. acceptPassword closes it, while rejectPassword
 * shows the refusal and unlocks the field. ask wires the signal straight to acceptPassword and
 * returns the password, or an empty string when the dialog is closed.
 */
#include "dialogs/vimeopwddialog.h"

#include "ui_vimeopwddialog.h"

#include <QPointer>

namespace {
// With the caption hidden this only sizes the drag band: the whole dialog.
const int kDragBandHeight = 365;
const int kCornerRadius = 16;
// %1 is the text colour: dark once the field holds text, grey while it is empty.
const char kFieldSheet[] = "QLineEdit{padding: 0 0 0 21px;border: 1px solid #9C9C9C;border-radius: 8px;"
                           "font-size: 16px;color: %1;}";
const char kFilledTextColor[] = "#000000";
const char kEmptyTextColor[] = "#8B8B8B";
} // namespace

VimeoPwdDialog::VimeoPwdDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::VimeoPwdDialog)
{
    setDragBand(kDragBandHeight);
    m_ui->setupUi(m_mainFrame);
    adjustToContent();
    setBorderRadius(kCornerRadius);
    // The form carries the refusal text; it waits there until a check fails.
    m_refusalText = m_ui->msgLabel->text();
    m_ui->msgLabel->clear();
    // The spinner is started while hidden, so making it visible is all that setBusy needs to do.
    m_ui->spinner->hide();
    m_ui->spinner->start();
    m_ui->spinner->setMaxDotDiameter(6);
    m_ui->spinner->setMinDotDiameter(1);
    // The spinner takes the place of the (empty) message line while busy.
    m_mainFrame->layout()->activate();
    const QRect messageRow = m_ui->widget_6->geometry();
    m_ui->spinner->move((m_mainFrame->width() - m_ui->spinner->width()) / 2,
                        messageRow.center().y() - m_ui->spinner->height() / 2);
    m_ui->spinner->raise();
    m_ui->closeBtn->raise();
    setWindowTitle(tr("Vimeo Password"));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &VimeoPwdDialog::onCloseClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &VimeoPwdDialog::onOkClicked);
    connect(m_ui->lineEdit, &QLineEdit::textChanged, this, &VimeoPwdDialog::onLineEditChanged);
    // Applies the empty-field sheet before any typing.
    onLineEditChanged(QString());
}

VimeoPwdDialog::~VimeoPwdDialog()
{
    delete m_ui;
}

bool VimeoPwdDialog::isBusy() const
{
    // Checked against m_mainFrame, so the answer follows setBusy even while the dialog itself is
    // hidden.
    return m_ui->spinner->isVisibleTo(m_mainFrame);
}

void VimeoPwdDialog::setBusy(bool busy)
{
    m_ui->okBtn->setEnabled(!busy);
    m_ui->lineEdit->setEnabled(!busy);
    m_ui->spinner->setVisible(busy);
}

void VimeoPwdDialog::onCloseClicked()
{
    close();
}

void VimeoPwdDialog::onOkClicked()
{
    // Busy from here until the receiver of sPasswordEntered calls acceptPassword or
    // rejectPassword; a blank field ends the busy state at once.
    setBusy(true);
    m_ui->msgLabel->clear();
    // Spaces can belong to a password: it goes on as typed, and only a field
    // of blanks counts as empty.
    const QString entered = m_ui->lineEdit->text();
    if (entered.trimmed().isEmpty()) {
        m_ui->msgLabel->setText(tr("Please enter a password."));
        setBusy(false);
        return;
    }
    m_password = entered;
    emit sPasswordEntered(m_password);
}

void VimeoPwdDialog::acceptPassword()
{
    setBusy(false);
    accept();
}

void VimeoPwdDialog::rejectPassword()
{
    setBusy(false);
    m_ui->msgLabel->setText(m_refusalText);
    m_ui->lineEdit->setFocus();
}

void VimeoPwdDialog::onLineEditChanged(const QString &)
{
    // The colour follows the raw text, so a field of blanks already shows dark text even though OK
    // refuses it.
    const bool filled = !m_ui->lineEdit->text().isEmpty();
    m_ui->lineEdit->setStyleSheet(QString(kFieldSheet).arg(filled ? kFilledTextColor : kEmptyTextColor));
}

QString VimeoPwdDialog::ask(QWidget *parent)
{
    QPointer<VimeoPwdDialog> dialog = new VimeoPwdDialog(parent);
    connect(dialog.data(), &VimeoPwdDialog::sPasswordEntered, dialog.data(), &VimeoPwdDialog::acceptPassword);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The guard covers a parent that deleted the dialog during exec(); closing or rejecting gives
    // an empty string.
    const QString password = (accepted && dialog) ? dialog->password() : QString();
    delete dialog;
    return password;
}
