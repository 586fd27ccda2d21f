// Pictures of the search results pages.
#include "imagegen.h"

#include <QPainterPath>

#include <cmath>

using namespace imagegen;

namespace {
// These are text and icon shades, from darkest to lightest.
const QColor kDark(51, 51, 51);
const QColor kMid(88, 88, 88);
const QColor kSoft(156, 156, 156);

// This saves at twice the logical size and scales the painter by 2, so draw works in logical
// coordinates: a 16×16 picture becomes a 32×32 file. save's qreal is ignored, so callers pass
// their own sizes.
bool saveDouble(const QString &name, QSize logical, const std::function<void(QPainter &)> &draw)
{
    return save(name, logical * 2, [&](QPainter &p, qreal) {
        p.scale(2, 2);
        draw(p);
    }, false);
}

void funnel(QPainter &p, const QColor &color)
{
    // The coordinates are fixed for an 18×18 logical box. The outline narrows from a top 13 wide
    // at y 3.5 to a stem 3 wide, from x 7.5 to 10.5.
    p.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF() << QPointF(2.5, 3.5) << QPointF(15.5, 3.5) << QPointF(10.5, 9.5)
                              << QPointF(10.5, 14.5) << QPointF(7.5, 15.5) << QPointF(7.5, 9.5));
}

void downloadArrow(QPainter &p, qreal s, const QColor &color)
{
    // The pen width is s/9, 1.56 at s 14. The shaft stops at 0.62 and the head's tip is at 0.64,
    // so their round caps meet. The line at 0.86 is the tray.
    p.setPen(QPen(color, s / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(s / 2, s * 0.12), QPointF(s / 2, s * 0.62));
    p.drawPolyline(QPolygonF() << QPointF(s * 0.28, s * 0.42) << QPointF(s / 2, s * 0.64)
                               << QPointF(s * 0.72, s * 0.42));
    p.drawLine(QPointF(s * 0.14, s * 0.86), QPointF(s * 0.86, s * 0.86));
}

void retry(QPainter &p, qreal s, const QColor &color)
{
    p.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The ring is inset 2.5 on each side. The arc starts at 60° and sweeps 290° counter-clockwise
    // to 350°, leaving a 70° opening at the upper right where the arrowhead polyline sits.
    const QRectF ring(2.5, 2.5, s - 5, s - 5);
    p.drawArc(ring, 60 * 16, 290 * 16);
    p.drawPolyline(QPolygonF() << QPointF(s * 0.62, s * 0.14) << QPointF(s * 0.78, s * 0.22)
                               << QPointF(s * 0.7, s * 0.38));
}

void tickBox(QPainter &p, bool partial)
{
    // A 14 px accent square with 3 px corners sits inside the 16 logical box. partial draws a dash
    // across y 8; otherwise checkMark is drawn at the box's full size.
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    if (partial) {
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    } else {
        checkMark(p, 16, Qt::white, 1.6);
    }
}

// A magnifier over an empty page: the look of "nothing found".
void emptyResult(QPainter &p, qreal w, qreal h)
{
    // Positions scale with w and h, but the stroke widths (2, 3, 6) and the radius 8 are fixed.
    // Under saveDouble they double in the file, while noFind draws them at face value. The lens
    // radius uses w on both axes so the lens stays round.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(241, 244, 248));
    p.drawEllipse(QRectF(w * 0.1, h * 0.78, w * 0.8, h * 0.14));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(210, 214, 224), 2));
    p.drawRoundedRect(QRectF(w * 0.22, h * 0.12, w * 0.44, h * 0.66), 8, 8);
    p.setPen(QPen(QColor(222, 227, 239), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(w * 0.3, h * (0.28 + 0.12 * i)), QPointF(w * 0.56, h * (0.28 + 0.12 * i)));
    p.setPen(QPen(kAccent, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(w * 0.62, h * 0.52), w * 0.13, w * 0.13);
    p.drawLine(QPointF(w * 0.71, h * 0.64), QPointF(w * 0.8, h * 0.76));
}

void badge(QPainter &p, const QPointF &centre, const QString &digit)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kDark);
    // The disc has radius 26, and the digit is laid out in the disc's 52 px bounding square.
    p.drawEllipse(centre, 26, 26);
    glyph(p, QRectF(centre.x() - 26, centre.y() - 26, 52, 52), digit, Qt::white, 30);
}

void dashedArrow(QPainter &p, const QPointF &from, const QPointF &control, const QPointF &to)
{
    // The shaft is dashed and the head solid, so the head is never broken by a gap.
    QPen pen(kSoft, 5, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path(from);
    path.quadTo(control, to);
    p.drawPath(path);
    p.setPen(QPen(kSoft, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A quadratic curve's end tangent points from control to to, so u aligns the head with the
    // curve. control must differ from to, because len is a divisor.
    const QPointF dir = to - control;
    const qreal len = std::hypot(dir.x(), dir.y());
    const QPointF u(dir.x() / len, dir.y() / len);
    const QPointF n(-u.y(), u.x());
    // The head's arms reach 26 px back along u and 18 px to each side along the normal n.
    p.drawPolyline(QPolygonF() << to - u * 26 + n * 18 << to << to - u * 26 - n * 18);
}
}

ZINTRA_PICTURES(search)
{
    bool ok = true;
    // no_result_found@2x becomes a 240×200 file, drawn as 120×100.
    ok &= saveDouble("no_result_found@2x", QSize(120, 100), [](QPainter &p) { emptyResult(p, 120, 100); });
    ok &= save("download_list_widget/noFind", QSize(160, 155), [](QPainter &p, qreal) { emptyResult(p, 160, 155); },
               false);
    ok &= save("retry_gray", QSize(16, 16), [](QPainter &p, qreal s) { retry(p, s, kSoft); }, false);
    ok &= save("retry_blue_zintra", QSize(16, 16), [](QPainter &p, qreal s) { retry(p, s, kAccent); }, false);
    ok &= saveDouble("button_down@2x", QSize(11, 11), [](QPainter &p) {
        p.translate(1, 3.5);
        chevron(p, QSizeF(9, 5), false, kDark);
    });
    ok &= saveDouble("button_down_blue@2x", QSize(11, 11), [](QPainter &p) {
        p.translate(1, 3.5);
        chevron(p, QSizeF(9, 5), false, kBrand);
    });
    ok &= saveDouble("search_filter@2x", QSize(18, 18), [](QPainter &p) { funnel(p, kMid); });
    ok &= saveDouble("search_filter_active@2x", QSize(18, 18), [](QPainter &p) { funnel(p, kBrand); });
    ok &= saveDouble("batch_download@2x", QSize(14, 14), [](QPainter &p) { downloadArrow(p, 14, kBrand); });
    ok &= saveDouble("Download@2x", QSize(14, 14), [](QPainter &p) { downloadArrow(p, 14, Qt::white); });
    ok &= saveDouble("batch_checked@2x", QSize(16, 16), [](QPainter &p) { tickBox(p, false); });
    ok &= saveDouble("batch_checked@2x_zintra", QSize(16, 16), [](QPainter &p) { tickBox(p, false); });
    ok &= saveDouble("batch_select@2x_zintra", QSize(16, 16), [](QPainter &p) { tickBox(p, true); });
    // The 897×526 canvas has a fixed layout: two dashed arrows curve up to the top, badge 1 sits
    // below the left one and badge 2 below the right, with the italic word between them.
    ok &= save("search_tip", QSize(897, 526), [](QPainter &p, qreal) {
        dashedArrow(p, QPointF(120, 440), QPointF(80, 200), QPointF(190, 40));
        dashedArrow(p, QPointF(770, 330), QPointF(860, 170), QPointF(760, 40));
        badge(p, QPointF(60, 480), QStringLiteral("1"));
        QFont font("DejaVu Sans");
        font.setPixelSize(30);
        font.setItalic(true);
        p.setFont(font);
        p.setPen(kSoft);
        p.drawText(QRectF(700, 350, 90, 60), Qt::AlignCenter, QStringLiteral("or"));
        badge(p, QPointF(840, 410), QStringLiteral("2"));
    }, false);
    return ok;
}
