/*
 * Decides which library files may be handed to the desktop and places pop-ups on screen.
 * openableFile resolves a row's path and accepts it only if both the path and its resolved target
 * have a known media or picture extension, the target is a regular file, and the target lies
 * inside the library roots. mayOpen and openItemFile build on openableFile; openItemFile logs and
 * refuses anything else. keepOnScreen clamps a pop-up's right and bottom edges to the primary
 * screen's available area.
 */
#include "classic/library/libraryfileaccess.h"

#include "common/desktoputils.h"
#include "common/logging.h"
#include "data/libraryfiles.h"
#include "data/libraryitem.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSet>

namespace libraryfiles {

bool isMediaOrPicture(const QString &path)
{
    static const QSet<QString> known{
        // audio
        QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("aac"), QStringLiteral("wav"),
        QStringLiteral("flac"), QStringLiteral("ogg"), QStringLiteral("opus"), QStringLiteral("wma"),
        // video
        QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mkv"), QStringLiteral("webm"),
        QStringLiteral("avi"), QStringLiteral("mov"), QStringLiteral("flv"), QStringLiteral("3gp"),
        QStringLiteral("ts"),
        // pictures
        QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("gif"),
        QStringLiteral("webp"), QStringLiteral("bmp")};
    // The check is case-insensitive and looks only at the text after the last dot, so "Song.MP3"
    // and "a.tar.mp3" both pass.
    return known.contains(QFileInfo(path).suffix().toLower());
}

QString openableFile(const QString &path)
{
    if (path.isEmpty() || !isMediaOrPicture(path))
        return QString();
    // canonicalFilePath is empty when the file does not exist, so a missing file is refused here.
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        return QString();
    // What the desktop would open is the target: it must pass the same checks.
    const QFileInfo target(real);
    // The checks run again on the resolved path: a link named "a.mp3" whose target has no media
    // extension, or that is a folder, is refused.
    if (!target.isFile() || target.isSymLink() || !isMediaOrPicture(real))
        return QString();
    // The folder holding the target, not the row's path, must lie inside the library roots.
    if (!isInsideFolders(target.absolutePath(), libraryRoots()))
        return QString();
    return real;
}

bool mayOpen(const QString &path)
{
    return !openableFile(path).isEmpty();
}

bool openItemFile(const LibraryItem &item)
{
    const QString file = openableFile(item.filePath);
    if (file.isEmpty()) {
        qCWarning(lcClassic) << "[Library] refused to open what is not a media file inside the library:"
                             << item.filePath;
        return false;
    }
    // openLocalFile receives the resolved path, not the path stored on the row.
    openLocalFile(file);
    return true;
}

QPoint keepOnScreen(QPoint point, QSize size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, the point is returned as given.
    if (!screen)
        return point;
    const QRect area = screen->availableGeometry();
    // QRect::right() is left plus width minus 1. With a right edge of 1919, a width of 200 and x =
    // 1800, x becomes 1719. The left and top edges are not clamped.
    if (point.x() + size.width() > area.right())
        point.setX(area.right() - size.width());
    if (point.y() + size.height() > area.bottom())
        point.setY(area.bottom() - size.height());
    return point;
}

} // namespace libraryfiles
