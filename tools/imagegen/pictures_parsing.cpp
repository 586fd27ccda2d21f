// The link-parsing front-ends' pictures.
#include "imagegen.h"

#include <QLinearGradient>

using namespace imagegen;

namespace {
const QColor kSoftCross(120, 126, 140);

// Pictures whose file name carries "@2x" are drawn at twice their logical
// size in one file.
bool saveDouble(const QString &name, QSize logical, const std::function<void(QPainter &)> &draw)
{
    return save(name, logical * 2, [&](QPainter &p, qreal) {
        p.scale(2, 2);
        draw(p);
    }, false);
}

// A film frame: the badge of a video post.
void videoBadge(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 4, 9.5, 8), 1.5, 1.5);
    p.drawPolygon(QPolygonF() << QPointF(11.5, 7) << QPointF(14.5, 5) << QPointF(14.5, 11) << QPointF(11.5, 9));
}

} // namespace

ZINTRA_PICTURES(parsing)
{
    bool ok = true;
    ok &= save("paste_url/close", QSize(24, 24), [](QPainter &p, qreal) {
        cross(p, QRectF(7, 7, 10, 10), kSoftCross, 1.6);
    }, true);
    ok &= save("parse_window_bg", QSize(528, 544), [](QPainter &p, qreal) {
        QLinearGradient fade(0, 0, 0, 544);
        fade.setColorAt(0, QColor(236, 240, 255));
        fade.setColorAt(0.35, Qt::white);
        fade.setColorAt(1, Qt::white);
        p.fillRect(QRectF(0, 0, 528, 544), fade);
    }, false);
    ok &= saveDouble("batch_ins_video@2x", QSize(16, 16), videoBadge);
    return ok;
}
