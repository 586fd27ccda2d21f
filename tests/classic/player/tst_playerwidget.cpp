// The player bar on a scripted media player: what it shows, what it asks of
// the player and what it reports to the library's play queue.
#include "classic/player/playerwidget.h"

#include "app/brandconfig.h"
#include "data/datamanage.h"
#include "playertestutil.h"
#include "scriptedmediaplayer.h"
#include "engine/search.h"
#include "support/children.h"
#include "support/queuedsignalspy.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/lslider.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

#include <functional>
#include <memory>

using playertest::Library;
using playertest::readStateFile;
using playertest::stateBytes;
using playertest::writeStateFile;

namespace {
QUrl urlOf(const Library &lib, const QString &fileName)
{
    return QUrl::fromLocalFile(lib.path(fileName));
}

// The four fields after the file id of the state file.
QList<qint32> savedState()
{
    QByteArray bytes = readStateFile();
    QDataStream in(&bytes, QIODevice::ReadOnly);
    QList<qint32> fields;
    for (int i = 0; i < 5 && !in.atEnd(); ++i) {
        qint32 value = 0;
        in >> value;
        fields << value;
    }
    return fields;
}

// Reads and closes the failure toasts that open while the bar runs one
// modally.
class ToastWatch : public QObject
{
public:
    ToastWatch()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *toast = qobject_cast<AutoCloseFailedBox *>(QApplication::activeModalWidget());
            if (!toast)
                return;
            messages << toast->findChild<QLabel *>(QStringLiteral("msgText"))->text();
            toast->close();
        });
        m_timer.start();
    }
    QStringList messages;

private:
    QTimer m_timer;
};
} // namespace

class PlayerWidgetTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Library> m_lib;
    std::unique_ptr<PlayerWidget> m_bar;
    ScriptedMediaPlayer *m_player = nullptr;

    // made runs before the event loop does, so a spy made there sees what
    // the bar's start-up timers send.
    PlayerWidget *makeBar(const std::function<void(PlayerWidget *)> &made = {})
    {
        m_player = new ScriptedMediaPlayer;
        m_bar.reset(new PlayerWidget(nullptr, m_player));
        if (made)
            made(m_bar.get());
        m_bar->playList()->setStepDelayMs(10);
        m_bar->resize(1000, 66);
        m_bar->show();
        if (!QTest::qWaitForWindowExposed(m_bar.get()))
            qWarning("bar not exposed");
        return m_bar.get();
    }
    template<typename T = QPushButton>
    T *child(const char *name) const
    {
        return testsupport::child<T>(m_bar.get(), name);
    }
    QLabel *title() const { return child<QLabel>("playwd_musictitle"); }
    QLabel *timeLabel() const { return child<QLabel>("playwd_musictime"); }
    QSlider *slider() const { return child<QSlider>("playwd_progessbar"); }
    LSlider *seekBar() const { return child<LSlider>("playwd_progessbar"); }

private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        qRegisterMetaType<Playlist::PlaylistState>();
        LPlayerList::setRestoreReportDelayMs(20);
        PlayerWidget::setHistoryVolumeDelayMs(20);
        m_lib.reset(new Library);
    }
    void init() { Library::reset(); }
    void cleanup()
    {
        m_bar.reset();
        m_player = nullptr;
    }
    void cleanupTestCase()
    {
        Search::instance()->stop();
        DataManage::releaseInstance();
    }

    void timeTexts_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        QTest::newRow("below a second") << qint64(999) << "00:00";
        QTest::newRow("minutes") << qint64(65000) << "01:05";
        QTest::newRow("last second of the hour") << qint64(3599999) << "59:59";
        QTest::newRow("hours") << qint64(3725000) << "01:02:05";
        QTest::newRow("last second of the day") << qint64(86399999) << "23:59:59";
        QTest::newRow("a day") << qint64(86400000) << "";
        QTest::newRow("negative") << qint64(-1) << "";
    }
    void timeTexts()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(PlayerWidget::timeText(ms), text);
    }

    void timeLabelShowsPositionAndLength()
    {
        m_lib->queueTrack("Song", "song.mp3");
        makeBar();
        QVERIFY(timeLabel()->text().isEmpty());
        child("playwd_playbtn")->click();
        m_player->reportDuration(3725000);
        QCOMPARE(timeLabel()->text(), QStringLiteral("00:00/01:02:05 "));
        m_player->reportPosition(65000);
        QCOMPARE(timeLabel()->text(), QStringLiteral("01:05/01:02:05 "));
        m_player->changeState(QMediaPlayer::StoppedState);
        QCOMPARE(timeLabel()->text(), QStringLiteral("00:00/00:00 "));
        QCOMPARE(slider()->value(), 0);
    }

    void seeks_data()
    {
        QTest::addColumn<bool>("click");
        QTest::addColumn<int>("value");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<qint64>("target"); // -1: no seek

        QTest::newRow("handle dragged to the end") << false << 13000 << qint64(200000) << qint64(199500);
        QTest::newRow("handle dragged to the start") << false << 0 << qint64(200000) << qint64(0);
        QTest::newRow("click in the middle") << true << 6500 << qint64(200000) << qint64(100000);
        QTest::newRow("click at the end") << true << 13000 << qint64(185000) << qint64(184500);
        QTest::newRow("click truncates") << true << 1 << qint64(185000) << qint64(14);
        QTest::newRow("no length yet") << false << 6500 << qint64(0) << qint64(-1);
    }
    void seeks()
    {
        QFETCH(bool, click);
        QFETCH(int, value);
        QFETCH(qint64, duration);
        QFETCH(qint64, target);

        m_lib->queueTrack("Song", "song.mp3");
        makeBar();
        child("playwd_playbtn")->click();
        if (duration > 0)
            m_player->reportDuration(duration);
        m_player->seeks.clear();
        if (click) {
            emit seekBar()->clickvValueChanged(value);
        } else {
            emit seekBar()->sliderPressed();
            slider()->setValue(value);
            emit seekBar()->sliderReleased();
        }
        QCOMPARE(slider()->value(), value);
        if (target < 0) {
            QVERIFY(m_player->seeks.isEmpty());
            // Still held: position reports leave the slider alone.
            m_player->reportPosition(1000);
            QCOMPARE(slider()->value(), value);
            return;
        }
        QCOMPARE(m_player->seeks, (QList<qint64>{target}));
        m_player->reportPosition(target);
        QCOMPARE(slider()->value(), int(target * 13000 / duration));
    }

    void heldSliderFreezesSliderAndStateFile()
    {
        const int song = m_lib->queueTrack("Song", "song.mp3");
        makeBar();
        child("playwd_playbtn")->click();
        m_player->reportDuration(200000);
        m_player->reportPosition(50000);
        QCOMPARE(slider()->value(), 3250);
        QCOMPARE(savedState(), (QList<qint32>{song, 50000, 200000, 1, 50}));

        emit seekBar()->sliderPressed();
        m_player->reportPosition(100000);
        QCOMPARE(slider()->value(), 3250);
        QCOMPARE(savedState().at(1), 50000);
        QCOMPARE(timeLabel()->text(), QStringLiteral("01:40/03:20 "));

        emit seekBar()->sliderReleased();
        m_bar->onChangeCurrentVolume(30);
        m_player->reportPosition(120000);
        QCOMPARE(slider()->value(), 7800);
        QCOMPARE(savedState(), (QList<qint32>{song, 120000, 200000, 1, 30}));
    }

    void restoreBringsTheTrackBackPaused()
    {
        m_lib->queueTrack("First", "first.mp3");
        const int second = m_lib->queueTrack("Second", "second.mp3");
        writeStateFile(stateBytes(second, 61000, 185000, 2, 0));
        QSignalSpy reported(Playlist::instance(), &Playlist::sMediaStateChanged);
        std::unique_ptr<QSignalSpy> spy;
        makeBar([&spy](PlayerWidget *bar) { spy = std::make_unique<QSignalSpy>(bar, &PlayerWidget::notifyHistoryVolume); });
        QSignalSpy &history = *spy;

        QCOMPARE(title()->text(), QStringLiteral("Second"));
        QCOMPARE(m_player->mediaSet, (QList<QUrl>{urlOf(*m_lib, "second.mp3")}));
        QCOMPARE(m_player->playCalls, 0);
        QVERIFY(m_player->seeks.contains(61000));
        QCOMPARE(slider()->value(), 4286);
        QCOMPARE(m_player->volume(), 50);
        QCOMPARE(m_bar->playList()->playbackMode(), int(LPlayerList::Shuffle));
        QVERIFY(child("playwd_recyclebtn")->toolTip().contains("Shuffle"));
        QVERIFY(child("playwd_recyclebtn")->styleSheet().contains("player_random.png"));

        QTRY_COMPARE(history.count(), 1);
        QCOMPARE(history.first().at(0).toInt(), 50);
        QCOMPARE(timeLabel()->text(), QStringLiteral("01:01/03:05 "));
        QTRY_VERIFY(!reported.isEmpty());
        QCOMPARE(reported.last().at(0).toInt(), second);
        QCOMPARE(reported.last().at(1).value<Playlist::PlaylistState>(), Playlist::Paused);

        // Play goes on from the saved position.
        child("playwd_playbtn")->click();
        QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
        QCOMPARE(m_player->mediaSet.size(), 1);
        QCOMPARE(m_player->position(), qint64(61000));
        QVERIFY(child("playwd_playbtn")->styleSheet().contains("player_pause_zintra.png"));
    }

    void restoreWithoutLengthLeavesTheSliderAtZero()
    {
        const int song = m_lib->queueTrack("Song", "song.mp3");
        writeStateFile(stateBytes(song, 5000, 0, 1, 40));
        makeBar();
        QCOMPARE(slider()->value(), 0);
        QVERIFY(m_player->seeks.contains(5000));
        QCOMPARE(m_player->volume(), 40);
    }

    void modeButtonCycles()
    {
        makeBar();
        QPushButton *mode = child("playwd_recyclebtn");
        QVERIFY(mode->toolTip().contains("Loop"));
        const QList<QPair<int, QString>> expected{
            {2, "Shuffle"}, {3, "Repeat"}, {1, "Loop"}, {2, "Shuffle"}};
        const QStringList images{"player_random.png", "player_recycle-1.png", "player_recycle.png",
                                 "player_random.png"};
        for (int i = 0; i < expected.size(); ++i) {
            mode->click();
            QCOMPARE(m_bar->playList()->playbackMode(), expected[i].first);
            QVERIFY2(mode->toolTip().contains(expected[i].second), qPrintable(mode->toolTip()));
            QVERIFY2(mode->styleSheet().contains(images[i]), qPrintable(mode->styleSheet()));
        }
    }

    // Every picture the bar's style sheets name, in each play state and
    // mode, is among the resources, and the play button draws its disc from
    // the start.
    void picturesAreResources()
    {
        m_lib->queueTrack("Only", "only.mp3");
        makeBar();
        QPushButton *play = child("playwd_playbtn");
        QPushButton *mode = child("playwd_recyclebtn");
        const QColor disc(90, 72, 243);
        for (int step = 0; step < 3; ++step) {
            QVERIFY2(playertest::missingPictures(m_bar.get()).isEmpty(),
                     qPrintable(playertest::missingPictures(m_bar.get()).join(' ')));
            const QImage shown = play->grab().toImage();
            int discPixels = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    discPixels += shown.pixel(x, y) == disc.rgb();
            QVERIFY2(discPixels * 4 > shown.width() * shown.height(), qPrintable(QString::number(discPixels)));
            play->click();
            mode->click();
        }
        QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
        m_player->changeState(QMediaPlayer::StoppedState);
        play->setEnabled(false);
        QVERIFY(playertest::missingPictures(m_bar.get()).isEmpty());
    }

    void emptyQueue()
    {
        makeBar();
        QCOMPARE(title()->text(), QStringLiteral("No music"));
        QVERIFY(!child("playwd_prebtn")->isEnabled());
        QVERIFY(!child("playwd_nextbtn")->isEnabled());
        QVERIFY(!slider()->isEnabled());
        m_player->mediaSet.clear();
        child("playwd_playbtn")->click();
        QVERIFY(m_player->mediaSet.isEmpty());
        QCOMPARE(m_player->state(), QMediaPlayer::StoppedState);
    }

    void oneEntry()
    {
        m_lib->queueTrack("Only", "only.mp3");
        makeBar();
        QVERIFY(child("playwd_prebtn")->isEnabled());
        QVERIFY(child("playwd_nextbtn")->isEnabled());
        child("playwd_nextbtn")->click();
        child("playwd_prebtn")->click();
        QVERIFY(m_player->mediaSet.isEmpty());

        child("playwd_playbtn")->click();
        QCOMPARE(m_player->mediaSet, (QList<QUrl>{urlOf(*m_lib, "only.mp3")}));
        QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
        QTRY_VERIFY(slider()->isEnabled());
        QVERIFY(child("playwd_playbtn")->toolTip().contains("Pause"));
        child("playwd_playbtn")->click();
        QCOMPARE(m_player->state(), QMediaPlayer::PausedState);
        QVERIFY(child("playwd_playbtn")->toolTip().contains("Play"));
        QVERIFY(child("playwd_playbtn")->styleSheet().contains("player_play_zintra.png"));
    }

    void requestsFromTheLibraryQueue()
    {
        const int a = m_lib->queueTrack("A", "a.mp3");
        const int b = m_lib->queueTrack("B", "b.mp3");
        makeBar();
        QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);
        Playlist *playlist = Playlist::instance();

        playlist->setCurrentMediaPlaying(a, true);
        QCOMPARE(m_player->mediaSet, (QList<QUrl>{urlOf(*m_lib, "a.mp3")}));
        m_player->reportPosition(30000);
        playlist->setCurrentMediaPlaying(a, false);
        QCOMPARE(m_player->state(), QMediaPlayer::PausedState);
        // A play request for the paused current track loads it again: it
        // starts from its beginning.
        playlist->setCurrentMediaPlaying(a, true);
        QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
        QCOMPARE(m_player->mediaSet, (QList<QUrl>{urlOf(*m_lib, "a.mp3"), urlOf(*m_lib, "a.mp3")}));
        QCOMPARE(m_player->position(), qint64(0));
        QVERIFY(m_player->seeks.isEmpty());
        const int playingAgain = states.size() - 1;

        playlist->setCurrentMediaPlaying(b, true);
        QCOMPARE(m_player->mediaSet.last(), urlOf(*m_lib, "b.mp3"));
        const int pauses = m_player->pauseCalls;
        playlist->setCurrentMediaPlaying(a, false);
        QCOMPARE(m_player->pauseCalls, pauses);

        QVERIFY(states.size() >= 4);
        const auto stateAt = [&states](int i) {
            return qMakePair(states.at(i).at(0).toInt(), states.at(i).at(1).value<Playlist::PlaylistState>());
        };
        QCOMPARE(stateAt(0), qMakePair(a, Playlist::Playing));
        QCOMPARE(stateAt(1), qMakePair(a, Playlist::Paused));
        QCOMPARE(stateAt(playingAgain), qMakePair(a, Playlist::Playing));
        QCOMPARE(stateAt(states.size() - 1), qMakePair(b, Playlist::Playing));
        QCOMPARE(m_lib->fileState(a), int(FILE_STATE_OPENED));
        QCOMPARE(m_lib->fileState(b), int(FILE_STATE_OPENED));
    }

    void playingAFileOfTheLibraryQueuesItOnce()
    {
        m_lib->queueTrack("A", "a.mp3");
        const int c = m_lib->addTrack("C", "c.mp3");
        makeBar();
        Playlist::instance()->playMusic(c, 1);
        QCOMPARE(m_bar->playList()->mediaCount(), 2);
        QCOMPARE(m_bar->playList()->currentFileId(), c);
        QCOMPARE(m_player->mediaSet, (QList<QUrl>{urlOf(*m_lib, "c.mp3")}));
        QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
        QCOMPARE(title()->text(), QStringLiteral("C"));
    }

    void mediaErrors_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("mp3") << "bad.mp3" << QStringList();
        QTest::newRow("m4a in capitals") << "bad.M4A" << QStringList{"M4A audio is not supported on Zintra"};
    }
    void mediaErrors()
    {
        QFETCH(QString, fileName);
        QFETCH(QStringList, toasts);

        const int bad = m_lib->queueTrack("Bad", fileName);
        m_lib->queueTrack("Good", "good.mp3");
        makeBar();
        Playlist::instance()->setCurrentMediaPlaying(bad, true);
        const PlaylistMusicPtr entry = m_bar->playList()->currentMedia();
        ToastWatch watch;
        m_player->fail(QMediaPlayer::FormatError);
        QVERIFY(!entry->playable);
        QTRY_COMPARE(m_player->mediaSet.size(), 2);
        QCOMPARE(m_player->mediaSet.last(), urlOf(*m_lib, "good.mp3"));
        QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
        QCOMPARE(watch.messages, toasts);
    }

    void everyEntryFailedStopsPlayback()
    {
        const int x = m_lib->queueTrack("X", "x.mp3");
        m_lib->queueTrack("Y", "y.mp3");
        makeBar();
        Playlist::instance()->setCurrentMediaPlaying(x, true);
        m_player->fail(QMediaPlayer::ResourceError);
        QTRY_COMPARE(m_player->mediaSet.size(), 2);
        m_player->fail(QMediaPlayer::ResourceError);
        QTest::qWait(150);
        QCOMPARE(m_player->mediaSet.size(), 2);
        QCOMPARE(m_player->state(), QMediaPlayer::StoppedState);
        QCOMPARE(m_bar->playList()->playableCount(), 0);
    }

    void removingTheLastEntryStops()
    {
        const int a = m_lib->queueTrack("A", "a.mp3");
        makeBar();
        Playlist::instance()->setCurrentMediaPlaying(a, true);
        QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);
        Playlist::instance()->removeMusic(a);
        QCOMPARE(m_player->state(), QMediaPlayer::StoppedState);
        QVERIFY(m_player->media().isNull());
        QCOMPARE(title()->text(), QStringLiteral("No music"));
        QVERIFY(!child("playwd_nextbtn")->isEnabled());
        QCOMPARE(states.last().at(0).toInt(), -1);
        QCOMPARE(states.last().at(1).value<Playlist::PlaylistState>(), Playlist::Stopped);
    }

    void removingAnotherEntryKeepsPlaying()
    {
        const int a = m_lib->queueTrack("A", "a.mp3");
        const int b = m_lib->queueTrack("B", "b.mp3");
        const int c = m_lib->queueTrack("C", "c.mp3");
        makeBar();
        Playlist::instance()->setCurrentMediaPlaying(c, true);
        Playlist::instance()->removeMusic(a);
        QCOMPARE(m_player->mediaSet.size(), 1);
        QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
        QCOMPARE(m_bar->playList()->currentFileId(), c);
        // Removing the playing entry plays the one before it.
        Playlist::instance()->removeMusic(c);
        QCOMPARE(m_player->mediaSet.last(), urlOf(*m_lib, "b.mp3"));
        QCOMPARE(m_bar->playList()->currentFileId(), b);
    }

    void clearingAndReloadingTheQueue()
    {
        const int a = m_lib->queueTrack("A", "a.mp3");
        m_lib->queueTrack("B", "b.mp3");
        makeBar();
        Playlist::instance()->setCurrentMediaPlaying(a, true);
        // A reload keeps the track playing, with no current entry.
        emit Playlist::instance()->sRefreshMusics(1);
        QCOMPARE(m_bar->playList()->mediaCount(), 2);
        QCOMPARE(m_bar->playList()->currentIndex(), -1);
        QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);

        Playlist::instance()->clearMusics(1);
        QCOMPARE(m_bar->playList()->mediaCount(), 0);
        QCOMPARE(m_player->state(), QMediaPlayer::StoppedState);
        QVERIFY(m_player->media().isNull());
        QCOMPARE(title()->text(), QStringLiteral("No music"));
    }

    void longTitlesAreElided()
    {
        const QString longTitle = QString("A very long title of a live recording ").repeated(6);
        const int a = m_lib->queueTrack(longTitle, "a.mp3");
        const int b = m_lib->queueTrack("Short", "b.mp3");
        makeBar();
        m_bar->resize(800, 66);
        Playlist::instance()->setCurrentMediaPlaying(a, true);
        QVERIFY(title()->text().endsWith(QChar(0x2026)));
        QVERIFY(title()->text().size() < longTitle.size());
        QVERIFY(title()->toolTip().contains(longTitle.trimmed()));
        Playlist::instance()->setCurrentMediaPlaying(b, true);
        QCOMPARE(title()->text(), QStringLiteral("Short"));
        QVERIFY(title()->toolTip().isEmpty());
    }

    void thumbnailIsTheCentredSquare()
    {
        makeBar();
        QPixmap picture(300, 200);
        picture.fill(Qt::red);
        {
            QPainter p(&picture);
            p.fillRect(QRect(50, 0, 200, 200), Qt::green);
        }
        m_bar->setThumbnail(picture);
        const QPixmap shown = child<QLabel>("thumbnailLab")->pixmap(Qt::ReturnByValue);
        QCOMPARE(shown.size(), QSize(48, 48));
        const QImage image = shown.toImage();
        for (const QPoint &p : {QPoint(0, 0), QPoint(47, 0), QPoint(0, 47), QPoint(47, 47), QPoint(24, 24)})
            QCOMPARE(image.pixelColor(p), QColor(Qt::green));
        m_bar->setThumbnail(QPixmap());
        QVERIFY(child<QLabel>("thumbnailLab")->pixmap(Qt::ReturnByValue).isNull());
    }

    void thumbnailDownloadedIsTheCentredSquare()
    {
        // Red sides around a green centred square, blue in its middle.
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::red);
        {
            QPainter p(&picture);
            p.fillRect(QRect(50, 0, 200, 200), Qt::green);
            p.fillRect(QRect(140, 90, 20, 20), Qt::blue);
        }
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, "PNG"));
        TestHttpServer server;
        QVERIFY(server.start());
        server.route("/cover.png", HttpResponse::text(png, "image/png"));
        Search::instance()->setImageReadDelay(20);

        const int a = m_lib->addTrack("A", "a.mp3", "00:01", server.baseUrl() + "/cover.png");
        Playlist::instance()->addMusic(a, 1);
        makeBar();
        QueuedSignalSpy answers(Search::instance(), &Search::sUpdateImage);
        Playlist::instance()->setCurrentMediaPlaying(a, true);
        QLabel *thumbnail = child<QLabel>("thumbnailLab");
        QTRY_VERIFY_WITH_TIMEOUT(!thumbnail->pixmap(Qt::ReturnByValue).isNull(), 20000);
        QCOMPARE(server.requestCount("/cover.png"), 1);
        const QImage shown = thumbnail->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(shown.size(), QSize(48, 48));
        for (const QPoint &p : {QPoint(0, 0), QPoint(47, 0), QPoint(0, 47), QPoint(47, 47)})
            QCOMPARE(shown.pixelColor(p), QColor(Qt::green));
        QCOMPARE(shown.pixelColor(24, 24), QColor(Qt::blue));

        // An answer to another request leaves the picture alone.
        QTRY_VERIFY(!answers.isEmpty());
        m_bar->onUpdateImage(answers.last().at(0).toInt() + 1000, QImage());
        QVERIFY(!thumbnail->pixmap(Qt::ReturnByValue).isNull());
        // A failed load of the own request clears it.
        m_bar->onUpdateImage(answers.last().at(0).toInt(), QImage());
        QVERIFY(thumbnail->pixmap(Qt::ReturnByValue).isNull());
    }

    void thumbnailFromTheSnapshotCache()
    {
        const QString cover = QStringLiteral("http://127.0.0.1:9/cover.jpg");
        const int a = m_lib->addTrack("A", "a.mp3", "00:01", cover);
        const int b = m_lib->addTrack("B", "b.mp3", "00:01", QStringLiteral("not a link"));
        Playlist::instance()->addMusic(a, 1);
        Playlist::instance()->addMusic(b, 1);
        QImage cached(120, 80, QImage::Format_RGB32);
        cached.fill(Qt::blue);
        QVERIFY(cached.save(StoragePath::snapshotFile(cover), "PNG"));
        makeBar();
        Playlist::instance()->setCurrentMediaPlaying(a, true);
        QLabel *thumbnail = child<QLabel>("thumbnailLab");
        QCOMPARE(thumbnail->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10), QColor(Qt::blue));
        // A snapshot that is no address leaves the last picture.
        Playlist::instance()->setCurrentMediaPlaying(b, true);
        QCOMPARE(thumbnail->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10), QColor(Qt::blue));
    }
};

ZINTRA_TEST_MAIN(PlayerWidgetTest)
#include "tst_playerwidget.moc"
