// The library row and its pop-ups: what it shows, which menu entries it
// offers by kind and brand, the actions it reports, and the converter
// hand-off over a real local socket.
#include "classic/library/downloadedmenu.h"
#include "classic/library/downloadedoperatewd.h"
#include "classic/library/downloadingmorewd.h"
#include "classic/library/haskowmenu.h"
#include "classic/downloading/rowpictureloader.h"

#include "app/brandconfig.h"
#include "common/ipcclient.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/kitsupport.h"

#include "libraryfixture.h"

#include "support/modalanswer.h"
#include "support/remotemarkup.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

using libraryfixture::Library;

namespace {
// Lists the object names of buttons visible relative to the menu, leaving out the caption close
// button. It sorts them so comparisons ignore layout order, and it works before the menu itself is
// shown.
QStringList shownEntries(QWidget *menu)
{
    QStringList names;
    for (QPushButton *button : menu->findChildren<QPushButton *>()) {
        if (button->isVisibleTo(menu) && button->objectName() != QLatin1String("mainCaptionCloseBtn"))
            names << button->objectName();
    }
    names.sort();
    return names;
}

// Looks only at the row's direct children and returns the first visible one of the type. It
// returns nullptr when none is open, including after the menu has closed or been deleted.
template<typename Menu>
Menu *openedMenu(QWidget *row)
{
    const QList<Menu *> menus = row->findChildren<Menu *>(QString(), Qt::FindDirectChildrenOnly);
    for (Menu *menu : menus) {
        if (menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Solid red, so pixels of the picture can be told apart from the canvas background of grey 247.
QPixmap solid(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::red);
    return picture;
}

// A converter listening on a local socket that the program's client is
// connected to, and a main window the hand-off may hide.
struct ConverterPeer
{
    // Listens under the given name; the program's side connects to it.
    QLocalServer server;
    // The client end handed to IPCClient, so whatever the program sends goes out through it.
    QLocalSocket socket;
    // The server's end of that connection, where the sent bytes arrive; null until a connection is
    // accepted.
    QLocalSocket *peer = nullptr;
    // Shown and registered as the main window, so a hand-off can hide it.
    QWidget window;

    // Removes a leftover server of the same name so listen does not fail, then waits up to 5000 ms
    // on each side of the connection. Only once both ends are up does it install the socket and
    // the window as the program's globals; any failure returns false.
    bool connect(const QString &name)
    {
        QLocalServer::removeServer(name);
        if (!server.listen(name))
            return false;
        socket.connectToServer(name);
        if (!socket.waitForConnected(5000) || !server.waitForNewConnection(5000))
            return false;
        peer = server.nextPendingConnection();
        IPCClient::instance()->setSocket(&socket);
        window.show();
        mainWindowPointer = &window;
        return peer != nullptr;
    }

    // Clears both globals in the body, which runs before the members are destroyed, so neither
    // IPCClient nor mainWindowPointer is left pointing at a deleted socket or window.
    ~ConverterPeer()
    {
        IPCClient::instance()->setSocket(nullptr);
        mainWindowPointer = nullptr;
    }
};
} // namespace

// A fresh shown QListWidget is built in init and deleted in cleanup, taking every row made by
// row() with it; the Library fixture is shared by all tests.
class DownloadedOperateWdTest : public QObject
{
    Q_OBJECT

    Library *m_library = nullptr;
    QListWidget *m_list = nullptr;

    // A row for a stored item, placed in a list as the pages do it.
    DownloadedOperateWd *row(int fileId, int fileType)
    {
        auto *entry = new QListWidgetItem;
        entry->setSizeHint(QSize(0, 100));
        m_list->addItem(entry);
        auto *widget = new DownloadedOperateWd(fileId, entry, m_list);
        widget->setLibraryItem(DataManage::instance()->getLibraryItem(fileId, false));
        widget->setFileType(fileType);
        widget->setNewFile(true);
        m_list->setItemWidget(entry, widget);
        return widget;
    }

private slots:
    void initTestCase()
    {
        m_library = new Library;
        kit::setFeedbackDelayScale(0.01);
        // The brand configuration is loaded for the brand-dependent menus and links below.
        QVERIFY(loadBrandConfig());
    }

    void cleanupTestCase() { delete m_library; }

    void init()
    {
        // Shown at 1000 by 600, so rows get a real width for title elision and menu placement.
        m_list = new QListWidget;
        m_list->resize(1000, 600);
        m_list->show();
    }

    void cleanup()
    {
        // Deleting the list also deletes every row widget in it; the brand name goes back to
        // "Zintra".
        delete m_list;
        QJsonObject info = appInfoJson();
        info["appName"] = "Zintra";
        setAppInfoJson(info);
    }

    void numbersAndBadges()
    {
        // Built with no list item and no parent, so only the widget's own labels are involved.
        DownloadedOperateWd widget(1, nullptr, nullptr);
        // The index is zero-based and shown one-based in at least two digits: 0 → "01", 8 → "09",
        // 9 → "10", and 99 → "100" with nothing cut.
        const QList<QPair<int, QString>> numbers{{0, "01"}, {8, "09"}, {9, "10"}, {99, "100"}};
        for (const auto &n : numbers) {
            widget.setIndex(n.first);
            QCOMPARE(widget.indexText(), n.second);
        }
        auto *duration = widget.findChild<QLabel *>("downloadedDuration");
        widget.setDuration("03:25");
        QVERIFY(!duration->isHidden());
        QCOMPARE(duration->text(), QStringLiteral("03:25"));
        // Both "00:00" and an empty duration hide the label instead of showing a zero.
        for (const QString &none : {QString("00:00"), QString()}) {
            widget.setDuration(none);
            QVERIFY(duration->isHidden());
        }
        widget.setNewFile(true);
        QVERIFY(widget.isNewMarked());
        // The new mark shows as this colour in the index label's style sheet.
        QVERIFY(widget.findChild<QLabel *>("downloadedIndex")->styleSheet().contains("rgba(90, 72, 243, 1)"));
        widget.setNewFile(false);
        QVERIFY(!widget.isNewMarked());
    }

    void formatLook_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("blueQuality");
        // The format is shown in capitals, each kind gets its own icon, and only mp3 gets the blue
        // quality style.
        QTest::newRow("mp3") << "mp3" << "MP3" << "audio.png" << true;
        QTest::newRow("jpg") << "jpg" << "JPG" << "image.png" << false;
        QTest::newRow("mp4") << "mp4" << "MP4" << "video.png" << false;
        QTest::newRow("webm") << "webm" << "WEBM" << "video.png" << false;
    }

    void formatLook()
    {
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QFETCH(QString, icon);
        QFETCH(bool, blueQuality);
        DownloadedOperateWd widget(1, nullptr, nullptr);
        widget.setFormat(format);
        QCOMPARE(widget.findChild<QLabel *>("downloadedFormatLabel")->text(), shown);
        // The icon appears in the style sheet of the label named label_4.
        QVERIFY(widget.findChild<QLabel *>("label_4")->styleSheet().contains(icon));
        QCOMPARE(widget.findChild<QLabel *>("downloadedQuality")->styleSheet().contains("rgba(55, 157, 241, 1)"),
                 blueQuality);
    }

    void thumbnailFitsTheCanvas_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("firstPictureColumn");
        // 640/360 is wider than 124/70, so the width fills the canvas and column 0 is picture.
        QTest::newRow("wide 640x360") << QSize(640, 360) << 0;
        // Scaled to 70 by 70 and centred: (124 − 70) / 2 = 27, so columns 27 to 96 are red and 26
        // and 97 are grey.
        QTest::newRow("square 70x70") << QSize(70, 70) << 27;
        // Scaled to 124 wide and about 29 high, centred on row 35, so the middle row is still red
        // from column 0.
        QTest::newRow("wider than the canvas") << QSize(300, 70) << 0;
        // A small picture is scaled up, to 70 by 70, and so starts at column 27 like the square
        // one.
        QTest::newRow("small 35x35 grows") << QSize(35, 35) << 27;
    }

    void thumbnailFitsTheCanvas()
    {
        QFETCH(QSize, picture);
        QFETCH(int, firstPictureColumn);
        // Whatever the input, the result is the fixed 124 by 70 canvas.
        const QImage canvas = DownloadedOperateWd::fitSnapshot(solid(picture.width(), picture.height())).toImage();
        QCOMPARE(canvas.size(), QSize(124, 70));
        QCOMPARE(QColor(canvas.pixel(firstPictureColumn, 35)), QColor(Qt::red));
        if (firstPictureColumn > 0) {
            // Column 123 − 27 + 1 = 97 mirrors column 26, so both margins are checked to be equal
            // grey.
            QCOMPARE(QColor(canvas.pixel(firstPictureColumn - 1, 35)), QColor(247, 247, 247));
            QCOMPARE(QColor(canvas.pixel(123 - firstPictureColumn + 1, 35)), QColor(247, 247, 247));
        }
        // A null pixmap gives a null result rather than an empty canvas.
        QVERIFY(DownloadedOperateWd::fitSnapshot(QPixmap()).isNull());
    }

    // Thumbnail and site icon of a web address come through the engine from
    // the server into the picture cache; a local picture shows at once.
    void picturesFromTheCacheOrTheServer()
    {
        // Each run of this test has its own server, so its request counts start at zero.
        TestHttpServer server;
        QVERIFY(server.start());
        QVERIFY(Spindralutil::instance()->isLoaded());
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The same small blue PNG is served as both the thumbnail and the icon.
        image.save(&buffer, "PNG");
        server.route("/thumb.png", HttpResponse::text(png, "image/png"));
        server.route("/icon.png", HttpResponse::text(png, "image/png"));
        const QString thumb = server.url("/thumb.png").toString();
        const QString icon = server.url("/icon.png").toString();

        DownloadedOperateWd first(1, nullptr, nullptr);
        // A row shows no snapshot until one is set.
        QVERIFY(first.shownSnapshot().isNull());
        first.setSnapshot(thumb);
        first.setFavicon(icon);
        // Web pictures arrive asynchronously, so this polls for up to 20000 ms for both.
        QTRY_VERIFY_WITH_TIMEOUT(!first.shownSnapshot().isNull() && !first.shownFavicon().isNull(), 20000);
        QCOMPARE(first.shownSnapshot().size(), QSize(124, 70));
        // The thumbnail is cached under its snapshot path and the site icon under the same kind of
        // path with ".ico" added.
        QVERIFY(QFile::exists(StoragePath::snapshotFile(thumb)));
        QVERIFY(QFile::exists(StoragePath::snapshotFile(icon) + ".ico"));
        QCOMPARE(server.requestCount("/thumb.png"), 1);

        // Another row of the same addresses draws from the cache.
        DownloadedOperateWd second(2, nullptr, nullptr);
        second.setSnapshot(thumb);
        second.setFavicon(icon);
        // The second row has both pictures at once, with no wait, and the server counts below stay
        // at one request each.
        QVERIFY(!second.shownSnapshot().isNull());
        QVERIFY(!second.shownFavicon().isNull());
        QCOMPARE(server.requestCount("/thumb.png"), 1);
        QCOMPARE(server.requestCount("/icon.png"), 1);

        // A picture on the local disk, not a web address.
        const QString local = QDir::homePath() + "/picture.png";
        QVERIFY(image.save(local));
        DownloadedOperateWd third(3, nullptr, nullptr);
        third.setSnapshot(local);
        third.setFavicon(local);
        QVERIFY(!third.shownSnapshot().isNull());
        // A local path is shown as the snapshot but not taken as a site icon.
        QVERIFY(third.shownFavicon().isNull());
        third.setSnapshot(QDir::homePath() + "/missing.png");
        QVERIFY(!third.shownSnapshot().isNull());
    }

    void titleIsPlainTextAndElided()
    {
        const int id = m_library->add("Plain", FILE_TYPE_VIDEO, "mp4");
        // Made inside the list, so the title is elided to the row's real width.
        DownloadedOperateWd *widget = row(id, FILE_TYPE_VIDEO);
        const QString markup = "<b>Bold</b> %1 & more";
        widget->setTitle(markup);
        // The full title is kept as given: the label uses plain text, so the markup, "%1" and "&"
        // stay literal.
        QCOMPARE(widget->shownTitle(), markup);
        QCOMPARE(widget->findChild<QLabel *>("downloadedTitle")->textFormat(), Qt::PlainText);
        // The tooltip holds the title with its markup escaped, so it shows as text.
        QVERIFY(widget->findChild<QLabel *>("downloadedTitle")->toolTip().contains("&lt;b&gt;Bold"));
        const QString longTitle = QString("A very long title ").repeated(20);
        widget->setTitle(longTitle);
        // Too long for the 1000-pixel list, so the shown title ends in an ellipsis (U+2026).
        QVERIFY(widget->shownTitle().endsWith(QChar(0x2026)));
        m_list->resize(4000, 600);
        // Polled, because re-eliding follows the resize; at 4000 pixels the whole title fits.
        QTRY_COMPARE(widget->shownTitle(), longTitle);
    }

    // A duration or format with markup from the site, kept in the library,
    // drew a local picture. The format is shown in capitals, so the picture
    // is named the same in both.
    void siteTextsAreShownAsText()
    {
        // The helper's folder becomes the current directory, so any relative picture path a label
        // might load points into it. The scope guard puts the old directory back even when a check
        // returns early.
        RemoteMarkup markup;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(markup.folder()));
        const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });
        DownloadedOperateWd widget(1, nullptr, nullptr);
        widget.setDuration(markup.caseFreeText("03:07"));
        widget.setFormat(markup.caseFreeText("mp4"));
        // The format is expected upper-cased, matching how it is shown.
        const std::pair<const char *, QString> labels[] = {{"downloadedDuration", markup.caseFreeText("03:07")},
                                                           {"downloadedFormatLabel", markup.caseFreeText("mp4").toUpper()}};
        for (const auto &[name, shown] : labels) {
            auto *label = widget.findChild<QLabel *>(name);
            QCOMPARE(label->text(), shown);
            // The label's name is the failure message, so a failure says which one.
            QVERIFY2(markup.shownAsPlainText(label), name);
        }
    }

    void menuEntriesByKindAndBrand_data()
    {
        // Kinds are given as raw numbers; the brand decides whether the two extra link entries
        // appear.
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QStringList>("entries");
        const QStringList common{"downloadedMenuCopyLinkBtn", "downloadedMenuDeleteBtn",
                                 "downloadedMenuFileLocationBtn", "downloadedMenuOpenLinkBtn"};
        const QStringList links{"downloadedMenuCopyLrcBtn", "downloadedMenuFenwoldBtn"};
        // Sorts a copy, because shownEntries returns sorted names.
        const auto sorted = [](QStringList list) {
            list.sort();
            return list;
        };
        QTest::newRow("music") << 1 << "Zintra"
                               << sorted(common + QStringList{"downloadedMenuPlayBtn", "downloadedMenuAddPlaylistBtn"});
        QTest::newRow("video") << 2 << "Zintra" << sorted(common + QStringList{"downloadedMenuPlayBtn"});
        QTest::newRow("video, no kind") << 0 << "Zintra" << sorted(common + QStringList{"downloadedMenuPlayBtn"});
        // common is already in alphabetical order, so it goes in unsorted.
        QTest::newRow("image") << 8 << "Zintra" << common;
        // With both bits set, only Play is added, without the playlist entry music alone gets.
        QTest::newRow("music and video") << 3 << "Zintra" << sorted(common + QStringList{"downloadedMenuPlayBtn"});
        // Linked brands add the lyric and Fenwold links to every kind, images included.
        QTest::newRow("music, linked brand")
            << 1 << "Morvane"
            << sorted(common + links + QStringList{"downloadedMenuPlayBtn", "downloadedMenuAddPlaylistBtn"});
        QTest::newRow("image, linked brand") << 8 << "Yestral" << sorted(common + links);
    }

    void menuEntriesByKindAndBrand()
    {
        QFETCH(int, fileType);
        QFETCH(QString, brand);
        QFETCH(QStringList, entries);
        QJsonObject info = appInfoJson();
        info["appName"] = brand;
        setAppInfoJson(info);
        // The stored item is always music; the entries follow only the kind set on the row.
        const int id = m_library->add("Menu", FILE_TYPE_MUSIC, "mp3");
        DownloadedOperateWd *widget = row(id, fileType);
        widget->onMenu(QPoint(200, 200));
        DownloadedMenu *menu = openedMenu<DownloadedMenu>(widget);
        QVERIFY(menu);
        QCOMPARE(shownEntries(menu), entries);
        menu->close();
    }

    void menuReportsOnceAndGoes()
    {
        const int id = m_library->add("Menu", FILE_TYPE_VIDEO, "mp4");
        DownloadedOperateWd *widget = row(id, FILE_TYPE_VIDEO);
        // Both spies are made before the event, so every emission is counted.
        QSignalSpy copied(widget, &DownloadedOperateWd::sCopyLink);
        QSignalSpy rightClicked(widget, &DownloadedOperateWd::sRightClickedItem);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        // A real context-menu event: it must report the right-click once, clear the new mark, and
        // open the menu 9 pixels up and left of the pointer.
        QApplication::sendEvent(widget, &event);
        QCOMPARE(rightClicked.count(), 1);
        QVERIFY(!widget->isNewMarked());
        QPointer<DownloadedMenu> menu = openedMenu<DownloadedMenu>(widget);
        QVERIFY(menu);
        QCOMPARE(menu->pos(), widget->mapToGlobal(QPoint(5, 5)) - QPoint(9, 9));
        // Copy link reports the item's id once, and then the menu deletes itself, which the
        // QPointer shows by going null.
        menu->findChild<QPushButton *>("downloadedMenuCopyLinkBtn")->click();
        QCOMPARE(copied.count(), 1);
        QCOMPARE(copied.first().first().toInt(), id);
        QTRY_VERIFY(menu.isNull());

        // Losing the focus closes a menu too, which then goes as well.
        widget->onMenu(QPoint(100, 100));
        menu = openedMenu<DownloadedMenu>(widget);
        QSignalSpy closed(menu.data(), &DownloadedMenu::sClose);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        // The focus loss emits sClose once, the menu is deleted, and copy link is not reported
        // again.
        QApplication::sendEvent(menu, &focusOut);
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(menu.isNull());
        QCOMPARE(copied.count(), 1);
        // Two openings, one selection rule.
        QTRY_COMPARE(m_list->styleSheet().count("QListWidget::item:selected"), 1);
    }

    void menusOfARowWithoutItsList_data()
    {
        QTest::addColumn<bool>("listGone");
        QTest::newRow("made without a list") << false;
        QTest::newRow("list gone") << true;
    }

    void menusOfARowWithoutItsList()
    {
        // Both pop-ups style the list's selection a moment after they open;
        // a row whose list is missing or gone must still open them.
        QFETCH(bool, listGone);
        const int id = m_library->add("Alone", FILE_TYPE_MUSIC, "mp3");
        // With listGone, the row is built under this widget, then taken off it before the widget
        // is deleted. That leaves a row whose list is gone while the unique_ptr remains its only
        // owner.
        auto *list = new QWidget;
        auto widget = std::make_unique<DownloadedOperateWd>(id, nullptr, listGone ? list : nullptr);
        widget->setParent(nullptr);
        delete list;
        widget->setLibraryItem(DataManage::instance()->getLibraryItem(id, false));
        widget->setFileType(FILE_TYPE_MUSIC);
        widget->show();
        widget->onMenu(QPoint(200, 200));
        QPointer<DownloadedMenu> menu = openedMenu<DownloadedMenu>(widget.get());
        QVERIFY(menu);
        // Opens the converter pop-up at a point; onHaskowMenu with an index, used later, acts on a
        // choice instead.
        widget->onHoskowMenu(QPoint(300, 300));
        QPointer<HaskowMenu> converter = openedMenu<HaskowMenu>(widget.get());
        QVERIFY(converter);
        // Past the styling step of both; reaching for the list there
        // brought the program down.
        QTest::qWait(200);
        // Either pop-up may already have closed and deleted itself, so only live ones are closed.
        for (QWidget *popup : {static_cast<QWidget *>(menu), static_cast<QWidget *>(converter)}) {
            if (popup)
                popup->close();
        }
    }

    void menuStaysOnScreen()
    {
        const int id = m_library->add("Edge", FILE_TYPE_VIDEO, "mp4");
        DownloadedOperateWd *widget = row(id, FILE_TYPE_VIDEO);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Asking for the very bottom-right corner of the screen's free area.
        widget->onMenu(area.bottomRight());
        DownloadedMenu *menu = openedMenu<DownloadedMenu>(widget);
        QVERIFY(menu);
        // The menu is moved up and left so its frame ends at the free area's edges instead of
        // running past them.
        QCOMPARE(menu->frameGeometry().right() + 1, area.right());
        QCOMPARE(menu->frameGeometry().bottom() + 1, area.bottom());
        menu->close();
    }

    void actionsAndTheNewMark()
    {
        const int id = m_library->add("Marks", FILE_TYPE_VIDEO, "mp4");
        DownloadedOperateWd *widget = row(id, FILE_TYPE_VIDEO);
        // Delete is reported once but leaves the new mark; copy link then clears it.
        QSignalSpy removed(widget, &DownloadedOperateWd::sRemoveItem);
        widget->onDelete();
        QCOMPARE(removed.count(), 1);
        QVERIFY(widget->isNewMarked());
        widget->onCopyLink();
        QVERIFY(!widget->isNewMarked());

        // A file that is gone: a toast, and nothing is asked of the list.
        QFile::remove(widget->libraryItem()->filePath);
        QSignalSpy played(widget, &DownloadedOperateWd::sPlayItem);
        QSignalSpy located(widget, &DownloadedOperateWd::sOpenFileLocation);
        QString toast;
        // The handler is registered before the action that opens the toast, and it only records
        // the toast's text.
        whenModal<AutoCloseFailedBox>(this, [&toast](AutoCloseFailedBox *box) {
            toast = box->findChild<QLabel *>("msgText")->text();
        });
        widget->onPlay();
        QCOMPARE(toast, QStringLiteral("File does not exist"));
        // The text is cleared and a handler registered again, so the second toast is read on its
        // own.
        toast.clear();
        whenModal<AutoCloseFailedBox>(this, [&toast](AutoCloseFailedBox *box) {
            toast = box->findChild<QLabel *>("msgText")->text();
        });
        widget->onFileLocation();
        QCOMPARE(toast, QStringLiteral("File does not exist"));
        // Neither play nor file location was reported for the missing file.
        QCOMPARE(played.count() + located.count(), 0);
    }

    void productLinksOpenForLinkedBrands_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QStringList>("urls");
        // The two linked brands open the same two pages with a brand-specific td value; the
        // building brand opens nothing.
        QTest::newRow("Morvane") << "Morvane"
                                 << QStringList{"https://www.calvetta.example/lyric-finder/?td=music_more",
                                                "https://www.zintra.example/fenwold/?td=music_more"};
        QTest::newRow("Ostrell") << "Ostrell"
                                 << QStringList{"https://www.calvetta.example/lyric-finder/?td=ostrell_more",
                                                "https://www.zintra.example/fenwold/?td=ostrell_more"};
        QTest::newRow("this build") << "Zintra" << QStringList{};
    }

    void productLinksOpenForLinkedBrands()
    {
        QFETCH(QString, brand);
        QFETCH(QStringList, urls);
        QJsonObject info = appInfoJson();
        info["appName"] = brand;
        setAppInfoJson(info);
        DownloadedOperateWd widget(1, nullptr, nullptr);
        // Catches both schemes, so any address the two actions open is recorded in order.
        UrlCatcher catcher({"https", "http"});
        widget.onOpenLrcLink();
        widget.onOpenFenwoldLink();
        QStringList opened;
        for (const QUrl &url : catcher.urls)
            opened << url.toString();
        QCOMPARE(opened, urls);
    }

    void converterHandOff_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("type");
        // Menu index to the type sent: 0, 2 and 3 map as listed, and an index of 7 sends an empty
        // type.
        QTest::newRow("converter") << 0 << "video_converter";
        QTest::newRow("trimmer") << 2 << "video_trimmer";
        QTest::newRow("merger") << 3 << "video_merger";
        QTest::newRow("unknown") << 7 << "";
    }

    void converterHandOff()
    {
        QFETCH(int, index);
        QFETCH(QString, type);
        ConverterPeer converter;
        // The process id in the name keeps runs from clashing over one socket name.
        QVERIFY(converter.connect(QStringLiteral("zintra-converter-%1").arg(QCoreApplication::applicationPid())));
        QLocalSocket *peer = converter.peer;
        QWidget &window = converter.window;

        const int id = m_library->add("Hand off", FILE_TYPE_VIDEO, "mp4");
        DownloadedOperateWd *widget = row(id, FILE_TYPE_VIDEO);
        widget->onHaskowMenu(index);
        // Waits until the first bytes arrive, then keeps reading until 50 ms pass with nothing
        // new, so a message split over several writes is parsed whole.
        QTRY_VERIFY(peer->bytesAvailable() > 0);
        QByteArray sent = peer->readAll();
        while (peer->waitForReadyRead(50))
            sent += peer->readAll();
        const QJsonObject message = QJsonDocument::fromJson(sent).object();
        QCOMPARE(message.value("type").toString(), type);
        QCOMPARE(message.value("filePath").toString(), widget->libraryItem()->filePath);
        // After sending, the main window is hidden and the row becomes the list's current item,
        // here item 0.
        QVERIFY(window.isHidden());
        QCOMPARE(m_list->currentItem(), m_list->item(0));

        // Without a connection the window stays: nobody took the file.
        window.show();
        // With no socket installed, the hand-off has no connection to use.
        IPCClient::instance()->setSocket(nullptr);
        widget->onHaskowMenu(index);
        QVERIFY(window.isVisible());
    }

    // A missing file stops the hand-off before anything is sent: a toast, no bytes within 100 ms,
    // and the window stays.
    void converterHandOffNeedsTheFile()
    {
        ConverterPeer converter;
        QVERIFY(converter.connect(
            QStringLiteral("zintra-converter-missing-%1").arg(QCoreApplication::applicationPid())));
        QLocalSocket *peer = converter.peer;
        QWidget &window = converter.window;
        const int id = m_library->add("Missing", FILE_TYPE_VIDEO, "mp4");
        DownloadedOperateWd *widget = row(id, FILE_TYPE_VIDEO);
        QFile::remove(widget->libraryItem()->filePath);
        QString toast;
        whenModal<AutoCloseFailedBox>(this, [&toast](AutoCloseFailedBox *box) {
            toast = box->findChild<QLabel *>("msgText")->text();
        });
        widget->onHaskowMenu(0);
        QCOMPARE(toast, QStringLiteral("File does not exist"));
        QVERIFY(!peer->waitForReadyRead(100));
        QVERIFY(window.isVisible());
    }

    void converterMenu()
    {
        const int id = m_library->add("Song", FILE_TYPE_MUSIC, "mp3");
        DownloadedOperateWd *widget = row(id, FILE_TYPE_MUSIC);
        // Opens the converter pop-up 85 pixels left of and 9 above the point.
        widget->onHoskowMenu(QPoint(300, 300));
        QPointer<HaskowMenu> menu = openedMenu<HaskowMenu>(widget);
        QVERIFY(menu);
        QCOMPARE(menu->pos(), QPoint(300 - 85, 300 - 9));
        // Only three entries show at first, and the height is 156.
        QCOMPARE(shownEntries(menu), QStringList({"downloadedMenuAddPlaylistBtn", "downloadedMenuFileLocationBtn",
                                                 "downloadedMenuPlayBtn"}));
        QCOMPARE(menu->height(), 156);
        // Showing the merger adds a fourth entry but leaves the height at 156.
        menu->setMergerVisible(true);
        QCOMPARE(shownEntries(menu).size(), 4);
        QCOMPARE(menu->height(), 156);
        // The toast of a missing file takes the focus: the menu goes while
        // its choice is still being handled, and nothing touches it after.
        QFile::remove(widget->libraryItem()->filePath);
        QString toast;
        whenModal<AutoCloseFailedBox>(this, [&toast](AutoCloseFailedBox *box) {
            toast = box->findChild<QLabel *>("msgText")->text();
        });
        // The file is missing, so the click raises the toast and the menu is deleted while the
        // click is still being handled.
        menu->findChild<QPushButton *>("downloadedMenuFileLocationBtn")->click();
        QCOMPARE(toast, QStringLiteral("File does not exist"));
        QTRY_VERIFY(menu.isNull());

        // On its own: one index per click, then it closes and goes.
        QPointer<HaskowMenu> alone = new HaskowMenu(m_list);
        alone->show();
        QSignalSpy chosen(alone.data(), &HaskowMenu::sAddConverter);
        // The button named downloadedMenuFileLocationBtn reports index 2, the index the hand-off
        // rows map to video_trimmer.
        alone->findChild<QPushButton *>("downloadedMenuFileLocationBtn")->click();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toInt(), 2);
        // One report per click, after which the pop-up deletes itself.
        QTRY_VERIFY(alone.isNull());
    }

    void moreActionsPopup()
    {
        // Starts at 246 by 110 with three entries.
        DownloadingMoreWd popup;
        QCOMPARE(popup.size(), QSize(246, 110));
        QCOMPARE(shownEntries(&popup), QStringList({"copyLinkBtn", "deleteBtn", "viewLinkBtn"}));
        // The end entry adds a fourth entry and 36 pixels of height (110 → 146); hiding it gives
        // both back.
        popup.setEndVisible(true);
        QCOMPARE(popup.size(), QSize(246, 146));
        QCOMPARE(shownEntries(&popup).size(), 4);
        popup.setEndVisible(false);
        QCOMPARE(popup.size(), QSize(246, 110));
        popup.show();
        QSignalSpy copied(&popup, &DownloadingMoreWd::sMoreCopyLink);
        // The icon lets the click through to its button.
        QWidget *icon = popup.findChild<QWidget *>("copyLinkIcon");
        // Clicks whatever child sits at the centre of the icon inside its container, to show that
        // the click still reaches the copy-link button.
        QTest::mouseClick(popup.findChild<QWidget *>("copyLinkContainer")->childAt(icon->geometry().center()),
                          Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QCOMPARE(copied.count(), 1);
        // The copy is reported once and the pop-up hides itself.
        QVERIFY(popup.isHidden());
    }
};

ZINTRA_TEST_MAIN(DownloadedOperateWdTest)
#include "tst_downloadedoperatewd.moc"
