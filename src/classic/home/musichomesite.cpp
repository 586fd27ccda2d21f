/*
 * A popular-site tile that shows the default icon and asks the search service for the real one,
 * keeping the returned request id. Pictures arrive through a broadcast signal, and the tile takes
 * only the one whose id matches its latest request. A click browses the stored address and logs an
 * analytics event.
 */
#include "classic/home/musichomesite.h"

#include "ui_musichomesite.h"

#include "common/ganalytics.h"
#include "engine/pages.h"
#include "engine/search.h"

#include <QGraphicsDropShadowEffect>

namespace {
constexpr char kDefaultIcon[] = ":/image/home_page_default_site_icon.png";
constexpr int kShadowBlur = 16;
constexpr int kShadowAlpha = 60;
} // namespace

MusicHomeSite::MusicHomeSite(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::MusicHomeSite)
{
    m_ui->setupUi(this);
    connect(m_ui->homeSite, &QPushButton::clicked, this, &MusicHomeSite::onBtnClicked);
    connect(Search::instance(), &Search::sUpdateImage, this, &MusicHomeSite::onUpdateImage);
}

// The form is held by raw pointer and is freed here.
MusicHomeSite::~MusicHomeSite()
{
    delete m_ui;
}

void MusicHomeSite::setTitle(const QString &text)
{
    m_ui->homeSiteTitle->setText(text);
}

QString MusicHomeSite::title() const
{
    return m_ui->homeSiteTitle->text();
}

void MusicHomeSite::setUrl(const QString &url)
{
    m_siteUrl = url;
}

void MusicHomeSite::setIcon(const QString &iconUrl)
{
    m_ui->homeSiteIcon->setPixmap(QPixmap(QLatin1String(kDefaultIcon)));
    // A later call replaces the id, so a reply to an earlier request is ignored.
    m_imageCallbackId = Search::instance()->requestImage(iconUrl);
    // Installing a new effect makes Qt delete the previous one, so repeated calls do not pile up
    // shadows.
    auto *shadow = new QGraphicsDropShadowEffect(m_ui->homeSiteIcon);
    shadow->setBlurRadius(kShadowBlur);
    shadow->setColor(QColor(0, 0, 0, kShadowAlpha));
    shadow->setOffset(2, 4);
    m_ui->homeSiteIcon->setGraphicsEffect(shadow);
}

void MusicHomeSite::onUpdateImage(int callbackId, QImage img)
{
    // Every tile hears every picture the search service delivers.
    if (callbackId != m_imageCallbackId)
        return;
    m_ui->homeSiteIcon->setPixmap(QPixmap::fromImage(img));
}

void MusicHomeSite::onBtnClicked()
{
    Pages::instance()->browseUrl(m_siteUrl, false);
    GAnalytics::instance()->sendEventByName(QStringLiteral("sites_click"));
}
