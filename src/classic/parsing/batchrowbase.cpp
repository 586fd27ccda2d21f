/*
 * Gives each batch row its checkbox state, stored texts and thumbnail. Subclasses call attach once
 * their form is built, which wires the checkbox to sBatchItemChecked and the search service's
 * image signal to onUpdateImage. setThumbnail records the request id, and only an image answered
 * for that id is shown.
 */
#include "classic/parsing/batchrowbase.h"

#include "engine/search.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

BatchRowBase::BatchRowBase(QWidget *parent)
    : QWidget(parent)
{
}

void BatchRowBase::attach(QPushButton *checkbox, QLabel *snapshot, QLabel *title)
{
    // Until attach runs these pointers are null, so isChecked, setChecked and setTitle can only be
    // used after it.
    m_checkbox = checkbox;
    m_snapshot = snapshot;
    m_titleLabel = title;
    setCursor(Qt::ArrowCursor);
    connect(m_checkbox, &QPushButton::toggled, this, &BatchRowBase::onBatchItemCheckboxToggled);
    // Pictures come from the service's own thread; queued to this one.
    connect(Search::instance(), &Search::sUpdateImage, this, &BatchRowBase::onUpdateImage);
}

bool BatchRowBase::isChecked() const
{
    return m_checkbox->isChecked();
}

void BatchRowBase::setChecked(bool checked)
{
    m_checkbox->setChecked(checked);
}

void BatchRowBase::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

void BatchRowBase::setDuration(const QString &text)
{
    m_duration = text;
    showTexts();
}

void BatchRowBase::setThumbnail(const QString &url)
{
    m_thumbnail = url;
    m_thumbnailRequestId = Search::instance()->requestImage(url);
}

void BatchRowBase::onUpdateImage(int callbackId, QImage img)
{
    // Every row receives every image answer; the id check drops pictures meant for other rows or
    // for this row's older requests, and -1 means no request was made yet.
    if (callbackId != m_thumbnailRequestId || m_thumbnailRequestId < 0)
        return;
    m_snapshot->setPixmap(QPixmap::fromImage(img));
}

void BatchRowBase::onBatchItemCheckboxToggled(bool bToggled)
{
    emit sBatchItemChecked(bToggled);
}

void BatchRowBase::resizeEvent(QResizeEvent *event)
{
    showTexts();
    QWidget::resizeEvent(event);
}
