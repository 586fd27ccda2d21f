/*
 * Drives the duration and upload-date popup (FilterList) and the filter chip (filterItemBtn) as
 * real widgets, then checks them by reading back label style sheets, pixmaps, emitted signals and
 * the analytics queue. The helper marked() turns the two option groups into a list of marked
 * button names, so a test can compare what is drawn with the indices the list reports. Option
 * clicks are data-driven: each row sets start indices, clicks one button, and expects one signal,
 * a hidden popup, one queued analytics event and the new marks. initTestCase must run first,
 * because it loads the brand config, stops analytics sending so events only queue, and proves the
 * pictures exist.
 */
#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "classic/searchheader/filteritembtn.h"
#include "classic/searchheader/filterlist.h"
#include "common/ganalytics.h"
#include "common/ganalyticsworker.h"

#include "support/analyticsqueue.h"
#include "support/testmain.h"
#include "support/uilanguage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {
// Style sheet of a marked option's text label; marked() compares it exactly, so its spacing and
// colour format must match the widget's character for character.
const QString kMarked = "color: rgba(90, 72, 243, 1);";
const QString kPlain = "color: #9C9C9C;";
// Order matters: a list index is a position in these lists, so duration index 2 means dur4to20Btn;
// optionClick builds its expected marks with at(dur) and at(date).
const QStringList kDurationButtons = {"durAllBtn", "durUnder4Btn", "dur4to20Btn", "durOver20Btn"};
const QStringList kDateButtons = {"dateAllBtn", "dateWeekBtn", "dateMonthBtn", "dateYearBtn"};

// Names of the options shown marked, read from the list's own labels.
QStringList marked(FilterList &list)
{
    QStringList names;
    // Walks the duration buttons and then the date buttons, so the result keeps that order, e.g.
    // {"durAllBtn", "dateAllBtn"} for a fresh list. Each button must have child labels named with
    // the Text and Checkbox suffixes.
    for (const QString &button : kDurationButtons + kDateButtons) {
        auto *text = list.findChild<QLabel *>(button + "Text");
        auto *check = list.findChild<QLabel *>(button + "Checkbox");
        if (text->styleSheet() == kMarked) {
            // The mark picture is a real resource, not an empty pixmap.
            if (!check->pixmap() || check->pixmap()->isNull())
                return {"no picture on " + button};
            names << button;
        } else if (text->styleSheet() != kPlain) {
            return {"unstyled " + button};
        }
    }
    return names;
}

// Reads the chip's own style sheet, which holds its background colour and rounding.
QString chipBackground(filterItemBtn &chip)
{
    return chip.styleSheet();
}

// The chip's text colour sits on its child label named "text", not on the chip itself.
QString chipText(filterItemBtn &chip)
{
    return chip.findChild<QLabel *>("text")->styleSheet();
}
}

class TestFilters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The brand config is loaded before any widget is built, and sending is switched off so
        // clicks only fill the worker's queue, which optionClick counts.
        QVERIFY(loadBrandConfig());
        GAnalytics::instance()->setSendingEnabled(false);
        // Stops early if the check-mark or close pictures are missing from resources, since
        // marked() and the chip tests rely on them.
        QVERIFY(!QPixmap(":/image/checked@2x.png").isNull());
        QVERIFY(!QPixmap(":/image/checkable@2x.png").isNull());
        QVERIFY(!QPixmap(":/image/filter_close.png").isNull());
    }

    void newListShowsAllInBothGroups()
    {
        FilterList list;
        QCOMPARE(list.durationIndex(), 0);
        QCOMPARE(list.dateIndex(), 0);
        QCOMPARE(marked(list), QStringList({"durAllBtn", "dateAllBtn"}));
        // The list's default size in pixels; dutchWidensForGood starts from this same size.
        QCOMPARE(list.size(), QSize(259, 349));
    }

    void optionClick_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("startDur");
        QTest::addColumn<int>("startDate");
        QTest::addColumn<int>("dur");
        QTest::addColumn<int>("date");
        QTest::addColumn<QString>("event");
        // Each row gives the button to click, the start duration and date indices, the indices
        // expected in the signal and the analytics event name. The group that is not clicked keeps
        // its start index: row one starts date at 2 and still expects 2.
        QTest::newRow("under 4, date kept") << "durUnder4Btn" << 0 << 2 << 1 << 2 << "search_filter_duration_under4";
        QTest::newRow("4 to 20") << "dur4to20Btn" << 3 << 0 << 2 << 0 << "search_filter_duration_4to20";
        QTest::newRow("over 20") << "durOver20Btn" << 0 << 0 << 3 << 0 << "search_filter_duration_over20";
        // Clicking the option that is already chosen still emits the signal and still queues an
        // event.
        QTest::newRow("all again still reported") << "durAllBtn" << 0 << 1 << 0 << 1 << "search_filter_duration_all";
        QTest::newRow("week, duration kept") << "dateWeekBtn" << 2 << 0 << 2 << 1 << "search_filter_date_this_week";
        QTest::newRow("month") << "dateMonthBtn" << 0 << 3 << 0 << 2 << "search_filter_date_this_month";
        QTest::newRow("year") << "dateYearBtn" << 1 << 0 << 1 << 3 << "search_filter_date_this_year";
        QTest::newRow("date all") << "dateAllBtn" << 0 << 0 << 0 << 0 << "search_filter_date_all";
    }

    void optionClick()
    {
        QFETCH(QString, button);
        QFETCH(int, startDur);
        QFETCH(int, startDate);
        QFETCH(int, dur);
        QFETCH(int, date);
        QFETCH(QString, event);
        FilterList list;
        list.setDurationIndex(startDur);
        list.setDateIndex(startDate);
        // Shown first so the test can see the click hide the popup.
        list.show();
        // The spy is made after the setters, so it counts only the click's emission.
        QSignalSpy spy(&list, &FilterList::sUseDurationAndDate);
        // The queue length is taken before the click, so exactly one new event is expected
        // whatever earlier tests left queued.
        const int queued = GAnalytics::instance()->worker()->queueSize();

        QTest::mouseClick(list.findChild<QPushButton *>(button), Qt::LeftButton);

        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), dur);
        QCOMPARE(spy.at(0).at(1).toInt(), date);
        QVERIFY(list.isHidden());
        QCOMPARE(GAnalytics::instance()->worker()->queueSize(), queued + 1);
        // The newest queued event must be the one named in the row.
        QCOMPARE(testsupport::queuedAnalyticsEvents().last(), event);
        QCOMPARE(marked(list), QStringList({kDurationButtons.at(dur), kDateButtons.at(date)}));
    }

    void settersAreSilentAndOutOfRangeMarksNothing()
    {
        FilterList list;
        QSignalSpy spy(&list, &FilterList::sUseDurationAndDate);
        // Index 5 lies outside kDurationButtons, so no duration option is marked, yet the getter
        // still returns 5.
        list.setDurationIndex(5);
        QCOMPARE(list.durationIndex(), 5);
        QCOMPARE(marked(list), QStringList({"dateAllBtn"}));
        // The test expects the filter to count as active only while the list is visible and an
        // index is non-zero: hidden with 5 is inactive, shown with 5 is active, both at 0 is
        // inactive, date 3 is active again, and hiding ends it.
        QVERIFY(!list.isFilterActive());
        list.show();
        QVERIFY(list.isFilterActive());
        list.setDurationIndex(0);
        QVERIFY(!list.isFilterActive());
        list.setDateIndex(3);
        QVERIFY(list.isFilterActive());
        list.hide();
        QVERIFY(!list.isFilterActive());
        // None of the setters emitted the choice signal.
        QCOMPARE(spy.count(), 0);
    }

    void closesWhenLeftOrUnfocused()
    {
        QWidget owner;
        owner.resize(600, 600);
        // The list is a child of a real window so focus can move to a sibling button; focus
        // leaving the list must hide it.
        auto *list = new FilterList(&owner);
        auto *other = new QPushButton("x", &owner);
        other->move(400, 400);
        owner.show();
        // Making the owner the active window lets setFocus take effect; QTRY_VERIFY waits for the
        // focus change to arrive.
        QApplication::setActiveWindow(&owner);

        list->show();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        other->setFocus();
        QTRY_VERIFY(list->isHidden());

        // The title bar asks it to close: only while the pointer is elsewhere.
        list->show();
        // With the pointer inside, the title bar's leave signal leaves the list open. A Leave
        // event then hides it, and once it is shown again with the pointer outside, the signal
        // alone hides it.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(list, &enter);
        emit list->sSearchTitleLeave();
        QVERIFY(list->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(list, &leave);
        QVERIFY(list->isHidden());
        list->show();
        emit list->sSearchTitleLeave();
        QVERIFY(list->isHidden());
    }

    void dutchWidensForGood()
    {
        // Only shown windows hear of a language change.
        FilterList list;
        // Resized to the default size so the width change after the switch starts from a known
        // value.
        list.resize(259, 349);
        list.show();
        const int height = list.height();
        testsupport::changeLanguage(&list, "nl");
        QCOMPARE(DovelTranslatorManage::instance()->language(), QString("nl"));
        // Dutch sets the width to 230 while the height stays; switching on to German keeps 230, so
        // the width does not go back.
        QTRY_COMPARE(list.width(), 230);
        QCOMPARE(list.height(), height);
        testsupport::changeLanguage(&list, "de");
        QCOMPARE(DovelTranslatorManage::instance()->language(), QString("de"));
        // A short wait gives any queued resize time to land before the width is checked again.
        QTest::qWait(50);
        QCOMPARE(list.width(), 230);
        // Puts English back for the tests that follow, since the translator manager is a single
        // shared instance.
        DovelTranslatorManage::instance()->load("en");
    }

    void chipLooks_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closeShown");
        QTest::addColumn<bool>("enabled");
        // Rows give the state number, the expected background and text colours, whether the close
        // button shows and whether the chip is enabled.
        QTest::newRow("selected") << 0 << "rgba(90, 72, 243, 1)" << "rgba(255, 255, 255, 1)" << true << true;
        QTest::newRow("normal") << 1 << "rgba(241, 244, 248, 1)" << "rgba(92, 92, 92, 1)" << false << true;
        QTest::newRow("disabled") << 2 << "rgba(241, 244, 248, 1)" << "rgba(217, 217, 217, 1)" << false << false;
    }

    void chipLooks()
    {
        QFETCH(int, state);
        QFETCH(QString, background);
        QFETCH(QString, text);
        QFETCH(bool, closeShown);
        QFETCH(bool, enabled);
        QWidget host;
        auto *chip = new filterItemBtn(&host);
        chip->setText("This week");
        chip->setUrl("/results?sp=week");
        // The host is shown before setState, so the close button's isVisible reflects the state
        // and not a hidden parent.
        host.show();
        chip->setState(state);
        QCOMPARE(chipBackground(*chip), "background:" + background + ";border-radius:8px");
        QCOMPARE(chipText(*chip), "font-size:12px;color:" + text);
        QCOMPARE(chip->findChild<QPushButton *>("closeBtn")->isVisible(), closeShown);
        QCOMPARE(chip->isEnabled(), enabled);
        QCOMPARE(chip->text(), QString("This week"));

        // Hover looks only for a normal chip; selected and disabled keep theirs.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(chip, &enter);
        if (state == 1)
            QVERIFY(chipBackground(*chip).contains("rgba(90, 72, 243, 1)"));
        else
            QVERIFY(chipBackground(*chip).contains(background));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(chip, &leave);
        // Leave brings back the row's background in every state.
        QVERIFY(chipBackground(*chip).contains(background));

        QSignalSpy spy(chip, &filterItemBtn::sClicked);
        // Clicked near its top-left corner; a disabled chip emits nothing, an enabled one sends
        // its URL.
        QTest::mouseClick(chip, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(spy.count(), enabled ? 1 : 0);
        if (enabled)
            QCOMPARE(spy.at(0).at(0).toString(), QString("/results?sp=week"));
        if (closeShown) {
            // The close button emits the same clicked signal with the same URL, so a selected chip
            // ends with two emissions.
            QTest::mouseClick(chip->findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
            QCOMPARE(spy.count(), 2);
            QCOMPARE(spy.at(1).at(0).toString(), QString("/results?sp=week"));
        }
    }

    void chipWithoutUrlOrStateActsNormal()
    {
        filterItemBtn chip;
        // A new chip starts in state 1 with its close button hidden, the same as a normal chip.
        QCOMPARE(chip.state(), 1);
        QVERIFY(chip.findChild<QPushButton *>("closeBtn")->isHidden());
        chip.setText("HD");
        // Setting the text leaves the chip 30 px high.
        QCOMPARE(chip.height(), 30);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&chip, &enter);
        QVERIFY(chipBackground(chip).contains("rgba(90, 72, 243, 1)"));
        QVERIFY(chipText(chip).contains("rgba(255, 255, 255, 1)"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&chip, &leave);
        QVERIFY(chipBackground(chip).contains("rgba(241, 244, 248, 1)"));
        chip.show();
        QSignalSpy spy(&chip, &filterItemBtn::sClicked);
        QTest::mouseClick(&chip, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(spy.count(), 1);
        // With no URL set the click still emits, carrying an empty string.
        QCOMPARE(spy.at(0).at(0).toString(), QString());
    }
};

ZINTRA_TEST_MAIN(TestFilters)
#include "tst_filters.moc"
