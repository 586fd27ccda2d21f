// Pictures of the search header area: filter marks, chip close, batch header.
#include "imagegen.h"

#include <QPainterPath>

using namespace imagegen;

namespace {
// Pictures whose file name carries "@2x" are drawn at twice their logical
// size in one file.
bool saveDouble(const QString &name, QSize logical, const std::function<void(QPainter &)> &draw)
{
    // Doubling the canvas and scaling the painter by two lets each draw routine keep its logical
    // coordinates. A 16 x 16 picture is written as 32 x 32 pixels, with every stroke twice as
    // thick.
    return save(name, logical * 2, [&](QPainter &p, qreal) {
        p.scale(2, 2);
        draw(p);
    }, false);
}

void optionMark(QPainter &p, bool checked)
{
    // The 13-pixel box starts at 1.5 so that the 1.2-pixel pen centred on its edge reaches at most
    // 15.1 and stays inside the 16-pixel picture.
    const QRectF box(1.5, 1.5, 13, 13);
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawRoundedRect(box, 3, 3);
        checkMark(p, 16, Qt::white, 1.6);
    } else {
        p.setPen(QPen(QColor(197, 197, 197), 1.2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 3, 3);
    }
}
}

ZINTRA_PICTURES(searchheader)
{
    bool ok = true;
    // &= does not short-circuit, so later pictures are still saved after one fails, and the result
    // is false if any save failed.
    ok &= save("filter_close", QSize(12, 12), [](QPainter &p, qreal s) {
        cross(p, QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6), Qt::white, s / 8);
    }, false);
    ok &= saveDouble("checkable@2x", QSize(16, 16), [](QPainter &p) { optionMark(p, false); });
    ok &= saveDouble("checked@2x", QSize(16, 16), [](QPainter &p) { optionMark(p, true); });
    ok &= saveDouble("back_blue@2x_zintra", QSize(16, 16), [](QPainter &p) {
        QPen pen(kAccent, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        p.drawPolyline(QPolygonF() << QPointF(7.5, 3.5) << QPointF(3, 8) << QPointF(7.5, 12.5));
    });
    ok &= save("paste_url/dropdown", QSize(16, 16), [](QPainter &p, qreal s) {
        p.translate(s * 0.25, s * 0.375);
        chevron(p, QSizeF(s * 0.5, s * 0.25), false, QColor(16, 20, 23));
    }, false);
    return ok;
}
