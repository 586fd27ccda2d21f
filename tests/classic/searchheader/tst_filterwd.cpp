/*
 * Exercises the filter popup (filterWd): its eleven chips and group headings, how a site reply in
 * JSON sets each chip's state and URL, replies that lack usable filter data, and how clicks,
 * pointer leave and focus loss hide it. Chip states are read back through chipStates(), which
 * joins the object name, state number and URL of each chip in the popup's order. The click test
 * goes through the shared Search instance, first setting an empty search text and a marker filter
 * URL.
 */
#include "app/brandconfig.h"
#include "classic/searchheader/filteritembtn.h"
#include "classic/searchheader/filterwd.h"
#include "engine/search.h"

#include "support/fixtures.h"
#include "support/testmain.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {
QString fitReply()
{
    // The fixture reply is read from the test data folder; an unreadable file gives an empty
    // string, which initTestCase rejects.
    QFile file(testsupport::fixturePath("search/youtube-fit.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Prefix of every chip URL the fixture should produce; the filter value follows sp=.
const QString kUrlBase = "/results?search_query=cats&sp=";

// Chip states and URLs as "name state url" lines, in the popup's order.
QStringList chipStates(const filterWd &popup)
{
    QStringList states;
    // trimmed() drops the trailing space when a chip has no URL, so a normal chip without a URL
    // reads "hdBtn 1".
    for (filterItemBtn *chip : popup.chips())
        states << QString("%1 %2 %3").arg(chip->objectName()).arg(chip->state()).arg(chip->url()).trimmed();
    return states;
}

QStringList allNormal()
{
    // Every chip in state 1 and without a URL, in popup order: the expected result for a fresh
    // popup or an unusable reply.
    return {"hdBtn 1",       "_4kBtn 1",   "subtitlesBtn 1", "liveBtn 1",   "todayBtn 1",   "weekBtn 1",
            "monthBtn 1",    "yearBtn 1",  "_4Minuts 1",     "_4_20Minuts 1", "over20Minuts 1"};
}
} // namespace

class TestFilterWd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        QVERIFY(!fitReply().isEmpty());
    }

    void chipsInTheirGroups()
    {
        filterWd popup;
        QStringList texts;
        for (filterItemBtn *chip : popup.chips())
            texts << chip->text();
        QCOMPARE(texts, QStringList({"HD", "4K", "Subtitles/CC", "Live", "Today", "This week", "This month",
                                     "This year", "Under 4 minutes", "4 - 20 minutes", "Over 20 minutes"}));
        // Group headings are found by their object names label, label_2 and label_3.
        QCOMPARE(popup.findChild<QLabel *>("label")->text(), QString("Features"));
        QCOMPARE(popup.findChild<QLabel *>("label_2")->text(), QString("Upload Date"));
        QCOMPARE(popup.findChild<QLabel *>("label_3")->text(), QString("Duration"));
        QCOMPARE(chipStates(popup), allNormal());
    }

    // Exact labels only; a disabled filter gives no URL; a filter with no
    // status can be chosen; unknown labels and a broken endpoint change
    // nothing but the state.
    void chipsFollowTheSiteFilters()
    {
        filterWd popup;
        popup.setFilterData(fitReply());
        // From the fixture: week is selected (0) with a URL, 4K is disabled (2) with none, HD and
        // over 20 minutes are normal with URLs, and the rest are normal without.
        QCOMPARE(chipStates(popup),
                 QStringList({"hdBtn 1 " + kUrlBase + "hd", "_4kBtn 2", "subtitlesBtn 1", "liveBtn 1", "todayBtn 1",
                              "weekBtn 0 " + kUrlBase + "week", "monthBtn 1", "yearBtn 1", "_4Minuts 1",
                              "_4_20Minuts 1", "over20Minuts 1 " + kUrlBase + "long"}));
        auto *week = popup.findChild<filterItemBtn *>("weekBtn");
        // Only the selected chip shows its close button.
        QVERIFY(!week->findChild<QPushButton *>("closeBtn")->isHidden());
        QVERIFY(popup.findChild<filterItemBtn *>("hdBtn")->findChild<QPushButton *>("closeBtn")->isHidden());
        QVERIFY(!popup.findChild<filterItemBtn *>("_4kBtn")->isEnabled());
    }

    void repliesWithoutFiltersLeaveChipsNormal_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("empty") << QString();
        QTest::newRow("not json") << "<html>";
        // Each row breaks the expected data.fit list shape at a different level; in every row no
        // chip changes.
        QTest::newRow("no data") << R"({"fit":[{"label":{"simpleText":"HD"},"status":"FILTER_STATUS_SELECTED"}]})";
        QTest::newRow("no fit") << R"({"data":{"list":[]}})";
        QTest::newRow("fit not a list") << R"({"data":{"fit":{"label":{"simpleText":"HD"}}}})";
        QTest::newRow("data not an object") << R"({"data":"fit"})";
    }

    void repliesWithoutFiltersLeaveChipsNormal()
    {
        QFETCH(QString, reply);
        filterWd popup;
        popup.setFilterData(reply);
        QCOMPARE(chipStates(popup), allNormal());
    }

    void chipClickHidesAndSearchesWithItsFilter_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<bool>("searches");
        QTest::addColumn<QString>("filterUrl");
        QTest::newRow("selected chip") << "weekBtn" << true << kUrlBase + "week";
        QTest::newRow("normal chip") << "hdBtn" << true << kUrlBase + "hd";
        // A normal chip without a URL still sets the filter URL to empty when clicked.
        QTest::newRow("chip the reply left out") << "monthBtn" << true << QString();
        QTest::newRow("disabled chip") << "_4kBtn" << false << QString("untouched");
    }

    void chipClickHidesAndSearchesWithItsFilter()
    {
        QFETCH(QString, chip);
        QFETCH(bool, searches);
        QFETCH(QString, filterUrl);
        // No keyword: the search service keeps the filter but starts no
        // engine search, so nothing leaves the machine.
        Search::instance()->setSearchText(QString());
        // Seeds the filter URL with a marker so a click that changes nothing can be told apart:
        // the disabled row expects "untouched" to remain.
        Search::instance()->searchWithFilterUrl(1, "untouched");
        QWidget page;
        page.resize(600, 400);
        auto *popup = new filterWd(&page);
        popup->move(10, 100);
        popup->setFilterData(fitReply());
        page.show();
        // Waits until the page is on screen so the click reaches the chip.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(popup->isVisible());
        auto *button = popup->findChild<filterItemBtn *>(chip);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // A chip that searches hides the popup; the disabled one leaves it open.
        QCOMPARE(popup->isVisible(), !searches);
        QCOMPARE(Search::instance()->filterUrl(), filterUrl);
    }

    void pointerOrFocusLeavingHides()
    {
        QWidget page;
        auto *popup = new filterWd(&page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(popup, &enter);
        QVERIFY(popup->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(popup, &leave);
        // Leave hides the popup; after it is shown again, a focus-out hides it too.
        QVERIFY(!popup->isVisible());
        popup->show();
        QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(popup, &focusOut);
        QVERIFY(!popup->isVisible());
    }
};

ZINTRA_TEST_MAIN(TestFilterWd)
#include "tst_filterwd.moc"
