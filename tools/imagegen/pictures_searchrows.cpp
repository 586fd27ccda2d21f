// Pictures of the search result rows, their quality lists and the results
// header above them.
#include "imagegen.h"

#include <QPainterPath>

using namespace imagegen;

namespace {
// Light grey used for the page outline and text lines of the parse failure picture.
const QColor kLine(197, 197, 197);

void badge(QPainter &p, const QString &text, const QColor &color)
{
    // Drawn at 56 x 32, shown at 28 x 16.
    p.setPen(QPen(color, 2));
    p.setBrush(Qt::NoBrush);
    // The outline box runs from 2 to 54 across and 3 to 29 down, which leaves room for half of the
    // 2-pixel pen inside the 56 x 32 canvas; the text is placed in the same box.
    p.drawRoundedRect(QRectF(2, 3, 52, 26), 6, 6);
    glyph(p, QRectF(2, 3, 52, 26), text, color, 17);
}

// Round translucent button face with a white symbol drawn by `symbol`.
void roundFace(QPainter &p, qreal s, const std::function<void(QPainter &, qreal)> &symbol)
{
    // The disc is painted in two passes: a translucent black fill with no pen, then a white ring
    // whose width is 4% of s (3.2 when s is 80). The symbol comes last so it sits on top of both.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(QRectF(2, 2, s - 4, s - 4));
    p.setPen(QPen(Qt::white, s * 0.04));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2, 2, s - 4, s - 4));
    symbol(p, s);
}

void downArrow(QPainter &p, const QRectF &box, const QColor &color, qreal width)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const qreal cx = box.center().x();
    // The shaft stops 30% of the height above the bottom, where the head meets it. For the 3, 2,
    // 10, 12 box used below, cx is 8, the shaft ends at 10.4, the arms start at x 5 and 11 at y
    // 7.04, and the base line runs along y 14.
    p.drawLine(QPointF(cx, box.top()), QPointF(cx, box.bottom() - box.height() * 0.3));
    p.drawPolyline(QPolygonF() << QPointF(box.left() + box.width() * 0.2, box.top() + box.height() * 0.42)
                               << QPointF(cx, box.bottom() - box.height() * 0.3)
                               << QPointF(box.right() - box.width() * 0.2, box.top() + box.height() * 0.42));
    p.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.right(), box.bottom()));
}

void funnel(QPainter &p, const QColor &color)
{
    // Drawn at 40 x 40, shown at 20 x 20.
    QPainterPath path;
    // One closed outline: the wide top edge from 8 to 32, a taper to the stem, then the stem from
    // 17 to 23 with a slanted foot (y 30 on the right, y 33 on the left).
    path.moveTo(8, 10);
    path.lineTo(32, 10);
    path.lineTo(23, 21);
    path.lineTo(23, 30);
    path.lineTo(17, 33);
    path.lineTo(17, 21);
    path.closeSubpath();
    p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void personSilhouette(QPainter &p, qreal s, const QColor &back)
{
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    // The back colour fills the whole square. Two translucent white ellipses form a head and
    // shoulders. The shoulder ellipse reaches 1.08 s, so the canvas edge cuts it flat; for s of 80
    // it would end at 86.4.
    p.drawRect(QRectF(0, 0, s, s));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(s * 0.34, s * 0.2, s * 0.32, s * 0.32));
    p.drawEllipse(QRectF(s * 0.18, s * 0.58, s * 0.64, s * 0.5));
}
} // namespace

ZINTRA_PICTURES(searchrows)
{
    bool ok = true;
    // Quality list.
    ok &= save("checked@2x_zintra", QSize(32, 32), [](QPainter &p, qreal s) {
        // An accent disc with a white dot in its middle third, for example 10.88 to 21.12 when s
        // is 32.
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(2, 2, s - 4, s - 4));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(s * 0.34, s * 0.34, s * 0.32, s * 0.32));
    }, false);
    // Each quality badge differs only in its text and outline colour; all are drawn at 56 x 32.
    ok &= save("quality_HQ@2x", QSize(56, 32), [](QPainter &p, qreal) { badge(p, "HQ", QColor(255, 153, 0)); }, false);
    ok &= save("quality_HD@2x", QSize(56, 32), [](QPainter &p, qreal) { badge(p, "HD", kAccent); }, false);
    ok &= save("quality_2K@2x", QSize(56, 32), [](QPainter &p, qreal) { badge(p, "2K", QColor(0, 168, 120)); }, false);
    ok &= save("quality_4K@2x", QSize(56, 32), [](QPainter &p, qreal) { badge(p, "4K", QColor(232, 62, 96)); }, false);
    ok &= save("search_item_audio@2x", QSize(32, 32), [](QPainter &p, qreal) {
        p.setPen(QPen(kAccent, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF() << QPointF(12, 23) << QPointF(12, 7) << QPointF(26, 4) << QPointF(26, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(5, 19, 9, 8));
        p.drawEllipse(QRectF(19, 16, 9, 8));
    }, false);
    ok &= save("search_item_video@2x", QSize(32, 32), [](QPainter &p, qreal) {
        p.setPen(QPen(kAccent, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 8, 19, 16), 3, 3);
        p.drawPolygon(QPolygonF() << QPointF(22, 14) << QPointF(29, 10) << QPointF(29, 22) << QPointF(22, 18));
    }, false);

    // Result rows.
    ok &= save("downloaded_play@2x", QSize(80, 80), [](QPainter &p, qreal s) {
        // The symbol coordinates are fixed numbers fitted to the 80-pixel face, and the size
        // argument is ignored. The triangle spans 32 to 58 across and is centred on y 40.
        roundFace(p, s, [](QPainter &q, qreal) {
            q.setPen(Qt::NoPen);
            q.setBrush(Qt::white);
            q.drawPolygon(QPolygonF() << QPointF(32, 24) << QPointF(58, 40) << QPointF(32, 56));
        });
    }, false);
    ok &= save("downloaded_stop@2x", QSize(80, 80), [](QPainter &p, qreal s) {
        roundFace(p, s, [](QPainter &q, qreal) {
            q.setPen(Qt::NoPen);
            q.setBrush(Qt::white);
            q.drawRoundedRect(QRectF(28, 28, 24, 24), 3, 3);
        });
    }, false);
    ok &= save("search_item_down@2x", QSize(20, 20), [](QPainter &p, qreal) {
        // The shift leaves 4 pixels on each side of the 12-pixel wide chevron in the 20-pixel
        // canvas.
        p.translate(4, 7);
        chevron(p, QSizeF(12, 7), false, kGrey);
    }, false);
    ok &= save("ins_picture_sm@2x", QSize(32, 32), [](QPainter &p, qreal) {
        p.setPen(QPen(Qt::white, 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(5, 7, 22, 18), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(8, 23) << QPointF(15, 15) << QPointF(19, 19) << QPointF(22, 17)
                                  << QPointF(25, 23));
    }, false);
    ok &= save("ins_video_sm@2x", QSize(32, 32), [](QPainter &p, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(11, 8) << QPointF(25, 16) << QPointF(11, 24));
    }, false);
    // Both names in the list get the same drawing, so the two files hold identical pictures.
    for (const char *name : {"download_list_widget/download_arrow_zintra", "download_list_widget/download_arrow"}) {
        ok &= save(name, QSize(16, 16), [](QPainter &p, qreal) {
            downArrow(p, QRectF(3, 2, 10, 12), kAccent, 1.6);
        }, true);
    }
    for (const char *name : {"download_list_widget/arrow_down_zintra", "download_list_widget/arrow_down"}) {
        ok &= save(name, QSize(20, 20), [](QPainter &p, qreal) {
            p.translate(5, 8);
            chevron(p, QSizeF(10, 5), false, kAccent);
        }, true);
    }
    ok &= save("download_list_widget/arrow_up_zintra", QSize(20, 20), [](QPainter &p, qreal) {
        p.translate(5, 7);
        chevron(p, QSizeF(10, 5), true, kAccent);
    }, true);
    ok &= save("download_list_widget/live", QSize(48, 20), [](QPainter &p, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(232, 44, 44));
        // The red pill fills the whole 48 x 20 canvas. The white dot is centred at y 10, and the
        // text box starts at 14 to clear it.
        p.drawRoundedRect(QRectF(0, 0, 48, 20), 4, 4);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(6, 7, 6, 6));
        glyph(p, QRectF(14, 0, 32, 20), "LIVE", Qt::white, 11);
    }, true);
    ok &= save("download_list_widget/downloaded", QSize(20, 20), [](QPainter &p, qreal s) {
        QPainterPath corner;
        // The triangle covers the top-right half of the square: (0, 0), (s, 0), (s, s). Every
        // point of the check mark has y below x, so the mark stays on the green part.
        corner.moveTo(0, 0);
        corner.lineTo(s, 0);
        corner.lineTo(s, s);
        corner.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 168, 120));
        p.drawPath(corner);
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF() << QPointF(10, 6) << QPointF(12.5, 8.5) << QPointF(17, 3.5));
    }, true);
    ok &= save("parse_failed@2x", QSize(240, 172), [](QPainter &p, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(241, 244, 248));
        // The layers are painted back to front: pale backdrop disc, white page with a grey
        // outline, text lines, red error disc and, last, a faint ground shadow.
        p.drawEllipse(QRectF(50, 10, 140, 140));
        p.setBrush(Qt::white);
        p.setPen(QPen(kLine, 3));
        p.drawRoundedRect(QRectF(78, 34, 84, 100), 8, 8);
        p.setPen(QPen(kLine, 4, Qt::SolidLine, Qt::RoundCap));
        // The three lines sit at y 58, 76 and 94 and end at x 146, 134 and 122, so each is 12
        // pixels shorter than the one above.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(94, 58 + i * 18), QPointF(146 - i * 12, 58 + i * 18));
        // The white pen rings the red disc so it reads as separate from the page corner it
        // overlaps.
        p.setPen(QPen(Qt::white, 4));
        p.setBrush(QColor(248, 89, 89));
        p.drawEllipse(QRectF(136, 100, 44, 44));
        cross(p, QRectF(150, 114, 16, 16), Qt::white, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 16));
        p.drawEllipse(QRectF(80, 156, 80, 10));
    }, false);
    ok &= save("parse_retry", QSize(16, 16), [](QPainter &p, qreal) {
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree. The arc starts at 60 degrees and spans 270,
        // leaving a 90-degree gap on the right. The arrow head sits at the arc's start, near the
        // top.
        p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 270 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(9, 1) << QPointF(13.5, 3.5) << QPointF(9.5, 6.5));
    }, true);

    // Results header.
    ok &= save("filter_n", QSize(40, 40), [](QPainter &p, qreal) { funnel(p, QColor(92, 92, 92)); }, false);
    // Same funnel outline as the picture above, differing only in colour.
    ok &= save("filter_h_zintra", QSize(40, 40), [](QPainter &p, qreal) { funnel(p, kAccent); }, false);
    ok &= save("channel_background", QSize(80, 80), [](QPainter &p, qreal s) {
        // The silhouette fills the whole canvas, since the size argument is passed as its side.
        personSilhouette(p, s, QColor(196, 204, 214));
    }, true);
    return ok;
}
