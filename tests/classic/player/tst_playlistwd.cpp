// The play-queue pop-up follows the library's play queue and sends the
// user's requests back to it.
#include "classic/player/playlistwd.h"

#include "classic/player/playlistitemwd.h"
#include "data/datamanage.h"
#include "playertestutil.h"
#include "support/remotemarkup.h"
#include "support/testmain.h"
#include "widgets/pointer.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using playertest::Library;

namespace {
// The accent colour rows use for the file the player is on; it is compared as exact text with what
// colorOf extracts, so spacing and case must match the style sheet.
const char kAccent[] = "rgba(90, 72, 243, 1)";

// Returns the text between the first "color:" in the label's style sheet and the next semicolon;
// for "color:red;font-size:12px" that is "red".
QString colorOf(const QLabel *label)
{
    const QString sheet = label->styleSheet();
    const int start = sheet.indexOf(QLatin1String("color:")) + 6;
    return sheet.mid(start, sheet.indexOf(QLatin1Char(';'), start) - start);
}
} // namespace

class PlaylistWdTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Library> m_lib;
    // Held in a unique_ptr so cleanup can drop it after each test; every test that needs a pop-up
    // builds a fresh one through makePopup.
    std::unique_ptr<PlaylistWd> m_popup;

    // Replaces any earlier pop-up, shows it and waits until it is on screen. A failed wait only
    // warns, so later visibility checks are the ones that fail.
    PlaylistWd *makePopup()
    {
        m_popup.reset(new PlaylistWd);
        m_popup->show();
        if (!QTest::qWaitForWindowExposed(m_popup.get()))
            qWarning("pop-up not exposed");
        return m_popup.get();
    }
    // The widgets below are found by object name; if a name changes, findChild returns null and
    // the test crashes instead of failing.
    QListWidget *list() const { return m_popup->findChild<QListWidget *>(QStringLiteral("playlist_listwd")); }
    QString countText() const
    {
        return m_popup->findChild<QLabel *>(QStringLiteral("playlist_musiclabel"))->text();
    }
    QPushButton *clearButton() const
    {
        return m_popup->findChild<QPushButton *>(QStringLiteral("playlist_clearButton"));
    }
    // Reads the widget set on the i-th list item and casts it to the row type; an index past the
    // end gives null.
    PlaylistItemWd *row(int i) const { return qobject_cast<PlaylistItemWd *>(list()->itemWidget(list()->item(i))); }
    static QLabel *label(PlaylistItemWd *row, const char *name)
    {
        return row->findChild<QLabel *>(QLatin1String(name));
    }
    // A row counts as highlighted only by its title label's colour, not by its play state, so a
    // paused row can still be highlighted.
    static bool highlighted(PlaylistItemWd *row)
    {
        return colorOf(label(row, "playlistitem_title")) == QLatin1String(kAccent);
    }

private slots:
    // Registering the state type lets QSignalSpy store PlaylistState arguments, which
    // rowsAskTheModelToPlayOrPause reads back. The library is made once for the whole run.
    void initTestCase()
    {
        qRegisterMetaType<Playlist::PlaylistState>();
        m_lib.reset(new Library);
    }
    // Runs before each test, and cleanup drops the pop-up after each, so every pop-up is built
    // after the reset.
    void init() { Library::reset(); }
    void cleanup() { m_popup.reset(); }
    void cleanupTestCase() { DataManage::releaseInstance(); }

    void countLineFollowsTheRows()
    {
        makePopup();
        QCOMPARE(list()->count(), 0);
        // The count line keeps the plural form for any number, as the "1 songs" checks below show.
        QCOMPARE(countText(), QStringLiteral("0 songs in the playlist"));
        QVERIFY(!clearButton()->isEnabled());

        // queueTrack returns the file id that rows report through fileId; queueing while the
        // pop-up is open adds the row at once.
        const int a = m_lib->queueTrack("A", "a.mp3", "03:20");
        QCOMPARE(list()->count(), 1);
        QCOMPARE(countText(), QStringLiteral("1 songs in the playlist"));
        QVERIFY(clearButton()->isEnabled());
        QCOMPARE(row(0)->fileId(), a);
        QCOMPARE(label(row(0), "playlistitem_title")->text(), QStringLiteral("A"));
        QCOMPARE(label(row(0), "playlistitem_time")->text(), QStringLiteral("03:20"));
        QCOMPARE(label(row(0), "playlistitem_idx")->text(), QStringLiteral("1"));

        // An entry the model no longer has adds nothing.
        m_popup->onAddMusic(a, 99999);
        QCOMPARE(list()->count(), 1);

        // A change of language keeps the count.
        m_popup->retranslate();
        QCOMPARE(countText(), QStringLiteral("1 songs in the playlist"));
    }

    // Tracks queued before the pop-up exists appear as rows as soon as it is built, in queue
    // order.
    void startsWithTheStoredQueue()
    {
        m_lib->queueTrack("A", "a.mp3");
        m_lib->queueTrack("B", "b.mp3");
        makePopup();
        QCOMPARE(list()->count(), 2);
        QCOMPARE(label(row(1), "playlistitem_title")->text(), QStringLiteral("B"));
        QCOMPARE(countText(), QStringLiteral("2 songs in the playlist"));
    }

    void removalRenumbersAndHidesThePlayerWhenEmpty()
    {
        const int a = m_lib->queueTrack("A", "a.mp3");
        const int b = m_lib->queueTrack("B", "b.mp3");
        const int c = m_lib->queueTrack("C", "c.mp3");
        makePopup();
        // The spy is made after the pop-up, so only show-player requests caused by the removals
        // below are counted.
        QSignalSpy shown(Playlist::instance(), &Playlist::sShowPlayer);
        Playlist::instance()->removeMusic(b);
        QCOMPARE(list()->count(), 2);
        QCOMPARE(row(1)->fileId(), c);
        // Forces a synchronous paint before the row number is read, so the check sees the label as
        // it is after painting.
        row(1)->repaint();
        QCOMPARE(label(row(1), "playlistitem_idx")->text(), QStringLiteral("2"));
        QCOMPARE(countText(), QStringLiteral("2 songs in the playlist"));
        // Removing one of three entries leaves the player alone; only emptying the queue asks to
        // hide it.
        QCOMPARE(shown.count(), 0);

        // The remove button goes through the model and back.
        QCOMPARE(row(0)->fileId(), a);
        QTest::mouseClick(row(0)->findChild<QPushButton *>(QStringLiteral("playlistitem_erase_btn")), Qt::LeftButton);
        QCOMPARE(list()->count(), 1);
        QCOMPARE(row(0)->fileId(), c);
        // The model holds one entry too, so the row left matches it.
        QCOMPARE(Playlist::instance()->getMusics(1).size(), 1);

        Playlist::instance()->removeMusic(c);
        QCOMPARE(list()->count(), 0);
        // Emptying the queue asks once to hide the player, with false as its argument.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().at(0).toBool(), false);
        QVERIFY(!clearButton()->isEnabled());
        // A removal that matches no row still asks to hide the player.
        Playlist::instance()->removeMusic(12345);
        QCOMPARE(shown.count(), 2);
    }

    void highlightsTheFileThePlayerIsOn()
    {
        const int a = m_lib->queueTrack("A", "a.mp3");
        const int b = m_lib->queueTrack("B", "b.mp3");
        makePopup();
        QVERIFY(!highlighted(row(0)));

        // Playing hides the row number, shows the icon and swaps the play button to the pause
        // picture, on top of the accent colour.
        Playlist::instance()->setMediaState(a, Playlist::Playing);
        QVERIFY(row(0)->isPlaying());
        QVERIFY(highlighted(row(0)));
        QCOMPARE(colorOf(label(row(0), "playlistitem_time")), QLatin1String(kAccent));
        QVERIFY(!label(row(0), "playlistitem_idx")->isVisible());
        QVERIFY(row(0)->findChild<QWidget *>(QStringLiteral("playlistitem_icon"))->isVisible());
        QVERIFY(row(0)->findChild<QPushButton *>(QStringLiteral("playlistitem_play_btn"))
                    ->styleSheet()
                    .contains("playlist_pause.png"));
        QVERIFY(!highlighted(row(1)));

        // Paused: still the accent, the number and the play picture are back.
        Playlist::instance()->setMediaState(a, Playlist::Paused);
        QVERIFY(!row(0)->isPlaying());
        QVERIFY(highlighted(row(0)));
        QCOMPARE(colorOf(label(row(0), "playlistitem_time")), QLatin1String(kAccent));
        QVERIFY(label(row(0), "playlistitem_idx")->isVisible());
        QVERIFY(!row(0)->findChild<QWidget *>(QStringLiteral("playlistitem_icon"))->isVisible());
        QVERIFY(row(0)->findChild<QPushButton *>(QStringLiteral("playlistitem_play_btn"))
                    ->styleSheet()
                    .contains("playlist_play.png"));

        // Only one row is highlighted at a time: putting b on Playing returns a to normal.
        Playlist::instance()->setMediaState(b, Playlist::Playing);
        QVERIFY(!highlighted(row(0)));
        QVERIFY(highlighted(row(1)));
        // A file with no row returns every row to normal.
        Playlist::instance()->setMediaState(-1, Playlist::Stopped);
        QVERIFY(!highlighted(row(0)));
        QVERIFY(!highlighted(row(1)));

        Playlist::instance()->setMediaState(a, Playlist::Playing);
        // A refresh rebuilds the rows, and the rebuilt rows start unhighlighted even though a was
        // last set to Playing.
        emit Playlist::instance()->sRefreshMusics(1);
        QCOMPARE(list()->count(), 2);
        QVERIFY(!highlighted(row(0)));
    }

    void picturesAreResources()
    {
        const int a = m_lib->queueTrack("A", "a.mp3");
        m_lib->queueTrack("B", "b.mp3");
        makePopup();
        QVERIFY(!clearButton()->icon().isNull());
        // Both states are checked because each swaps the row's pictures; any picture the helper
        // lists fails the test with the names in the message.
        for (Playlist::PlaylistState state : {Playlist::Playing, Playlist::Paused}) {
            Playlist::instance()->setMediaState(a, state);
            QVERIFY2(playertest::missingPictures(m_popup.get()).isEmpty(),
                     qPrintable(playertest::missingPictures(m_popup.get()).join(' ')));
        }
    }

    void rowsAskTheModelToPlayOrPause()
    {
        const int a = m_lib->queueTrack("A", "a.mp3");
        const int b = m_lib->queueTrack("B", "b.mp3");
        makePopup();
        QSignalSpy asked(Playlist::instance(), &Playlist::sCurrentMediaStateChanged);
        Playlist::instance()->setMediaState(a, Playlist::Playing);

        // Double-clicking the row that plays asks to pause it; the play button of the other row
        // asks to play that one.
        pointer::doubleClick(row(0), QPoint(200, 17));
        QTest::mouseClick(row(1)->findChild<QPushButton *>(QStringLiteral("playlistitem_play_btn")), Qt::LeftButton);
        // Exactly two requests, so neither input sent a second one.
        QCOMPARE(asked.count(), 2);
        QCOMPARE(asked[0].at(0).toInt(), a);
        QCOMPARE(asked[0].at(1).value<Playlist::PlaylistState>(), Playlist::Paused);
        QCOMPARE(asked[1].at(0).toInt(), b);
        QCOMPARE(asked[1].at(1).value<Playlist::PlaylistState>(), Playlist::Playing);
        // The row waits for the model's answer before it changes.
        QVERIFY(row(0)->isPlaying());
    }

    void emptyButtonClearsTheQueue()
    {
        m_lib->queueTrack("A", "a.mp3");
        m_lib->queueTrack("B", "b.mp3");
        makePopup();
        QSignalSpy cleared(Playlist::instance(), &Playlist::sClearMusics);
        QSignalSpy shown(Playlist::instance(), &Playlist::sShowPlayer);
        // The clear button empties the list and the model, sends one clear signal and, last, asks
        // to hide the player.
        QTest::mouseClick(clearButton(), Qt::LeftButton);
        QCOMPARE(list()->count(), 0);
        QVERIFY(Playlist::instance()->getMusics(1).isEmpty());
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(shown.last().at(0).toBool(), false);
        QCOMPARE(countText(), QStringLiteral("0 songs in the playlist"));
        QVERIFY(!clearButton()->isEnabled());
    }

    void longTitlesAreCut()
    {
        // Three copies of the phrase are wider than the title width; the trailing space is why the
        // tooltip check uses the trimmed title.
        const QString title = QString("Symphony No. 9 in D minor, Op. 125, live ").repeated(3);
        m_lib->queueTrack(title, "s.mp3");
        makePopup();
        QLabel *shown = label(row(0), "playlistitem_title");
        QVERIFY(shown->text().endsWith(QChar(0x2026)));
        QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) <= PlaylistItemWd::kTitleWidth);
        QVERIFY(shown->toolTip().contains(title.trimmed()));
    }

    // The duration comes from the site with the library row.
    void durationIsShownAsText()
    {
        // The row is built alone, with a free-standing item and no list, since only its time label
        // is checked.
        RemoteMarkup markup;
        QListWidgetItem item;
        PlaylistItemWd row(&item);
        row.setTime(markup.text(QStringLiteral("03:07")));
        QVERIFY(markup.shownAsPlainText(label(&row, "playlistitem_time")));
    }

    void closeButtonHides()
    {
        makePopup();
        QTest::mouseClick(m_popup->findChild<QPushButton *>(QStringLiteral("playlist_closebtn")), Qt::LeftButton);
        // Closing only hides the pop-up; m_popup still holds it until cleanup.
        QVERIFY(!m_popup->isVisible());
    }
};

ZINTRA_TEST_MAIN(PlaylistWdTest)
#include "tst_playlistwd.moc"
