/*
 * Builds the video section header from its form and redoes its texts on a language change, passing
 * other change events to QWidget; the destructor deletes the form.
 */
#include "classic/searchrows/searchlistitemvideowd.h"

#include "ui_searchlistitemvideowd.h"

#include <QEvent>

SearchListItemVideoWd::SearchListItemVideoWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::SearchListItemVideoWd)
{
    m_ui->setupUi(this);
}

SearchListItemVideoWd::~SearchListItemVideoWd()
{
    delete m_ui;
}

void SearchListItemVideoWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
