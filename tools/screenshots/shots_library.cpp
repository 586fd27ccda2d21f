// The library lists: the Downloaded page on each tab, the empty page in both
// forms, the paste card, the library row with its menus and the one-line
// music and video rows.
#include "shots.h"

#include "classic/library/downloadedmainwd.h"
#include "classic/library/downloadedmenu.h"
#include "classic/library/downloadedoperatewd.h"
#include "classic/library/downloadingmorewd.h"
#include "classic/library/haskowmenu.h"
#include "classic/library/musicmorewd.h"
#include "classic/library/musicoperatewd.h"
#include "classic/library/nofilesyet.h"
#include "classic/library/parseurlguid.h"
#include "classic/library/videomorewd.h"
#include "classic/library/videooperatewd.h"
#include "widgets/imagebutton.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// A thumbnail file in the throw-away home.
QString thumbnail(int seed)
{
    // Each seed gets its own file in the home folder, so calling again with the same seed
    // overwrites the same picture; item() passes the file id as the seed.
    const QString path = QDir::homePath() + QStringLiteral("/thumb%1.png").arg(seed);
    QImage image(320, 180, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, 320, 180);
    // The hue moves 47 degrees per seed and wraps at 360, so neighbouring ids get clearly
    // different colours. For example, seed 2 gives hue 94 at the top-left corner and 154 at the
    // bottom-right.
    fill.setColorAt(0, QColor::fromHsv((seed * 47) % 360, 120, 230));
    fill.setColorAt(1, QColor::fromHsv((seed * 47 + 60) % 360, 160, 150));
    painter.fillRect(image.rect(), fill);
    // The painter is ended before the image is saved, so all painting is finished when the file is
    // written.
    painter.end();
    image.save(path);
    return path;
}

// Every derived field comes from fileId and kind, so the same arguments always build the same
// entry and the same thumbnail file.
LibraryItemPtr item(int fileId, const QString &title, int kind, const QString &format, int quality, bool isNew)
{
    auto entry = LibraryItemPtr::create();
    entry->fileId = fileId;
    entry->title = title;
    entry->mediaLocation = kind;
    entry->format = format;
    entry->quality = quality;
    // The && is evaluated before ?:, so only odd video ids get the caption flag. Id 1 (video)
    // gives 1, id 4 (video) gives 0, and music or image ids always give 0.
    entry->hasCc = kind == FILE_TYPE_VIDEO && fileId % 2 ? 1 : 0;
    // Images get an empty duration. Other kinds get a "0m:2s" text built from the id, so id 4
    // gives "04:24" and id 5 gives "05:25".
    entry->setDuration(kind == FILE_TYPE_IMAGE ? QString() : QStringLiteral("0%1:2%2").arg(fileId % 6).arg(fileId % 10));
    // The size grows by 1300000 bytes per id plus a fixed 250000. The qint64 cast keeps the
    // product out of int range; id 6 gives 8050000 bytes.
    entry->setTotalSize(qint64(fileId) * 1300000 + 250000);
    entry->createTime = QStringLiteral("2026/12/%1 10:2%2").arg(10 + fileId % 4).arg(fileId % 10);
    entry->state = isNew ? FILE_STATE_NEW : FILE_STATE_OPENED;
    entry->showSnapshot = 1;
    entry->snapshot = thumbnail(fileId);
    // The raw title goes into the path, spaces and angle brackets included; nothing is written at
    // this path here.
    entry->filePath = QDir::homePath() + QStringLiteral("/lib/") + title + QLatin1Char('.') + format;
    return entry;
}

QVector<LibraryItemPtr> library()
{
    // The six entries cover each kind, the new and opened states, and edge titles: angle brackets
    // that look like markup, a percent sign, and a title too long for one row.
    return {item(1, "Evening rain on the harbour", FILE_TYPE_VIDEO, "mp4", 1080, true),
            item(2, "Morning piano, soft and slow", FILE_TYPE_MUSIC, "mp3", 320, true),
            item(3, "Lighthouse at dusk", FILE_TYPE_IMAGE, "jpg", 0, false),
            item(4, "Cooking school, lesson four: bread <and> butter", FILE_TYPE_VIDEO, "mp4", 720, false),
            item(5, "Drum loop 100% dry", FILE_TYPE_MUSIC, "m4a", 128, false),
            item(6, "A very long title of a travel film that keeps going past the width of the row to show how it is cut",
                 FILE_TYPE_VIDEO, "webm", 480, false)};
}

void downloadedPage()
{
    DownloadedMainWd page;
    page.resize(1100, 700);
    // The page is filled with all six entries and shot once before any tab button is touched.
    page.onAllLibraryData(library());
    page.show();
    shoot(&page, "library_downloaded_all");
    const struct {
        int kind;
        const char *name;
    } tabs[] = {{FILE_TYPE_MUSIC, "library_downloaded_music"},
                {FILE_TYPE_VIDEO, "library_downloaded_video"},
                {FILE_TYPE_IMAGE, "library_downloaded_image"}};
    // Each tab is chosen by emitting its button's click signal directly rather than by a mouse
    // click, and the page is shot after each one.
    for (const auto &tab : tabs) {
        emit page.tabButton(tab.kind)->sClicked();
        shoot(&page, QLatin1String(tab.name));
    }
    // An empty list followed by the tab-0 signal gives the page with no entries at all.
    page.onAllLibraryData({});
    emit page.tabButton(0)->sClicked();
    shoot(&page, "library_downloaded_empty");
}

void emptyPages()
{
    // Each hint gets its own NoFilesYet at the same size, so the home form and the downloaded form
    // never share one widget's state.
    NoFilesYet home;
    home.resize(788, 519);
    home.showHomeHint();
    home.show();
    shoot(&home, "library_nofilesyet_home");
    NoFilesYet downloaded;
    downloaded.resize(788, 519);
    downloaded.showDownloadedHint();
    downloaded.show();
    shoot(&downloaded, "library_nofilesyet_downloaded");
    ParseUrlGuid guide;
    guide.resize(747, 409);
    guide.show();
    shoot(&guide, "library_parseurlguid");
}

void libraryRow()
{
    QListWidget list;
    list.resize(1000, 260);
    const QVector<LibraryItemPtr> items = library();
    // Only the first two entries, the video and the music one, become rows.
    for (int i : {0, 1}) {
        const LibraryItemPtr &entry = items.at(i);
        auto *listItem = new QListWidgetItem(&list);
        // A width of 0 in the size hint leaves the width to the list; only the 100-pixel row
        // height is fixed.
        listItem->setSizeHint(QSize(0, 100));
        // The row is parented to the list and tied to its item, so both go when the list on the
        // stack is destroyed at the end of the function.
        auto *row = new DownloadedOperateWd(entry->fileId, listItem, &list);
        row->setLibraryItem(entry);
        row->setNewFile(entry->isNewFile());
        row->setDate(entry->createTime);
        row->setFileSize(entry->sizeText());
        row->setFormat(entry->format);
        row->setFileType(entry->mediaLocation);
        row->setIndex(i);
        row->setQualityVisible(true);
        // The unit letter follows the kind, giving "1080P" for the video row and "320K" for the
        // music row.
        row->setQuality(QString::number(entry->quality) + (entry->isMusic() ? "K" : "P"));
        row->setSubtitleVisible(entry->hasCc == 1);
        row->setDuration(entry->duration());
        row->setSnapshot(entry->snapshot);
        // Only music rows get the lyric mark.
        if (entry->isMusic())
            row->setLrcMark();
        row->setTitle(entry->title);
        list.setItemWidget(listItem, row);
    }
    list.show();
    shoot(&list, "library_row");

    // The first menu keeps its default play and playlist items and only hides the product links.
    DownloadedMenu menu;
    menu.setProductLinksVisible(false);
    menu.show();
    shoot(&menu, "library_row_menu_music");
    // The second menu hides play and add-to-playlist and leaves the product links visible,
    // matching its shot name.
    DownloadedMenu imageMenu;
    imageMenu.setAddPlaylistVisible(false);
    imageMenu.setPlayVisible(false);
    imageMenu.show();
    shoot(&imageMenu, "library_row_menu_image_with_links");
    HaskowMenu converter(nullptr);
    converter.show();
    shoot(&converter, "library_row_converter");
    DownloadingMoreWd more;
    more.setEndVisible(true);
    more.show();
    shoot(&more, "library_downloading_more");
}

void mediaRows()
{
    // The list sits in a layout inside the holder, so it fills the holder's 900x120 area and both
    // shots share one frame size.
    QWidget holder;
    holder.resize(900, 120);
    auto *layout = new QVBoxLayout(&holder);
    auto *list = new QListWidget(&holder);
    layout->addWidget(list);
    const QVector<LibraryItemPtr> items = library();
    // Indices 1 and 4 are the two music entries, ids 2 and 5.
    for (int i : {1, 4}) {
        auto *listItem = new QListWidgetItem(list);
        listItem->setSizeHint(QSize(0, 40));
        auto *row = new MusicOperateWd(items.at(i)->fileId, listItem, list);
        row->setTitle(items.at(i)->title);
        row->setDuration(items.at(i)->duration());
        row->setSize(items.at(i)->sizeText());
        row->setDate(items.at(i)->createTime);
        list->setItemWidget(listItem, row);
    }
    holder.show();
    shoot(&holder, "library_music_rows");
    // The same list and holder are reused for the video rows; clearing removes the music items
    // first so the two shots do not mix.
    list->clear();
    // Indices 0 and 5 pair a short video title with the over-long one, showing how a row cuts its
    // title.
    for (int i : {0, 5}) {
        auto *listItem = new QListWidgetItem(list);
        listItem->setSizeHint(QSize(0, 40));
        auto *row = new VideoOperateWd(items.at(i)->fileId, listItem, list);
        row->setTitle(items.at(i)->title);
        row->setDuration(items.at(i)->duration());
        row->setSize(items.at(i)->sizeText());
        row->setDate(items.at(i)->createTime);
        list->setItemWidget(listItem, row);
    }
    // The holder is already visible from the music shot, so it is shot again without another
    // show().
    shoot(&holder, "library_video_rows");

    MusicMoreWd musicMore;
    musicMore.show();
    shoot(&musicMore, "library_music_more");
    VideoMoreWd videoMore;
    videoMore.show();
    shoot(&videoMore, "library_video_more");
}
} // namespace

// The groups run in order, and each keeps its widgets on its own stack, so they are gone before
// the next group starts.
ZINTRA_SHOTS(library)
{
    downloadedPage();
    emptyPages();
    libraryRow();
    mediaRows();
}
