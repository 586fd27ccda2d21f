// A request the engine refuses gets no answer, ever: the result rows and the
// search pages must fail at once instead of waiting. The real engine refuses
// everything once it has been ended, as at exit, so this process ends it
// first and keeps it ended.
#include "app/brandconfig.h"
#include "classic/search/searchloadingwd.h"
#include "classic/search/searchnofoundbase.h"
#include "classic/search/searchpage.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchlistitemwd.h"
#include "common/ganalytics.h"
#include "engine/search.h"
#include "engine/spindralutil.h"
#include "web/cefbridge.h"

#include "ui_searchitemdetailinfo.h"

#include "classic/search/searchpagetestutil.h"
#include "classic/searchrows/rowtestutil.h"
#include "support/logcapture.h"
#include "support/testmain.h"

#include <QLabel>
#include <QSignalSpy>

using namespace rowtest;
using namespace searchpagetest;

namespace {
constexpr char kRefusedParse[] = "the engine refused the parse";
constexpr char kRefusedSearch[] = "the engine refused search";
} // namespace

class EngineRefusalTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        CefBridge::init(this);
        GAnalytics::instance()->setSendingEnabled(false);
        SearchPage::setDelays(10, 50);
        Spindralutil *engine = Spindralutil::instance();
        QVERIFY(engine->isLoaded());
        engine->terminationAll();
        QVERIFY(engine->parseUtubedlUrl("http://127.0.0.1:9/page.html", 0, 0) <= 0);
    }

    // The row's panel shows the retry block at once, and Retry asks again.
    void rowParseFailsAndRetryAsksAgain()
    {
        LogCapture log;
        Holder<SearchListItemWd> row(QJsonObject{{"url", "http://127.0.0.1:9/page.html"}}, nullptr,
                                     [](QListWidgetItem *item, ListItemPrivateData *data, QWidget *parent) {
                                         return new SearchListItemWd(1, item, data, parent);
                                     });
        row.row->setUrl(row.data->url());
        row.row->onSearchItemDownloadBtnClicked();
        QVERIFY(row.row->isRetryShown());
        QVERIFY(!row.row->isLoadingShown());
        QCOMPARE(row.row->parseCallbackId(), 0);
        Ui::searchItemDetailInfo *panel = row.row->detailForm();
        QCOMPARE(panel->mp3BtnIcon_3->text(), QStringLiteral("Retry"));
        QVERIFY(!panel->mp3BtnTitle_3->isHidden());
        QVERIFY(panel->label_10->isHidden());
        QCOMPARE(log.warnings().filter(kRefusedParse).size(), 1);

        row.row->onSearchItemRetryBtnClicked();
        QCOMPARE(log.warnings().filter(kRefusedParse).size(), 2);
        QVERIFY(row.row->isRetryShown());
        QVERIFY(!row.row->isLoadingShown());

        // Closing the failed panel works as after any failure.
        row.row->onSearchItemDownloadBtnClicked();
        QVERIFY(!row.row->isRetryShown());
        QVERIFY(!row.row->isLoadingShown());
    }

    // The caller's id is answered with a failure once it holds it.
    void refusedSearchIsAnsweredUnderItsId()
    {
        LogCapture log;
        Spindralutil *engine = Spindralutil::instance();
        QSignalSpy answers(engine, &Spindralutil::sSearchResult);
        const int first = engine->search("https://www.youtube.com/results?search_query=a", 1, false);
        const int second = engine->search("https://www.youtube.com/results?search_query=b", 1, true);
        QVERIFY(first > 0);
        QCOMPARE(second, first + 1);
        // Not while the caller is still in the call: it records the id first.
        QCOMPARE(answers.count(), 0);
        QTRY_COMPARE(answers.count(), 2);
        QCOMPARE(answers.at(0), (QList<QVariant>{first, 0, 1, 0, QString()}));
        QCOMPARE(answers.at(1).at(0).toInt(), second);
        QVERIFY(answers.at(1).at(1).toInt() > 0);
        QVERIFY(log.warned(kRefusedSearch));
    }

    // A keyword search ends on the page's failure view, and nothing stays
    // pending: the same search can be asked again.
    void keywordSearchShowsTheFailure()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        emit Search::instance()->sChangeSearchType(SiteYouTube, "Videos");
        QSignalSpy results(Search::instance(), &Search::sSearchResult);
        Search::instance()->startSearch("anna", SiteYouTube, "Videos");
        QVERIFY(page->loadingOverlay()->isVisible());
        QVERIFY(results.wait(10000));
        QCOMPARE(results.at(0).at(3).toInt(), 0);
        QCOMPARE(results.at(0).at(7).toInt(), page->requestId());
        QVERIFY(page->findChild<SearchNoFound *>("searchNoFound")->isVisible());
        QVERIFY(page->loadingOverlay()->isHidden());
        QVERIFY(Search::instance()->searchAgain(SiteYouTube) != Search::kAlreadySearching);
    }
};

ZINTRA_TEST_MAIN(EngineRefusalTest)
#include "tst_enginerefusal.moc"
