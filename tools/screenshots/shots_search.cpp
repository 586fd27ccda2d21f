// The search area's header pieces and panels in their main states.
#include "shots.h"

#include "classic/search/requestloginwd.h"
#include "classic/search/searchpage.h"
#include "classic/searchheader/searchitemsharedstate.h"
#include "engine/search.h"
#include "classic/search/searchhome.h"
#include "classic/search/searchlistnextwd.h"
#include "classic/search/searchmusichistorylist.h"
#include "classic/search/searchnofoundbase.h"
#include "classic/search/searchtitlewd.h"
#include "classic/search/sourcelist.h"
#include "classic/searchheader/batchtitlewd.h"
#include "classic/searchheader/filteritembtn.h"
#include "classic/searchheader/filterlist.h"
#include "program/startup.h"

#include <QApplication>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

namespace {
// The canvas has no parent, so its caller owns it; shootCanvas later deletes it.
QWidget *canvas(const QSize &size)
{
    auto *page = new QWidget;
    page->setObjectName("canvas");
    page->setStyleSheet("QWidget#canvas { background: #E9EDF2; }");
    page->resize(size);
    return page;
}

// Shows the canvas, takes its picture and drops it with all it holds.
void shootCanvas(QWidget *page, const char *name)
{
    page->show();
    shoot(page, name);
    // Deleting the page also deletes every child widget and layout built on it.
    delete page;
}

// A canvas laid out by a Box (a row or a column) holding the two widgets
// `make` builds on it, shot as one picture.
template <typename Box, typename Make>
void shootPair(const QSize &size, const char *name, Make make, bool stretch = false)
{
    QWidget *page = canvas(size);
    auto *box = new Box(page);
    // The layout is created before make runs, so the two widgets that make builds with page as
    // their parent are added to a layout the page already has.
    const std::pair<QWidget *, QWidget *> pair = make(page);
    box->addWidget(pair.first);
    box->addWidget(pair.second);
    // The optional stretch after the pair pushes both widgets to the start of the row or column.
    if (stretch)
        box->addStretch();
    shootCanvas(page, name);
}

void headerPieces()
{
    QWidget *bar = canvas(QSize(760, 440));
    auto *title = new SearchTitleWd(bar);
    title->setGeometry(0, 0, 760, 56);
    title->setSourceSite(4);
    auto *sources = new SourceList(bar);
    sources->move(24, 60);
    // The source list is sized to its contents before an entry is selected and it is shown.
    sources->adjustSize();
    sources->setSelectedIndex(3);
    sources->show();
    auto *filters = new FilterList(bar);
    filters->setGeometry(220, 60, 259, 349);
    filters->setDurationIndex(2);
    filters->setDateIndex(1);
    filters->show();
    bar->show();
    // The filter button's enter handler runs only after the bar is shown, so its hover look is in
    // the picture.
    title->onFilterBtnEnter();
    shootCanvas(bar, "search-title-bar-picker-filters");

    QWidget *chips = canvas(QSize(520, 70));
    auto *row = new QHBoxLayout(chips);
    const char *names[] = {"HD", "4K", "Subtitles/CC", "Today"};
    for (int i = 0; i < 4; ++i) {
        auto *chip = new filterItemBtn(chips);
        chip->setText(names[i]);
        // Chip 1 ("4K") gets state 0, chip 3 ("Today") gets state 2, and "HD" and "Subtitles/CC"
        // get state 1, so all three states appear in one row.
        chip->setState(i == 1 ? 0 : (i == 3 ? 2 : 1));
        row->addWidget(chip);
    }
    row->addStretch();
    shootCanvas(chips, "search-filter-chips");

    shootPair<QVBoxLayout>(
        QSize(900, 300), "search-batch-header",
        [](QWidget *page) {
            auto *normal = new BatchTitleWd(page);
            auto *photos = new BatchTitleWd(page);
            photos->setImageMode(true);
            photos->setFixedHeight(113);
            photos->setDownloadEnabled(false);
            return std::pair<QWidget *, QWidget *>(normal, photos);
        },
        true);
}

void panels()
{
    // SearchHome is built without a parent and serves as its own canvas; shootCanvas shows it,
    // shoots it and deletes it.
    shootCanvas(new SearchHome, "search-hint-panel");

    shootPair<QHBoxLayout>(QSize(1320, 480), "search-empty-pages", [](QWidget *page) {
        auto *keyword = new SearchNoFound(page);
        auto *url = new SearchNoFoundUrl(page);
        // The url form is given a search type, while the keyword form keeps its defaults.
        url->setSearchType("tiktok_account_liked");
        return std::pair<QWidget *, QWidget *>(keyword, url);
    });

    shootPair<QHBoxLayout>(QSize(1240, 560), "search-login-pages", [](QWidget *page) {
        auto *needLogin = new RequestLoginWd(page);
        auto *noAccess = new RequestLoginWd(page);
        // The second login widget passes false to showLoginPage, which gives the no-access form
        // beside the default one.
        noAccess->showLoginPage(false);
        return std::pair<QWidget *, QWidget *>(needLogin, noAccess);
    });

    shootPair<QVBoxLayout>(QSize(700, 130), "search-footer", [](QWidget *page) {
        auto *loading = new SearchListNextWd(page);
        auto *retry = new SearchListNextWd(page);
        // The first footer keeps its default loading look, and the second switches to retry.
        retry->showRetry();
        return std::pair<QWidget *, QWidget *>(loading, retry);
    });

    QWidget *box = canvas(QSize(520, 260));
    auto *history = new SearchMusicHistoryList(box);
    history->setGeometry(30, 20, 460, 219);
    // The history list is filled with three entries; the first argument passed is true.
    history->setHistory(true, {"lofi beats to study to", "Anna Rossi live", "piano cover"});
    shootCanvas(box, "search-history-dropdown");
}

// Builds a success reply with count items, a next-page flag and a next-page token, in compact
// JSON. For example, item 3 gets duration "4:13" and views "9K".
QString resultsReply(int count)
{
    QJsonArray items;
    for (int i = 1; i <= count; ++i)
        items.append(QJsonObject{{"title", QString("Evening piano session, part %1").arg(i)},
                                 {"url", QString("http://127.0.0.1:9/watch?v=%1").arg(i)},
                                 {"duration", QString("4:%1").arg(10 + i)},
                                 {"viewCount", QString("%1K").arg(i * 3)},
                                 {"creator", "Anna Rossi"},
                                 {"publishedAt", "3 weeks ago"},
                                 {"bit", 2}});
    const QJsonObject root{{"code", QJsonObject{{"error", "0000"}}},
                           {"data", QJsonObject{{"items", items}, {"is_next_page", true}, {"next_page", "p2"}}}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

// A results page of the video site driven through the search service's
// signals, as a search would drive it.
void pageStates()
{
    // The shared state names a player widget that has no parent; it is deleted by hand after the
    // page.
    auto state = QSharedPointer<SearchItemSharedState>::create();
    auto *player = new QWidget;
    state->playerWidget = player;
    auto *page = new SearchPage;
    page->resize(980, 760);
    page->setSiteType(SiteYouTube, state);
    page->initSourceLists(SiteYouTube);
    page->initSearchTypeTabs(SiteYouTube);
    Search *search = Search::instance();
    // Each stage first emits sToSource and then sSearchResult with the same request id (7001,
    // 7002, 7003), in the order a real search emits them.
    emit search->sToSource(SiteYouTube, true, true, false, "Music", 7001);
    page->show();
    // The page is shot between the two signals, so the picture shows the loading state.
    shoot(page, "search-page-loading");
    emit search->sSearchResult(true, 0, SiteYouTube, 200, resultsReply(8), "Music", "anna", 7001);
    shoot(page, "search-page-results");
    // The source picker is shown for its shot and hidden again before the batch list is opened.
    page->onShowSourceList(true);
    shoot(page, "search-page-source-picker");
    page->onShowSourceList(false);
    page->onShowBatchList(false);
    shoot(page, "search-page-batch");
    // The batch list is closed before the next search, so the no-results shot does not show it.
    page->onBatchClose();
    emit search->sToSource(SiteYouTube, true, true, false, "Shorts", 7002);
    // An empty JSON object as the body gives the no-results state.
    emit search->sSearchResult(true, 0, SiteYouTube, 200, "{}", "Shorts", "anna", 7002);
    shoot(page, "search-page-no-results");
    emit search->sToSource(SiteYouTube, true, false, false, "Videos", 7003);
    // A failed search whose error code is "10003" and that carries a redirect url and a source
    // url; the shot after it is named for the login state.
    const QJsonObject login{{"code", QJsonObject{{"error", "10003"}, {"redirect_url", "https://accounts.example/"},
                                                 {"source_url", "https://www.youtube.com/watch?v=x"}}}};
    emit search->sSearchResult(false, 0, SiteYouTube, 200, QString::fromUtf8(QJsonDocument(login).toJson()),
                               "Videos", "https://www.youtube.com/watch?v=x", 7003);
    shoot(page, "search-page-login");
    // The page is deleted first, while the player widget that its shared state names still exists.
    delete page;
    delete player;
}
}

ZINTRA_SHOTS(search)
{
    // In the program's own font and style sheet, as it starts.
    const QString previousSheet = qApp->styleSheet();
    // The font is saved next to the style sheet, and both are restored after the three groups have
    // run.
    const QFont previousFont = QApplication::font();
    loadStartupFonts();
    applyBrandStyleSheet();
    headerPieces();
    panels();
    pageStates();
    qApp->setStyleSheet(previousSheet);
    QApplication::setFont(previousFont);
}
