// The account dialogs' pictures.
#include "imagegen.h"

#include <QPainterPath>

using namespace imagegen;

namespace {
// Grey for the password eye when its field is idle; the active variants use kAccent instead.
const QColor kIconGrey(156, 156, 156);
const QColor kLine(225, 225, 230);

// An eye across a square of side s; open shows the pupil, closed a slash.
void eye(QPainter &p, qreal s, const QColor &color, bool open)
{
    // The outline is two quadratic curves between the same end points, (0.1s, 0.5s) and (0.9s,
    // 0.5s), with control points above and below. That gives an almond shape symmetric about the
    // middle line. At s = 40 the ends are (4, 20) and (36, 20), and the lids peak 7.6 px from the
    // middle, at y = 12.4 and 27.6.
    QPainterPath outline;
    outline.moveTo(0.1 * s, 0.5 * s);
    outline.quadTo(0.5 * s, 0.12 * s, 0.9 * s, 0.5 * s);
    outline.quadTo(0.5 * s, 0.88 * s, 0.1 * s, 0.5 * s);
    // Pen width scales with s, so the 40 px files get a 2.8 px stroke.
    p.setPen(QPen(color, 0.07 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0.5 * s, 0.5 * s), 0.12 * s, 0.12 * s);
    // The closed eye erases a wide band first and then draws a narrower slash inside it. At s = 40
    // the cleared band is 6.4 px and the slash is 2.8 px, which leaves 1.8 px of gap on each side.
    if (!open) {
        // A gap around the slash keeps it readable over the outline.
        p.setPen(QPen(Qt::white, 0.16 * s, Qt::SolidLine, Qt::RoundCap));
        // Clear mode wipes destination pixels whatever the pen colour, so the white pen only sets
        // the width of the band.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawLine(QPointF(0.2 * s, 0.8 * s), QPointF(0.8 * s, 0.2 * s));
        // Without the switch back to SourceOver, the slash and every later shape on this painter
        // would erase pixels instead of drawing them.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(QPen(color, 0.07 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.2 * s, 0.8 * s), QPointF(0.8 * s, 0.2 * s));
    }
}

void person(QPainter &p, const QPointF &centre, qreal r, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(centre.x(), centre.y() - 0.28 * r), 0.34 * r, 0.34 * r);
    QPainterPath body;
    body.moveTo(centre.x() - 0.62 * r, centre.y() + 0.62 * r);
    body.cubicTo(centre.x() - 0.6 * r, centre.y() + 0.12 * r, centre.x() + 0.6 * r, centre.y() + 0.12 * r,
                 centre.x() + 0.62 * r, centre.y() + 0.62 * r);
    body.closeSubpath();
    p.drawPath(body);
}

// A padlock whose body is the given rectangle, with the shackle drawn above its top edge.
void padlock(QPainter &p, const QRectF &body, const QColor &color)
{
    p.setPen(QPen(color, body.width() * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const qreal w = body.width() * 0.62;
    // The angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the ellipse.
    // The ends of the half-ellipse fall at its middle height, top - 0.1w. For the 44 x 36 body
    // used below, w = 27.28 and the arc ends 2.7 px above the body.
    p.drawArc(QRectF(body.center().x() - w / 2, body.top() - w * 0.7, w, w * 1.2), 0, 180 * 16);
    // These two short legs join the arc's ends, at top - 0.1w, to the body's top edge.
    p.drawLine(QPointF(body.center().x() - w / 2, body.top() - w * 0.1), QPointF(body.center().x() - w / 2, body.top()));
    p.drawLine(QPointF(body.center().x() + w / 2, body.top() - w * 0.1), QPointF(body.center().x() + w / 2, body.top()));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(body, body.width() * 0.14, body.width() * 0.14);
    p.setBrush(Qt::white);
    // The keyhole is a white disc just above the centre plus a slot below it. Both are drawn after
    // the body so they sit on top of it.
    p.drawEllipse(QPointF(body.center().x(), body.center().y() - body.height() * 0.08), body.width() * 0.1,
                  body.width() * 0.1);
    p.drawRoundedRect(QRectF(body.center().x() - body.width() * 0.04, body.center().y(), body.width() * 0.08,
                             body.height() * 0.25),
                      2, 2);
}

// The side argument is ignored, because every coordinate is absolute within the 420 x 286 canvas.
void defaultPasswordPicture(QPainter &p, qreal)
{
    // Drawn at 420 x 286, shown at half size.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(241, 239, 254));
    p.drawEllipse(QRectF(60, 18, 300, 250));
    // A sign-in card with a masked password.
    const QRectF card(70, 78, 230, 150);
    // The shadow is the same card shifted 6 px down in translucent black. It is drawn first so the
    // white card covers all of it except the bottom edge.
    p.setBrush(QColor(0, 0, 0, 16));
    p.drawRoundedRect(card.translated(0, 6), 16, 16);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 16, 16);
    p.setBrush(kLine);
    p.drawRoundedRect(QRectF(card.left() + 24, card.top() + 26, 120, 12), 6, 6);
    p.setBrush(QColor(245, 245, 247));
    p.setPen(QPen(kLine, 2));
    const QRectF field(card.left() + 24, card.top() + 56, card.width() - 48, 40);
    p.drawRoundedRect(field, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(92, 92, 92));
    // Six dots 20 px apart starting 20 px into the field. With the field's left edge at 94 they
    // fall at x = 114 to 214, inside its right edge at 276.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(field.left() + 20 + i * 20, field.center().y()), 5, 5);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(card.left() + 24, card.bottom() - 36, card.width() - 48, 16), 8, 8);
    // The shield and lock that ask for a change.
    QPainterPath shield;
    // The shield is symmetric about x = 310: each control point on the right, such as 372, has a
    // mirror on the left, 248. The padlock at 288 + 44 / 2 shares that axis.
    const QPointF top(310, 60);
    shield.moveTo(top);
    shield.cubicTo(QPointF(336, 76), QPointF(356, 78), QPointF(372, 78));
    shield.cubicTo(QPointF(372, 150), QPointF(352, 188), QPointF(310, 210));
    shield.cubicTo(QPointF(268, 188), QPointF(248, 150), QPointF(248, 78));
    shield.cubicTo(QPointF(264, 78), QPointF(284, 76), top);
    p.setBrush(QColor(0, 0, 0, 20));
    p.drawPath(shield.translated(0, 6));
    // The gradient runs corner to corner across the shield's bounding box, from (248, 60) to (372,
    // 210).
    QLinearGradient fill(QPointF(248, 60), QPointF(372, 210));
    fill.setColorAt(0, QColor(126, 110, 250));
    fill.setColorAt(1, kAccent);
    p.setBrush(fill);
    p.drawPath(shield);
    padlock(p, QRectF(288, 120, 44, 36), Qt::white);
    // Sparkles.
    p.setBrush(QColor(255, 196, 61));
    p.drawEllipse(QPointF(96, 52), 7, 7);
    p.setBrush(QColor(126, 110, 250, 120));
    p.drawEllipse(QPointF(384, 222), 9, 9);
    p.drawEllipse(QPointF(58, 200), 5, 5);
}
} // namespace

ZINTRA_PICTURES(account)
{
    // Each result is folded in with &=, which does not short-circuit, so every picture is still
    // written after a failed save.
    bool ok = true;
    ok &= save("x", QSize(12, 12), [](QPainter &p, qreal s) {
        // The cross keeps 1.5 px clear on every side of the 12 px square.
        cross(p, QRectF(1.5, 1.5, s - 3, s - 3), QColor(92, 92, 92), 1.4);
    }, true);
    ok &= save("download_tips_close", QSize(12, 12), [](QPainter &p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 220, 224));
        p.drawEllipse(QRectF(0, 0, s, s));
        cross(p, QRectF(3.8, 3.8, s - 7.6, s - 7.6), Qt::white, 1.3);
    }, true);
    // Names carrying @2x are drawn once, with withDouble false, at their doubled pixel size. The
    // shapes scale with s, so eye() fills the 40 px square.
    ok &= save("pwd_normal@2x", QSize(40, 40), [](QPainter &p, qreal s) { eye(p, s, kIconGrey, false); }, false);
    ok &= save("pwd_normal_active@2x", QSize(40, 40), [](QPainter &p, qreal s) { eye(p, s, kAccent, false); }, false);
    ok &= save("pwd_open@2x", QSize(40, 40), [](QPainter &p, qreal s) { eye(p, s, kIconGrey, true); }, false);
    ok &= save("pwd_open_active@2x", QSize(40, 40), [](QPainter &p, qreal s) { eye(p, s, kAccent, true); }, false);
    // A left-pointing chevron; its 2.6 px pen stays fixed while the points scale with s.
    ok &= save("back_to@2x", QSize(24, 24), [](QPainter &p, qreal s) {
        p.setPen(QPen(QColor(92, 92, 92), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(0.62 * s, 0.2 * s), QPointF(0.32 * s, 0.5 * s));
        p.drawLine(QPointF(0.32 * s, 0.5 * s), QPointF(0.62 * s, 0.8 * s));
    }, false);
    ok &= save("batch_chackable", QSize(18, 18), [](QPainter &p, qreal s) {
        p.setPen(QPen(QColor(200, 200, 204), 1.2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1.5, 1.5, s - 3, s - 3), 3, 3);
    }, true);
    ok &= save("batch_checked_zintra", QSize(18, 18), [](QPainter &p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(1, 1, s - 2, s - 2), 3, 3);
        checkMark(p, s, Qt::white, 1.8);
    }, true);
    // The side argument is unused here. The figure is clipped to the 46 px disc, so its shoulders
    // are cut off at the circle's edge.
    ok &= save("uc_normal@2x", QSize(120, 104), [](QPainter &p, qreal) {
        p.setPen(Qt::NoPen);
        QLinearGradient fill(QPointF(10, 0), QPointF(110, 104));
        fill.setColorAt(0, QColor(126, 110, 250));
        fill.setColorAt(1, kAccent);
        p.setBrush(fill);
        p.drawEllipse(QPointF(60, 52), 46, 46);
        // save/restore keeps the clip to the figure alone.
        p.save();
        QPainterPath clip;
        clip.addEllipse(QPointF(60, 52), 46, 46);
        p.setClipPath(clip);
        // Centre (60, 60) with r = 52 puts the head, of radius 17.7, at y = 45.4. The shoulders
        // reach y = 92.2, within the disc's bottom at y = 98.
        person(p, QPointF(60, 60), 52, QColor(255, 255, 255, 235));
        p.restore();
    }, false);
    ok &= save("change_default_pwd_img@2x", QSize(420, 286), defaultPasswordPicture, false);
    return ok;
}
