// The download queue's pictures: the row's operate, end and delete buttons,
// the speed mark, Start All and Pause All, the help mark and the high-speed
// switch.
#include "imagegen.h"

#include <QPainterPath>

using namespace imagegen;

namespace {
// Colours shared by the queue icons; the idle and hover states differ only in the colour passed
// in.
const QColor kIdle(156, 156, 156);
const QColor kPale(208, 208, 208);
const QColor kText(121, 121, 121);

using Glyph = std::function<void(QPainter &, qreal, const QColor &)>;

// A round-capped, round-joined pen, which every glyph here uses.
QPen stroke(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A ring around the glyph, as the row buttons have.
void ring(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(stroke(c, s * 0.07));
    p.setBrush(Qt::NoBrush);
    // The ring is inset 0.08s. At s = 48 it spans 3.84 to 44.16, with a 3.36 px pen.
    p.drawEllipse(QRectF(0.08 * s, 0.08 * s, 0.84 * s, 0.84 * s));
}

void pauseBars(QPainter &p, qreal s, const QColor &c)
{
    ring(p, s, c);
    p.setPen(stroke(c, s * 0.09));
    p.drawLine(QPointF(0.41 * s, 0.34 * s), QPointF(0.41 * s, 0.66 * s));
    p.drawLine(QPointF(0.59 * s, 0.34 * s), QPointF(0.59 * s, 0.66 * s));
}

void downArrow(QPainter &p, qreal s, const QColor &c)
{
    ring(p, s, c);
    p.setPen(stroke(c, s * 0.08));
    p.drawLine(QPointF(0.5 * s, 0.3 * s), QPointF(0.5 * s, 0.66 * s));
    p.drawLine(QPointF(0.36 * s, 0.53 * s), QPointF(0.5 * s, 0.67 * s));
    p.drawLine(QPointF(0.64 * s, 0.53 * s), QPointF(0.5 * s, 0.67 * s));
}

void hourglass(QPainter &p, qreal s, const QColor &c)
{
    ring(p, s, c);
    p.setPen(stroke(c, s * 0.07));
    QPolygonF glass;
    // The points go top-left, top-right, bottom-left, bottom-right. The polygon therefore crosses
    // itself in the middle, and its outline forms an hourglass.
    glass << QPointF(0.37 * s, 0.3 * s) << QPointF(0.63 * s, 0.3 * s) << QPointF(0.37 * s, 0.7 * s)
          << QPointF(0.63 * s, 0.7 * s);
    p.drawPolygon(glass);
}

void crossInRing(QPainter &p, qreal s, const QColor &c)
{
    ring(p, s, c);
    // The cross spans the middle 28% of the square and shares the ring's colour.
    cross(p, QRectF(0.36 * s, 0.36 * s, 0.28 * s, 0.28 * s), c, s * 0.08);
}

void stopSquare(QPainter &p, qreal s, const QColor &c)
{
    ring(p, s, c);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(0.36 * s, 0.36 * s, 0.28 * s, 0.28 * s), 0.04 * s, 0.04 * s);
}

void gauge(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(stroke(c, s * 0.09));
    p.setBrush(Qt::NoBrush);
    // The upper half of a circle forms the dial, with a needle angled up and to the right from
    // below its centre.
    p.drawArc(QRectF(0.12 * s, 0.2 * s, 0.76 * s, 0.76 * s), 0, 180 * 16);
    p.drawLine(QPointF(0.5 * s, 0.58 * s), QPointF(0.7 * s, 0.38 * s));
}

void playOutline(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(stroke(c, s * 0.09));
    p.setBrush(Qt::NoBrush);
    QPolygonF triangle;
    triangle << QPointF(0.3 * s, 0.2 * s) << QPointF(0.8 * s, 0.5 * s) << QPointF(0.3 * s, 0.8 * s);
    p.drawPolygon(triangle);
}

void twoBars(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(stroke(c, s * 0.12));
    p.drawLine(QPointF(0.34 * s, 0.22 * s), QPointF(0.34 * s, 0.78 * s));
    p.drawLine(QPointF(0.66 * s, 0.22 * s), QPointF(0.66 * s, 0.78 * s));
}

void questionMark(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(0.05 * s, 0.05 * s, 0.9 * s, 0.9 * s));
    // The glyph size scales with s: at 40 px the question mark is 24.8 px tall.
    glyph(p, QRectF(0, 0, s, s), QStringLiteral("?"), Qt::white, 0.62 * s);
}

// Wraps a glyph as a square picture whose side is its pixel size, without doubling. The lambda
// copies draw and color, so it keeps its own copies of both.
bool icon(const QString &name, int side, const Glyph &draw, const QColor &color)
{
    return save(name, QSize(side, side), [draw, color](QPainter &p, qreal s) { draw(p, s, color); }, false);
}

// A switch: a track with its knob left (off) or right (on).
void toggle(QPainter &p, bool on, const QColor &track)
{
    p.setPen(Qt::NoPen);
    p.setBrush(track);
    // A radius of 22 is half the 44 px height, so the track is a full pill. The 36 px knob sits 4
    // px from the left when off. When on it starts at 44, which leaves 4 px on the right, since 44
    // + 36 = 80 of 84.
    p.drawRoundedRect(QRectF(0, 0, 84, 44), 22, 22);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(on ? 44 : 4, 4, 36, 36));
}
} // namespace

ZINTRA_PICTURES(downloading)
{
    // Each call comes before && ok, so every icon is still written after an earlier one fails, and
    // ok only records the failure.
    bool ok = true;
    const QString dlw = "download_list_widget/";
    // Row buttons, 24 px drawn at twice that.
    ok = icon(dlw + "downloading_operate_pause", 48, pauseBars, kIdle) && ok;
    ok = icon(dlw + "downloading_operate_pause_active_zintra", 48, pauseBars, kAccent) && ok;
    ok = icon(dlw + "downloading_operate_download", 48, downArrow, kIdle) && ok;
    ok = icon(dlw + "downloading_operate_download_active_zintra", 48, downArrow, kAccent) && ok;
    ok = icon(dlw + "downloading_operate_wait", 48, hourglass, kPale) && ok;
    ok = icon(dlw + "downloading_operate_wait_active", 48, hourglass, kIdle) && ok;
    ok = icon(dlw + "downloading_operate_delete", 48, crossInRing, kIdle) && ok;
    ok = icon(dlw + "downloading_operate_delete_active_zintra", 48, crossInRing, kAccent) && ok;
    ok = icon(dlw + "stop_n", 40, stopSquare, kIdle) && ok;
    ok = icon(dlw + "stop_h_zintra", 40, stopSquare, kAccent) && ok;
    ok = icon(dlw + "stop_d", 40, stopSquare, kPale) && ok;
    // The speed mark is drawn in the darker text grey rather than the button greys.
    ok = icon(dlw + "speed", 32, gauge, kText) && ok;
    // Start All and Pause All, 16 px.
    ok = icon(dlw + "start_all_n", 32, playOutline, kIdle) && ok;
    // The hover variants for Start All and Pause All use this blue rather than kAccent.
    ok = icon(dlw + "start_all_h_zintra", 32, playOutline, QColor(28, 141, 252)) && ok;
    ok = icon(dlw + "all_pause_n", 32, twoBars, kIdle) && ok;
    ok = icon(dlw + "all_pause_h_zintra", 32, twoBars, QColor(28, 141, 252)) && ok;
    ok = icon("help", 40, questionMark, kPale) && ok;
    // The switch geometry is absolute, so both files must keep the 84 x 44 size.
    ok = save("speed_up_disabled", QSize(84, 44), [](QPainter &p, qreal) { toggle(p, false, kPale); }, false) && ok;
    ok = save("speed_up_enabled_zintra", QSize(84, 44), [](QPainter &p, qreal) { toggle(p, true, kAccent); }, false)
         && ok;
    return ok;
}
