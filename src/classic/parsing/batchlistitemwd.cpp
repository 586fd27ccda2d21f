/*
 * Builds the ordinary result row of the batch page and hands its checkbox, thumbnail and title
 * labels to the row base. The views text is stored before display, so showTexts can restore the
 * duration, title and views after a retranslate or resize.
 */
#include "classic/parsing/batchlistitemwd.h"

#include "ui_batchlistitemwd.h"

BatchListItemWd::BatchListItemWd(QWidget *parent)
    : BatchRowBase(parent)
    , m_ui(new Ui::BatchListItemWd)
{
    m_ui->setupUi(this);
    m_ui->downloadItem->setFrameShape(QFrame::NoFrame);
    attach(m_ui->batchItemCheckbox, m_ui->batchItemSnapshot, m_ui->batchItemTitle);
}

BatchListItemWd::~BatchListItemWd()
{
    delete m_ui;
}

void BatchListItemWd::setViews(const QString &text)
{
    m_views = text;
    m_ui->batchItemViews->setText(text);
}

void BatchListItemWd::showTexts()
{
    m_ui->batchItemDuration->setText(m_duration);
    m_ui->batchItemTitle->setText(title());
    m_ui->batchItemViews->setText(m_views);
}

void BatchListItemWd::retranslate()
{
    m_ui->retranslateUi(this);
    showTexts();
}
