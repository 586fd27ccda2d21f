/*
 * Tests the search title bar and its source picker. The bar's source, filter and batch buttons
 * emit requests for their popups, and the bar's labels follow the chosen site, the app info and
 * the UI language. SourceList reports a chosen source by key and queues an analytics event for
 * every row but the music one. It hides on its own leave, or on the bar's leave signal when the
 * pointer is not inside it. Analytics sending is switched off up front so clicks only queue
 * events, which the picker tests count.
 */
#include "app/appcolor.h"
#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "app/fontfallbacks.h"
#include "classic/search/searchtitlewd.h"
#include "classic/search/sourcelist.h"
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
QPushButton *button(QWidget &w, const char *name)
{
    return w.findChild<QPushButton *>(name);
}
}

class TestSearchTitleWd : public QObject
{
    Q_OBJECT

private slots:
    // Fonts are installed before any widget measures text, and the image checks fail early if
    // these resources are not built in.
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        installFontFallbacks();
        GAnalytics::instance()->setSendingEnabled(false);
        QVERIFY(!QPixmap(":/image/button_down_blue@2x.png").isNull());
        QVERIFY(!QPixmap(":/image/search_filter_active@2x.png").isNull());
        QVERIFY(!QPixmap(":/image/Download@2x.png").isNull());
    }

    // Entering the source or filter button asks for its popup with true and tints its title, and a
    // click asks again. The batch button only changes its look on hover and asks for its popup
    // only on click, so source and filter together reach four requests.
    void buttonsAskForTheirPopups()
    {
        SearchTitleWd bar;
        bar.show();
        QSignalSpy source(&bar, &SearchTitleWd::sShowSourceList);
        QSignalSpy filter(&bar, &SearchTitleWd::sShowFilterList);
        QSignalSpy batch(&bar, &SearchTitleWd::sShowBatchList);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button(bar, "search_title_source_btn"), &enter);
        QCOMPARE(source.count(), 1);
        QVERIFY(source.at(0).at(0).toBool());
        QVERIFY(bar.findChild<QLabel *>("sourceBtnTitle")->styleSheet().contains(AppColor::instance()->appButton()));
        QTest::mouseClick(button(bar, "search_title_source_btn"), Qt::LeftButton);
        QCOMPARE(source.count(), 2);

        QApplication::sendEvent(button(bar, "search_title_filter_btn"), &enter);
        QCOMPARE(filter.count(), 1);
        QTest::mouseClick(button(bar, "search_title_filter_btn"), Qt::LeftButton);
        QCOMPARE(filter.count(), 2);

        // Hovering the batch button changes its look only.
        QApplication::sendEvent(button(bar, "search_title_batch_btn"), &enter);
        QCOMPARE(bar.findChild<QLabel *>("batchBtnTitle")->styleSheet(),
                 QString("font-size: 14px;color: %1; background: none;").arg(AppColor::instance()->appButtonText()));
        QCOMPARE(batch.count(), 0);
        QTest::mouseClick(button(bar, "search_title_batch_btn"), Qt::LeftButton);
        QCOMPARE(batch.count(), 1);
        QCOMPARE(source.count() + filter.count(), 4);
    }

    // Every row first sets site 5, and sites 3 and 0 leave that name in place. For site 4 the
    // button text is spaced out while the title label keeps the plain name.
    void sourceSiteNames_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("youtube") << 1 << "YouTube" << "YouTube";
        QTest::newRow("4shared") << 2 << "4Shared" << "4Shared";
        QTest::newRow("soundcloud") << 4 << "SoundCloud" << "S o u n d C l o u d";
        QTest::newRow("jamendo") << 5 << "Jamendo" << "Jamendo";
        QTest::newRow("archive unchanged") << 3 << "Jamendo" << "Jamendo";
        QTest::newRow("none unchanged") << 0 << "Jamendo" << "Jamendo";
    }

    void sourceSiteNames()
    {
        QFETCH(int, site);
        QFETCH(QString, title);
        QFETCH(QString, text);
        SearchTitleWd bar;
        bar.setSourceSite(5);
        bar.setSourceSite(site);
        QCOMPARE(bar.findChild<QLabel *>("sourceBtnTitle")->text(), title);
        QCOMPARE(button(bar, "search_title_source_btn")->text(), text);
    }

    // hideUser in the app info makes setSourceBtnVisible(true) hide the button; the app info is
    // put back before the check, which shows the choice is made at the call.
    void sourceButtonHiddenWhenUserHidden()
    {
        SearchTitleWd bar;
        bar.show();
        bar.setSourceBtnVisible(true);
        QVERIFY(button(bar, "search_title_source_btn")->isVisible());
        setAppInfoJson(QJsonObject{{"appName", "Zintra"}, {"hideUser", true}});
        bar.setSourceBtnVisible(true);
        setAppInfoJson(QJsonObject{{"appName", "Zintra"}});
        QVERIFY(!button(bar, "search_title_source_btn")->isVisible());
        bar.setBatchBtnVisible(false);
        QVERIFY(!bar.isBatchBtnVisible());
    }

    // Japanese and Dutch cap the batch button at 190 px, German and Simplified Chinese at 159;
    // before any change it has no cap.
    void batchWidthFollowsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::newRow("ja") << "ja" << 190;
        QTest::newRow("nl") << "nl" << 190;
        QTest::newRow("de") << "de" << 159;
        QTest::newRow("zh-cn") << "zh-cn" << 159;
    }

    void batchWidthFollowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        SearchTitleWd bar;
        bar.show();
        QCOMPARE(button(bar, "search_title_batch_btn")->maximumWidth(), QWIDGETSIZE_MAX);
        testsupport::changeLanguage(&bar, language);
        QCOMPARE(DovelTranslatorManage::instance()->language(), language);
        QTRY_COMPARE(button(bar, "search_title_batch_btn")->maximumWidth(), width);
        QCOMPARE(button(bar, "search_title_batch_btn")->width(), width);
        DovelTranslatorManage::instance()->load("en");
    }

    // event is the analytics event each row queues; the music row queues none.
    void pickerRows_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("event");
        QTest::newRow("youtube") << "youtubeBtn" << "youtube" << "search_source_youtube";
        QTest::newRow("music") << "youtubeMusicBtn" << "youtubeMusic" << "";
        QTest::newRow("jamendo") << "jamendoBtn" << "jamendo" << "search_source_jamendo";
        QTest::newRow("4shared") << "fourSharedBtn" << "fourshared" << "search_source_4shared";
        QTest::newRow("soundcloud") << "soundCloudBtn" << "soundcloud" << "search_source_soundcloud";
    }

    void pickerRows()
    {
        QFETCH(QString, row);
        QFETCH(QString, key);
        QFETCH(QString, event);
        SourceList picker;
        picker.show();
        QSignalSpy use(&picker, &SourceList::sUseSource);
        const int queued = GAnalytics::instance()->worker()->queueSize();
        QTest::mouseClick(button(picker, qPrintable(row)), Qt::LeftButton);
        QCOMPARE(use.count(), 1);
        QCOMPARE(use.at(0).at(0).toString(), key);
        // queueSize is read before and after the click, so only this click's event is counted.
        QCOMPARE(GAnalytics::instance()->worker()->queueSize(), queued + (event.isEmpty() ? 0 : 1));
        if (!event.isEmpty())
            QCOMPARE(testsupport::queuedAnalyticsEvents().last(), event);
        // The picker neither hides nor moves its tick by itself.
        QVERIFY(picker.isVisible());
        QCOMPARE(picker.tickedRow(), QString("youtubeBtn"));
    }

    // Indexes do not follow display order: 4 ticks the second row. Out-of-range indexes tick
    // nothing, yet selectedIndex still returns them.
    void pickerTick_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("row");
        QTest::newRow("0") << 0 << "youtubeBtn";
        QTest::newRow("1") << 1 << "jamendoBtn";
        QTest::newRow("3") << 3 << "soundCloudBtn";
        QTest::newRow("4 is the second row") << 4 << "youtubeMusicBtn";
        QTest::newRow("5") << 5 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void pickerTick()
    {
        QFETCH(int, index);
        QFETCH(QString, row);
        SourceList picker;
        picker.setSelectedIndex(index);
        QCOMPARE(picker.selectedIndex(), index);
        QCOMPARE(picker.tickedRow(), row);
    }

    // Each row shows its whole name inside the picker, as the results page
    // shows the picker (sized to its rows, at least 160 wide), in the
    // program's fonts.
    void pickerRowsShowWholeNames_data()
    {
        QTest::addColumn<int>("minimumWidth");
        QTest::newRow("own size") << 0;
        QTest::newRow("as the results page shows it") << 160;
    }
    void pickerRowsShowWholeNames()
    {
        QFETCH(int, minimumWidth);
        QWidget owner;
        owner.resize(400, 400);
        auto *picker = new SourceList(&owner);
        picker->setMinimumWidth(minimumWidth);
        owner.show();
        picker->adjustSize();
        picker->show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        for (const char *name : {"youtubeBtnText", "ytbMusicBtnText", "jamendoBtnText", "fourSharedBtnText",
                                 "soundCloudBtnText"}) {
            auto *text = picker->findChild<QLabel *>(name);
            QVERIFY(text && text->isVisible());
            const int need = text->fontMetrics().horizontalAdvance(text->text());
            // The usable room is the label width, cut short where the label runs past its parent.
            const int room = qMin(text->width(), text->parentWidget()->width() - text->x());
            QVERIFY2(need <= room, qPrintable(QStringLiteral("%1 needs %2 px, has %3").arg(text->text()).arg(need).arg(room)));
            // The row keeps a margin after the name as before the tick.
            QVERIFY(text->x() + need <= picker->width() - 12);
        }
    }

    // While the pointer is inside, after an Enter event, the bar's leave signal is ignored and
    // only the picker's own Leave hides it. Shown again without an Enter, the picker hides at once
    // on the bar's leave. There is one button per source, five in all.
    void pickerCloses()
    {
        QWidget owner;
        owner.resize(400, 400);
        auto *picker = new SourceList(&owner);
        owner.show();
        picker->show();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(picker, &enter);
        emit picker->sSearchTitleLeave();
        QVERIFY(picker->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(picker, &leave);
        QVERIFY(picker->isHidden());
        picker->show();
        emit picker->sSearchTitleLeave();
        QVERIFY(picker->isHidden());
        QCOMPARE(picker->findChildren<QPushButton *>().size(), 5);
    }
};

ZINTRA_TEST_MAIN(TestSearchTitleWd)
#include "tst_searchtitlewd.moc"
