/*
 * Tests the shared base of search result rows: its state bits, the player block height per site
 * type, batch mode and click handling. It also checks the rule that rows sharing one
 * SearchItemSharedState hold at most one download panel and one preview player between them, and
 * what happens when a row is destroyed. Row fills the base's pure hooks with counters, so each
 * test drives the base through its setters and take or reset calls, then reads the counters and
 * the shared record. freshState gives each test a record with a parentless player widget, which
 * the test frees itself.
 */
#include "classic/searchheader/basesearchitemobject.h"
#include "classic/searchheader/searchitemsharedstate.h"
#include "web/cefbridge.h"
#include "web/pagetype.h"

#include "support/testmain.h"

#include <QListWidgetItem>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {
// The least row: does what the real rows must do in the base's pure
// operations and counts the calls, so the base's decisions can be seen.
class Row : public BaseSearchItemObject
{
public:
    // Base arguments two and three are passed as null. The 400x100 size keeps clicks at (20,20)
    // inside the row, and m_block with its layout is where openPreview puts the shared player
    // widget.
    explicit Row(int siteType = 1, QWidget *parent = nullptr)
        : BaseSearchItemObject(siteType, nullptr, nullptr, parent)
    {
        resize(400, 100);
        m_block = new QWidget(this);
        new QVBoxLayout(m_block);
    }
    // The counter shows when the base chose to close this row's player; clearing the bit matches
    // what a real row does.
    void closePlayer() override
    {
        ++closedPlayer;
        setPlayerShown(false);
    }
    // Only the loading bit is cleared here, so any other bits found cleared after a close were
    // cleared by the base itself.
    void closeDownloadPanel() override
    {
        ++closedPanel;
        setLoadingShown(false);
        downloadLabel = "Download";
    }
    void ensureDetailPanel() override {}
    // stateBits expects exactly one call per state change.
    void updateRowLayout() override { ++layouts; }
    // clickTogglesOnlyInBatchMode spies on the emitted signal and compares it with checked.
    void toggleChecked() override
    {
        checked = !checked;
        emit checkStateChanged(checked);
    }
    void applyBatchState() override { ++batchApplied; }

    // What a row does when it opens its preview.
    void openPreview()
    {
        // takePlayer comes first so the current holder, even this same row, is closed before this
        // row records itself as playerRow and adopts the widget.
        takePlayer();
        sharedState()->playerHost = this;
        sharedState()->playerWidget->setParent(m_block);
        setPlayerShown(true);
    }
    void openPanel()
    {
        // takePanel closes another row's panel, but not one this row already holds (see
        // onePanelAtATime).
        takePanel();
        setLoadingShown(true);
        downloadLabel = "Cancel";
    }

    int closedPlayer = 0;
    int closedPanel = 0;
    int layouts = 0;
    int batchApplied = 0;
    bool checked = false;
    QString downloadLabel = "Download";
    QWidget *m_block;
};

// Codes for stateBits' data column, each mapped to one setter or clearStates call in the switch
// below.
enum Step { Loading, Retry, Detail, Ad, Player, LoadingOff, DetailOff, ClearKeep, ClearAll };
}

// Registers QList<int> so it can be used as a QTest data column.
Q_DECLARE_METATYPE(QList<int>)

class TestBaseSearchItemObject : public QObject
{
    Q_OBJECT

    QSharedPointer<SearchItemSharedState> freshState()
    {
        // The widget has no parent until a row adopts it, and a destroyed host only detaches it,
        // so the calling test deletes it.
        auto state = QSharedPointer<SearchItemSharedState>::create();
        state->playerWidget = new QWidget;
        state->playerWidget->setFixedSize(688, 284);
        return state;
    }

private slots:
    void initTestCase() { CefBridge::init(); }

    void stateBits_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<quint64>("expected");
        // Worked cases: Loading then Retry leaves only Retry. Ad, Player, Retry, Detail leaves
        // Detail, Ad and Player. clearStates(false) keeps Player and Ad, and clearStates(true)
        // drops Player but still keeps Ad.
        QTest::newRow("retry replaces loading") << QList<int>{Loading, Retry} << quint64(SearchItemRetry);
        QTest::newRow("detail replaces retry, ad and player stay")
            << QList<int>{Ad, Player, Retry, Detail} << quint64(SearchItemDetail | SearchItemAd | SearchItemPlayer);
        QTest::newRow("off clears only its own bit") << QList<int>{Detail, Ad, LoadingOff}
                                                     << quint64(SearchItemDetail | SearchItemAd);
        QTest::newRow("detail off") << QList<int>{Ad, Detail, DetailOff} << quint64(SearchItemAd);
        QTest::newRow("clear keeps player and ad") << QList<int>{Player, Ad, Loading, ClearKeep}
                                                   << quint64(SearchItemPlayer | SearchItemAd);
        QTest::newRow("clear with player keeps ad") << QList<int>{Player, Ad, Retry, ClearAll}
                                                    << quint64(SearchItemAd);
    }

    void stateBits()
    {
        QFETCH(QList<int>, steps);
        QFETCH(quint64, expected);
        Row row;
        for (int step : steps) {
            switch (step) {
            case Loading: row.setLoadingShown(true); break;
            case Retry: row.setRetryShown(true); break;
            case Detail: row.setDetailShown(true); break;
            case Ad: row.setAdShown(true); break;
            case Player: row.setPlayerShown(true); break;
            case LoadingOff: row.setLoadingShown(false); break;
            case DetailOff: row.setDetailShown(false); break;
            case ClearKeep: row.clearStates(false); break;
            case ClearAll: row.clearStates(true); break;
            }
        }
        QCOMPARE(row.state(), expected);
        // Every change lays the row out again.
        QCOMPARE(row.layouts, steps.size());
        QCOMPARE(row.isAdShown(), bool(expected & SearchItemAd));
        QCOMPARE(row.isPlayerShown(), bool(expected & SearchItemPlayer));
    }

    void playerBlockHeight_data()
    {
        QTest::addColumn<int>("siteType");
        QTest::addColumn<int>("height");
        // The row names are labels only; the base maps type 2 to 152, 5 to 100 and 6 to 284, while
        // 1, 3, 4, 7 and the unknown 0 give 296.
        QTest::newRow("youtube") << 1 << 296;
        QTest::newRow("4shared") << 2 << 152;
        QTest::newRow("archive") << 3 << 296;
        QTest::newRow("soundcloud") << 4 << 296;
        QTest::newRow("jamendo") << 5 << 100;
        QTest::newRow("instagram") << 6 << 284;
        QTest::newRow("tiktok") << 7 << 296;
        QTest::newRow("none") << 0 << 296;
    }

    void playerBlockHeight()
    {
        QFETCH(int, siteType);
        QFETCH(int, height);
        Row row(siteType);
        QCOMPARE(row.playerBlockHeight(), height);
        QCOMPARE(row.siteType(), siteType);
    }

    void onePanelAtATime()
    {
        auto state = freshState();
        Row a, b;
        a.setSharedState(state);
        b.setSharedState(state);
        a.openPreview();
        a.openPanel();
        a.setDetailShown(true);
        QCOMPARE(state->panelRow, &a);

        // Again on the same row: nothing closes.
        a.takePanel();
        QCOMPARE(a.closedPanel, 0);
        QVERIFY(a.isDetailShown());

        // b taking the panel makes a run closeDownloadPanel once. Retry and detail are cleared by
        // the base, and the label goes back to Download.
        b.openPanel();
        QCOMPARE(state->panelRow, &b);
        QCOMPARE(a.closedPanel, 1);
        QCOMPARE(a.downloadLabel, QString("Download"));
        QVERIFY(!a.isLoadingShown() && !a.isRetryShown() && !a.isDetailShown());
        // A's preview keeps playing.
        QVERIFY(a.isPlayerShown());
        QCOMPARE(a.closedPlayer, 0);
        QCOMPARE(state->playerRow, &a);
        // Destroying a row detaches this widget instead of deleting it, so the test frees it.
        delete state->playerWidget;
    }

    void onePlayerAtATime()
    {
        auto state = freshState();
        Row a, b;
        a.setSharedState(state);
        b.setSharedState(state);
        // No row held the player yet, so nothing is closed.
        a.openPreview();
        QCOMPARE(a.closedPlayer, 0);
        // Starting again on the same row first closes its own preview.
        a.takePlayer();
        QCOMPARE(a.closedPlayer, 1);
        QCOMPARE(state->playerRow, &a);
        a.openPreview();
        // openPreview calls takePlayer again, so a closes its own preview a second time.
        QCOMPARE(a.closedPlayer, 2);
        b.openPreview();
        // b claiming the player closes a's (third close) and moves the widget into b's block.
        QCOMPARE(a.closedPlayer, 3);
        QVERIFY(!a.isPlayerShown());
        QCOMPARE(state->playerRow, &b);
        QCOMPARE(state->playerWidget->parentWidget(), b.m_block);

        // The shared record can close whichever row holds the player without going through a row.
        state->closeActivePlayer();
        QCOMPARE(b.closedPlayer, 1);
        delete state->playerWidget;
    }

    void withoutSharedRecordNothingIsTaken()
    {
        // With no shared record set, take and reset calls touch nothing, not even this row's own
        // spinner.
        Row a;
        a.setLoadingShown(true);
        a.takePanel();
        a.takePlayer();
        a.resetActiveRows();
        QCOMPARE(a.closedPanel, 0);
        QCOMPARE(a.closedPlayer, 0);
        QVERIFY(a.isLoadingShown());
    }

    void resetActiveRowsClosesEverything()
    {
        auto state = freshState();
        Row a, b;
        a.setSharedState(state);
        b.setSharedState(state);
        b.openPreview();
        b.openPanel();
        a.setAdShown(true);
        a.setRetryShown(true);
        a.setPlayerShown(true);

        // a closes b's player and panel, becomes holder of both, and also closes its own panel.
        // Retry and the player bit go too, so only Ad is left.
        a.resetActiveRows();
        QCOMPARE(b.closedPlayer, 1);
        QCOMPARE(b.closedPanel, 1);
        QVERIFY(!b.isLoadingShown());
        QCOMPARE(state->panelRow, &a);
        QCOMPARE(state->playerRow, &a);
        QCOMPARE(a.closedPanel, 1);
        QCOMPARE(a.state(), quint64(SearchItemAd));
        delete state->playerWidget;
    }

    void batchModeClosesPreviewAndSpinner()
    {
        Row row;
        row.setPlayerShown(true);
        row.setLoadingShown(true);
        row.setRetryShown(false);
        // onBatchState(true) closes the preview and the panel once each before applying the batch
        // look.
        row.onBatchState(true);
        QVERIFY(row.isBatchState());
        QCOMPARE(row.closedPlayer, 1);
        QCOMPARE(row.closedPanel, 1);
        QCOMPARE(row.batchApplied, 1);

        // Retry and detail blocks stay; only the layout hides them.
        Row other;
        other.setDetailShown(true);
        other.setBatchState(true);
        QVERIFY(other.isDetailShown());
        QCOMPARE(other.closedPanel, 0);
        other.setBatchState(false);
        QVERIFY(!other.isBatchState());
        QCOMPARE(other.batchApplied, 2);
    }

    void clickTogglesOnlyInBatchMode_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("toggles");
        // Only a left click in batch mode toggles; a right click, or any click outside batch mode,
        // leaves the row unchecked.
        QTest::newRow("batch, left") << true << int(Qt::LeftButton) << true;
        QTest::newRow("batch, right") << true << int(Qt::RightButton) << false;
        QTest::newRow("normal, left") << false << int(Qt::LeftButton) << false;
    }

    void clickTogglesOnlyInBatchMode()
    {
        QFETCH(bool, batch);
        QFETCH(int, button);
        QFETCH(bool, toggles);
        Row row;
        row.setBatchState(batch);
        row.show();
        QSignalSpy spy(&row, &BaseSearchItemObject::checkStateChanged);
        QTest::mouseClick(&row, Qt::MouseButton(button), Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(spy.count(), toggles ? 1 : 0);
        QCOMPARE(row.checked, toggles);
        if (toggles) {
            // The first toggle emits true and a second left click emits false.
            QCOMPARE(spy.at(0).at(0).toBool(), true);
            QTest::mouseClick(&row, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
            QCOMPARE(spy.count(), 2);
            QCOMPARE(spy.at(1).at(0).toBool(), false);
        }
    }

    // The list under the row must see a batch click too, so it is passed on.
    void batchClickReachesTheParent()
    {
        // Host counts the release events that reach it from its child row.
        struct Host : QWidget
        {
            int releases = 0;
            void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
        } host;
        host.resize(400, 200);
        // Parented to host, so host's destruction frees it.
        Row *row = new Row(1, &host);
        row->setBatchState(true);
        host.show();
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(row->checked);
        QCOMPARE(host.releases, 1);
    }

    void destroyingThePreviewHost()
    {
        auto state = freshState();
        QPointer<QWidget> container = state->playerWidget;
        // The spy is made before openPreview, so the single JS call it records comes from deleting
        // the host.
        QSignalSpy js(CefBridge::instance(), &CefBridge::toRunJsEx);
        Row *host = new Row;
        host->setSharedState(state);
        host->openPreview();
        QVERIFY(host->isAncestorOf(container));
        // Deleting the host detaches the widget without deleting it and clears playerRow and
        // playerHost. It also sends setVideoData("") to the player page, with the page type as
        // argument 1 and the script as argument 2.
        delete host;

        QVERIFY(container);
        QCOMPARE(container->parent(), nullptr);
        QCOMPARE(state->playerRow, nullptr);
        QCOMPARE(state->playerHost, nullptr);
        QCOMPARE(js.count(), 1);
        QCOMPARE(js.at(0).at(1).toInt(), int(PAGE_PLAYER));
        QCOMPARE(js.at(0).at(2).toString(), QString("window.setVideoData(\"\")"));
        // The row let go of its share of the record.
        QWeakPointer<SearchItemSharedState> weak = state;
        // With the test's pointer gone, the weak pointer turns null, so no row still holds the
        // record.
        state.reset();
        QVERIFY(weak.isNull());
        delete container;
    }

    // A row leaving the window (scrolled away, list cleared) must not forget
    // another row's open panel: the next row to open one has to close it.
    void destroyedRowKeepsOtherRowsRecorded()
    {
        auto state = freshState();
        Row a, b;
        a.setSharedState(state);
        b.setSharedState(state);
        a.openPanel();
        a.openPreview();
        QSignalSpy js(CefBridge::instance(), &CefBridge::toRunJsEx);
        // This row holds neither panel nor player, so its destruction sends no JS and leaves a
        // recorded as both holders.
        Row *leaving = new Row;
        leaving->setSharedState(state);
        delete leaving;
        QCOMPARE(js.count(), 0);
        QCOMPARE(state->panelRow, &a);
        QCOMPARE(state->playerRow, &a);
        QVERIFY(a.isAncestorOf(state->playerWidget));

        // a is still recorded, so b taking each one closes a's.
        b.openPanel();
        QCOMPARE(a.closedPanel, 1);
        QVERIFY(!a.isLoadingShown());
        b.openPreview();
        QCOMPARE(a.closedPlayer, 1);
        delete state->playerWidget;
    }
};

ZINTRA_TEST_MAIN(TestBaseSearchItemObject)
#include "tst_basesearchitemobject.moc"
