// The player's play queue: steps per mode, removals, automatic steps after an
// end of media, and the state file read and written byte for byte.
#include "classic/player/lplayerlist.h"

#include "data/datamanage.h"
#include "playertestutil.h"
#include "support/testmain.h"

#include <QSignalSpy>

using playertest::readStateFile;
using playertest::stateBytes;
using playertest::writeStateFile;

namespace {
// Entries with file ids 1..n and the paths the player would open.
QVector<PlaylistMusicPtr> entries(int n)
{
    // Entry ids run from 101 and file ids from 1, so the two never match; the entry at index k
    // holds file id k + 1, and the checks below rely on that when they compare against
    // `loadedIndex + 1` or `shownIndex + 1`.
    QVector<PlaylistMusicPtr> list;
    for (int i = 1; i <= n; ++i) {
        PlaylistMusicPtr entry(new PlaylistMusic);
        entry->id = 100 + i;
        entry->fileId = i;
        entry->title = QStringLiteral("Track %1").arg(i);
        entry->path = QStringLiteral("/music/track%1.mp3").arg(i);
        list << entry;
    }
    return list;
}

// The file ids the queue made current, in order.
QList<int> loadedFiles(const QSignalSpy &spy)
{
    // The first argument of currentMediaChanged is the file id. `steps` reads the media from the
    // second argument and the title from the third.
    QList<int> ids;
    for (const QList<QVariant> &args : spy)
        ids << args.at(0).toInt();
    return ids;
}
} // namespace

// Each case builds its own LPlayerList. `cleanup` deletes the state file after every case, so
// bytes saved or written by one case are never restored by the next.
class LPlayerListTest : public QObject
{
    Q_OBJECT

    // A queue of n entries with `current` made current, its signals cleared.
    void prepare(LPlayerList &list, int n, int mode, int current)
    {
        // The mode is set before anything loads so the load follows that mode's rules. The
        // backward flag is cleared last so each case starts from forward steps, whatever the setup
        // load left behind.
        list.setMediaList(entries(n));
        list.setPlaybackMode(mode);
        // A negative `current` skips loading and leaves the queue with no current entry. Here
        // `loadMedia(-1)` is never called, because the restore tests use that call to read the
        // state file.
        if (current >= 0)
            list.loadMedia(current);
        list.clearBackwardStep();
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy can only record arguments of registered types. Without these registrations
        // the spies below could not store the media, playlist state or mode arguments.
        qRegisterMetaType<QMediaContent>();
        qRegisterMetaType<Playlist::PlaylistState>();
        qRegisterMetaType<LPlayerList::PlaybackMode>();
        QFile::remove(StoragePath::currentMusicFile());
    }
    void cleanup() { QFile::remove(StoragePath::currentMusicFile()); }
    // `steps` spies on `DataManage::instance()`, so the singleton is released only once every case
    // has run.
    void cleanupTestCase() { DataManage::releaseInstance(); }

    // Mode 1 is the loop mode and 3 the repeat mode, as the row names show. `manual` separates a
    // user's step from an automatic one. For example, "loop wraps forward" starts at index 2 of 3
    // and expects index 0, which is file 1, to load.
    void steps_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("loadedIndex"); // -1: nothing loaded
        QTest::addColumn<bool>("backward");

        QTest::newRow("loop wraps forward") << 1 << 3 << 2 << "next" << true << 0 << false;
        QTest::newRow("loop from nothing starts at the first") << 1 << 3 << -1 << "next" << false << 0 << false;
        QTest::newRow("loop back stays on the first") << 1 << 3 << 0 << "previous" << true << 0 << true;
        QTest::newRow("loop back") << 1 << 3 << 2 << "previous" << false << 1 << true;
        // In repeat mode an automatic step reloads the same index, here index 1 (file 2). A manual
        // step moves on like loop, as the next rows show.
        QTest::newRow("repeat replays automatically") << 3 << 3 << 1 << "next" << false << 1 << false;
        QTest::newRow("repeat moves on by hand") << 3 << 3 << 1 << "next" << true << 2 << false;
        QTest::newRow("repeat by hand wraps") << 3 << 3 << 2 << "next" << true << 0 << false;
        QTest::newRow("repeat back by hand") << 3 << 3 << 1 << "previous" << true << 0 << true;
        QTest::newRow("repeat back automatically replays") << 3 << 3 << 1 << "previous" << false << 1 << true;
        // With a single entry, previous loads nothing and the backward flag stays false. A queue
        // of 0 entries and mode 9, which is no known mode, also load nothing.
        QTest::newRow("back needs two entries") << 1 << 1 << 0 << "previous" << true << -1 << false;
        QTest::newRow("empty queue") << 1 << 0 << -1 << "next" << true << -1 << false;
        QTest::newRow("unknown mode does nothing") << 9 << 3 << 0 << "next" << true << -1 << false;
    }
    void steps()
    {
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(QString, step);
        QFETCH(bool, manual);
        QFETCH(int, loadedIndex);
        QFETCH(bool, backward);

        LPlayerList list;
        prepare(list, count, mode, current);
        // The spies are attached after `prepare`, so they count only the signals of the one step
        // under test.
        QSignalSpy loaded(&list, &LPlayerList::currentMediaChanged);
        QSignalSpy thumbnails(&list, &LPlayerList::sUpdatePlayerThumbnail);
        QSignalSpy played(DataManage::instance(), &DataManage::sPlayMusic);
        if (step == QLatin1String("next"))
            list.nextMedia(manual);
        else
            list.preMedia(manual);

        // The backward flag is checked even when nothing loads, because it must stay false then.
        QCOMPARE(list.isBackwardStep(), backward);
        if (loadedIndex < 0) {
            QCOMPARE(loaded.count(), 0);
            QCOMPARE(list.currentIndex(), current);
            return;
        }
        // Exactly one load is expected. For example, "loop back" from index 2 loads index 1, which
        // is file 2.
        QCOMPARE(loadedFiles(loaded), (QList<int>{loadedIndex + 1}));
        QCOMPARE(list.currentIndex(), loadedIndex);
        // The media is a local-file URL built from the entry's path, and the title is the entry's
        // title.
        const QMediaContent media = loaded.first().at(1).value<QMediaContent>();
        QCOMPARE(media.request().url(), QUrl::fromLocalFile(QStringLiteral("/music/track%1.mp3").arg(loadedIndex + 1)));
        QCOMPARE(loaded.first().at(2).toString(), QStringLiteral("Track %1").arg(loadedIndex + 1));
        // The thumbnail update and the DataManage play signal both carry the file id of the loaded
        // entry.
        QCOMPARE(thumbnails.first().at(0).toInt(), loadedIndex + 1);
        QCOMPARE(played.first().at(0).toInt(), loadedIndex + 1);
    }

    // The same seed must give the same 60 indexes and a different seed a different list. Every one
    // of the four indexes must appear, and at least one pick must equal the pick before it, so a
    // pick is not forced away from the current entry.
    void shufflePicksComeFromTheSeededGenerator()
    {
        const auto picks = [](quint32 seed) {
            LPlayerList list;
            list.setMediaList(entries(4));
            list.setPlaybackMode(LPlayerList::Shuffle);
            list.seedRandom(seed);
            QList<int> indexes;
            for (int i = 0; i < 60; ++i) {
                // When i is a multiple of 3 the step is an automatic previous; otherwise it is a
                // manual next. Two thirds of the 60 steps are therefore manual.
                i % 3 ? list.nextMedia(true) : list.preMedia(false);
                indexes << list.currentIndex();
            }
            return indexes;
        };
        const QList<int> first = picks(42);
        QCOMPARE(picks(42), first);
        QVERIFY(picks(43) != first);
        bool repeated = false;
        for (int i = 0; i < 4; ++i)
            QVERIFY2(first.contains(i), qPrintable(QString::number(i)));
        for (int i = 1; i < first.size(); ++i)
            repeated = repeated || first[i] == first[i - 1];
        QVERIFY(repeated);
    }

    // `currentFile` is the file current after the removal. `nextFile` is the file current after
    // one manual next; -1 skips that check, since shuffle picks are not predictable.
    void removals_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("currentFile"); // -1: none
        QTest::addColumn<int>("loadedFile");  // 0: nothing loaded
        QTest::addColumn<int>("nextFile");    // after a manual step

        // Entries 1 2 3 4.
        QTest::newRow("loop, just before the current") << 1 << 2 << 1 << 3 << 0 << 4;
        // Removing an entry before the current one shifts indexes without a load: file 3 stays
        // current and the next file is 4.
        QTest::newRow("loop, first before the current") << 1 << 2 << 0 << 3 << 0 << 4;
        QTest::newRow("repeat, before the current") << 3 << 2 << 0 << 3 << 0 << 4;
        QTest::newRow("shuffle, before the current") << 2 << 2 << 0 << 3 << 0 << -1;
        QTest::newRow("shuffle, just before the current") << 2 << 2 << 1 << 3 << 0 << -1;
        QTest::newRow("loop, after the current") << 1 << 2 << 3 << 3 << 0 << 1;
        // Removing the current entry at index 2 makes the one before it current and loads it (file
        // 2). A manual next then skips the removed file 3 and lands on file 4.
        QTest::newRow("loop, the current goes to the one before") << 1 << 2 << 2 << 2 << 2 << 4;
        QTest::newRow("loop, the current first goes to the new first") << 1 << 0 << 0 << 2 << 2 << 3;
        QTest::newRow("repeat, the current goes like loop") << 3 << 2 << 2 << 2 << 2 << 4;
        // Index 4 is past the last index (3), and index -1 is negative. In both cases the removal
        // changes nothing and loads nothing.
        QTest::newRow("outside the queue") << 1 << 1 << 4 << 2 << 0 << 3;
        QTest::newRow("negative index") << 1 << 1 << -1 << 2 << 0 << 3;
    }
    void removals()
    {
        QFETCH(int, mode);
        QFETCH(int, current);
        QFETCH(int, removed);
        QFETCH(int, currentFile);
        QFETCH(int, loadedFile);
        QFETCH(int, nextFile);

        LPlayerList list;
        prepare(list, 4, mode, current);
        QSignalSpy loaded(&list, &LPlayerList::currentMediaChanged);
        // `removeMediaAt` takes a queue index. `removeMedia` below is given file id 1; the entry
        // id of that entry is 101.
        list.removeMediaAt(removed);
        QCOMPARE(list.currentFileId(), currentFile);
        QCOMPARE(loadedFiles(loaded), loadedFile ? QList<int>{loadedFile} : QList<int>());
        if (nextFile < 0)
            return;
        list.nextMedia(true);
        QCOMPARE(list.currentFileId(), nextFile);
    }

    void removingTheLastEntryLoadsNothing()
    {
        LPlayerList list;
        prepare(list, 1, LPlayerList::ListLoop, 0);
        QSignalSpy loaded(&list, &LPlayerList::currentMediaChanged);
        list.removeMedia(1);
        QCOMPARE(list.mediaCount(), 0);
        QVERIFY(!list.currentMedia());
        QCOMPARE(loaded.count(), 0);
        // A second removal on the empty queue and a manual next must both load nothing.
        list.removeMedia(1);
        list.nextMedia(true);
        QCOMPARE(loaded.count(), 0);
    }

    void queueEditing()
    {
        LPlayerList list;
        list.setMediaList(entries(2));
        // File id 2 is already queued, so adding it again leaves the count at 2, even with a
        // different title and path.
        list.addMedia(2, QStringLiteral("again"), QStringLiteral("/elsewhere.mp3"));
        QCOMPARE(list.mediaCount(), 2);
        list.addMedia(9, QStringLiteral("Nine"), QStringLiteral("/music/nine.mp3"));
        QCOMPARE(list.mediaCount(), 3);
        // An entry made by addMedia gets entry id -1, category 1, an empty duration and playable
        // set. `playFileId` returns false for file 42, which is not queued, and keeps file 9
        // current.
        QVERIFY(list.playFileId(9));
        const PlaylistMusicPtr made = list.currentMedia();
        QCOMPARE(made->id, -1);
        QCOMPARE(made->categoryId, 1);
        QVERIFY(made->duration.isEmpty());
        QVERIFY(made->playable);
        QVERIFY(list.isCurrent(9));
        QVERIFY(!list.isCurrent(1));
        QVERIFY(!list.playFileId(42));
        QCOMPARE(list.currentFileId(), 9);

        // The same entry pointer is appended twice. Indexes 0 to 4 now hold files 1, 2, 9, 9, 9,
        // so index 4 below is a later copy of file 9.
        list.appendMedia(made);
        list.appendMedia(made);
        QCOMPARE(list.mediaCount(), 5);
        // Only the first entry of a file counts as current.
        list.loadMedia(4);
        QVERIFY(!list.isCurrent(9));

        // After clearing, both the index and the file id report -1.
        list.clearMedia();
        QCOMPARE(list.mediaCount(), 0);
        QCOMPARE(list.currentIndex(), -1);
        QCOMPARE(list.currentFileId(), -1);
    }

    // With a 30 ms delay, `mediaEnded` does not load at once. The step comes later: from index 1
    // it lands on file 3.
    void endOfMediaStepsAfterTheDelay()
    {
        LPlayerList list;
        list.setStepDelayMs(30);
        prepare(list, 3, LPlayerList::ListLoop, 1);
        QSignalSpy loaded(&list, &LPlayerList::currentMediaChanged);
        list.mediaEnded();
        QCOMPARE(loaded.count(), 0);
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(list.currentFileId(), 3);

        // After a step back the automatic steps go backwards, until media
        // has buffered.
        list.preMedia(true);
        QCOMPARE(list.currentFileId(), 2);
        list.mediaEnded();
        QTRY_COMPARE(loaded.count(), 3);
        QCOMPARE(list.currentFileId(), 1);
        // Clearing the backward flag stands in for buffered media, so the next automatic step goes
        // forward again, from file 1 to file 2.
        list.clearBackwardStep();
        list.mediaEnded();
        QTRY_COMPARE(loaded.count(), 4);
        QCOMPARE(list.currentFileId(), 2);
    }

    // Once file 1 is marked unplayable, one playable entry remains and the automatic step still
    // loads. Once the other entry is also marked unplayable, none remain, and no load comes within
    // 200 ms.
    void nothingPlayableStopsTheSteps()
    {
        LPlayerList list;
        list.setStepDelayMs(10);
        prepare(list, 2, LPlayerList::ListLoop, 0);
        QSignalSpy loaded(&list, &LPlayerList::currentMediaChanged);
        list.currentMedia()->playable = false;
        QCOMPARE(list.playableCount(), 1);
        list.mediaEnded();
        QTRY_COMPARE(loaded.count(), 1);
        list.currentMedia()->playable = false;
        QCOMPARE(list.playableCount(), 0);
        list.mediaEnded();
        QTest::qWait(200);
        QCOMPARE(loaded.count(), 1);
    }

    void stoppedWorkerPostsNothing()
    {
        LPlayerList list;
        list.setStepDelayMs(10);
        prepare(list, 2, LPlayerList::ListLoop, 0);
        QSignalSpy loaded(&list, &LPlayerList::currentMediaChanged);
        // Stopping twice must be harmless. A stopped worker posts no automatic step, but a manual
        // next still loads file 2 synchronously.
        list.stopWorker();
        list.stopWorker();
        list.mediaEnded();
        QTest::qWait(200);
        QCOMPARE(loaded.count(), 0);
        list.nextMedia(true);
        QCOMPARE(list.currentFileId(), 2);
    }

    void savesTwentyBytes()
    {
        LPlayerList list;
        // With no current entry, saving writes no file at all.
        list.saveCurrentState(61000, 185000, 35);
        QVERIFY(!QFile::exists(StoragePath::currentMusicFile()));

        // The fields are saved in the order stateBytes writes them. Index 6 holds file id 7, which
        // is the first field.
        prepare(list, 7, LPlayerList::Shuffle, 6);
        list.saveCurrentState(61000, 185000, 35);
        QCOMPARE(readStateFile(), QByteArray::fromHex("00000007"
                                                      "0000ee48"
                                                      "0002d2a8"
                                                      "00000002"
                                                      "00000023"));
        // After the mode change and a save with position 0, length 0 and volume 100, only the file
        // id field keeps its earlier value.
        list.setPlaybackMode(LPlayerList::RepeatOne);
        list.saveCurrentState(0, 0, 100);
        QCOMPARE(readStateFile(), QByteArray::fromHex("0000000700000000000000000000000300000064"));
    }

    // `position`, `duration`, `mode` and `volume` are the arguments of currentMediaShow after the
    // media and title. When nothing is restored, only the mode is checked.
    void restores_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("shownIndex"); // -1: nothing restored
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("volume");

        // Entries 1 2 3.
        QTest::newRow("whole state, volume 0") << QByteArray::fromHex("000000020000ee480002d2a80000000200000000")
                                               << 1 << 61000 << 185000 << 2 << 50;
        // The file ends inside the third field, so the length, mode and volume fall back to 0, 1
        // and 50.
        QTest::newRow("short file") << QByteArray::fromHex("00000003000003e8000007") << 2 << 1000 << 0 << 1 << 50;
        QTest::newRow("length 0") << stateBytes(1, 5000, 0, 3, 80) << 0 << 5000 << 0 << 3 << 80;
        // Mode 7 comes back as 1, and volume 900 comes back as 100.
        QTest::newRow("damaged mode") << stateBytes(1, 10, 20, 7, 30) << 0 << 10 << 20 << 1 << 30;
        QTest::newRow("damaged volume") << stateBytes(1, 10, 20, 1, 900) << 0 << 10 << 20 << 1 << 100;
        // When the file id is not queued or is negative, nothing is shown, but the stored mode is
        // still applied. With no file, the mode is 1.
        QTest::newRow("file no longer queued keeps the mode") << stateBytes(42, 10, 20, 3, 30) << -1 << 0 << 0 << 3
                                                              << 0;
        QTest::newRow("negative file id") << stateBytes(-1, 10, 20, 2, 30) << -1 << 0 << 0 << 2 << 0;
        QTest::newRow("no file") << QByteArray() << -1 << 0 << 0 << 1 << 0;
    }
    void restores()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, shownIndex);
        QFETCH(int, position);
        QFETCH(int, duration);
        QFETCH(int, mode);
        QFETCH(int, volume);

        // A null array writes no file; `cleanup` has already deleted any earlier one.
        if (!file.isNull())
            writeStateFile(file);
        // The delay is set before the list is built. The no-restore branch waits three times this
        // delay to make sure no late report arrives.
        LPlayerList::setRestoreReportDelayMs(20);
        LPlayerList list;
        list.setMediaList(entries(3));
        QSignalSpy shown(&list, &LPlayerList::currentMediaShow);
        QSignalSpy thumbnails(&list, &LPlayerList::sUpdatePlayerThumbnail);
        QSignalSpy modes(&list, &LPlayerList::playbackModeChanged);
        QSignalSpy reported(Playlist::instance(), &Playlist::sMediaStateChanged);
        // With no current entry, this load restores from the state file instead.
        list.loadMedia(-1);

        QCOMPARE(list.playbackMode(), mode);
        // Restoring the mode must not emit playbackModeChanged.
        QCOMPARE(modes.count(), 0);
        if (shownIndex < 0) {
            QCOMPARE(shown.count(), 0);
            QCOMPARE(list.currentIndex(), -1);
            QTest::qWait(60);
            QCOMPARE(reported.count(), 0);
            return;
        }
        QCOMPARE(list.currentIndex(), shownIndex);
        QCOMPARE(shown.count(), 1);
        const QList<QVariant> args = shown.first();
        QCOMPARE(args.at(0).value<QMediaContent>().request().url(),
                 QUrl::fromLocalFile(QStringLiteral("/music/track%1.mp3").arg(shownIndex + 1)));
        QCOMPARE(args.at(1).toString(), QStringLiteral("Track %1").arg(shownIndex + 1));
        QCOMPARE(args.mid(2), (QList<QVariant>{position, duration, mode, volume}));
        QCOMPARE(thumbnails.count(), 1);
        // A moment later the restored entry is reported paused to the lists.
        QTRY_COMPARE(reported.count(), 1);
        // The report names the file of the shown entry, with the state Paused.
        QCOMPARE(reported.first().at(0).toInt(), shownIndex + 1);
        QCOMPARE(reported.first().at(1).value<Playlist::PlaylistState>(), Playlist::Paused);
    }

    // An automatic step in repeat mode with no current entry restores the saved file 2 rather than
    // loading. It is shown once, nothing is loaded, and file 2 becomes current.
    void automaticRepeatWithoutCurrentRestores()
    {
        writeStateFile(stateBytes(2, 3000, 9000, 3, 60));
        LPlayerList list;
        list.setMediaList(entries(3));
        list.setPlaybackMode(LPlayerList::RepeatOne);
        QSignalSpy shown(&list, &LPlayerList::currentMediaShow);
        QSignalSpy loaded(&list, &LPlayerList::currentMediaChanged);
        list.nextMedia(false);
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(list.currentFileId(), 2);
    }
};

ZINTRA_TEST_MAIN(LPlayerListTest)
#include "tst_lplayerlist.moc"
