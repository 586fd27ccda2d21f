// Real playback: the bar on Qt's media player plays short tones made by
// ffmpeg from the real library database, steps between them, and a second
// bar brings the last track back.
#include "classic/player/playerwidget.h"

#include "app/brandconfig.h"
#include "classic/player/mediaplayeradapter.h"
#include "classic/player/playlistitemwd.h"
#include "classic/player/playlistwd.h"
#include "data/datamanage.h"
#include "playertestutil.h"
#include "support/mediafiles.h"
#include "support/testmain.h"
#include "widgets/autoclosefailedbox.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using playertest::Library;
using playertest::readStateFile;

namespace {
struct StateReport
{
    int fileId;
    Playlist::PlaylistState state;
    qint64 at;
};

// Everything the bar reports to the library's play queue, with its time.
class StateLog : public QObject
{
public:
    StateLog()
    {
        m_clock.start();
        connect(Playlist::instance(), &Playlist::sMediaStateChanged, this,
                [this](int fileId, Playlist::PlaylistState state) { reports.append({fileId, state, m_clock.elapsed()}); });
    }
    int find(int fileId, Playlist::PlaylistState state, int from = 0) const
    {
        for (int i = from; i < reports.size(); ++i) {
            if (reports[i].fileId == fileId && reports[i].state == state)
                return i;
        }
        return -1;
    }
    QList<StateReport> reports;

private:
    QElapsedTimer m_clock;
};

qint32 stateField(int index)
{
    const QByteArray bytes = readStateFile();
    if (bytes.size() < (index + 1) * 4)
        return -1;
    return qFromBigEndian<qint32>(bytes.constData() + index * 4);
}
} // namespace

class PlayerPlaybackTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Library> m_lib;

private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        qRegisterMetaType<Playlist::PlaylistState>();
        LPlayerList::setRestoreReportDelayMs(100);
        PlayerWidget::setHistoryVolumeDelayMs(100);
        m_lib.reset(new Library);
        QVERIFY(testmedia::make(m_lib->path("first.mp3"), 2));
        QVERIFY(testmedia::make(m_lib->path("second.mp3"), 2));
        QVERIFY(testmedia::make(m_lib->path("long.mp3"), 6));
        QVERIFY(QMediaPlayer().isAvailable());
    }
    void init() { Library::reset(); }
    void cleanupTestCase() { DataManage::releaseInstance(); }

    void playsTheQueueAndRestoresTheLastTrack()
    {
        const int first = m_lib->queueTrack("First tone", "first.mp3", "00:02");
        const int second = m_lib->queueTrack("Second tone", "second.mp3", "00:02");
        PlaylistWd popup;
        QListWidget *rows = popup.findChild<QListWidget *>();
        QCOMPARE(rows->count(), 2);
        StateLog log;

        auto bar = std::make_unique<PlayerWidget>();
        bar->resize(1000, 66);
        bar->show();
        Playlist::instance()->playMusic(first, 1);
        QTRY_VERIFY_WITH_TIMEOUT(log.find(first, Playlist::Playing) >= 0, 5000);
        QCOMPARE(bar->findChild<QLabel *>("playwd_musictitle")->text(), QStringLiteral("First tone"));
        const auto *firstRow = qobject_cast<PlaylistItemWd *>(rows->itemWidget(rows->item(0)));
        QVERIFY(firstRow->isPlaying());

        // The first plays to its end; the second starts half a second later.
        QTRY_VERIFY_WITH_TIMEOUT(log.find(second, Playlist::Playing) >= 0, 10000);
        const int firstStopped = log.find(first, Playlist::Stopped);
        QVERIFY(firstStopped >= 0);
        const int secondPlaying = log.find(second, Playlist::Playing);
        QVERIFY(firstStopped < secondPlaying);
        QVERIFY2(log.reports[secondPlaying].at - log.reports[firstStopped].at >= 500,
                 qPrintable(QString::number(log.reports[secondPlaying].at - log.reports[firstStopped].at)));
        const auto *secondRow = qobject_cast<PlaylistItemWd *>(rows->itemWidget(rows->item(1)));
        QVERIFY(secondRow->isPlaying());
        QVERIFY(!firstRow->isPlaying());
        QCOMPARE(m_lib->fileState(first), int(FILE_STATE_OPENED));
        QCOMPARE(m_lib->fileState(second), int(FILE_STATE_OPENED));

        // Shuffle and a lower volume, then pause a little way in.
        bar->findChild<QPushButton *>("playwd_recyclebtn")->click();
        bar->onChangeCurrentVolume(35);
        QTRY_VERIFY_WITH_TIMEOUT(stateField(0) == second && stateField(1) >= 600, 5000);
        bar->findChild<QPushButton *>("playwd_playbtn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(log.find(second, Playlist::Paused) >= 0, 5000);
        QTRY_COMPARE(stateField(4), 35);
        const QByteArray saved = readStateFile();
        QCOMPARE(saved.size(), 20);
        const qint32 position = stateField(1);
        QCOMPARE(stateField(3), int(LPlayerList::Shuffle));
        QVERIFY2(stateField(2) > 1500 && stateField(2) < 2500, qPrintable(QString::number(stateField(2))));
        bar.reset();

        // A new bar finds the track paused at its place, with mode and volume.
        const int reportsBefore = log.reports.size();
        bar = std::make_unique<PlayerWidget>();
        bar->resize(1000, 66);
        bar->show();
        QCOMPARE(bar->findChild<QLabel *>("playwd_musictitle")->text(), QStringLiteral("Second tone"));
        QCOMPARE(bar->playList()->playbackMode(), int(LPlayerList::Shuffle));
        QCOMPARE(bar->mediaPlayer()->volume(), 35);
        QVERIFY(bar->mediaPlayer()->state() != QMediaPlayer::PlayingState);
        QTRY_VERIFY(log.find(second, Playlist::Paused, reportsBefore) >= 0);
        QVERIFY(bar->findChild<QSlider *>("playwd_progessbar")->value() > 0);
        // Loading the track does not overwrite the saved place.
        QCOMPARE(readStateFile(), saved);

        QSignalSpy positions(bar->mediaPlayer(), &MediaPlayerAdapter::positionChanged);
        bar->findChild<QPushButton *>("playwd_playbtn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(log.find(second, Playlist::Playing, reportsBefore) >= 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!positions.isEmpty(), 5000);
        QVERIFY2(positions.first().at(0).toLongLong() >= position - 200,
                 qPrintable(QString("%1 < %2").arg(positions.first().at(0).toLongLong()).arg(position)));
        bar->stopPlayer();
        bar->mediaPlayer()->stop();
    }

    // A play request from the library's queue (the pop-up, the lists) for
    // the paused current track starts it again from its beginning.
    void playRequestForThePausedTrackStartsItAgain()
    {
        const int tone = m_lib->queueTrack("Long tone", "long.mp3", "00:06");
        StateLog log;
        PlayerWidget bar;
        bar.resize(1000, 66);
        bar.show();
        Playlist::instance()->setCurrentMediaPlaying(tone, true);
        QTRY_VERIFY_WITH_TIMEOUT(bar.mediaPlayer()->position() >= 3000, 10000);
        bar.findChild<QPushButton *>("playwd_playbtn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(log.find(tone, Playlist::Paused) >= 0, 5000);
        const qint64 pausedAt = bar.mediaPlayer()->position();
        QVERIFY(pausedAt >= 3000);

        const int before = log.reports.size();
        Playlist::instance()->setCurrentMediaPlaying(tone, true);
        QTRY_VERIFY_WITH_TIMEOUT(log.find(tone, Playlist::Playing, before) >= 0, 5000);
        const qint64 restartedAt = bar.mediaPlayer()->position();
        QVERIFY2(restartedAt < pausedAt - 1500, qPrintable(QString("%1 vs %2").arg(restartedAt).arg(pausedAt)));
        bar.stopPlayer();
        bar.mediaPlayer()->stop();
    }

    void failingFilesAreSkippedUntilNothingIsLeft()
    {
        QFile fake(m_lib->path("not-audio.m4a"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write(QByteArray("This is no audio at all.\n").repeated(200));
        fake.close();
        QFile text(m_lib->path("notes.mp3"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("plain text\n").repeated(100));
        text.close();
        const int bad = m_lib->queueTrack("Not audio", "not-audio.m4a");
        const int good = m_lib->queueTrack("Good tone", "first.mp3", "00:02");
        StateLog log;
        PlayerWidget bar;
        QStringList toasts;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&toasts] {
            if (auto *toast = qobject_cast<AutoCloseFailedBox *>(QApplication::activeModalWidget())) {
                toasts << toast->findChild<QLabel *>("msgText")->text();
                toast->close();
            }
        });
        watch.start(5);

        Playlist::instance()->playMusic(bad, 1);
        QTRY_VERIFY_WITH_TIMEOUT(log.find(good, Playlist::Playing) >= 0, 10000);
        QCOMPARE(toasts, QStringList{"M4A audio is not supported on Zintra"});
        QCOMPARE(bar.playList()->playableCount(), 1);
        bar.mediaPlayer()->stop();

        // Nothing left that plays: the queue stops instead of looping.
        Playlist::instance()->removeMusic(good);
        const int notes = m_lib->queueTrack("Notes", "notes.mp3");
        bar.playList()->setStepDelayMs(30);
        Playlist::instance()->playMusic(notes, 1);
        QTRY_VERIFY_WITH_TIMEOUT(bar.playList()->playableCount() == 0, 10000);
        const QString lastMedia = bar.mediaPlayer()->media().request().url().toLocalFile();
        // Ten step delays: a step, had one been posted, would have come.
        QTest::qWait(300);
        QCOMPARE(bar.mediaPlayer()->media().request().url().toLocalFile(), lastMedia);
        QVERIFY(bar.mediaPlayer()->state() != QMediaPlayer::PlayingState);
        QCOMPARE(toasts.size(), 1);
    }
};

ZINTRA_TEST_MAIN(PlayerPlaybackTest)
#include "tst_playerplayback.moc"
