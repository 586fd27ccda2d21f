// Pictures of the site browser: navigation buttons, tab strip buttons and
// the floating parse button.
#include "imagegen.h"

#include <QPainterPath>

using namespace imagegen;

namespace {
// Grey used for enabled navigation symbols; the disabled variants use the lighter grey below.
const QColor kIcon(79, 79, 79);
const QColor kIconDisabled(196, 196, 198);

void arrow(QPainter &p, qreal s, bool left, const QColor &color)
{
    QPainterPath path;
    // left mirrors the arrow about the centre. For s of 48 a left arrow has its tip at 13.44 and
    // its tail at 35.52, with a 4.08 pen.
    const qreal tip = left ? 0.28 * s : 0.72 * s;
    const qreal tail = left ? 0.74 * s : 0.26 * s;
    path.moveTo(tail, 0.5 * s);
    path.lineTo(tip, 0.5 * s);
    // moveTo starts a new subpath, so the shaft and the two-stroke head are drawn as separate
    // strokes without a joining line.
    path.moveTo(0.5 * s, 0.28 * s);
    path.lineTo(tip, 0.5 * s);
    path.lineTo(0.5 * s, 0.72 * s);
    p.setPen(QPen(color, 0.085 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void reload(QPainter &p, qreal s, const QColor &color)
{
    const QRectF ring(0.24 * s, 0.24 * s, 0.52 * s, 0.52 * s);
    p.setPen(QPen(color, 0.085 * s, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 60 degrees and spans 290, leaving a 70-degree gap at the upper right. The
    // filled head polygon sits at the arc's start, near the top.
    p.drawArc(ring, 60 * 16, 290 * 16);
    // Arrow head at the open end of the ring.
    QPolygonF head;
    head << QPointF(0.56 * s, 0.12 * s) << QPointF(0.76 * s, 0.26 * s) << QPointF(0.54 * s, 0.36 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
}

void plus(QPainter &p, qreal s, const QColor &color)
{
    p.setPen(QPen(color, 0.12 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0.5 * s, 0.16 * s), QPointF(0.5 * s, 0.84 * s));
    p.drawLine(QPointF(0.16 * s, 0.5 * s), QPointF(0.84 * s, 0.5 * s));
}

void helpMark(QPainter &p, qreal s)
{
    p.setPen(QPen(kIcon, 0.07 * s));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(0.12 * s, 0.12 * s, 0.76 * s, 0.76 * s));
    glyph(p, QRectF(0, 0.02 * s, s, s), QStringLiteral("?"), kIcon, 0.5 * s);
}

void parseDisc(QPainter &p, qreal s, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    // The shadow disc sits 0.04 s lower than the fill drawn over it, so only a crescent shows
    // below: 4.48 pixels when s is 112.
    p.drawEllipse(QRectF(0.06 * s, 0.09 * s, 0.88 * s, 0.88 * s));
    p.setBrush(fill);
    p.drawEllipse(QRectF(0.06 * s, 0.05 * s, 0.88 * s, 0.88 * s));
}

void downloadArrow(QPainter &p, qreal s)
{
    QPainterPath path;
    // Three subpaths: the shaft, the arrow head meeting it at 0.61 s, and a base line at 0.71 s,
    // all drawn with one white round-capped pen.
    path.moveTo(0.5 * s, 0.27 * s);
    path.lineTo(0.5 * s, 0.6 * s);
    path.moveTo(0.36 * s, 0.47 * s);
    path.lineTo(0.5 * s, 0.61 * s);
    path.lineTo(0.64 * s, 0.47 * s);
    path.moveTo(0.33 * s, 0.71 * s);
    path.lineTo(0.67 * s, 0.71 * s);
    p.setPen(QPen(Qt::white, 0.065 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}
} // namespace

ZINTRA_PICTURES(sitebrowser)
{
    bool ok = true;
    const QSize nav(48, 48);
    // save is called before && is evaluated, so each picture is written even after an earlier one
    // failed, and ok stays false once any save fails.
    ok = save("sites_tabs_prev@2x", nav, [](QPainter &p, qreal s) { arrow(p, s, true, kIcon); }, false) && ok;
    ok = save("sites_tabs_prev_disable@2x", nav, [](QPainter &p, qreal s) { arrow(p, s, true, kIconDisabled); }, false) && ok;
    ok = save("sites_tabs_next@2x", nav, [](QPainter &p, qreal s) { arrow(p, s, false, kIcon); }, false) && ok;
    ok = save("sites_tabs_next_disable@2x", nav, [](QPainter &p, qreal s) { arrow(p, s, false, kIconDisabled); }, false) && ok;
    ok = save("sites_tabs_reload@2x", nav, [](QPainter &p, qreal s) { reload(p, s, kIcon); }, false) && ok;
    ok = save("sites_tabs_reload_disable@2x", nav, [](QPainter &p, qreal s) { reload(p, s, kIconDisabled); }, false) && ok;
    ok = save("sites_tabs_add@2x", QSize(24, 24), [](QPainter &p, qreal s) { plus(p, s, kIcon); }, false) && ok;
    ok = save("sites_tabs_close@2x", QSize(20, 20),
              [](QPainter &p, qreal s) { cross(p, QRectF(0.2 * s, 0.2 * s, 0.6 * s, 0.6 * s), kIcon, 0.12 * s); }, false)
      && ok;
    ok = save("sites_tabs_help_zintra", nav, [](QPainter &p, qreal s) { helpMark(p, s); }, false) && ok;
    ok = save("parse_btn_download@2x_zintra", QSize(112, 112),
              [](QPainter &p, qreal s) {
                  parseDisc(p, s, kBrand);
                  downloadArrow(p, s);
              },
              false)
      && ok;
    ok = save("parse_btn_close@2x", QSize(112, 112),
              [](QPainter &p, qreal s) {
                  parseDisc(p, s, kAccent);
                  cross(p, QRectF(0.36 * s, 0.35 * s, 0.28 * s, 0.28 * s), Qt::white, 0.065 * s);
              },
              false)
      && ok;
    return ok;
}
