// The one-line music and video rows over real library items: the columns laid
// out over the width of the widget that holds them, the row number from the
// list, durations as text, the music row following the player (colours,
// playing mark, play or pause), the video row's playVideo, the actions pop-up
// at the pointer and what its entries do.
#include "classic/library/mediarowpopup.h"
#include "classic/library/musicmorewd.h"
#include "classic/library/musicoperatewd.h"
#include "classic/library/videomorewd.h"
#include "classic/library/videooperatewd.h"

#include "data/playlist.h"
#include "data/playlistmusic.h"

#include "libraryfixture.h"

#include "support/modalanswer.h"
#include "support/remotemarkup.h"
#include "support/testmain.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

using libraryfixture::Library;

namespace {
// Expected colours for the row labels. They are compared as whole style sheets built by
// colourSheet.
const QString kAccent = QStringLiteral("rgba(90, 72, 243, 1)");
const QString kTitleGrey = QStringLiteral("#4F4F4F");
const QString kSecondaryGrey = QStringLiteral("#b4b4b4");

// Builds the exact style sheet text a label is expected to carry, so a comparison fails on any
// extra rule or different spacing, not only on a different colour.
QString colourSheet(const QString &colour) { return QStringLiteral("QLabel { color:%1; }").arg(colour); }

// The form's object names of one kind of row.
struct Names
{
    // Leading part of the child names of the columns and buttons, as in "music_" + "duration" or
    // "video_" + "play_btn".
    QString prefix;
    // The title label's name does not follow the prefix pattern, so it is kept whole.
    QString title;
};

// Any kind other than exactly "music" gets the video names.
Names namesOf(const QString &kind)
{
    if (kind == QLatin1String("music"))
        return {QStringLiteral("music_"), QStringLiteral("music_downloading_title")};
    return {QStringLiteral("video_"), QStringLiteral("video_title")};
}

// Searches the whole subtree of the row. On a miss it logs the name and returns null, so the
// failure shows at the caller's QVERIFY or where the result is used.
template<typename T>
T *part(const QWidget *row, const QString &name)
{
    T *found = row->findChild<T *>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

// widthSource is the widget whose width the columns are laid out over. It need not be the list
// that holds the entry, as the layout test shows.
MediaRowWd *makeRow(const QString &kind, int fileId, QListWidgetItem *entry, QWidget *widthSource)
{
    if (kind == QLatin1String("music"))
        return new MusicOperateWd(fileId, entry, widthSource);
    return new VideoOperateWd(fileId, entry, widthSource);
}

// A row as the item widget of a list entry, the list being its width source.
MediaRowWd *addRow(QListWidget &list, const QString &kind, int fileId)
{
    auto *entry = new QListWidgetItem(&list);
    // Height 35 matches the label height the layout test expects. Width 0 leaves the width to the
    // list.
    entry->setSizeHint(QSize(0, 35));
    MediaRowWd *row = makeRow(kind, fileId, entry, &list);
    // The list takes the row over as the entry's widget, so the rows go away with the list at the
    // end of each test.
    list.setItemWidget(entry, row);
    return row;
}

// Popups are looked up as children of the row. With several present the last one found is
// returned, and null when the row has opened none.
MediaRowPopup *popupOf(const QWidget *row)
{
    const QList<MediaRowPopup *> popups = row->findChildren<MediaRowPopup *>();
    return popups.isEmpty() ? nullptr : popups.last();
}

// Entries are found by object name, such as "playBtn" or "deleteBtn"; a missing entry gives null.
QPushButton *entryOf(MediaRowPopup *popup, const char *name)
{
    return popup->findChild<QPushButton *>(QLatin1String(name));
}
} // namespace

// Each test starts from an emptied library and builds its own list and rows, so no row outlives
// the test that made it.
class MediaRowsTest : public QObject
{
    Q_OBJECT

    Library *m_library = nullptr;

    // Adds one library entry of the kind and returns its file id. The source URL ends in the hash
    // of the title, and the link entries later compare against that URL.
    int addItem(const QString &kind, const QString &title)
    {
        libraryfixture::Entry entry;
        entry.title = title;
        entry.mediaLocation = kind == QLatin1String("music") ? FILE_TYPE_MUSIC : FILE_TYPE_VIDEO;
        entry.format = kind == QLatin1String("music") ? QStringLiteral("mp3") : QStringLiteral("mp4");
        entry.sourceUrl = QStringLiteral("https://media.example/watch/") + QString::number(qHash(title));
        return m_library->add(entry);
    }

    // True only when the item exists and still counts as new; a missing item reads as not new.
    static bool isNew(int fileId)
    {
        const LibraryItemPtr item = DataManage::instance()->getLibraryItem(fileId, false);
        return item && item->isNewFile();
    }

private slots:
    // The fixture library lives for the whole run. The state type is registered so QSignalSpy can
    // store PlaylistState arguments and the tests can compare them.
    void initTestCase()
    {
        m_library = new Library;
        qRegisterMetaType<Playlist::PlaylistState>();
    }

    void cleanupTestCase() { delete m_library; }

    // Runs before every test, so items added by an earlier test are gone.
    void init() { Library::clear(); }

    // Worked numbers at width 1035: the title sits at 60 with width 1035 - 554 = 481. Each column
    // starts 10 after the previous one ends: 60 + 481 + 10 = 551, 551 + 85 + 10 = 646, 646 + 150 +
    // 10 = 806. The buttons keep fixed distances from the right: music play 1035 - 74 = 961 and
    // more 1035 - 37 = 998, video 935 and 972.
    void columnsFollowTheWidthSource_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("titleWidth");
        QTest::addColumn<QList<int>>("columnsX");
        QTest::addColumn<int>("playX");
        QTest::addColumn<int>("moreX");
        QTest::newRow("music, form width") << "music" << 1035 << 481 << QList<int>{60, 551, 646, 806} << 961 << 998;
        QTest::newRow("video, form width") << "video" << 1035 << 481 << QList<int>{60, 551, 646, 806} << 935 << 972;
        QTest::newRow("music, wide") << "music" << 1400 << 846 << QList<int>{60, 916, 1011, 1171} << 1326 << 1363;
        // No room for a title: the columns after it move left by as much.
        QTest::newRow("music, narrow") << "music" << 500 << -1 << QList<int>{60, 16, 111, 271} << 426 << 463;
        // At 500 the title width works out to 500 - 554 = -54, so duration lands at 60 - 54 + 10 =
        // 16. The -1 only tells the test to skip the title width check.
        QTest::newRow("video, narrow") << "video" << 500 << -1 << QList<int>{60, 16, 111, 271} << 400 << 437;
    }

    void columnsFollowTheWidthSource()
    {
        QFETCH(QString, kind);
        QFETCH(int, width);
        QFETCH(int, titleWidth);
        QFETCH(QList<int>, columnsX);
        QFETCH(int, playX);
        QFETCH(int, moreX);
        // 200 extra characters make the title wider than any tested column, so it must be elided.
        const QString longTitle = QStringLiteral("A title far too long for any column of the row, ") + QString(200, 'x');
        const int id = addItem(kind, longTitle);
        QListWidget list;
        // The host, not the list, supplies the width. It is shown before positions are read so the
        // row has laid out at the resized width.
        QWidget host;
        host.resize(width, 100);
        MediaRowWd *row = makeRow(kind, id, new QListWidgetItem(&list), &host);
        host.show();
        const Names names = namesOf(kind);
        const QString columns[] = {names.title, names.prefix + "duration", names.prefix + "size",
                                   names.prefix + "datelab"};
        // Fixed widths of duration, size and date; the title width is checked only when it is not
        // negative.
        const int widths[] = {titleWidth, 85, 150, 130};
        for (int i = 0; i < 4; ++i) {
            QLabel *label = part<QLabel>(row, columns[i]);
            QVERIFY(label);
            QCOMPARE(label->x(), columnsX.at(i));
            QCOMPARE(label->y(), 0);
            QCOMPARE(label->height(), 35);
            if (widths[i] >= 0)
                QCOMPARE(label->width(), widths[i]);
        }
        QCOMPARE(part<QPushButton>(row, names.prefix + "play_btn")->x(), playX);
        QCOMPARE(part<QPushButton>(row, names.prefix + "more_btn")->x(), moreX);
        if (titleWidth > 0) {
            // The title is cut to its column, less the gap after it.
            QLabel *title = part<QLabel>(row, names.title);
            QVERIFY(title->text() != longTitle);
            QVERIFY(title->text().endsWith(QChar(0x2026)));
            // The elided text must leave a gap of 10: at width 1035 it must render within 481 - 10
            // = 471 pixels.
            QVERIFY(QFontMetrics(title->font()).horizontalAdvance(title->text()) <= titleWidth - 10);
        }
    }

    void numbersFollowTheListAtEveryPaint_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("music") << "music";
        QTest::newRow("video") << "video";
    }

    void numbersFollowTheListAtEveryPaint()
    {
        QFETCH(QString, kind);
        QListWidget list;
        list.resize(1035, 300);
        QList<MediaRowWd *> rows;
        for (int i = 0; i < 3; ++i)
            rows << addRow(list, kind, addItem(kind, QStringLiteral("Item %1").arg(i)));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QString index = namesOf(kind).prefix + "idx";
        // Repaints every row before reading its number, since the number must match the row's
        // place in the list at paint time, not at creation.
        auto numbers = [&] {
            QStringList texts;
            for (MediaRowWd *row : qAsConst(rows)) {
                row->repaint();
                texts << part<QLabel>(row, index)->text();
            }
            return texts;
        };
        QCOMPARE(numbers(), QStringList({"1", "2", "3"}));
        // A plain entry inserted at index 0 moves every row down one. With no call made on the
        // rows, their numbers must become 2 to 4 at the next paint.
        list.insertItem(0, QStringLiteral("pushed in front"));
        QCOMPARE(numbers(), QStringList({"2", "3", "4"}));
    }

    // accent means accent colours after the state change: any state of the row's own item gives
    // them, another item playing gives the greys. playingLook holds only while the own item plays.
    void musicRowFollowsThePlayer_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("playingLook");
        QTest::addColumn<bool>("accent");
        QTest::newRow("its item plays") << true << int(Playlist::Playing) << true << true;
        QTest::newRow("its item paused") << true << int(Playlist::Paused) << false << true;
        QTest::newRow("its item stopped") << true << int(Playlist::Stopped) << false << true;
        QTest::newRow("another item plays") << false << int(Playlist::Playing) << false << false;
    }

    void musicRowFollowsThePlayer()
    {
        QFETCH(bool, own);
        QFETCH(int, state);
        QFETCH(bool, playingLook);
        QFETCH(bool, accent);
        const int id = addItem("music", "Song");
        const int other = addItem("music", "Other");
        QListWidget list;
        auto *row = static_cast<MusicOperateWd *>(addRow(list, "music", id));
        // First the playing look, so every case shows what it changes back.
        Playlist::instance()->setMediaState(id, Playlist::Playing);
        QVERIFY(row->isPlaying());

        // Exactly one more state change follows, aimed at this row's item or at the other one, and
        // it must undo the playing look where the table says so.
        Playlist::instance()->setMediaState(own ? id : other, Playlist::PlaylistState(state));
        QCOMPARE(row->isPlaying(), playingLook);
        // While playing, the icon takes the place of the row number; otherwise the number shows
        // and the icon is hidden.
        QCOMPARE(!part<QWidget>(row, "music_icon")->isHidden(), playingLook);
        QCOMPARE(!part<QLabel>(row, "music_idx")->isHidden(), !playingLook);
        auto *play = part<QPushButton>(row, "music_play_btn");
        QVERIFY(play->styleSheet().contains(playingLook ? "image: url(:/image/mid_operate_pause.png)"
                                                        : "image: url(:/image/mid_operate_music.png)"));
        QVERIFY(play->toolTip().contains(playingLook ? "Pause" : "Play"));
        // Example: for the paused own item playingLook is false but accent is true, so the title
        // stays in the accent colour after the state change.
        QCOMPARE(part<QLabel>(row, "music_downloading_title")->styleSheet(), colourSheet(accent ? kAccent : kTitleGrey));
        for (const char *name : {"music_duration", "music_size", "music_datelab"})
            QCOMPARE(part<QLabel>(row, name)->styleSheet(), colourSheet(accent ? kAccent : kSecondaryGrey));
        // The setters colour by the playing look alone.
        row->setDuration(QStringLiteral("03:10"));
        // For a paused or stopped own item this is where the two rules part: setDuration turns the
        // duration grey, though the state change left it in the accent colour.
        QCOMPARE(part<QLabel>(row, "music_duration")->styleSheet(), colourSheet(playingLook ? kAccent : kSecondaryGrey));
        row->setTitle(QStringLiteral("Song"));
        QCOMPARE(part<QLabel>(row, "music_downloading_title")->styleSheet(),
                 colourSheet(playingLook ? kAccent : kTitleGrey));
        // A state change of its own item marks it opened, of another item
        // nothing.
        QVERIFY(!isNew(id));
        // The other item was never given a state, so it must still be new.
        QVERIFY(isNew(other));
    }

    // A duration with markup from the site, kept in the library, drew a
    // local picture.
    void durationIsShownAsText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("music") << "music";
        QTest::newRow("video") << "video";
    }

    void durationIsShownAsText()
    {
        QFETCH(QString, kind);
        RemoteMarkup markup;
        QListWidget list;
        MediaRowWd *row = addRow(list, kind, addItem(kind, "Song"));
        // The helper supplies a duration string with markup. The label must keep that exact string
        // as its text and display it as plain text.
        row->setDuration(markup.text("03:07"));
        auto *label = part<QLabel>(row, namesOf(kind).prefix + "duration");
        QCOMPARE(label->text(), markup.text("03:07"));
        QVERIFY(markup.shownAsPlainText(label));
    }

    // Covers three clicks. Not playing starts the item through sCurrentMediaChanged. Playing
    // pauses it with a state change. Paused starts it again through the queue.
    void musicPlayButtonPlaysOrPauses()
    {
        const int id = addItem("music", "Song");
        QListWidget list;
        auto *row = static_cast<MusicOperateWd *>(addRow(list, "music", id));
        // A freshly added item is new, so its row starts with the new mark shown.
        QVERIFY(row->isNewMarkVisible());
        QSignalSpy current(Playlist::instance(), &Playlist::sCurrentMediaChanged);
        QSignalSpy paused(Playlist::instance(), &Playlist::sCurrentMediaStateChanged);
        part<QPushButton>(row, "music_play_btn")->click();
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.first().first().toInt(), id);
        // Starting sends no state change of its own; the test sets the playing state itself
        // afterwards.
        QVERIFY(paused.isEmpty());
        QVERIFY(!isNew(id));
        QVERIFY(!row->isNewMarkVisible());
        // The click also put the item into the queue read by getMusics(1), as its only entry.
        QCOMPARE(Playlist::instance()->getMusics(1).size(), 1);

        // While its item plays the button pauses it, and so does a double-click.
        Playlist::instance()->setMediaState(id, Playlist::Playing);
        part<QPushButton>(row, "music_play_btn")->click();
        QCOMPARE(paused.count(), 1);
        QCOMPARE(paused.first(), QVariantList({id, QVariant::fromValue(Playlist::Paused)}));
        // (200, 17) is inside the row, at the vertical middle of its height of 35.
        QTest::mouseDClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(200, 17));
        QCOMPARE(paused.count(), 2);
        // Pausing never counts as a new current media; the count stays at the one start.
        QCOMPARE(current.count(), 1);
        // Paused, it is played again from the play queue, not resumed.
        Playlist::instance()->setMediaState(id, Playlist::Paused);
        part<QPushButton>(row, "music_play_btn")->click();
        QCOMPARE(current.count(), 2);
        QCOMPARE(paused.count(), 2);
    }

    void videoRowAsksItsHostToPlay()
    {
        const int id = addItem("video", "Clip");
        QListWidget list;
        list.resize(1035, 100);
        auto *row = static_cast<VideoOperateWd *>(addRow(list, "video", id));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QList<bool> openedWhenAsked;
        // Records whether the item was already marked opened when playVideo arrives, so the row
        // must mark it before emitting.
        connect(row, &VideoOperateWd::playVideo, this, [&openedWhenAsked, id](int fileId) {
            QCOMPARE(fileId, id);
            openedWhenAsked << !isNew(id);
        });
        part<QPushButton>(row, "video_play_btn")->click();
        QCOMPARE(openedWhenAsked, QList<bool>({true}));
        QTest::mouseDClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(200, 17));
        QCOMPARE(openedWhenAsked.size(), 2);
        // The popup opens on releasing the right button; no press is sent.
        QTest::mouseRelease(row, Qt::RightButton, Qt::NoModifier, QPoint(200, 17));
        MediaRowPopup *popup = popupOf(row);
        QVERIFY(popup);
        QCOMPARE(entryOf(popup, "playBtn")->text(), QStringLiteral("Play Video"));
        entryOf(popup, "playBtn")->click();
        QCOMPARE(openedWhenAsked.size(), 3);
        // The entry both asks for play and hides its popup.
        QVERIFY(!popup->isVisible());
        // Video rows keep the form's colours whatever they show.
        row->setDuration(QStringLiteral("01:00"));
        row->setTitle(QStringLiteral("Clip"));
        // Empty style sheets show that the setters add no colour rule to video labels.
        QCOMPARE(part<QLabel>(row, "video_duration")->styleSheet(), QString());
        QCOMPARE(part<QLabel>(row, "video_title")->styleSheet(), QString());
    }

    // Six rows: each kind with the pointer in the middle, near the left edge and in the
    // bottom-right corner.
    void popupOpensAtThePointerInsideTheScreen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("where");
        for (const char *kind : {"music", "video"}) {
            for (const char *where : {"middle", "left edge", "bottom right"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kind, where))) << kind << where;
        }
    }

    void popupOpensAtThePointerInsideTheScreen()
    {
        QFETCH(QString, kind);
        QFETCH(QString, where);
        const int id = addItem(kind, "Placed");
        QListWidget list;
        list.resize(1035, 100);
        MediaRowWd *row = addRow(list, kind, id);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Other buttons open nothing.
        QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(200, 17));
        QTest::mouseRelease(row, Qt::MiddleButton, Qt::NoModifier, QPoint(200, 17));
        QVERIFY(!popupOf(row));

        // Available geometry leaves out areas such as a taskbar, so placement is checked against
        // the usable part of the primary screen.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size = kind == QLatin1String("music") ? QSize(238, 170) : QSize(246, 137);
        QPoint pointer = area.center();
        // Default placement puts the popup's right edge at the pointer's x and its top one pixel
        // below the pointer. For example, pointer (960, 520) with music 238x170 gives (722, 521).
        QPoint expected(pointer.x() - size.width(), pointer.y() + 1);
        if (where == QLatin1String("left edge")) {
            // The pointer is 20 short of a full popup width from the left, so pointer.x - width =
            // left - 20. The expected x is raised to at least 10: with area.left 0 that is
            // qMax(10, -20) = 10.
            pointer = QPoint(area.left() + size.width() - 20, area.center().y());
            expected = QPoint(qMax(10, pointer.x() - size.width()), pointer.y() + 1);
        } else if (where == QLatin1String("bottom right")) {
            pointer = area.bottomRight();
            // In the corner the popup is moved fully inside the area. With right 1919 and bottom
            // 1039, music gives (1919 - 238, 1039 - 170) = (1681, 869).
            expected = QPoint(area.right() - size.width(), area.bottom() - size.height());
        }
        QCursor::setPos(pointer);
        // Waits until the system reports the new pointer position, since the expected placement is
        // worked out from it.
        QTRY_COMPARE(QCursor::pos(), pointer);
        QTest::mouseRelease(row, Qt::RightButton, Qt::NoModifier, QPoint(200, 17));
        MediaRowPopup *popup = popupOf(row);
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->size(), size);
        QCOMPARE(popup->pos(), expected);
        // Opening the popup also marks the item opened.
        QVERIFY(!isNew(id));
        // Closed so no popup stays visible into the next data row.
        popup->close();
    }

    void popupEntriesOfTheMusicRow()
    {
        const int id = addItem("music", "Tune");
        const QString filePath = DataManage::instance()->getLibraryItem(id, false)->filePath;
        QListWidget list;
        list.resize(1035, 200);
        // A row added first makes the tested row the second in the list. Its sRemoveItem later
        // carries 1, while the video test's only row carries 0.
        addRow(list, "music", addItem("music", "Before"));
        auto *row = static_cast<MusicOperateWd *>(addRow(list, "music", id));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Each call opens a popup through the more button's slot and returns the last popup found,
        // cast to the music type; the cast gives null if the popup is of another type.
        auto open = [row] {
            row->onMoreBtnClicked();
            return qobject_cast<MusicMoreWd *>(popupOf(row));
        };

        // Playing: the first entry pauses.
        Playlist::instance()->setMediaState(id, Playlist::Playing);
        MusicMoreWd *popup = open();
        QVERIFY(popup);
        QCOMPARE(popup->playText(), QStringLiteral("Pause"));
        QSignalSpy paused(Playlist::instance(), &Playlist::sCurrentMediaStateChanged);
        entryOf(popup, "playBtn")->click();
        QCOMPARE(paused.count(), 1);
        QCOMPARE(paused.first().first().toInt(), id);
        Playlist::instance()->setMediaState(id, Playlist::Paused);
        // Once the item is paused, the first entry offers to play again.
        QCOMPARE(open()->playText(), QStringLiteral("Play Music"));
        popupOf(row)->close();

        QSignalSpy added(row, &MusicOperateWd::sAddPlaylist);
        entryOf(open(), "playlistBtn")->click();
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().first().toInt(), id);
        // Already in the play queue: nothing more to announce.
        entryOf(open(), "playlistBtn")->click();
        // The same item is already in the queue, so a second add emits nothing.
        QCOMPARE(added.count(), 1);

        QSignalSpy links(DataManage::instance(), &DataManage::sViewSourceLink);
        entryOf(open(), "linkBtn")->click();
        QCOMPARE(links.count(), 1);
        QCOMPARE(links.first().first().toString(), DataManage::instance()->getLibraryItem(id, false)->sourceUrl);
        UrlCatcher catcher({"file"});
        entryOf(open(), "folderBtn")->click();
        // Waits up to 15 seconds for a file URL to be caught. That URL, after cleanPath, must be
        // the folder holding the item's file.
        QTRY_VERIFY_WITH_TIMEOUT(!catcher.urls.isEmpty(), 15000);
        QCOMPARE(QDir::cleanPath(catcher.urls.last().toLocalFile()), QFileInfo(filePath).absolutePath());

        // Delete takes it out of every play queue and asks the host; the
        // item, its file and the list row stay.
        QSignalSpy removed(row, &MediaRowWd::sRemoveItem);
        QSignalSpy unqueued(Playlist::instance(), &Playlist::sRemoveMusic);
        entryOf(open(), "deleteBtn")->click();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first(), QVariantList({id, 1}));
        QCOMPARE(unqueued.count(), 1);
        // The queue is empty again, while the file, the library item and both list rows remain.
        QVERIFY(Playlist::instance()->getMusics(1).isEmpty());
        QVERIFY(QFileInfo::exists(filePath));
        QVERIFY(DataManage::instance()->getLibraryItem(id, false));
        QCOMPARE(list.count(), 2);
    }

    void popupEntriesOfTheVideoRow()
    {
        const int id = addItem("video", "Film");
        const QString filePath = DataManage::instance()->getLibraryItem(id, false)->filePath;
        QListWidget list;
        list.resize(1035, 100);
        auto *row = static_cast<VideoOperateWd *>(addRow(list, "video", id));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        auto open = [row] {
            row->onMoreBtnClicked();
            return popupOf(row);
        };
        UrlCatcher catcher({"file"});
        // Same folder check as for music: the caught URL must be the folder of the item's file.
        entryOf(open(), "folderBtn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!catcher.urls.isEmpty(), 15000);
        QCOMPARE(QDir::cleanPath(catcher.urls.last().toLocalFile()), QFileInfo(filePath).absolutePath());
        QSignalSpy links(DataManage::instance(), &DataManage::sViewSourceLink);
        entryOf(open(), "linkBtn")->click();
        QCOMPARE(links.count(), 1);
        QCOMPARE(links.first().first().toString(), DataManage::instance()->getLibraryItem(id, false)->sourceUrl);

        QSignalSpy removed(row, &MediaRowWd::sRemoveItem);
        QSignalSpy played(row, &VideoOperateWd::playVideo);
        entryOf(open(), "deleteBtn")->click();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first(), QVariantList({id, 0}));
        // Delete on a video row must not also ask for play.
        QVERIFY(played.isEmpty());
        QVERIFY(QFileInfo::exists(filePath));
        QVERIFY(DataManage::instance()->getLibraryItem(id, false));
        QCOMPARE(list.count(), 1);
    }

    void newMarkFollowsItsOwnItemOnly()
    {
        const int id = addItem("video", "Fresh");
        const int other = addItem("video", "Neighbour");
        QListWidget list;
        MediaRowWd *row = addRow(list, "video", id);
        QVERIFY(row->isNewMarkVisible());
        // A state change of a different item leaves this row's mark. Only its own item's change
        // hides it, with no call made on the row.
        DataManage::instance()->changeFileState(other, FILE_STATE_OPENED);
        QVERIFY(row->isNewMarkVisible());
        DataManage::instance()->changeFileState(id, FILE_STATE_OPENED);
        QVERIFY(!row->isNewMarkVisible());
    }
};

ZINTRA_TEST_MAIN(MediaRowsTest)
#include "tst_mediarows.moc"
