// Draws the program's pictures. Usage: zintra_imagegen <src/resources/image> [set...]
#include "imagegen.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QTextStream>

#include <map>

namespace imagegen {
const QColor kBrand(81, 177, 243);
const QColor kAccent(90, 72, 243);
const QColor kGrey(156, 156, 156);

namespace {
// Folder every picture is written under. main sets it from the first argument before any set runs.
QString g_root;

std::map<QString, std::function<bool()>> &sets()
{
    // Function-local static, so the map exists by the time any PictureSet built during static
    // initialisation registers into it.
    static std::map<QString, std::function<bool()>> all;
    return all;
}
} // namespace

PictureSet::PictureSet(const char *name, std::function<bool()> draw)
{
    // Keyed by name: a second set with the same name replaces the first, and the map runs sets in
    // name order.
    sets()[QString::fromLatin1(name)] = std::move(draw);
}

QString root()
{
    return g_root;
}


// Draws a picture at 1x and, when asked, at 2x; the drawing works in
// logical units, so both scales share one description.
bool save(const QString &name, QSize size, const Drawing &draw, bool withDouble)
{
    bool ok = true;
    const auto render = [&](int scale, const QString &file) {
        // The canvas is scaled to pixels while the painter is scaled back, so the drawing always
        // works in logical units and receives the shorter logical side.
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        draw(p, qMin(size.width(), size.height()));
        p.end();
        const QString path = root() + "/" + file;
        // Missing folders are created. A failed write is reported and clears ok, but the other
        // scale is still attempted.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path)) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            ok = false;
        }
    };
    render(1, name + ".png");
    if (withDouble)
        render(2, name + "@2x.png");
    return ok;
}

void cross(QPainter &p, const QRectF &box, const QColor &color, qreal width)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

void checkMark(QPainter &p, qreal s, const QColor &color, qreal width)
{
    QPainterPath path;
    // The points are fractions of s, so the mark scales with the picture.
    path.moveTo(0.27 * s, 0.52 * s);
    path.lineTo(0.44 * s, 0.68 * s);
    path.lineTo(0.74 * s, 0.35 * s);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void chevron(QPainter &p, const QSizeF &size, bool up, const QColor &color)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QPolygonF shape;
    // The ends are inset 0.5 horizontally and 0.8 vertically, keeping the 1.3 px round-capped
    // stroke inside the box.
    if (up)
        shape << QPointF(0.5, h - 0.8) << QPointF(w / 2, 0.8) << QPointF(w - 0.5, h - 0.8);
    else
        shape << QPointF(0.5, 0.8) << QPointF(w / 2, h - 0.8) << QPointF(w - 0.5, 0.8);
    p.setPen(QPen(color, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(shape);
}

void glyph(QPainter &p, const QRectF &box, const QString &text, const QColor &color, qreal pixelSize)
{
    QFont font("DejaVu Sans");
    font.setBold(true);
    // The size is truncated to whole pixels.
    font.setPixelSize(int(pixelSize));
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

void brandTile(QPainter &p, qreal s)
{
    p.setPen(Qt::NoPen);
    QLinearGradient fill(0, 0, s, s);
    fill.setColorAt(0, QColor(107, 195, 255));
    fill.setColorAt(1, QColor(44, 152, 226));
    p.setBrush(fill);
    // Inset by 1 on each side, with a corner radius of 24% of s.
    p.drawRoundedRect(QRectF(1, 1, s - 2, s - 2), s * 0.24, s * 0.24);
}

} // namespace imagegen

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // Exits with 2 when the folder argument is missing or no set matches the given names, with 1
    // when any set failed, and otherwise with 0.
    if (argc < 2) {
        QTextStream(stderr) << "usage: zintra_imagegen <image folder> [set...]\n";
        return 2;
    }
    imagegen::g_root = QString::fromLocal8Bit(argv[1]);
    QStringList wanted;
    // Any further arguments name the sets to run. With none, every set runs.
    for (int i = 2; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    bool ok = true;
    int ran = 0;
    for (const auto &set : imagegen::sets()) {
        if (!wanted.isEmpty() && !wanted.contains(set.first))
            continue;
        // The set runs before the && is evaluated, so one failure does not skip later sets.
        ok = set.second() && ok;
        ++ran;
    }
    if (ran == 0) {
        QTextStream(stderr) << "no picture set of that name\n";
        return 2;
    }
    return ok ? 0 : 1;
}
