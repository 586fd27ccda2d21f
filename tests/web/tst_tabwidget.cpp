// The site browser's tab strip and tab container: header layout and
// painting, titles, the close order, clicks, and the container's pages,
// signals and re-entrant selection.
#include "support/remotemarkup.h"
#include "support/testmain.h"
#include "web/tabheadbtncontainerwd.h"
#include "web/tabheaderbtnwd.h"
#include "web/tabwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {
// Collects the first argument of every emission the spy recorded, in emission order, so a whole
// sequence of indexes can be compared in one QCOMPARE.
QList<int> ints(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QVariantList &args : spy)
        values << args.at(0).toInt();
    return values;
}

// The header's parts are found by object name, so renaming "tabtitleLab", "tabIconLab" or
// "tabCloseBtn" makes these lookups return null and the tests crash rather than fail.
QLabel *titleLabel(TabHeaderBtnWd *header)
{
    return header->findChild<QLabel *>("tabtitleLab");
}

QLabel *iconLabel(TabHeaderBtnWd *header)
{
    return header->findChild<QLabel *>("tabIconLab");
}

QPushButton *closeButton(TabHeaderBtnWd *header)
{
    return header->findChild<QPushButton *>("tabCloseBtn");
}
} // namespace

class TabWidgetTest : public QObject
{
    Q_OBJECT
private slots:
    void stripLayout_data();
    void stripLayout();
    void stripPaintsHoverAndCurrent();
    void headerTitles_data();
    void headerTitles();
    void headerTitleIsShownAsText();
    void headerIconByWidth_data();
    void headerIconByWidth();
    void closeOrder_data();
    void closeOrder();
    void clicksAndSelection();

    void containerPagesAndCount();
    void emptiedContainerAndRemoveAll();
    void closeButtonRemovesItsPage();
    void titlesAndIconsByWidget();
    void receiverSelectingTabReturns();
    void resizeLaysOutPages();
};

// In the expected rows each header starts one pixel before the previous one ends: with width 125
// the step is 124 (8, 132), and with width 120 it is 119 (8, 127, 246).
void TabWidgetTest::stripLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("headers");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<int>("headerWidth");
    QTest::addColumn<int>("addX");

    // An empty strip puts the add button at 20, which is 8 plus the 12 px gap used after headers.
    QTest::newRow("none") << 400 << 0 << QList<int>{} << 0 << 20;
    // One header: 8 + 124 + 12 = 144 for the add button, the same step-plus-gap rule as the
    // two-header row (8 + 2 * 124 + 12 = 268).
    QTest::newRow("one") << 400 << 1 << QList<int>{8} << 125 << 144;
    QTest::newRow("two fit") << 400 << 2 << QList<int>{8, 132} << 125 << 268;
    // Three full headers would push the add button to 8 + 3 * 124 + 12 = 392, past 362 = 400 - 38.
    // So the headers shrink to 120, and the add button sits at width - 38, as it also does for
    // seven headers in 600 (562).
    QTest::newRow("three shrink") << 400 << 3 << QList<int>{8, 127, 246} << 120 << 362;
    QTest::newRow("seven in 600") << 600 << 7 << QList<int>{8, 87, 166, 245, 324, 403, 482} << 80 << 562;
}

void TabWidgetTest::stripLayout()
{
    QFETCH(int, width);
    QFETCH(int, headers);
    QFETCH(QList<int>, lefts);
    QFETCH(int, headerWidth);
    QFETCH(int, addX);

    TabHeadBtnContainerWd strip;
    strip.resize(width, 38);
    strip.show();
    for (int i = 0; i < headers; ++i)
        strip.addNewTab(QString("tab %1").arg(i));
    QCOMPARE(strip.count(), headers);
    for (int i = 0; i < headers; ++i) {
        // Every header is expected at y 2 with height 36 inside the 38 px strip, whatever its
        // width.
        const QRect g = strip.tabButton(i)->geometry();
        QCOMPARE(g.left(), lefts.at(i));
        QCOMPARE(g.width(), headerWidth);
        QCOMPARE(g.top(), 2);
        QCOMPARE(g.height(), 36);
    }
    QCOMPARE(strip.addButton()->x(), addX);
    QCOMPARE(strip.addButton()->y(), 9);
    // Indexes past the last header and negative ones give null, not an assert.
    QVERIFY(!strip.tabButton(headers));
    QVERIFY(!strip.tabButton(-1));
}

void TabWidgetTest::stripPaintsHoverAndCurrent()
{
    TabHeadBtnContainerWd strip;
    strip.resize(400, 38);
    strip.addNewTab("a");
    strip.addNewTab("b");
    strip.addNewTab("c");
    strip.setCurrentIndex(1, false);
    strip.currentHover(2);
    const QImage image = strip.grab().toImage();
    // Samples each header near its bottom edge (top + 34 of a 36 px header), where the plain,
    // current and hovered shapes differ in colour.
    const auto colorIn = [&](int index) {
        const QRect g = strip.tabButton(index)->geometry();
        return image.pixelColor(g.center().x(), g.top() + 34);
    };
    QCOMPARE(colorIn(0), QColor("#eaeaec"));
    QCOMPARE(colorIn(1), QColor("#ffffff"));
    QCOMPARE(colorIn(2), QColor("#f4f5f6"));
    // The foot flares below the current tab's left edge.
    const QRect current = strip.tabButton(1)->geometry();
    // Three pixels left of the current header, on its bottom row, is still white because the
    // current shape widens at its foot.
    QCOMPARE(image.pixelColor(current.left() - 3, current.bottom()), QColor("#ffffff"));

    // Hover over the current tab: the current shape wins.
    strip.currentHover(1);
    // With hover and current on the same tab, the sampled pixel stays white, not the hover colour.
    QCOMPARE(strip.grab().toImage().pixelColor(current.center().x(), current.top() + 34), QColor("#ffffff"));
    // A leave clears the hover.
    emit strip.tabButton(2)->leave();
    QCOMPARE(strip.hoverIndex(), -1);
}

void TabWidgetTest::headerTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    const QString longTitle = QString("A very long page title ").repeated(5);
    // An empty title is stored empty but displayed as "All Sites".
    QTest::newRow("empty") << "" << "" << "All Sites";
    // The literal word "Title" is replaced in storage as well, so title() returns "All Sites".
    QTest::newRow("Title word") << "Title" << "All Sites" << "All Sites";
    QTest::newRow("page title") << "Cats - Video" << "Cats - Video" << "Cats - Video";
    // Long titles keep their full text, both stored and shown, with no eliding.
    QTest::newRow("long title not elided") << longTitle << longTitle << longTitle;
}

void TabWidgetTest::headerTitles()
{
    QFETCH(QString, title);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    TabHeaderBtnWd header;
    header.setTitle(title);
    QCOMPARE(header.title(), stored);
    QCOMPARE(header.shownTitle(), shown);
    // The tooltip carries the shown title HTML-escaped, so a title with markup stays literal in
    // the tooltip.
    QVERIFY(header.toolTip().contains(shown.toHtmlEscaped()));
    QVERIFY(closeButton(&header)->toolTip().contains("Close"));
    // A language change shows the stored title again.
    titleLabel(&header)->setText("stale");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&header, &change);
    QCOMPARE(header.shownTitle(), shown);
}

void TabWidgetTest::headerTitleIsShownAsText()
{
    // A site's <title> with markup drew a local picture in the tab header.
    RemoteMarkup markup;
    TabHeaderBtnWd header;
    header.resize(200, 36);
    header.setTitle(markup.text(QStringLiteral("Site")));
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    // The markup string is set and shown as-is, as plain text.
    QCOMPARE(header.shownTitle(), markup.text(QStringLiteral("Site")));
    QVERIFY(!markup.drawnIn(&header));
    // Forcing rich text on the same label makes the markup draw, so the check above really can see
    // it drawn.
    titleLabel(&header)->setTextFormat(Qt::RichText);
    QVERIFY(markup.drawnIn(&header));
}

void TabWidgetTest::headerIconByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("iconShown");
    QTest::addColumn<int>("closeX");
    // The close button sits at width - 25 in every row: 46 gives 21, 47 gives 22, 125 gives 100.
    // The icon appears from 47 px upward.
    QTest::newRow("46 hides") << 46 << false << 21;
    QTest::newRow("47 shows") << 47 << true << 22;
    QTest::newRow("full") << 125 << true << 100;
}

void TabWidgetTest::headerIconByWidth()
{
    QFETCH(int, width);
    QFETCH(bool, iconShown);
    QFETCH(int, closeX);

    TabHeaderBtnWd header;
    header.resize(width, 36);
    header.show();
    QCOMPARE(closeButton(&header)->x(), closeX);
    QCOMPARE(closeButton(&header)->width(), 20);
    // The title fills from x 20 up to the pixel just before the close button, so its width follows
    // the header width.
    QCOMPARE(titleLabel(&header)->geometry().right(), closeX - 1);
    QCOMPARE(titleLabel(&header)->x(), 20);
    QCOMPARE(header.isIconShown(), iconShown);

    QPixmap red(32, 32);
    red.fill(Qt::red);
    header.setIcon(QIcon(red));
    // A 32 px icon is shown scaled down to 16 x 16.
    QCOMPARE(iconLabel(&header)->pixmap()->size(), QSize(16, 16));
    header.setIcon(QIcon());
    // Setting a null icon clears the label's pixmap, which may then be null or empty.
    QVERIFY(!iconLabel(&header)->pixmap() || iconLabel(&header)->pixmap()->isNull());
}

void TabWidgetTest::closeOrder_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("closed");
    QTest::addColumn<int>("newCurrent");
    QTest::addColumn<QString>("newCurrentTitle");

    QTest::newRow("current last of three") << 3 << 2 << 2 << 1 << "t1";
    // Closing a tab before the current one keeps the current index numerically, so with four tabs
    // and current 2, closing 0 leaves index 2 on "t3", not on "t2".
    QTest::newRow("before the current") << 4 << 2 << 0 << 2 << "t3";
    // Closing the current middle tab selects the tab that slid into its place ("t2" at index 1).
    // Closing the current last tab selects the one before it.
    QTest::newRow("current middle") << 3 << 1 << 1 << 1 << "t2";
    QTest::newRow("after the current") << 3 << 0 << 2 << 0 << "t0";
    // Closing the only tab leaves index -1 and emits no currentIndexChanged.
    QTest::newRow("only tab") << 1 << 0 << 0 << -1 << "";
}

void TabWidgetTest::closeOrder()
{
    QFETCH(int, tabs);
    QFETCH(int, current);
    QFETCH(int, closed);
    QFETCH(int, newCurrent);
    QFETCH(QString, newCurrentTitle);

    TabHeadBtnContainerWd strip;
    strip.resize(600, 38);
    for (int i = 0; i < tabs; ++i)
        strip.addNewTab(QString("t%1").arg(i));
    strip.setCurrentIndex(current, false);
    // Held through QPointer so the header's later deletion can be observed without touching a
    // dangling pointer.
    QPointer<TabHeaderBtnWd> removed = strip.tabButton(closed);

    QSignalSpy removedSpy(&strip, &TabHeadBtnContainerWd::removeTabWd);
    QSignalSpy currentSpy(&strip, &TabHeadBtnContainerWd::currentIndexChanged);
    QCOMPARE(strip.removeTab(closed), closed);
    QCOMPARE(ints(removedSpy), QList<int>{closed});
    QCOMPARE(strip.count(), tabs - 1);
    QCOMPARE(strip.currentIndex(), newCurrent);
    if (newCurrent >= 0) {
        QCOMPARE(ints(currentSpy), QList<int>{newCurrent});
        QCOMPARE(strip.tabButton(newCurrent)->title(), newCurrentTitle);
    } else {
        QVERIFY(currentSpy.isEmpty());
        // With no headers left, the add button goes back to its empty-strip spot at 20.
        QCOMPARE(strip.addButton()->x(), 20);
    }
    // The header goes a moment later.
    QVERIFY(removed);
    // The header object is still alive right after removeTab and is only destroyed once the event
    // loop runs.
    QTRY_VERIFY_WITH_TIMEOUT(!removed, 2000);

    // Out-of-range removals return -1 and emit nothing, as the unchanged removedSpy count shows.
    QCOMPARE(strip.removeTab(tabs), -1);
    QCOMPARE(strip.removeTab(-1), -1);
    QCOMPARE(removedSpy.size(), 1);
}

void TabWidgetTest::clicksAndSelection()
{
    TabHeadBtnContainerWd strip;
    strip.resize(600, 38);
    strip.show();
    QSignalSpy added(&strip, &TabHeadBtnContainerWd::currentIndexChanged);
    strip.addNewTab("a");
    strip.addNewTab("b");
    strip.addNewTab("c");
    // Each added tab becomes current and is announced, so three additions give 0, 1, 2.
    QCOMPARE(ints(added), (QList<int>{0, 1, 2}));

    QSignalSpy current(&strip, &TabHeadBtnContainerWd::currentIndexChanged);
    // Press on the first header, release off it: still a click.
    TabHeaderBtnWd *first = strip.tabButton(0);
    QTest::mousePress(first, Qt::LeftButton, Qt::NoModifier, QPoint(40, 18));
    // The release lands far outside the header, yet it still selects tab 0 and emits once.
    QTest::mouseRelease(first, Qt::LeftButton, Qt::NoModifier, QPoint(400, 80));
    QCOMPARE(ints(current), QList<int>{0});
    QCOMPARE(strip.currentIndex(), 0);
    // A right-button press is no click.
    QTest::mousePress(strip.tabButton(1), Qt::RightButton, Qt::NoModifier, QPoint(40, 18));
    QTest::mouseRelease(strip.tabButton(1), Qt::RightButton, Qt::NoModifier, QPoint(40, 18));
    QCOMPARE(ints(current), QList<int>{0});

    // Selecting the current tab again reports it again; without sending, only a repaint.
    strip.setCurrentIndex(0, true);
    strip.setCurrentIndex(1, false);
    strip.setCurrentIndex(7, true);
    QCOMPARE(ints(current), (QList<int>{0, 0}));
    QCOMPARE(strip.currentIndex(), 1);

    // The close button hides its header and removes it without selecting it.
    QSignalSpy removed(&strip, &TabHeadBtnContainerWd::removeTabWd);
    TabHeaderBtnWd *third = strip.tabButton(2);
    QTest::mouseClick(closeButton(third), Qt::LeftButton);
    QVERIFY(third->isHidden());
    QCOMPARE(ints(removed), QList<int>{2});
    QCOMPARE(strip.currentIndex(), 1);
    // Removing a later tab leaves the current index at 1, yet the strip still emits 1, appended
    // after the two earlier 0s.
    QCOMPARE(ints(current), (QList<int>{0, 0, 1}));

    // The add button asks for a tab.
    QSignalSpy newTab(&strip, &TabHeadBtnContainerWd::newTab);
    QTest::mouseClick(strip.addButton(), Qt::LeftButton);
    QCOMPARE(newTab.size(), 1);
}

void TabWidgetTest::containerPagesAndCount()
{
    TabWidget tabs;
    tabs.resize(662, 510);
    tabs.show();
    QSignalSpy changed(&tabs, &TabWidget::currentWidgetChanged);
    QList<QWidget *> pages;
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget;
        pages << page;
        tabs.addNewTab(page);
        QCOMPARE(tabs.currentIndex(), i);
        QCOMPARE(tabs.currentWidget(), page);
        QCOMPARE(page->parentWidget(), &tabs);
        for (int j = 0; j <= i; ++j)
            QCOMPARE(pages.at(j)->isVisible(), j == i);
    }
    QCOMPARE(ints(changed), (QList<int>{0, 1, 2}));
    // getTabAddIndex counts pages ever added. A null page adds nothing, and removals do not lower
    // the count, so it reaches 4 below while count() is 3.
    QCOMPARE(tabs.getTabAddIndex(), 3);
    QCOMPARE(tabs.headContainer()->count(), 3);
    QCOMPARE(tabs.getTabWidgetIndex(pages.at(1)), 1);
    QCOMPARE(tabs.lastTabWidget(), pages.at(2));

    tabs.addNewTab(nullptr);
    QCOMPARE(tabs.getTabAddIndex(), 3);

    QSignalSpy closed(&tabs, &TabWidget::tabWdClosed);
    // The container's own removeTab ignores indexes without a page and emits no tabWdClosed.
    tabs.removeTab(5);
    tabs.removeTab(-1);
    QCOMPARE(closed.size(), 0);
    QCOMPARE(tabs.count(), 3);

    // Through the strip, so header and page go together.
    tabs.headContainer()->removeTab(1);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.first().at(0).value<QWidget *>(), pages.at(1));
    // Removed, not deleted, and still the container's child.
    QCOMPARE(pages.at(1)->parentWidget(), &tabs);
    // The removed page is not deleted by the container, so the test deletes it itself.
    delete pages.at(1);
    auto *fourth = new QWidget;
    tabs.addNewTab("named", fourth);
    QCOMPARE(tabs.getTabAddIndex(), 4);
    QCOMPARE(tabs.count(), 3);
    QCOMPARE(tabs.headContainer()->tabButton(2)->title(), QString("named"));

    // Selection by widget; a stranger hides every page and keeps the index.
    tabs.setCurrentTabWd(pages.at(0));
    QCOMPARE(tabs.currentIndex(), 0);
    QCOMPARE(tabs.headContainer()->currentIndex(), 0);
    QVERIFY(pages.at(0)->isVisible());
    QWidget stranger;
    // A widget that is not a page hides all pages but leaves the current index at 0.
    tabs.setCurrentTabWd(&stranger);
    QCOMPARE(tabs.currentIndex(), 0);
    QVERIFY(!pages.at(0)->isVisible() && !fourth->isVisible());

    // An index without a page hides every page; the strip ignores it.
    tabs.setCurrentTab(9);
    QCOMPARE(tabs.currentWidget(), nullptr);
    QCOMPARE(tabs.headContainer()->currentIndex(), 0);
    // An index without a page is still announced through currentWidgetChanged even though the
    // strip stays at 0 and currentWidget() is null.
    QCOMPARE(changed.last().at(0).toInt(), 9);
}

void TabWidgetTest::emptiedContainerAndRemoveAll()
{
    TabWidget tabs;
    QWidget *only = new QWidget;
    tabs.addNewTab(only);
    QStringList order;
    connect(&tabs, &TabWidget::tabWidgetIsEmpty, this, [&] { order << "empty"; });
    connect(&tabs, &TabWidget::tabWdClosed, this, [&](QWidget *page) {
        order << (page == only ? "closed only" : "closed other");
    });
    tabs.headContainer()->removeTab(0);
    // Removing the last page reports the empty container before the closed page.
    QCOMPARE(order, (QStringList{"empty", "closed only"}));
    QCOMPARE(tabs.count(), 0);
    QCOMPARE(tabs.currentWidget(), nullptr);
    QCOMPARE(tabs.lastTabWidget(), nullptr);
    QCOMPARE(tabs.getTabWidget(0), nullptr);

    // Removing all clears strip and pages and never reports an emptied
    // container again.
    order.clear();
    tabs.addNewTab(new QWidget);
    tabs.addNewTab(new QWidget);
    // removeAllTabs reports each page as closed but never as emptying the container. Later,
    // removing the last remaining tab also reports no emptying, as the order list below shows.
    tabs.removeAllTabs();
    QCOMPARE(order, (QStringList{"closed other", "closed other"}));
    QCOMPARE(tabs.count(), 0);
    QCOMPARE(tabs.headContainer()->count(), 0);
    order.clear();
    tabs.addNewTab(new QWidget);
    tabs.headContainer()->removeTab(0);
    QCOMPARE(order, QStringList{"closed other"});
}

void TabWidgetTest::closeButtonRemovesItsPage()
{
    TabWidget tabs;
    tabs.resize(662, 510);
    tabs.show();
    QWidget *a = new QWidget;
    QWidget *b = new QWidget;
    QWidget *c = new QWidget;
    tabs.addNewTab("a", a);
    tabs.addNewTab("b", b);
    tabs.addNewTab("c", c);
    tabs.setCurrentTab(0);
    QSignalSpy closed(&tabs, &TabWidget::tabWdClosed);
    QTest::mouseClick(closeButton(tabs.headContainer()->tabButton(1)), Qt::LeftButton);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.first().at(0).value<QWidget *>(), b);
    // The page after the closed one shifts down to index 1 together with its header, while the
    // current page "a" stays current and shown.
    QCOMPARE(tabs.getTabWidget(1), c);
    QCOMPARE(tabs.headContainer()->tabButton(1)->title(), QString("c"));
    QCOMPARE(tabs.currentWidget(), a);
    QVERIFY(a->isVisible());
    QVERIFY(!c->isVisible());
}

void TabWidgetTest::titlesAndIconsByWidget()
{
    TabWidget tabs;
    QWidget *a = new QWidget;
    tabs.addNewTab(a);
    QWidget stranger;
    // Titles and icons for a widget that is not a page are dropped without effect. Index 3, past
    // the single page, is ignored the same way.
    tabs.setTabTitle(&stranger, "nope");
    QCOMPARE(tabs.headContainer()->tabButton(0)->title(), QString());
    tabs.setTabTitle(a, "Cats");
    QCOMPARE(tabs.headContainer()->tabButton(0)->shownTitle(), QString("Cats"));
    tabs.setTabTitle(0, "Dogs");
    QCOMPARE(tabs.headContainer()->tabButton(0)->shownTitle(), QString("Dogs"));
    tabs.setTabTitle(3, "nope");

    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    tabs.setTabIcon(&stranger, QIcon(blue));
    QLabel *icon = iconLabel(tabs.headContainer()->tabButton(0));
    QVERIFY(!icon->pixmap() || icon->pixmap()->isNull());
    tabs.setTabIcon(a, QIcon(blue));
    QVERIFY(icon->pixmap() && !icon->pixmap()->isNull());
}

void TabWidgetTest::receiverSelectingTabReturns()
{
    TabWidget tabs;
    tabs.addNewTab(new QWidget);
    tabs.addNewTab(new QWidget);
    tabs.addNewTab(new QWidget);
    // A receiver that redirects a selection to the first tab.
    connect(&tabs, &TabWidget::currentWidgetChanged, this, [&](int index) {
        if (index == 1)
            tabs.setCurrentTab(0);
    });
    tabs.setCurrentTab(1);
    QCOMPARE(tabs.currentIndex(), 0);
    QCOMPARE(tabs.headContainer()->currentIndex(), 0);
    QVERIFY(!tabs.getTabWidget(1)->isVisibleTo(&tabs));
    QVERIFY(tabs.getTabWidget(0)->isVisibleTo(&tabs));
}

void TabWidgetTest::resizeLaysOutPages()
{
    TabWidget tabs;
    QWidget *a = new QWidget;
    QWidget *b = new QWidget;
    tabs.addNewTab(a);
    tabs.addNewTab(b);
    tabs.show();
    tabs.resize(900, 600);
    // The strip takes the top 38 px across the full width, and every page, shown or not, gets the
    // rest: 600 - 38 = 562 high.
    QCOMPARE(tabs.headContainer()->geometry(), QRect(0, 0, 900, 38));
    QCOMPARE(a->geometry(), QRect(0, 38, 900, 562));
    QCOMPARE(b->geometry(), QRect(0, 38, 900, 562));
    // The strip re-lays its headers for the new width.
    QCOMPARE(tabs.headContainer()->addButton()->x(), 8 + 124 * 2 + 12);
}

ZINTRA_TEST_MAIN(TabWidgetTest)
#include "tst_tabwidget.moc"
