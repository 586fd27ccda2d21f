/*
 * Shows the update check's small modal box: a progress bar while checking, then a heading and a
 * line of result text. Both labels grow with their text and the line moves down under a heading
 * that wraps, measured against the heights recorded from the form.
 */
#include "update/checkupdatedlg.h"

#include "ui_checkupdatedlg.h"
#include "update/windowdrag.h"
#include "widgets/customshadoweffect.h"

#include <QCoreApplication>

CheckUpdateDlg::CheckUpdateDlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::checkupdatedlg)
{
    m_ui->setupUi(this);
    // Form heights and the line's top are recorded before any text changes; stackTips never
    // shrinks below them.
    m_headingHeight = m_ui->tip_lab->height();
    m_lineTop = m_ui->tip_txt_lab->y();
    m_lineHeight = m_ui->tip_txt_lab->height();
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setCustomShadow(m_ui->label);
    WindowDrag::attach(this);
    connect(m_ui->tip_closebtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui->progress_btn, &QPushButton::clicked, this, &CheckUpdateDlg::cancelCheckUpdate);
    // The close button both closes the box and emits cancelCheckUpdate.
    connect(m_ui->tip_closebtn, &QPushButton::clicked, this, &CheckUpdateDlg::cancelCheckUpdate);
    setShowState(Checking);
}

CheckUpdateDlg::~CheckUpdateDlg()
{
    delete m_ui;
}

void CheckUpdateDlg::retranslate()
{
    // retranslateUi would put back the form's tip text, so the current tip is saved and restored,
    // and the heading is rebuilt for the current result.
    const QString tip = m_ui->tip_txt_lab->text();
    m_ui->retranslateUi(this);
    m_ui->tip_txt_lab->setText(tip);
    setUnsupportedResult(m_unsupported);
}

void CheckUpdateDlg::setUnsupportedResult(bool unsupported)
{
    m_unsupported = unsupported;
    m_ui->tip_lab->setText(unsupported ? tr("Not available for this system")
                                       : QCoreApplication::translate("checkupdatedlg", "You're up to date!"));
    stackTips();
}

// Longer languages wrap the heading and the line under it: each takes the
// height its text needs, the line right under the heading.
void CheckUpdateDlg::stackTips()
{
    QLabel *heading = m_ui->tip_lab;
    QLabel *line = m_ui->tip_txt_lab;
    heading->ensurePolished();
    line->ensurePolished();
    // Worked example: a heading laid out at 20 pixels that needs 40 becomes 40 tall, and the line
    // moves 20 pixels below its form top.
    heading->resize(heading->width(), qMax(m_headingHeight, heading->heightForWidth(heading->width())));
    line->setGeometry(line->x(), m_lineTop + heading->height() - m_headingHeight, line->width(),
                      qMax(m_lineHeight, line->heightForWidth(line->width())));
}

int CheckUpdateDlg::progress() const
{
    return m_ui->checkupdate_progress_bar->value();
}

int CheckUpdateDlg::showState() const
{
    // Visibility relative to the dialog, so the state reads correctly even while the box is
    // hidden.
    return m_ui->tipWd->isVisibleTo(this) ? Result : Checking;
}

QString CheckUpdateDlg::tipText() const
{
    return m_ui->tip_txt_lab->text();
}

QString CheckUpdateDlg::headingText() const
{
    return m_ui->tip_lab->text();
}

void CheckUpdateDlg::setShowState(int state)
{
    m_ui->progress_wd->setVisible(state == Checking);
    m_ui->tipWd->setVisible(state == Result);
}

void CheckUpdateDlg::setProgress(int value)
{
    // Values outside 0 to 100 are ignored and the bar keeps its last value; repaint draws it at
    // once.
    if (value < 0 || value > 100)
        return;
    m_ui->checkupdate_progress_bar->setValue(value);
    m_ui->checkupdate_progress_bar->repaint();
}

void CheckUpdateDlg::setShowTip(const QString &text)
{
    m_ui->tip_txt_lab->setText(text);
    stackTips();
}
