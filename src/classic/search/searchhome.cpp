/*
 * Builds the search area's hint panel: a fixed picture and two word-wrapped labels placed at
 * absolute positions, with no layout. The constructor sets default texts, then updateHintTexts()
 * replaces both hints with the current brand's pair and nudges the second label for Chinese. On a
 * language change both steps run again, and updateHintTexts() runs once more from the event loop,
 * so the brand texts and the Chinese offset end up matching the new language.
 */
#include "classic/search/searchhome.h"

#include "app/appinfo.h"
#include "app/brandnames.h"
#include "app/doveltranslatormanage.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {
// Makes one hint label in a fixed rectangle; word wrap with top-left alignment lets a long
// translation break onto more lines inside that rectangle.
QLabel *hint(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setStyleSheet(QStringLiteral("font-size: 14px; color: #000000;"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}
}

SearchHome::SearchHome(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchHome"));
    resize(939, 593);
    setStyleSheet(QStringLiteral("QFrame#SearchHome { background: #FFF; }"));
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("label"));
    picture->setGeometry(10, 10, 448, 265);
    picture->setFixedSize(448, 265);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/search_tip.png")));
    m_tip1 = hint(this, "label_tip1", QRect(50, 250, 308, 111));
    m_tip2 = hint(this, "label_tip2", QRect(450, 210, 371, 121));
    setFormTexts();
    updateHintTexts();
}

void SearchHome::setFormTexts()
{
    m_tip1->setText(tr("Search by song, artist, album, and lyrics."));
    m_tip2->setText(tr("Copy a music or video link, and click \"+ Paste URL\" to download."));
}

void SearchHome::updateHintTexts()
{
    // Every branch sets both labels, so the texts from setFormTexts() never survive this call; the
    // final else covers any brand not named here, and the fourth branch covers the brands listed
    // in the isBrandOf group.
    const QString brand = AppInfo::instance()->appName();
    if (brand == QLatin1String(kBrandSapphel)) {
        m_tip1->setText(tr("Search by username, hashtag, or any term related to the topic you are interested in."));
        m_tip2->setText(tr("Copy a TikTok URL, and click \"+ Paste\" to download."));
    } else if (brand == QLatin1String(kBrandCulmera) || brand == QLatin1String(kBrandZandor)) {
        m_tip1->setText(tr("Search for any video you want to download."));
        m_tip2->setText(tr("Copy a video or music link, and click \"+ Paste URL\" to download."));
    } else if (brand == QLatin1String(kBrandGrastow)) {
        m_tip1->setText(tr("Search for any video you want to download."));
        m_tip2->setText(tr("Copy a video link, and click \"+ Paste URL\" to download."));
    } else if (isBrandOf(brand, {kBrandBrenvik, kBrandMorvane, kBrandTrellim, kBrandYestral})) {
        m_tip1->setText(tr("Search by song, artist, album, and lyrics."));
        m_tip2->setText(tr("Copy a video or music link, and click \"+ Paste URL\" to download."));
    } else {
        m_tip1->setText(tr("Search for any content you want to download."));
        m_tip2->setText(tr("Copy a music or video link, and click \"+ Paste URL\" to download."));
    }
    // Only the vertical position changes: zh-cn and zh-tw put the second hint at y 215, every
    // other language at y 210, with x staying at 450.
    const QString language = DovelTranslatorManage::instance()->language();
    const bool chinese = language == QLatin1String("zh-cn") || language == QLatin1String("zh-tw");
    m_tip2->move(450, chinese ? 215 : 210);
}

void SearchHome::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setFormTexts();
        updateHintTexts();
        // Placed again once the manager has recorded the new language code.
        QTimer::singleShot(0, this, &SearchHome::updateHintTexts);
        return;
    }
    QFrame::changeEvent(event);
}
