/*
 * Builds the search results area as a vertical stack of SearchPage widgets, one per kPageSpecs
 * entry, all hidden at first. It also creates one shared item state and one preview player (a CEF
 * view inside a fixed-size container), and every page receives that shared state through
 * setSiteType. page() finds a page by its position in kPageSpecs, so m_pages and kPageSpecs must
 * stay in the same order. onUseSource turns a source key into a site type and a picker row, closes
 * the active player, and passes the choice to the first seven pages.
 */
#include "classic/search/searchpages.h"

#include "classic/search/searchpage.h"
#include "classic/searchheader/searchitemsharedstate.h"
#include "engine/searchsites.h"
#include "cef/qcefsetting.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"
#include "web/pagetype.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {
// Holds one page's object name and site type; an entry's position in kPageSpecs is also that
// page's index in m_pages.
struct PageSpec
{
    const char *name;
    int siteType;
};
// Form order.
const PageSpec kPageSpecs[] = {
    {"archiveSearchListWd", SiteInternetArchive}, {"foursharedSearchListWd", Site4shared},
    {"instagramSearchListWd", SiteInstagram},     {"jamendoSearchListWd", SiteJamendo},
    {"soundcloundSearchListWd", SiteSoundCloud},  {"unknownSearchListWd", SiteNone},
    {"youtubeSearchListWd", SiteYouTube},         {"tiktokSearchListWd", SiteTikTok},
    {"wendleSearchListWd", SiteAdult},
};
// The pages a source choice reaches: the first seven in form order.
constexpr int kSourcePages = 7;
constexpr int kPlayerWidth = 688;
constexpr int kPlayerHeight = 284;
}

SearchPages::SearchPages(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchPages"));
    resize(664, 883);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const PageSpec &spec : kPageSpecs) {
        auto *page = new SearchPage(this);
        page->setObjectName(QLatin1String(spec.name));
        layout->addWidget(page);
        m_pages.append(page);
    }

    m_sharedState = QSharedPointer<SearchItemSharedState>::create();
    m_playerContainer = new QWidget(this);
    m_sharedState->playerWidget = m_playerContainer;
    m_playerContainer->hide();
    m_playerContainer->setFixedSize(kPlayerWidth, kPlayerHeight);
    auto *playerLayout = new QVBoxLayout(m_playerContainer);
    playerLayout->setContentsMargins(0, 0, 0, 0);

    // The preview page reads nothing from the clipboard.
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(false);
    CefBridge *bridge = CefBridge::instance();
    // Without a bridge, the player view gets page id -1, an empty URL and no web-call connection.
    const int pageId = bridge ? bridge->newPageId(false) : -1;
    const QString url = bridge ? bridge->pageUrl(PAGE_PLAYER) : QString();
    m_playerView = new CefViewWidget(url, &setting, PAGE_PLAYER, this);
    m_playerView->setPageId(pageId);
    if (bridge)
        connect(m_playerView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    playerLayout->addWidget(m_playerView);
    if (bridge)
        bridge->addAppView(m_playerView);

    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setSiteType(kPageSpecs[i].siteType, m_sharedState);
    for (SearchPage *page : qAsConst(m_pages))
        page->hide();
    // Every site type from SiteNone to SiteAdult needs an entry in kPageSpecs, because page()
    // returns null for a missing one and the result is used without a check.
    for (int siteType = SiteNone; siteType <= SiteAdult; ++siteType) {
        SearchPage *each = page(siteType);
        each->initSourceLists(siteType);
        each->initSearchTypeTabs(siteType);
        connect(each, &SearchPage::sUseSource, this, &SearchPages::onUseSource);
    }
}

SearchPages::~SearchPages()
{
    // Wherever the container is now (a row, a page or nowhere), it goes.
    if (m_playerContainer)
        m_playerContainer->deleteLater();
    // This drops only this object's reference; pages that were given the shared state in
    // setSiteType can keep it alive.
    m_sharedState.reset();
}

SearchPage *SearchPages::page(int siteType) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (kPageSpecs[i].siteType == siteType)
            return m_pages.at(i);
    }
    return nullptr;
}

// Matching ignores case, and any other key, including an empty one, falls back to YouTube in row
// 0; for example, "SoundCloud" gives {SiteSoundCloud, 3}.
QPair<int, int> SearchPages::sourceOf(const QString &source)
{
    if (source.compare(QLatin1String("jamendo"), Qt::CaseInsensitive) == 0)
        return {SiteJamendo, 1};
    if (source.compare(QLatin1String("fourshared"), Qt::CaseInsensitive) == 0)
        return {Site4shared, 2};
    if (source.compare(QLatin1String("soundcloud"), Qt::CaseInsensitive) == 0)
        return {SiteSoundCloud, 3};
    return {SiteYouTube, 0};
}

void SearchPages::onUseSource(const QString &source)
{
    const QPair<int, int> chosen = sourceOf(source);
    m_sharedState->closeActivePlayer();
    // Indices 0 to 6 cover the pages from archive through YouTube, so the TikTok and adult pages
    // never receive a source choice.
    for (int i = 0; i < kSourcePages; ++i)
        m_pages.at(i)->onUseSource(SiteType(chosen.first), chosen.second);
}

void SearchPages::changeEvent(QEvent *event)
{
    // The form has no texts of its own to translate again.
    QFrame::changeEvent(event);
}
