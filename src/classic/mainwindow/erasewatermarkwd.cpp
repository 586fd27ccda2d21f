/*
 * Widget that only sets up its form and frees it on destruction.
 */
#include "classic/mainwindow/erasewatermarkwd.h"

#include "ui_erasewatermarkwd.h"

EraseWatermarkWd::EraseWatermarkWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::EraseWatermarkWdClass)
{
    m_ui->setupUi(this);
}

EraseWatermarkWd::~EraseWatermarkWd()
{
    delete m_ui;
}
