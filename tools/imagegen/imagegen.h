#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

// Each area of the program adds its own file of pictures (pictures_*.cpp)
// that registers a drawing function with ZINTRA_PICTURES.
namespace imagegen {
extern const QColor kBrand;
extern const QColor kAccent;
extern const QColor kGrey;

using Drawing = std::function<void(QPainter &, qreal side)>;

// The image folder being drawn into.
QString root();
// Draws a picture at 1x and, when asked, at 2x; the drawing works in
// logical units, so both scales share one description. Returns false when
// the file could not be written.
bool save(const QString &name, QSize size, const Drawing &draw, bool withDouble);
void cross(QPainter &p, const QRectF &box, const QColor &color, qreal width);
void checkMark(QPainter &p, qreal s, const QColor &color, qreal width);
void chevron(QPainter &p, const QSizeF &size, bool up, const QColor &color);
void glyph(QPainter &p, const QRectF &box, const QString &text, const QColor &color, qreal pixelSize);
// The rounded blue tile the product marks are drawn on.
void brandTile(QPainter &p, qreal side);

struct PictureSet
{
    PictureSet(const char *name, std::function<bool()> draw);
};
} // namespace imagegen

// Registers a set of pictures; the body returns false on a failed write.
#define ZINTRA_PICTURES(name)                                                  \
    static bool pictures_##name();                                             \
    static const imagegen::PictureSet s_pictureSet_##name(#name, pictures_##name); \
    static bool pictures_##name()
