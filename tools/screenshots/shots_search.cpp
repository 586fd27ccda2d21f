// The search area's header pieces and panels in their main states.
#include "shots.h"

#include "app/startup.h"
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

#include <QApplication>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
QWidget *canvas(const QSize &size)
{
    auto *page = new QWidget;
    page->setObjectName("canvas");
    page->setStyleSheet("QWidget#canvas { background: #E9EDF2; }");
    page->resize(size);
    return page;
}

void headerPieces()
{
    QWidget *bar = canvas(QSize(760, 440));
    auto *title = new SearchTitleWd(bar);
    title->setGeometry(0, 0, 760, 56);
    title->setSourceSite(4);
    auto *sources = new SourceList(bar);
    sources->move(24, 60);
    sources->adjustSize();
    sources->setSelectedIndex(3);
    sources->show();
    auto *filters = new FilterList(bar);
    filters->setGeometry(220, 60, 259, 349);
    filters->setDurationIndex(2);
    filters->setDateIndex(1);
    filters->show();
    bar->show();
    title->onFilterBtnEnter();
    shoot(bar, "search-title-bar-picker-filters");
    delete bar;

    QWidget *chips = canvas(QSize(520, 70));
    auto *row = new QHBoxLayout(chips);
    const char *names[] = {"HD", "4K", "Subtitles/CC", "Today"};
    for (int i = 0; i < 4; ++i) {
        auto *chip = new filterItemBtn(chips);
        chip->setText(names[i]);
        chip->setState(i == 1 ? 0 : (i == 3 ? 2 : 1));
        row->addWidget(chip);
    }
    row->addStretch();
    chips->show();
    shoot(chips, "search-filter-chips");
    delete chips;

    QWidget *batch = canvas(QSize(900, 300));
    auto *column = new QVBoxLayout(batch);
    auto *normal = new BatchTitleWd(batch);
    auto *photos = new BatchTitleWd(batch);
    photos->setImageMode(true);
    photos->setFixedHeight(113);
    photos->setDownloadEnabled(false);
    column->addWidget(normal);
    column->addWidget(photos);
    column->addStretch();
    batch->show();
    shoot(batch, "search-batch-header");
    delete batch;
}

void panels()
{
    auto *home = new SearchHome;
    home->show();
    shoot(home, "search-hint-panel");
    delete home;

    QWidget *empty = canvas(QSize(1320, 480));
    auto *row = new QHBoxLayout(empty);
    auto *keyword = new SearchNoFound(empty);
    auto *url = new SearchNoFoundUrl(empty);
    url->setSearchType("tiktok_account_liked");
    row->addWidget(keyword);
    row->addWidget(url);
    empty->show();
    shoot(empty, "search-empty-pages");
    delete empty;

    QWidget *login = canvas(QSize(1240, 560));
    auto *pair = new QHBoxLayout(login);
    auto *needLogin = new RequestLoginWd(login);
    auto *noAccess = new RequestLoginWd(login);
    noAccess->showLoginPage(false);
    pair->addWidget(needLogin);
    pair->addWidget(noAccess);
    login->show();
    shoot(login, "search-login-pages");
    delete login;

    QWidget *footers = canvas(QSize(700, 130));
    auto *stack = new QVBoxLayout(footers);
    auto *loading = new SearchListNextWd(footers);
    auto *retry = new SearchListNextWd(footers);
    retry->showRetry();
    stack->addWidget(loading);
    stack->addWidget(retry);
    footers->show();
    shoot(footers, "search-footer");
    delete footers;

    QWidget *box = canvas(QSize(520, 260));
    auto *history = new SearchMusicHistoryList(box);
    history->setGeometry(30, 20, 460, 219);
    history->setHistory(true, {"lofi beats to study to", "Anna Rossi live", "piano cover"});
    box->show();
    shoot(box, "search-history-dropdown");
    delete box;
}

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
    auto state = QSharedPointer<SearchItemSharedState>::create();
    auto *player = new QWidget;
    state->playerWidget = player;
    auto *page = new SearchPage;
    page->resize(980, 760);
    page->setSiteType(SiteYouTube, state);
    page->initSourceLists(SiteYouTube);
    page->initSearchTypeTabs(SiteYouTube);
    Search *search = Search::instance();
    emit search->sToSource(SiteYouTube, true, true, false, "Music", 7001);
    page->show();
    shoot(page, "search-page-loading");
    emit search->sSearchResult(true, 0, SiteYouTube, 200, resultsReply(8), "Music", "anna", 7001);
    shoot(page, "search-page-results");
    page->onShowBatchList(false);
    shoot(page, "search-page-batch");
    page->onBatchClose();
    emit search->sToSource(SiteYouTube, true, true, false, "Shorts", 7002);
    emit search->sSearchResult(true, 0, SiteYouTube, 200, "{}", "Shorts", "anna", 7002);
    shoot(page, "search-page-no-results");
    emit search->sToSource(SiteYouTube, true, false, false, "Videos", 7003);
    const QJsonObject login{{"code", QJsonObject{{"error", "10003"}, {"redirect_url", "https://accounts.example/"},
                                                 {"source_url", "https://www.youtube.com/watch?v=x"}}}};
    emit search->sSearchResult(false, 0, SiteYouTube, 200, QString::fromUtf8(QJsonDocument(login).toJson()),
                               "Videos", "https://www.youtube.com/watch?v=x", 7003);
    shoot(page, "search-page-login");
    delete page;
    delete player;
}
}

ZINTRA_SHOTS(search)
{
    // In the program's own font and style sheet, as it starts.
    const QString previousSheet = qApp->styleSheet();
    const QFont previousFont = QApplication::font();
    loadStartupFonts();
    applyBrandStyleSheet();
    headerPieces();
    panels();
    pageStates();
    qApp->setStyleSheet(previousSheet);
    QApplication::setFont(previousFont);
}
