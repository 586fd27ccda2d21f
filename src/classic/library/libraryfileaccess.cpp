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
    return known.contains(QFileInfo(path).suffix().toLower());
}

bool mayOpen(const QString &path)
{
    if (path.isEmpty() || !isMediaOrPicture(path))
        return false;
    return isInsideFolders(QFileInfo(path).absolutePath(), libraryRoots());
}

bool openItemFile(const LibraryItem &item)
{
    if (!mayOpen(item.filePath)) {
        qCWarning(lcClassic) << "[Library] refused to open a file outside the library or of unknown type:"
                             << item.filePath;
        return false;
    }
    openLocalFile(item.filePath);
    return true;
}

QPoint keepOnScreen(QPoint point, QSize size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return point;
    const QRect area = screen->availableGeometry();
    if (point.x() + size.width() > area.right())
        point.setX(area.right() - size.width());
    if (point.y() + size.height() > area.bottom())
        point.setY(area.bottom() - size.height());
    return point;
}

} // namespace libraryfiles
