// The Downloading page with the real download manager, library database,
// engine library and the local test server: the window of twenty rows that
// slides and refills, counting, Start All over running conversions, Delete
// All and every way its question ends, Pause All over what is still to come
// (queued batch items, playlist pages, the engine's batch parses), the
// playlist placeholder rows, the save folder, the task count and the queue's
// analytics, restarts after a site login, cleaning of the work folder, and
// downloads that pause, resume, finish or keep answering 403 from end to end.
#include "classic/downloading/downloadingwd.h"

#include "app/config.h"
#include "classic/downloading/downloadingoperatewd.h"
#include "classic/downloading/reportanissue.h"
#include "classic/library/downloadbaselistwidget.h"
#include "data/datamanage.h"
#include "data/playlistautoload.h"
#include "data/playlistloadmananger.h"
#include "dialogs/deletemessagebox.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "widgets/stdlabel.h"

#include "support/analyticsqueue.h"
#include "support/modalanswer.h"
#include "queuetestutil.h"
#include "support/mediafiles.h"
#include "support/queuedsignalspy.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using queuetest::child;

namespace {
// Upper bound of two minutes for each wait on real downloads, engine parses and batch work, which
// can be slow on a loaded machine.
constexpr int kLongWaitMs = 120000;

// Makes the parent folders, then writes one byte so the file exists and is not empty; returns true
// only if both the open and the one-byte write succeed.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// The analytics queue keeps growing across tests, so callers take this count before and after an
// action and compare the difference.
int events(const QString &name) { return testsupport::queuedAnalyticsEvents().count(name); }

// A batch request of video pages, as the paste-links dialog makes one.
QJsonObject batchRequest(const QStringList &pages)
{
    QJsonArray entries;
    // Each title is the page's base name, so a page ending in batch-1.html is titled "batch-1";
    // every entry is a 720 video.
    for (const QString &page : pages)
        entries.append(QJsonObject{{"checkedTitle", QFileInfo(page).baseName()},
                                   {"checkedUrl", page},
                                   {"checkedType", "video"},
                                   {"checkedQuality", "720"}});
    // All entries go in one array under the "url" key.
    return QJsonObject{{"url", entries}};
}

// Returns the first loader under the playlist manager, searched recursively, that serves this
// placeholder and is not stopped, so a stopped loader waiting for deletion is never returned;
// nullptr if there is none.
PlaylistAutoLoad *loaderOf(const LibraryItemPtr &placeholder)
{
    for (PlaylistAutoLoad *loader : PlaylistLoadMananger::instance()->findChildren<PlaylistAutoLoad *>()) {
        if (loader->item() == placeholder && !loader->isStopped())
            return loader;
    }
    return nullptr;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, all sharing one server, one media
// folder, one library folder and the name counter.
class DownloadingWdTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    // Holds the generated clips for the whole run.
    QTemporaryDir m_media;
    QByteArray m_clip;
    // The thirty-second clip; finished downloads are checked against these exact bytes.
    QByteArray m_long;
    // Library folder under the home folder, ending in a slash; it is the global save location for
    // every test.
    QString m_lib;
    // Never reset, so each item made in any test gets a fresh name (q1, q2, ...) and its own
    // source page.
    int m_unique = 0;

    // Full address of a path on the local test server.
    QString url(const QString &path) const { return m_server.url(path).toString(); }

    // Queued items the manager knows, oldest first.
    QList<LibraryItemPtr> makeItems(int count, const QString &downloadPath = QString())
    {
        QList<LibraryItemPtr> items;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("q%1").arg(++m_unique);
            // An empty path leaves the item with no direct link; otherwise the link points at that
            // path on the server. Each item gets its own /page/qN source page, is flagged as a
            // downloading video and is saved into the library folder.
            const LibraryItemPtr item = DataManage::instance()->insertLibrary(
                QString(), QString(), 720, 0, 0, name, 0, QString(),
                downloadPath.isEmpty() ? QString() : url(downloadPath), url("/page/" + name), "mp4", m_lib,
                FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO, 0, QString(), false, QString());
            // One failed insert makes the whole result empty, so a size check in the caller fails
            // rather than testing a short list.
            if (!item)
                return {};
            // Code 200 is what aFailureIsReportedOncePerItem treats as a success code.
            item->setStatusCode(200);
            items << item;
        }
        // Sorting by file id makes list order match the order the page lists records in, so
        // idsOf(items, 0, 20) is the first full window.
        std::sort(items.begin(), items.end(), [](const LibraryItemPtr &a, const LibraryItemPtr &b) {
            return a->fileId < b->fileId;
        });
        return items;
    }

    // Row ids in window order; a row without a widget gives -1, so a gap shows up in the
    // comparison.
    static QList<int> listedIds(const DownloadingWd &page)
    {
        QList<int> ids;
        for (int i = 0; i < page.listedCount(); ++i)
            ids << (page.rowWidget(i) ? page.rowWidget(i)->fileId() : -1);
        return ids;
    }

    // Ids of items[from] to items[from + count - 1]. For example, idsOf(items, 1, 20) is the
    // window after one slide down. It does no bounds check, so from + count must not exceed the
    // list size.
    static QList<int> idsOf(const QList<LibraryItemPtr> &items, int from, int count)
    {
        QList<int> ids;
        for (int i = from; i < from + count; ++i)
            ids << items.at(i)->fileId;
        return ids;
    }

    // Cleanup through the manager by id, so items do not stay in the downloading set for later
    // tests.
    static void stopAll(const QList<LibraryItemPtr> &items)
    {
        QVector<int> ids;
        for (const LibraryItemPtr &item : items)
            ids << item->fileId;
        DataManage::instance()->removeDownloadingItems(ids);
    }

    // Text of the row's status label, for example "Stop", "Paused" or an error text with the code.
    static QString statusOf(DownloadingOperateWd *row) { return child<StdLabel>(row, "downloadingStatus")->text(); }

private slots:
    void initTestCase()
    {
        // Lets LibraryItemPtr travel in queued signals and be read back from spies with
        // value<LibraryItemPtr>().
        qRegisterMetaType<LibraryItemPtr>();
        QVERIFY(m_server.start());
        QVERIFY(queuetest::useServer(m_server));
        // Every test below uses the real engine library, so nothing can run without it.
        QVERIFY(Spindralutil::instance()->isLoaded());
        // Makes a two-second clip and a thirty-second clip and keeps their bytes.
        QVERIFY(testmedia::make(m_media.filePath("clip.mp4"), 2));
        m_clip = testsupport::readFile(m_media.filePath("clip.mp4"));
        QVERIFY(testmedia::make(m_media.filePath("long.mp4"), 30));
        m_long = testsupport::readFile(m_media.filePath("long.mp4"));
        // At 2048 bytes per second the long clip takes a long time to arrive, so items pointed at
        // /hold.mp4 stay in progress while the tests act on them.
        HttpResponse trickle = HttpResponse::text(m_long, "video/mp4").withHeader("ETag", "\"long\"");
        trickle.bytesPerSecond = 2048;
        m_server.route("/hold.mp4", trickle);
        // The refusal test's media link always answers 403; the HTML page below embeds it in a
        // video tag, so the engine finds it as the page's media.
        m_server.route("/forbidden.mp4", HttpResponse::text("no", "text/plain", 403));
        m_server.route("/forbidden.html", HttpResponse::text("<html><head><title>Locked</title></head><body>"
                                                             "<video src=\"forbidden.mp4\"></video></body></html>",
                                                             "text/html"));
        // The pages served here are read by the engine's own handling of
        // media tags; a yt-dlp run for each re-parse took minutes on a busy
        // machine.
        qputenv("SPINDRAL_YTDLP", "none");
        // Short announce delay so the waits in the tests stay short.
        StoragePath::instance()->setAnnounceDelayMs(10);
        m_lib = QDir::homePath() + QStringLiteral("/lib/");
        QDir().mkpath(m_lib);
        // Every test saves into this folder; saveFolderOpensAndChanges changes it and then
        // restores it.
        StoragePath::instance()->setGlobalLocation(m_lib);
        DownloadingWd::setPathTipDelayMs(60000);
        // The page clears 10 ms after the user answers Delete All; deleteAllAnswers waits with
        // QTRY for the clear, and waits 50 ms to check that none happened.
        DownloadingWd::setClearDelayMs(10);
        // Creates the manager singleton before the first test needs it.
        DataManage::instance();
    }

    void windowOfTwentyRowsSlidesAndRefills()
    {
        // Twenty-five records against a window of twenty rows leaves five records without a
        // widget.
        const QList<LibraryItemPtr> items = makeItems(25);
        QCOMPARE(items.size(), 25);
        DownloadingWd page;
        QSignalSpy counts(&page, &DownloadingWd::sDownloadingCountChanged);
        page.loadAllDbLibraryItemVec(items);
        // recordCount counts every record, listedCount only the rows that have a widget, and
        // shownCount is the number the page reports to the user.
        QCOMPARE(page.recordCount(), 25);
        QCOMPARE(page.listedCount(), 20);
        QCOMPARE(page.shownCount(), 25);
        // The last count signal carries the full total, not the window size.
        QCOMPARE(counts.last().at(0).toInt(), 25);
        QCOMPARE(listedIds(page), idsOf(items, 0, 20));
        // Every listed row starts with status "Stop", and findRow returns the same widget as the
        // row at that position.
        for (int i = 0; i < page.listedCount(); ++i) {
            QCOMPARE(statusOf(page.rowWidget(i)), QStringLiteral("Stop"));
            QCOMPARE(page.findRow(items.at(i)->fileId)->widget, page.rowWidget(i));
        }
        // Index labels are two digits and count from the window's record, not from the row: 01 to
        // 20 here.
        QCOMPARE(child<QLabel>(page.rowWidget(0), "downloadingIndex")->text(), QStringLiteral("01"));
        QCOMPARE(child<QLabel>(page.rowWidget(19), "downloadingIndex")->text(), QStringLiteral("20"));
        // A record past the window has a row entry, but its widget is null.
        QVERIFY(!page.findRow(items.at(20)->fileId)->widget);
        // Page 1 of the stack is the list; the empty page is 0, as deleteAllAnswers checks after
        // clearing.
        QCOMPARE(child<QStackedWidget>(&page, "downloading_stackedWidget")->currentIndex(), 1);
        QVERIFY(child<QWidget>(&page, "widget")->isEnabled());

        // Each push against an edge of the list slides the window by one.
        auto *list = child<DownloadBaseListWidget>(&page, "downloading_tab");
        // One push at the bottom slides the window down by one record, to items 1 to 20, so the
        // last label reads 21 and item 0 loses its widget.
        emit list->sScrollBarMax();
        QCOMPARE(listedIds(page), idsOf(items, 1, 20));
        QCOMPARE(child<QLabel>(page.rowWidget(19), "downloadingIndex")->text(), QStringLiteral("21"));
        QVERIFY(!page.findRow(items.at(0)->fileId)->widget);
        // A push at the top slides back to items 0 to 19; a second push there has nothing above it
        // and does nothing.
        emit list->sScrollBarMin();
        QCOMPARE(listedIds(page), idsOf(items, 0, 20));
        emit list->sScrollBarMin();
        QCOMPARE(listedIds(page), idsOf(items, 0, 20));
        // Five pushes reach items 5 to 24, the last full window of 25 records; the sixth push
        // finds nothing below and does nothing.
        for (int i = 0; i < 6; ++i)
            emit list->sScrollBarMax();
        QCOMPARE(listedIds(page), idsOf(items, 5, 20));

        // A new item while the window is full is counted, not listed.
        const QList<LibraryItemPtr> late = makeItems(1);
        // The new record is the 26th; it is counted but gets no widget, because the window is
        // full.
        page.onInsertLibraryItem(late.first());
        QCOMPARE(page.recordCount(), 26);
        QCOMPARE(page.shownCount(), 26);
        QCOMPARE(page.listedCount(), 20);
        QVERIFY(!page.findRow(late.first()->fileId)->widget);

        // Deleting a row pulls in the next record below, at the end the one above.
        QSignalSpy removed(DataManage::instance(), &DataManage::sRemoveLibraryItem);
        // Item 10 is inside the window (items 5 to 24). The record below the window, the late
        // item, moves up into the last row, and item 10 is gone from the page and from the
        // manager.
        page.onOperateWdRemoveItem(items.at(10)->fileId);
        QCOMPARE(page.recordCount(), 25);
        QCOMPARE(page.shownCount(), 25);
        QCOMPARE(page.rowWidget(19)->fileId(), late.first()->fileId);
        QVERIFY(!page.findRow(items.at(10)->fileId));
        QVERIFY(!DataManage::instance()->getLibraryItem(items.at(10)->fileId, false));
        // The late item is the last record, so nothing is below it, and the record above the
        // window, item 4, fills the top row.
        page.onOperateWdRemoveItem(late.first()->fileId);
        QCOMPARE(page.listedCount(), 20);
        QCOMPARE(page.rowWidget(0)->fileId(), items.at(4)->fileId);

        // The batch count only moves the shown number by its delta: 25 - 1 = 24, then 24 + 3 = 27.
        page.onBatchNewItemCount(-1);
        QCOMPARE(page.shownCount(), 24);
        page.onBatchNewItemCount(3);
        QCOMPARE(page.shownCount(), 27);
        // Cleans up what is left; the late item and item 10 were already removed above.
        stopAll(items);
    }

    void startAllPassesOverRunningConversions_data()
    {
        // Each row gives three progress states and whether Start All should restart each one; a
        // false entry is a state that Start All must leave as it is.
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<bool>>("started");
        QTest::newRow("paused, converting, failed") << QList<int>{2, 16, 64} << QList<bool>{true, false, true};
        QTest::newRow("paused, failed, converting") << QList<int>{2, 64, 16} << QList<bool>{true, true, false};
        QTest::newRow("merging between restored") << QList<int>{8192, 32, 8192} << QList<bool>{true, false, true};
    }

    void startAllPassesOverRunningConversions()
    {
        QFETCH(QList<int>, states);
        QFETCH(QList<bool>, started);
        // The slow /hold.mp4 link keeps restarted items in progress instead of finishing at once.
        const QList<LibraryItemPtr> items = makeItems(states.size(), "/hold.mp4");
        DownloadingWd page;
        page.loadAllDbLibraryItemVec(items);
        // The states are set after loading, so they are the states the page sees when Start All
        // runs.
        for (int i = 0; i < items.size(); ++i)
            items.at(i)->setProgressState(states.at(i));
        // A restarted item must be waiting and hold a callback id of 0 or more; a skipped item
        // must still hold its exact raw state.
        page.onStartall();
        for (int i = 0; i < items.size(); ++i) {
            const int state = items.at(i)->progressState();
            if (started.at(i))
                QVERIFY2(state == PROGRESS_STATE_WAITING && items.at(i)->callbackId() >= 0, qPrintable(QString::number(i)));
            else
                QCOMPARE(state, states.at(i));
        }
        // Pause All pauses every item, including the ones Start All skipped.
        page.onPauseAll();
        for (int i = 0; i < items.size(); ++i)
            QVERIFY(items.at(i)->isPaused());
        stopAll(items);
    }

    void deleteAllAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("delete") << "delete" << true;
        QTest::newRow("cancel") << "cancel" << false;
        // Closing the box by its window, with neither button.
        QTest::newRow("closed") << "close" << false;
        // The page goes with the question still open: the loop must not
        // stay held.
        QTest::newRow("page gone") << "page gone" << false;
    }

    void deleteAllAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, cleared);
        const QList<LibraryItemPtr> items = makeItems(3);
        // The page is owned through a pointer, so the "page gone" row can destroy it while the
        // question is still open.
        auto owned = std::make_unique<DownloadingWd>();
        DownloadingWd &page = *owned;
        page.loadAllDbLibraryItemVec(items);
        // Asking the question holds the manager's queue until it is answered, so the task loop
        // does not announce items meanwhile.
        page.onEmptyall();
        QVERIFY(DataManage::instance()->isHoldQueue());
        DeleteMessageBox *found = nullptr;
        // The question is a top-level window, not a child of the page; the last visible box found
        // is the one answered.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<DeleteMessageBox *>(widget); box && box->isVisible())
                found = box;
        }
        QVERIFY(found);
        // QPointer becomes null once the box is deleted, which the QTRY below waits for.
        QPointer<DeleteMessageBox> box = found;
        if (answer == QLatin1String("delete"))
            box->findChild<QPushButton *>("deleteMsgBox_deleteBtn")->click();
        else if (answer == QLatin1String("cancel"))
            box->findChild<QPushButton *>("cancelBtn")->click();
        else if (answer == QLatin1String("page gone"))
            owned.reset();
        else
            box->close();
        // Every ending releases the hold at once, including the page being destroyed with the box
        // open.
        QVERIFY(!DataManage::instance()->isHoldQueue());
        // The box is deleted later, not within the answer, hence the QTRY.
        QTRY_VERIFY(box.isNull());
        if (!owned) {
            // The page is gone, so only the manager's items are left to clean up.
            stopAll(items);
        } else if (cleared) {
            // Only a delete answer clears the page: it goes empty, the tool-bar row is disabled,
            // the empty page is shown and the manager drops each record.
            QTRY_COMPARE(page.recordCount(), 0);
            QCOMPARE(page.listedCount(), 0);
            QCOMPARE(page.shownCount(), 0);
            QVERIFY(!child<QWidget>(&page, "widget")->isEnabled());
            QCOMPARE(child<QStackedWidget>(&page, "downloading_stackedWidget")->currentIndex(), 0);
            for (const LibraryItemPtr &item : items)
                QVERIFY(!DataManage::instance()->getLibraryItem(item->fileId, false));
        } else {
            // Longer than the 10 ms clear delay, so a clear wrongly scheduled by cancel or close
            // would have run by now.
            QTest::qWait(50);
            QCOMPARE(page.recordCount(), 3);
            QCOMPARE(page.listedCount(), 3);
            stopAll(items);
        }
    }

    void taskCountFollowsComboAndSettings()
    {
        // Two tasks maps to index 1: the six entries are 1 to 6 tasks, and index 3 reads "4
        // Tasks".
        Config::instance()->setMaxDownloadTasks(2);
        DownloadingWd page;
        auto *combo = child<QComboBox>(&page, "maxDownloadTasksCombo");
        QCOMPARE(combo->count(), 6);
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(combo->itemText(3), QStringLiteral("4 Tasks"));
        QSignalSpy changed(Config::instance(), &Config::sSettingMaxDownloadTasksChange);
        const QStringList before = testsupport::queuedAnalyticsEvents();
        // A user choice stores the value, emits one settings change and queues exactly one
        // analytics event named after the count.
        combo->setCurrentIndex(3);
        QCOMPARE(Config::instance()->maxDownloadTasks(), 4);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(testsupport::queuedAnalyticsEvents().mid(before.size()), QStringList({"set_concurrent_dl_4"}));
        // A change made elsewhere moves the combo without storing again, and
        // is no choice of the user's to count.
        Config::instance()->setMaxDownloadTasks(3);
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(changed.count(), 2);
        // Index 7 is past the six entries and changes nothing; index 2 repeats the current 3
        // tasks. Neither adds an event.
        page.onMaxDownloadTasksIndexChange(7);
        page.onMaxDownloadTasksIndexChange(2);
        QCOMPARE(Config::instance()->maxDownloadTasks(), 3);
        QCOMPARE(testsupport::queuedAnalyticsEvents().mid(before.size()), QStringList({"set_concurrent_dl_4"}));
    }

    void highSpeedSwitchFollowsClicks()
    {
        // Starts from a known mode, since the engine keeps it across tests.
        Spindralutil::instance()->setHighSpeedMode(false);
        const QList<LibraryItemPtr> items = makeItems(1);
        DownloadingWd page;
        // The tool-bar row is live while the queue has rows.
        page.loadAllDbLibraryItemVec(items);
        auto *button = child<QPushButton>(&page, "downloading_speedBtn");
        QVERIFY(!button->isChecked());
        // Each click flips the engine's mode, and the button's checked state follows it both ways.
        button->click();
        QVERIFY(Spindralutil::instance()->isHighSpeedMode());
        QVERIFY(button->isChecked());
        button->click();
        QVERIFY(!Spindralutil::instance()->isHighSpeedMode());
        QVERIFY(!button->isChecked());
        stopAll(items);
    }

    void pauseAllPausesQueuedBatchItems()
    {
        DataManage *manager = DataManage::instance();
        DownloadingWd page;
        QueuedSignalSpy inserted(manager, &DataManage::sInsertLibraryItem);
        // The task loop makes the items, then waits before announcing the
        // first, as it does while a Delete All question is open.
        manager->setHoldQueue(true);
        // If a check below fails, the guard still releases the hold and wakes the loop, so later
        // tests do not hang on a held queue.
        auto release = qScopeGuard([manager] {
            manager->setHoldQueue(false);
            manager->wakeTaskLoop();
        });
        manager->batchDownload(batchRequest({url("/batch-1.html"), url("/batch-2.html"), url("/batch-3.html")}), false);
        // Pause All must be tried while the batch is held partway, with two entries reported as
        // prepared.
        QTRY_VERIFY_WITH_TIMEOUT(manager->preparedQueueSize() == 2, kLongWaitMs);
        page.onPauseAll();
        // The pause is recorded on the manager because the batch items are not on the page yet.
        QVERIFY(manager->isAllPaused());
        // The guard is dismissed and the release is done by hand, so the checks below run against
        // a moving queue.
        release.dismiss();
        manager->setHoldQueue(false);
        manager->wakeTaskLoop();

        // All three pages must be announced and listed before their states are read.
        QTRY_VERIFY_WITH_TIMEOUT(inserted.size() == 3 && page.listedCount() == 3, kLongWaitMs);
        QList<LibraryItemPtr> items;
        for (const QList<QVariant> &args : qAsConst(inserted))
            items << args.at(0).value<LibraryItemPtr>();
        // Each item arrives already paused, and its row says so.
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items.at(i)->progressState(), int(PROGRESS_STATE_PAUSED));
            QCOMPARE(page.rowWidget(i)->statusText, QStringLiteral("Paused"));
        }
        // The all-paused flag ends with the batch, so it only covers work that was already in
        // flight.
        QTRY_VERIFY_WITH_TIMEOUT(!manager->isBatchDownloading(), kLongWaitMs);
        QVERIFY(!manager->isAllPaused());
        stopAll(items);
    }

    void pauseAllReachesTheLoadingPlaylistWhosePlaceholderGivesWay()
    {
        DataManage *manager = DataManage::instance();
        DownloadingWd page;
        // No web address: the engine refuses the list's search at once and
        // that answer comes after the one handed over here.
        const QString list = QStringLiteral("ftp://127.0.0.1/paused-list");
        // The manager announces the placeholder, so the page lists it ahead of the item added
        // next, as the id check shows.
        const LibraryItemPtr placeholder = manager->insertPlaylistLoadItem(list, false, QPoint());
        const QList<LibraryItemPtr> other = makeItems(1);
        page.onInsertLibraryItem(other.first());
        QCOMPARE(listedIds(page), QList<int>({placeholder->fileId, other.first()->fileId}));
        const int shown = page.shownCount();
        QueuedSignalSpy inserted(manager, &DataManage::sInsertLibraryItem);
        // The loader must be running before Pause All, so the pause reaches a live playlist load.
        PlaylistLoadMananger::instance()->addLoader(list, false, QPoint(), placeholder, "MP4");
        PlaylistAutoLoad *loader = loaderOf(placeholder);
        QVERIFY(loader && loader->isRunning());

        // Pause All comes first, then a made-up answer for the loader's search id: two entries, no
        // next page, type playlist.
        page.onPauseAll();
        const QJsonArray entries{QJsonObject{{"url", url("/list-entry-1.html")}, {"title", "First"}},
                                 QJsonObject{{"url", url("/list-entry-2.html")}, {"title", "Second"}}};
        const QJsonObject data{{"items", entries}, {"is_next_page", false}, {"type", "playlist"},
                               {"header", QJsonObject{{"title", "Road"}}}};
        const QString answer = QString::fromUtf8(
            QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", "0000"}}}, {"data", data}}).toJson());
        emit Spindralutil::instance()->sSearchResult(int(loader->searchId()), 0, PlaylistAutoLoad::kSearchSiteType,
                                                     200, answer);

        // The placeholder leaves at once, the rows after it move up, and
        // the window is not refilled for it.
        QVERIFY(!page.findRow(placeholder->fileId));
        // The placeholder record is deleted from the manager too. The remaining row becomes index
        // 01, and the shown count falls by one without a refill.
        QVERIFY(!manager->getLibraryItem(placeholder->fileId, false));
        QCOMPARE(listedIds(page), QList<int>({other.first()->fileId}));
        QCOMPARE(child<QLabel>(page.rowWidget(0), "downloadingIndex")->text(), QStringLiteral("01"));
        QCOMPARE(page.shownCount(), shown - 1);

        // The list's pages come in paused and are not parsed.
        QTRY_VERIFY_WITH_TIMEOUT(inserted.size() == 2 && page.listedCount() == 3, kLongWaitMs);
        QList<LibraryItemPtr> items = other;
        for (int i = 0; i < inserted.size(); ++i) {
            const LibraryItemPtr item = inserted.at(i).at(0).value<LibraryItemPtr>();
            items << item;
            QCOMPARE(item->title, QStringList({"First", "Second"}).at(i));
            QCOMPARE(item->progressState(), int(PROGRESS_STATE_PAUSED));
            QCOMPARE(page.rowWidget(i + 1)->statusText, QStringLiteral("Paused"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!manager->isBatchDownloading(), kLongWaitMs);
        // No request for either entry page reached the server, so neither page was parsed.
        QCOMPARE(m_server.requestCount("/list-entry-1.html") + m_server.requestCount("/list-entry-2.html"), 0);
        stopAll(items);
    }

    void deletingAPlaceholderRowStopsItsLoader()
    {
        DataManage *manager = DataManage::instance();
        PlaylistLoadMananger *loaders = PlaylistLoadMananger::instance();
        DownloadingWd page;
        const QString list = QStringLiteral("ftp://127.0.0.1/dropped-list");
        const LibraryItemPtr placeholder = manager->insertPlaylistLoadItem(list, false, QPoint());
        // The count is taken before adding, since other tests may leave loaders that have not been
        // deleted yet.
        const int before = loaders->loaderCount();
        loaders->addLoader(list, false, QPoint(), placeholder, "MP4");
        QPointer<PlaylistAutoLoad> loader = loaderOf(placeholder);
        QVERIFY(loader && loader->isRunning());
        QCOMPARE(loaders->loaderCount(), before + 1);

        // The row's own remove signal takes the same path as a click on its delete control.
        emit page.rowWidget(0)->sRemoveItem(placeholder->fileId);
        QVERIFY(!page.findRow(placeholder->fileId));
        QVERIFY(!manager->getLibraryItem(placeholder->fileId, false));
        // The loader leaves the manager's count at once; the object is stopped or already gone,
        // and is deleted later.
        QCOMPARE(loaders->loaderCount(), before);
        QVERIFY(!loader || loader->isStopped());
        QTRY_VERIFY(loader.isNull());
    }

    void pauseAllDropsTheEnginesPendingBatchParses()
    {
        // Every /held-N page waits five seconds before answering; /after.html waits 1.5 s, so its
        // answer comes after the held ones.
        HttpResponse held = HttpResponse::page("Held");
        held.delayMs = 5000;
        m_server.route("/held*", held);
        m_server.route("/queued.html", HttpResponse::page("Queued"));
        HttpResponse after = HttpResponse::page("After");
        after.delayMs = 1500;
        m_server.route("/after.html", after);
        Spindralutil *engine = Spindralutil::instance();
        QueuedSignalSpy remote(engine, &Spindralutil::sRequestFromRemoteWwebServer);
        QueuedSignalSpy parsed(engine, &Spindralutil::sParseUtubedlUrl);
        DownloadingWd page;

        // One more page request than the engine parses at once: the last
        // one waits in its queue while the others wait on the server.
        QList<int> batch;
        // Four page requests, one more than the engine parses at once, so /queued.html waits in
        // the engine's queue.
        for (const char *path : {"/held-1.html", "/held-2.html", "/held-3.html", "/queued.html"})
            batch << engine->requestFromRemoteWwebServer(url(path));
        page.onPauseAll();
        // Each request was accepted with an id before the pause.
        for (int id : qAsConst(batch))
            QVERIFY(id > 0);

        // A parse asked for afterwards runs once the held ones are done;
        // by its answer every dropped one would have answered too.
        const int plain = engine->parseUtubedlUrl(url("/after.html"), 0, 0);
        // Answers come back in order, so once this later parse has answered, any dropped request
        // would have answered too.
        QVERIFY(plain > 0);
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(parsed.cbegin(), parsed.cend(),
                                             [plain](const QList<QVariant> &args) { return args.at(0).toInt() == plain; }),
                                 kLongWaitMs);
        // No id from the paused batch ever answered, and the queued page never reached the server.
        for (const QList<QVariant> &args : qAsConst(remote))
            QVERIFY2(!batch.contains(args.at(0).toInt()), qPrintable(QString::number(args.at(0).toInt())));
        QCOMPARE(m_server.requestCount("/queued.html"), 0);
    }

    void clearingWithoutAskingKeepsTheWorkFolderAndToolBar()
    {
        const QList<LibraryItemPtr> items = makeItems(3);
        DownloadingWd page;
        page.loadAllDbLibraryItemVec(items);
        // A stray file in the work folder shows whether clearing also cleans that folder.
        const QString leftover = StoragePath::downloadingPath() + QStringLiteral("/left.part");
        QVERIFY(touch(leftover));
        auto removeLeftover = qScopeGuard([leftover] { QFile::remove(leftover); });

        // The playlist manager's clear-all empties the page at once, without a question, and
        // removes every record from the manager.
        emit PlaylistLoadMananger::instance()->sClearAll();
        QCOMPARE(page.recordCount(), 0);
        QCOMPARE(page.listedCount(), 0);
        QCOMPARE(page.shownCount(), 0);
        QCOMPARE(child<QStackedWidget>(&page, "downloading_stackedWidget")->currentIndex(), 0);
        for (const LibraryItemPtr &item : items)
            QVERIFY(!DataManage::instance()->getLibraryItem(item->fileId, false));
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<DeleteMessageBox *>(widget) || !widget->isVisible());
        // Unlike a confirmed Delete All, this clear leaves the work folder as it is and keeps the
        // tool-bar row enabled.
        QVERIFY(QFile::exists(leftover));
        QVERIFY(child<QWidget>(&page, "widget")->isEnabled());
    }

    void saveFolderOpensAndChanges()
    {
        const QList<LibraryItemPtr> items = makeItems(1);
        DownloadingWd page;
        // The tool-bar row is live while the queue has rows.
        page.loadAllDbLibraryItemVec(items);
        auto removeItems = qScopeGuard([items] { stopAll(items); });
        // Catches file: links the page asks the system to open, so no file browser starts.
        UrlCatcher opened({QStringLiteral("file")});
        auto folderOf = [&opened] { return QDir::cleanPath(opened.urls.last().toLocalFile()); };
        // The button opens the library folder; cleanPath removes the trailing slash before the
        // compare.
        child<QPushButton>(&page, "openFileBtn")->click();
        QCOMPARE(opened.urls.size(), 1);
        QCOMPARE(folderOf(), QDir::cleanPath(m_lib));

        // A folder name with a space in it.
        const QString chosen = QDir::homePath() + QStringLiteral("/queue folder");
        QVERIFY(QDir().mkpath(chosen));
        // Restores the library folder, so later tests save where initTestCase put them.
        auto restore = qScopeGuard([this] { StoragePath::instance()->setGlobalLocation(m_lib); });
        const int before = events("set_chage_location_Library");
        // A rejected dialog changes nothing and records no event.
        whenModal<QFileDialog>(this, [](QFileDialog *dialog) { dialog->reject(); });
        page.onChangeFolder();
        QCOMPARE(StoragePath::instance()->globalLocation(false), m_lib);
        QCOMPARE(events("set_chage_location_Library"), before);

        whenModal<QFileDialog>(this, [chosen](QFileDialog *dialog) {
            // Standing in the folder with nothing typed chooses it for sure.
            dialog->setDirectory(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        page.onChangeFolder();
        // The stored location gets a trailing slash, and one location event is queued.
        QCOMPARE(StoragePath::instance()->globalLocation(false), chosen + QLatin1Char('/'));
        QCOMPARE(events("set_chage_location_Library"), before + 1);
        // The button opens the save folder itself, never a kind's folder in it.
        page.onOpenfolderClicked();
        // The opened folder is the new save folder itself.
        QCOMPARE(opened.urls.size(), 2);
        QCOMPARE(folderOf(), chosen);
    }

    void insertedItemsCountTheirFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("event");
        // The event name is lower-case even for an upper-case format; a picture format counts in
        // neither event.
        QTest::newRow("mp3") << "mp3" << "dl_format_mp3";
        QTest::newRow("MP4 in capitals") << "MP4" << "dl_format_mp4";
        QTest::newRow("picture") << "jpg" << "";
    }

    void insertedItemsCountTheirFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, event);
        // Inserted directly, with no link, only for counting.
        const LibraryItemPtr item = DataManage::instance()->insertLibrary(
            QString(), QString(), 0, 0, 0, "counted", 0, QString(), QString(), url("/page/counted"), format, m_lib,
            FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO, 0, QString(), false, QString());
        QVERIFY(item);
        DownloadingWd page;
        const int mp3 = events("dl_format_mp3");
        const int mp4 = events("dl_format_mp4");
        page.onInsertLibraryItem(item);
        // An item the page already holds is not counted again.
        page.onInsertLibraryItem(item);
        // One record, and at most one format event, even though the page was told twice.
        QCOMPARE(page.recordCount(), 1);
        QCOMPARE(events("dl_format_mp3") - mp3, event == QLatin1String("dl_format_mp3") ? 1 : 0);
        QCOMPARE(events("dl_format_mp4") - mp4, event == QLatin1String("dl_format_mp4") ? 1 : 0);
        stopAll({item});
    }

    void aFailureIsReportedOncePerItem()
    {
        const QList<LibraryItemPtr> items = makeItems(2);
        DownloadingWd page;
        page.loadAllDbLibraryItemVec(items);
        // Both items fail: one with code 404 and one with the success code 200.
        const int before = events("dl_downloads_failed");
        items.at(0)->setStatusCode(404);
        items.at(1)->setStatusCode(200);
        for (const LibraryItemPtr &item : items)
            item->setProgressState(PROGRESS_STATE_FAILED);

        // Two updates of the same failure queue one event, so the count is per item, not per
        // update.
        page.onUpdateLibraryItem(items.at(0));
        page.onUpdateLibraryItem(items.at(0));
        QCOMPARE(events("dl_downloads_failed"), before + 1);
        auto *status = child<StdLabel>(page.rowWidget(0), "downloadingStatus");
        // The row shows the code as "Error Code(404)" and its status label is visible.
        QVERIFY2(statusOf(page.rowWidget(0)).contains(QStringLiteral("Error Code(404)")), qPrintable(statusOf(page.rowWidget(0))));
        QVERIFY(status->isVisibleTo(page.rowWidget(0)));

        // A failure with a success code is counted but shows no status.
        page.onUpdateLibraryItem(items.at(1));
        // The second item's failure is counted separately from the first's.
        QCOMPARE(events("dl_downloads_failed"), before + 2);
        QVERIFY(!child<StdLabel>(page.rowWidget(1), "downloadingStatus")->isVisibleTo(page.rowWidget(1)));
        stopAll(items);
    }

    void onlyLoginFailuresRestartAfterALogin()
    {
        const QList<LibraryItemPtr> items = makeItems(4, "/hold.mp4");
        // 0: login needed on the test host; 1: private video elsewhere;
        // 2: paused by the user; 3: failed for another reason.
        items.at(0)->setStatusCode(10003);
        // Items 0 and 1 carry different failure codes, and item 1's source is on another host; the
        // existing comment says what each case stands for.
        items.at(0)->setProgressState(PROGRESS_STATE_FAILED);
        items.at(1)->setStatusCode(100032);
        items.at(1)->setProgressState(PROGRESS_STATE_FAILED);
        items.at(1)->sourceUrl = QStringLiteral("https://elsewhere.example/watch");
        items.at(2)->setProgressState(PROGRESS_STATE_PAUSED);
        items.at(3)->setStatusCode(404);
        items.at(3)->setProgressState(PROGRESS_STATE_FAILED);
        DownloadingWd page;
        // The states are set again after loading, so every check below starts from them.
        page.loadAllDbLibraryItemVec(items);
        const QList<int> before = {PROGRESS_STATE_FAILED, PROGRESS_STATE_FAILED, PROGRESS_STATE_PAUSED,
                                   PROGRESS_STATE_FAILED};
        for (int i = 0; i < items.size(); ++i)
            items.at(i)->setProgressState(before.at(i));

        // An empty address and a non-link text restart nothing.
        page.onContinueDownload(QString());
        page.onContinueDownload(QStringLiteral("not a link"));
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items.at(i)->progressState(), before.at(i));

        // A login on the test server's host restarts only item 0, the item with code 10003 on that
        // host; the failure on another host, the paused item and the 404 failure stay as they
        // were.
        page.onContinueDownload(url("/login/done"));
        QCOMPARE(items.at(0)->progressState(), int(PROGRESS_STATE_WAITING));
        QCOMPARE(items.at(1)->progressState(), int(PROGRESS_STATE_FAILED));
        QCOMPARE(items.at(2)->progressState(), int(PROGRESS_STATE_PAUSED));
        QCOMPARE(items.at(3)->progressState(), int(PROGRESS_STATE_FAILED));

        // The idle restart picks up item 1 but still leaves the paused item and the 404 failure.
        page.restartIdleItems();
        QCOMPARE(items.at(1)->progressState(), int(PROGRESS_STATE_WAITING));
        QCOMPARE(items.at(2)->progressState(), int(PROGRESS_STATE_PAUSED));
        QCOMPARE(items.at(3)->progressState(), int(PROGRESS_STATE_FAILED));
        stopAll(items);
    }

    void cleaningKeepsPicturesAndNeverFollowsLinks()
    {
        QTemporaryDir root;
        const QString work = root.filePath("downloading");
        const QString outside = root.filePath("outside");
        // Work files to remove: a partial clip, a hidden file, a chunk in a subfolder, and a file
        // in a folder that ends up empty. Kinds to keep: png, json, zip. Two links point outside
        // the work folder.
        QVERIFY(touch(work + "/part.mp4"));
        QVERIFY(touch(work + "/.hidden"));
        QVERIFY(touch(work + "/thumb.png"));
        QVERIFY(touch(work + "/task.json"));
        QVERIFY(touch(work + "/sub/chunk.ts"));
        QVERIFY(touch(work + "/sub/pack.zip"));
        QVERIFY(touch(work + "/empty/gone.tmp"));
        QVERIFY(touch(outside + "/precious.mp4"));
        QVERIFY(QFile::link(outside, work + "/linked"));
        QVERIFY(QFile::link(outside + "/precious.mp4", work + "/linked.mp4"));

        // False here, where kept files remain. Removable files go, including hidden ones, and the
        // emptied subfolder is removed.
        QVERIFY(!DownloadingWd::cleanDownloadingFolder(work));
        QVERIFY(!QFile::exists(work + "/part.mp4"));
        QVERIFY(!QFile::exists(work + "/.hidden"));
        QVERIFY(!QFile::exists(work + "/sub/chunk.ts"));
        QVERIFY(!QDir(work + "/empty").exists());
        QVERIFY(QFile::exists(work + "/thumb.png"));
        QVERIFY(QFile::exists(work + "/task.json"));
        QVERIFY(QFile::exists(work + "/sub/pack.zip"));
        // Neither link is a link any more, yet the file they pointed at is untouched.
        QVERIFY(!QFileInfo(work + "/linked").isSymLink());
        QVERIFY(!QFileInfo(work + "/linked.mp4").isSymLink());
        QVERIFY(QFile::exists(outside + "/precious.mp4"));

        const QString plain = root.filePath("plain");
        QVERIFY(touch(plain + "/a.part"));
        // A folder with only removable files is deleted, and the call reports true; a folder that
        // does not exist also reports true.
        QVERIFY(DownloadingWd::cleanDownloadingFolder(plain));
        QVERIFY(!QDir(plain).exists());
        QVERIFY(DownloadingWd::cleanDownloadingFolder(root.filePath("missing")));
    }

    void aLinkPausesResumesAndLeavesWhenFiled()
    {
        // The ETag stays "slow" through the route change below, so the resumed request sees the
        // same file on the server.
        HttpResponse trickle = HttpResponse::text(m_long, "video/mp4").withHeader("ETag", "\"slow\"");
        trickle.bytesPerSecond = 2048;
        m_server.route("/slow.mp4", trickle);
        DownloadingWd page;
        QueuedSignalSpy complete(DataManage::instance(), &DataManage::sAllTaskComplete);
        QueuedSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        QJsonObject request{{"ext", "mp4"},
                            {"name", "Slow clip"},
                            {"downloadInfo",
                             QJsonObject{{"bit", 2}, {"video", QJsonObject{{"link", url("/slow.mp4")}, {"quality", 120}}}}}};
        // A direct-link task: the page learns of it through the manager's insert signal.
        DataManage::instance()->addDownloadTask(request, true);
        QTRY_VERIFY_WITH_TIMEOUT(page.listedCount() == 1, kLongWaitMs);
        QTRY_VERIFY(!inserted.isEmpty());
        const LibraryItemPtr item = inserted.last().at(0).value<LibraryItemPtr>();
        QCOMPARE(page.shownCount(), 1);
        DownloadingOperateWd *row = page.rowWidget(0);
        QCOMPARE(row->fileId(), item->fileId);
        // The row must show the downloading bit and some bytes must have arrived before the pause
        // click.
        QTRY_VERIFY_WITH_TIMEOUT(item->downloadedSize() > 0, kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(row->progressState() & PROGRESS_STATE_DOWNLOADING, kLongWaitMs);

        // The same button pauses and then resumes the download.
        auto *operate = child<QPushButton>(row, "downloading_op_btn");
        operate->click();
        QVERIFY(item->isPaused());
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(row), QStringLiteral("Paused"), kLongWaitMs);
        // The resumed transfer runs at full speed, so the file finishes within the wait.
        m_server.route("/slow.mp4", HttpResponse::text(m_long, "video/mp4").withHeader("ETag", "\"slow\""));
        operate->click();
        QVERIFY(!item->isPaused());

        // A finished download leaves the page entirely.
        QTRY_COMPARE_WITH_TIMEOUT(page.recordCount(), 0, kLongWaitMs);
        QCOMPARE(page.listedCount(), 0);
        QCOMPARE(page.shownCount(), 0);
        QTRY_VERIFY(complete.count() >= 1);
        // The saved file must match the served clip byte for byte.
        QCOMPARE(testsupport::readFile(item->filePath), m_long);
        // Only the kinds the cleaner keeps may stay in the work folder.
        const QStringList left = QDir(StoragePath::downloadingPath())
                                     .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : left)
            QVERIFY2(name.endsWith(".png") || name.endsWith(".json") || name.endsWith(".zip"), qPrintable(name));
    }

    void aSourceThatKeepsRefusingIsRestartedFourTimesThenReported()
    {
        DownloadingWd page;
        QueuedSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        const int before = m_server.requestCount("/forbidden.mp4");
        QJsonObject request{{"ext", "mp4"},
                            {"name", "Locked"},
                            {"downloadUrl", url("/forbidden.html")},
                            {"downloadInfo", QJsonObject{{"bit", 2},
                                                         {"video", QJsonObject{{"link", url("/forbidden.mp4")},
                                                                               {"quality", 120}}}}}};
        // The task has a source page that embeds the refused link, and that page is what gets
        // reported.
        DataManage::instance()->addDownloadTask(request, true);
        // Four restarts, each a new item, then the failure stays with Report.
        QTRY_VERIFY_WITH_TIMEOUT(page.listedCount() == 1 && page.rowWidget(0)->statusCode() == 403
                                     && statusOf(page.rowWidget(0)).contains("Report"),
                                 kLongWaitMs);
        // Distinct file ids among announced items; each restart makes a new item.
        auto ids = [&inserted] {
            QSet<int> fileIds;
            for (const QList<QVariant> &args : qAsConst(inserted))
                fileIds << args.at(0).value<LibraryItemPtr>()->fileId;
            return fileIds;
        };
        // One first try plus kMax403Restarts restarts, each asking the server at least once.
        QTRY_COMPARE(ids().size(), 1 + DownloadingWd::kMax403Restarts);
        QVERIFY(m_server.requestCount("/forbidden.mp4") - before >= 1 + DownloadingWd::kMax403Restarts);
        // The restarts replace the row instead of adding rows.
        QCOMPARE(page.recordCount(), 1);
        QCOMPARE(page.shownCount(), 1);

        // Report opens the issue report for this failure.
        DownloadingOperateWd *row = page.rowWidget(0);
        QString reported;
        // Captures the report text and then closes the dialog.
        whenModal<ReportAnIssue>(this, [&reported](ReportAnIssue *dialog) {
            reported = dialog->reportText();
            dialog->reject();
        });
        // Clicking the status label opens the report, which carries the code and the source page.
        emit child<StdLabel>(row, "downloadingStatus")->sClicked();
        QVERIFY2(reported.contains("403"), qPrintable(reported));
        QVERIFY2(reported.contains(url("/forbidden.html")), qPrintable(reported));
        // Removes the failed record, so no row stays for later tests.
        page.onOperateWdRemoveItem(row->fileId());
        QCOMPARE(page.recordCount(), 0);
    }
};

ZINTRA_TEST_MAIN(DownloadingWdTest)
#include "tst_downloadingwd.moc"
