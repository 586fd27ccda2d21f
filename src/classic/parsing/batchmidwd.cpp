/*
 * Shows the batch page's select-all button and the count of checked rows. A click on the button is
 * forwarded as sAllToggled, while the page sets the button state and count text directly.
 */
#include "classic/parsing/batchmidwd.h"

#include "ui_batchmidwd.h"

#include <QEvent>

BatchMidWd::BatchMidWd(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::BatchMidWd)
{
    m_ui->setupUi(this);
    setCursor(Qt::ArrowCursor);
    connect(m_ui->batch_title_all_btn, &QPushButton::toggled, this, &BatchMidWd::onAllBtnToggled);
    retranslate();
}

BatchMidWd::~BatchMidWd()
{
    delete m_ui;
}

void BatchMidWd::onAllBtnToggled(bool bToggled)
{
    emit sAllToggled(bToggled);
}

void BatchMidWd::setAllChecked(bool checked)
{
    // The slot is unhooked while the page sets the state, so this update does not emit sAllToggled
    // and re-check every row.
    disconnect(m_ui->batch_title_all_btn, &QPushButton::toggled, this, &BatchMidWd::onAllBtnToggled);
    m_ui->batch_title_all_btn->setChecked(checked);
    connect(m_ui->batch_title_all_btn, &QPushButton::toggled, this, &BatchMidWd::onAllBtnToggled);
}

bool BatchMidWd::isAllChecked() const
{
    return m_ui->batch_title_all_btn->isChecked();
}

void BatchMidWd::setSelectedCount(int selected, int total)
{
    // For 3 of 10 rows checked the label reads (3/10).
    m_ui->batch_title_number_label->setText(QStringLiteral("(%1/%2)").arg(selected).arg(total));
}

QString BatchMidWd::countText() const
{
    return m_ui->batch_title_number_label->text();
}

void BatchMidWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->label->setText(tr("Selected"));
    else
        QFrame::changeEvent(event);
}
