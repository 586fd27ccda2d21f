/*
 * Frameless modal yes/no box whose question-mark icon can be swapped for a tick; ask runs one box
 * to its answer and then deletes it.
 */
#include "dialogs/questiondialog.h"

#include "app/appcolor.h"
#include "dialogs/dialogstyle.h"
#include "ui_questiondialog.h"
#include "widgets/customshadoweffect.h"

#include <QPointer>

namespace {
const char kQuestionPicture[] = ":/image/question.png";
const char kOkPicture[] = ":/image/ok.png";
const char kYesButtonSheet[] = "QPushButton#yesBtn { background: %1; border-radius:4px; font-size:16px;  color: %2; } "
                               "QPushButton#yesBtn:hover { background: %3; }";

// Loads a resource picture scaled to fit the size without distortion, e.g. 64x64 into a 32x40
// label gives 32x32.
QPixmap iconPicture(const char *path, const QSize &size)
{
    return QPixmap(QString::fromLatin1(path)).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

QuestionDialog::QuestionDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::QuestionDialog)
{
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setCustomShadow(m_ui->frame);
    m_ui->icon->setPixmap(iconPicture(kQuestionPicture, m_ui->icon->size()));
    // Appended to the frame's own style sheet so the form's rules stay; %1 is the background, %2
    // the text colour and %3 the hover background.
    m_ui->frame->setStyleSheet(m_ui->frame->styleSheet()
                               + QString(kYesButtonSheet)
                                     .arg(kDialogAccent, AppColor::instance()->appButtonText(), kDialogAccentHover));
    connect(m_ui->yesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->noBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QuestionDialog::~QuestionDialog()
{
    delete m_ui;
}

void QuestionDialog::setText(const QString &text)
{
    m_ui->label->setText(text);
}

void QuestionDialog::setOkIcon()
{
    m_ui->icon->setPixmap(iconPicture(kOkPicture, m_ui->icon->size()));
}

bool QuestionDialog::ask(const QString &text, QWidget *parent)
{
    // A parent that goes away during the run takes the box with it.
    QPointer<QuestionDialog> box = new QuestionDialog(parent);
    box->setText(text);
    const int result = box->exec();
    // Deleting through a null guarded pointer deletes nothing, so this still holds when the parent
    // has already destroyed the box.
    delete box;
    return result == QDialog::Accepted;
}
