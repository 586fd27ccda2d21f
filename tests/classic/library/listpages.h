/*
 * Maps the names "music", "video" and "image" to their list pages, and any other name to the
 * Downloaded page, and reads titles and index numbers back off a page's main or search list. info
 * and make branch on the same names, so the two must change together. itemsFor loads the library
 * through the fixture and keeps the items of a page's kind, or every item for the Downloaded page.
 * searchEdit and button find child widgets by object names built from the kind's prefix.
 */
#pragma once

// The four list pages by name, and what the tests read off them.

#include "classic/library/downloadbaselistwidget.h"
#include "classic/library/downloadedoperatewd.h"
#include "classic/library/downloadedwd.h"
#include "classic/library/imagewd.h"
#include "classic/library/musicwd.h"
#include "classic/library/videowd.h"

#include "libraryfixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace listpages {

// A countKind of 0 marks the Downloaded page, which lists every kind; mediaLocation and format
// describe the items added for that page.
struct KindInfo
{
    int countKind;
    int mediaLocation;
    QString format;
    QString prefix; // of the form's object names
};

inline KindInfo info(const QString &name)
{
    if (name == QLatin1String("music"))
        return {FILE_TYPE_MUSIC, FILE_TYPE_MUSIC, QStringLiteral("mp3"), QStringLiteral("music")};
    if (name == QLatin1String("video"))
        return {FILE_TYPE_VIDEO, FILE_TYPE_VIDEO, QStringLiteral("mp4"), QStringLiteral("video")};
    if (name == QLatin1String("image"))
        return {FILE_TYPE_IMAGE, FILE_TYPE_IMAGE, QStringLiteral("jpg"), QStringLiteral("image")};
    // Any other name means the Downloaded page, with countKind 0 and video/mp4 for the items a
    // test adds to it.
    return {0, FILE_TYPE_VIDEO, QStringLiteral("mp4"), QStringLiteral("downloaded")};
}

inline std::unique_ptr<LibraryListPage> make(const QString &name)
{
    std::unique_ptr<LibraryListPage> page;
    if (name == QLatin1String("music"))
        page.reset(new MusicWd);
    else if (name == QLatin1String("video"))
        page.reset(new VideoWd);
    else if (name == QLatin1String("image"))
        page.reset(new ImageWd);
    else
        page.reset(new DownloadedWd);
    page->resize(900, 600);
    return page;
}

// The items of the page's kind, as the Downloaded page hands them over.
inline QList<LibraryItemPtr> itemsFor(const QString &name)
{
    QList<LibraryItemPtr> items;
    const KindInfo kind = info(name);
    for (const LibraryItemPtr &item : libraryfixture::Library::load()) {
        // With countKind 0 every item is kept; otherwise mediaLocation must match exactly, so a
        // value with extra flag bits would not count.
        if (kind.countKind == 0 || item->mediaLocation == kind.mediaLocation)
            items.append(item);
    }
    return items;
}

inline QStringList titles(const LibraryListPage &page, bool inSearch)
{
    QStringList result;
    QListWidget *list = inSearch ? page.searchList() : page.mainList();
    for (int row = 0; row < list->count(); ++row) {
        const DownloadedOperateWd *widget = page.rowAt(inSearch, row);
        result << (widget ? widget->libraryItem()->title : QStringLiteral("<none>"));
    }
    return result;
}

inline QStringList numbers(const LibraryListPage &page, bool inSearch)
{
    QStringList result;
    QListWidget *list = inSearch ? page.searchList() : page.mainList();
    for (int row = 0; row < list->count(); ++row)
        result << page.rowAt(inSearch, row)->indexText();
    return result;
}

// "<prefix> a" .. "<prefix> b-1"
inline QStringList names(const QString &prefix, int from, int to)
{
    QStringList result;
    // The upper bound is excluded: names("a", 2, 4) gives "a 2" and "a 3".
    for (int i = from; i < to; ++i)
        result << QStringLiteral("%1 %2").arg(prefix).arg(i);
    return result;
}

inline QLineEdit *searchEdit(LibraryListPage &page, const QString &name)
{
    // The object name is the prefix plus "_searchEdit", for example "music_searchEdit" or, on the
    // Downloaded page, "downloaded_searchEdit".
    return page.findChild<QLineEdit *>(info(name).prefix + QStringLiteral("_searchEdit"));
}

inline QPushButton *button(LibraryListPage &page, const QString &name, const QString &suffix)
{
    // The suffix is appended straight to the prefix, so it must carry its own separator.
    return page.findChild<QPushButton *>(info(name).prefix + suffix);
}

} // namespace listpages
