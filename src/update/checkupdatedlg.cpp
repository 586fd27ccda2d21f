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
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setCustomShadow(m_ui->label);
    WindowDrag::attach(this);
    connect(m_ui->tip_closebtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui->progress_btn, &QPushButton::clicked, this, &CheckUpdateDlg::cancelCheckUpdate);
    connect(m_ui->tip_closebtn, &QPushButton::clicked, this, &CheckUpdateDlg::cancelCheckUpdate);
    setShowState(Checking);
}

CheckUpdateDlg::~CheckUpdateDlg()
{
    delete m_ui;
}

void CheckUpdateDlg::retranslate()
{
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
}

int CheckUpdateDlg::progress() const
{
    return m_ui->checkupdate_progress_bar->value();
}

int CheckUpdateDlg::showState() const
{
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
    if (value < 0 || value > 100)
        return;
    m_ui->checkupdate_progress_bar->setValue(value);
    m_ui->checkupdate_progress_bar->repaint();
}

void CheckUpdateDlg::setShowTip(const QString &text)
{
    m_ui->tip_txt_lab->setText(text);
}
