/*
 * Builds a modal, frameless, translucent dialog sized to the covered window, with the message, a
 * shadowed card and an accent-coloured delete button; each button closes it and then emits
 * sClicked. ask makes one, places it on the covered window, runs it and reports whether it was
 * accepted.
 */
#include "dialogs/deletemessagebox.h"

#include "dialogs/dialogstyle.h"
#include "ui_deletemessagebox.h"
#include "widgets/customshadoweffect.h"
#include "widgets/kitsupport.h"

#include <QPointer>

namespace {
const char kDeleteButtonSheet[] =
    "QPushButton#deleteMsgBox_deleteBtn { background: %1; border-radius:4px; font-size:14px; font-weight:460; "
    "color: white; }QPushButton#deleteMsgBox_deleteBtn:hover { background: %2; }";

// The window the layer covers: the main window, else the parent's window.
QWidget *coveredWindow(QWidget *parent)
{
    // The main window wins whenever it is set, even over a parent in another window; with neither,
    // the box keeps its form's size and place.
    if (mainWindowPointer)
        return mainWindowPointer;
    return parent ? parent->window() : nullptr;
}
} // namespace

DeleteMessageBox::DeleteMessageBox(const QString &text, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DeleteMessageBox)
{
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    if (QWidget *window = coveredWindow(parent)) {
        move(window->pos());
        setFixedSize(window->size());
    }
    setAttribute(Qt::WA_TranslucentBackground);
    m_ui->title->setText(text);
    setCustomShadow(m_ui->frame);
    m_ui->frame->setStyleSheet(m_ui->frame->styleSheet()
                               + QString(kDeleteButtonSheet).arg(kDialogAccent, kDialogAccentHover));

    connect(m_ui->deleteMsgBox_deleteBtn, &QPushButton::clicked, this, [this] {
        // accept comes first, so a listener to sClicked finds the box already closed with its
        // result set.
        accept();
        emit sClicked(true);
    });
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, [this] {
        reject();
        emit sClicked(false);
    });
}

DeleteMessageBox::~DeleteMessageBox()
{
    delete m_ui;
}

bool DeleteMessageBox::ask(const QString &text, QWidget *parent)
{
    // Deleted right after the run; a parent that goes away during the run
    // takes the box with it, which the guarded pointer notices.
    QPointer<DeleteMessageBox> box = new DeleteMessageBox(text, parent);
    if (QWidget *window = coveredWindow(parent)) {
        const QRect area = window->geometry();
        // The constructor gave the box the window's size, so the offsets come to zero: a window at
        // (100, 50), 800 by 600, puts the box at (100, 50).
        box->move(area.x() + (area.width() - box->width()) / 2, area.y() + (area.height() - box->height()) / 2);
    }
    const int result = box->exec();
    // Null when the parent took the box with it; deleting null does nothing.
    delete box;
    return result == QDialog::Accepted;
}
