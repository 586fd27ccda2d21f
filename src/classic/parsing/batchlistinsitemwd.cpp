/*
 * Builds the Instagram row of the batch page from its form and hands the checkbox, thumbnail and
 * title labels to the row base, which then handles checking and thumbnail loading. Each setter
 * stores its value before showing it, so showTexts can put the stored title and date back whenever
 * the labels are reset.
 */
#include "classic/parsing/batchlistinsitemwd.h"

#include "ui_batchlistinsitemwd.h"

#include <QJsonObject>
#include <QPixmap>

BatchListInsItemWd::BatchListInsItemWd(QWidget *parent)
    : BatchRowBase(parent)
    , m_ui(new Ui::BatchListInsItemWd)
{
    m_ui->setupUi(this);
    m_ui->downloadItem->setFrameShape(QFrame::NoFrame);
    attach(m_ui->batchItemCheckbox, m_ui->batchItemSnapshot, m_ui->batchItemTitle);
}

BatchListInsItemWd::~BatchListInsItemWd()
{
    delete m_ui;
}

void BatchListInsItemWd::setPublishedAt(const QString &text)
{
    m_publishedAt = text;
    m_ui->batchItemViews->setText(text);
}

void BatchListInsItemWd::setBit(int bit)
{
    m_bit = bit;
    m_ui->bitTypeLabel->setPixmap(QPixmap(bit == kPhotoPost ? QStringLiteral(":/image/ins_picture_sm@2x.png")
                                                            : QStringLiteral(":/image/ins_video_sm@2x.png")));
}

void BatchListInsItemWd::setMediaUrls(const QJsonArray &media)
{
    for (const QJsonValue &element : media)
        m_mediaUrl = element.toObject().value(QLatin1String("url")).toString();
}

void BatchListInsItemWd::showTexts()
{
    m_ui->batchItemTitle->setText(title());
    m_ui->batchItemViews->setText(m_publishedAt);
}

void BatchListInsItemWd::retranslate()
{
    // retranslateUi puts the form's default texts back into the labels, so showTexts must run
    // after it or the title and date would be lost.
    m_ui->retranslateUi(this);
    showTexts();
}
