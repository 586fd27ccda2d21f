/*
 * Builds the audio section header from its form and redoes its texts on a language change, passing
 * other change events to QWidget; the destructor deletes the form.
 */
#include "classic/searchrows/searchlistitemaudiowd.h"

#include "ui_searchlistitemaudiowd.h"

#include <QEvent>

SearchListItemAudioWd::SearchListItemAudioWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::SearchListItemAudioWd)
{
    m_ui->setupUi(this);
}

SearchListItemAudioWd::~SearchListItemAudioWd()
{
    delete m_ui;
}

void SearchListItemAudioWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
