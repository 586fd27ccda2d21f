// The classic window's pictures: side menu, title bar and options menu.
#include "imagegen.h"

#include <QPainterPath>

using namespace imagegen;

namespace {
const QColor kMenuGrey(92, 92, 92);
const QColor kNavGrey(156, 156, 156);

// Draws at twice the logical size in a single file: it passes logical * 2 to save and scales the
// painter by 2. The drawing callbacks can then use logical coordinates. The wrapper refers to draw
// by reference, so it relies on save calling it before saveDouble returns.
bool saveDouble(const QString &name, QSize logical, const std::function<void(QPainter &)> &draw)
{
    return save(name, logical * 2, [&](QPainter &p, qreal) {
        p.scale(2, 2);
        draw(p);
    }, false);
}

// Sets a round-capped outline pen and clears the brush. Every side-menu icon calls it first so
// that its shapes are drawn as outlines only.
void stroke(QPainter &p, const QColor &color, qreal width = 1.6)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// Side-menu icons, 20 x 20 logical.
void homeIcon(QPainter &p, const QColor &c)
{
    stroke(p, c);
    // The roof's apex at (10, 3) and the walls' top at y = 8 overlap, so the roof joins the house
    // without a gap.
    p.drawPolyline(QPolygonF() << QPointF(3, 9) << QPointF(10, 3) << QPointF(17, 9));
    p.drawRoundedRect(QRectF(5, 8, 10, 9), 1.5, 1.5);
    p.drawLine(QPointF(10, 17), QPointF(10, 13));
}

void sitesIcon(QPainter &p, const QColor &c)
{
    stroke(p, c);
    p.drawEllipse(QRectF(3, 3, 14, 14));
    // A narrow ellipse inside the circle serves as the meridian, and the horizontal line serves as
    // the equator.
    p.drawEllipse(QRectF(7, 3, 6, 14));
    p.drawLine(QPointF(3, 10), QPointF(17, 10));
}

void searchIcon(QPainter &p, const QColor &c)
{
    stroke(p, c);
    p.drawEllipse(QRectF(3, 3, 10, 10));
    p.drawLine(QPointF(12, 12), QPointF(17, 17));
}

void productsIcon(QPainter &p, const QColor &c)
{
    stroke(p, c);
    p.drawRoundedRect(QRectF(3, 3, 6, 6), 1.5, 1.5);
    p.drawRoundedRect(QRectF(11, 3, 6, 6), 1.5, 1.5);
    p.drawRoundedRect(QRectF(3, 11, 6, 6), 1.5, 1.5);
    p.drawRoundedRect(QRectF(11, 11, 6, 6), 1.5, 1.5);
}

void downloadingIcon(QPainter &p, const QColor &c)
{
    stroke(p, c);
    p.drawLine(QPointF(10, 3), QPointF(10, 13));
    p.drawPolyline(QPolygonF() << QPointF(6, 9) << QPointF(10, 13) << QPointF(14, 9));
    p.drawLine(QPointF(4, 17), QPointF(16, 17));
}

void downloadedIcon(QPainter &p, const QColor &c)
{
    stroke(p, c);
    p.drawRoundedRect(QRectF(3, 4, 14, 13), 2, 2);
    p.drawPolyline(QPolygonF() << QPointF(6.5, 10.5) << QPointF(9, 13) << QPointF(14, 8));
}

// Writes a grey idle variant and a white variant named with _active. doubled only adds "@2x" to
// the names; saveDouble writes 40 x 40 pixels either way.
bool menuPair(const QString &stem, bool doubled, void (*draw)(QPainter &, const QColor &))
{
    const QString suffix = doubled ? QStringLiteral("@2x") : QString();
    bool ok = saveDouble("home_menu/" + stem + suffix, QSize(20, 20), [draw](QPainter &p) { draw(p, kMenuGrey); });
    ok &= saveDouble("home_menu/" + stem + "_active" + suffix, QSize(20, 20), [draw](QPainter &p) { draw(p, Qt::white); });
    return ok;
}
} // namespace

ZINTRA_PICTURES(classic)
{
    bool ok = menuPair("home", true, homeIcon);
    ok &= menuPair("Sites", true, sitesIcon);
    ok &= menuPair("Search", true, searchIcon);
    // Products is passed false, so its files carry no @2x suffix.
    ok &= menuPair("Products", false, productsIcon);
    ok &= menuPair("Downloading", true, downloadingIcon);
    ok &= menuPair("Downloaded", true, downloadedIcon);
    ok &= save("home_menu/ai", QSize(72, 48), [](QPainter &p, qreal) {
        p.setPen(Qt::NoPen);
        // The gradient runs diagonally from the top-left corner to the bottom-right corner of the
        // 72 x 48 canvas.
        QLinearGradient fill(0, 0, 72, 48);
        fill.setColorAt(0, kAccent);
        fill.setColorAt(1, kBrand);
        p.setBrush(fill);
        // A corner radius of 16 equals half the 32 px height, so the ends of the pill are fully
        // round.
        p.drawRoundedRect(QRectF(4, 8, 64, 32), 16, 16);
        glyph(p, QRectF(4, 8, 64, 32), "AI", Qt::white, 20);
    }, false);
    ok &= saveDouble("title_tool/nav_search@2x", QSize(16, 16), [](QPainter &p) {
        stroke(p, kNavGrey, 1.4);
        p.drawEllipse(QRectF(2, 2, 9, 9));
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
    });
    ok &= saveDouble("title_tool/nav_search_delete@2x", QSize(16, 16), [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 204, 210));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        cross(p, QRectF(5.5, 5.5, 5, 5), Qt::white, 1.4);
    });
    ok &= saveDouble("title_tool/freetrial@2x", QSize(28, 28), [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 236, 245));
        p.drawEllipse(QRectF(1, 1, 26, 26));
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(10, 6, 8, 8));
        // The pie is the upper half of its rectangle, so the shoulders end at the rectangle's
        // middle, y = 22, inside the 28 px image.
        p.drawPie(QRectF(6, 15, 16, 14), 0, 180 * 16);
    });
    // Written at 32 x 32 with no doubling and no @2x in its name.
    ok &= save("nav_paste", QSize(32, 32), [](QPainter &p, qreal) {
        stroke(p, Qt::white, 2.6);
        p.drawRoundedRect(QRectF(7, 6, 18, 22), 3, 3);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(12, 3, 8, 5), 2, 2);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(11, 15), QPointF(21, 15));
        p.drawLine(QPointF(11, 21), QPointF(18, 21));
    }, false);
    ok &= save("fenwold/help", QSize(48, 48), [](QPainter &p, qreal s) {
        stroke(p, kNavGrey, 3);
        p.drawEllipse(QRectF(4, 4, s - 8, s - 8));
        glyph(p, QRectF(4, 4, s - 8, s - 8), "?", kNavGrey, 24);
    }, false);
    // A gear drawn at 16 x 16 logical, which becomes 32 x 32 pixels.
    ok &= saveDouble("opt_settings@2x", QSize(16, 16), [](QPainter &p) {
        stroke(p, kMenuGrey, 1.4);
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        // Eight teeth 45 degrees apart, each running from radius 5 to radius 7 around the centre
        // (8, 8).
        for (int i = 0; i < 8; ++i) {
            // Each tooth saves and restores the painter, so the rotations do not accumulate from
            // one tooth to the next.
            p.save();
            p.translate(8, 8);
            p.rotate(i * 45);
            p.drawLine(QPointF(0, -5), QPointF(0, -7));
            p.restore();
        }
        // This outer circle of radius 5 meets the inner end of every tooth.
        p.drawEllipse(QRectF(3, 3, 10, 10));
    });
    return ok;
}
