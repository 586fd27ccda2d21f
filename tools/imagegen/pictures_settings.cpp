// The settings window's pictures.
#include "imagegen.h"

#include <QPainterPath>
#include <QtMath>

using namespace imagegen;

namespace {
// Also the track colour of the switch when it is off.
const QColor kBoxBorder(197, 197, 197);
const QColor kIconDark(92, 92, 92);
const QColor kHelpGrey(176, 176, 176);

// A cog of side s: eight teeth round a ring.
void cog(QPainter &p, qreal s, const QColor &color)
{
    const QPointF c(s / 2, s / 2);
    QPainterPath teeth;
    const int count = 8;
    // Each tooth is a rounded bar from 0.45 s to 0.25 s above the centre, turned by i times 45
    // degrees. For s of 24 a tooth is 3.36 wide and reaches 10.8 from the centre. The outer part
    // of the ring, at 0.31 s, overlaps every tooth.
    for (int i = 0; i < count; ++i) {
        const qreal a = 2 * M_PI * i / count;
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotateRadians(a);
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-0.07 * s, -0.45 * s, 0.14 * s, 0.2 * s), 0.03 * s, 0.03 * s);
        teeth.addPath(t.map(tooth));
    }
    QPainterPath ring;
    ring.addEllipse(c, 0.31 * s, 0.31 * s);
    QPainterPath hole;
    hole.addEllipse(c, 0.13 * s, 0.13 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Merging teeth and ring into one path before cutting the hole means overlapping parts are
    // painted once and the hole is left unpainted, instead of being covered by a separately drawn
    // shape.
    p.drawPath(teeth.united(ring).subtracted(hole));
}

// A pencil across a square of side s.
void pencil(QPainter &p, qreal s, const QColor &color)
{
    // The translation and rotation are undone by restore, so the caller's later drawing is not
    // tilted.
    p.save();
    p.translate(s / 2, s / 2);
    p.rotate(45);
    const qreal w = 0.2 * s;
    const qreal len = 0.62 * s;
    QPainterPath body;
    // The body runs from minus half the length to 0.28 of the length, and the tip starts at 0.32
    // of the length, leaving a small gap. For s of 20 the length is 12.4: the body ends at 3.472,
    // and the tip runs from 3.968 to 7.0.
    body.addRoundedRect(QRectF(-w / 2, -len / 2, w, len * 0.78), 0.04 * s, 0.04 * s);
    QPainterPath tip;
    tip.moveTo(-w / 2, len / 2 - len * 0.18);
    tip.lineTo(w / 2, len / 2 - len * 0.18);
    tip.lineTo(0, len / 2 + 0.04 * s);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(body);
    p.drawPath(tip);
    p.restore();
}

// A switch of 24 x 16: a rounded track with the knob at the left (off) or
// the right (on).
void toggleSwitch(QPainter &p, bool on)
{
    p.setPen(Qt::NoPen);
    // on picks both the track colour and the knob position: x 2 at the left, or x 12 at the right,
    // of the track from 1 to 23.
    p.setBrush(on ? kBrand : kBoxBorder);
    p.drawRoundedRect(QRectF(1, 2, 22, 12), 6, 6);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(on ? 12 : 2, 3, 10, 10));
}

void checkedBox(QPainter &p, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBrand);
    p.drawRoundedRect(QRectF(1, 1, s - 2, s - 2), 3, 3);
    // The check mark is laid out over the full side s, over the filled box that is inset by one
    // pixel.
    checkMark(p, s, Qt::white, 1.6);
}

void helpMark(QPainter &p, qreal s, const QColor &color)
{
    p.setPen(QPen(color, 0.075 * s));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(0.2 * s, 0.2 * s, 0.6 * s, 0.6 * s));
    // The text box is 0.02 s taller than the circle, which lowers its centre by 0.01 s.
    glyph(p, QRectF(0.2 * s, 0.2 * s, 0.6 * s, 0.62 * s), "?", color, 0.42 * s);
}
} // namespace

ZINTRA_PICTURES(settings)
{
    bool ok = true;
    ok &= save("setting/checkbox", QSize(16, 16), [](QPainter &p, qreal s) {
        p.setPen(QPen(kBoxBorder, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1.5, 1.5, s - 3, s - 3), 3, 3);
    }, true);
    // checkedBox already takes a painter and a size, so it is passed directly as the draw
    // callback.
    ok &= save("setting/zintra/checkbox_checked", QSize(16, 16), checkedBox, true);
    // The tag options' form names the pictures of its own folder.
    ok &= save("setting/fenwold/checkbox_checked", QSize(16, 16), checkedBox, true);
    ok &= save("fenwold/check_n", QSize(24, 16), [](QPainter &p, qreal) { toggleSwitch(p, false); }, true);
    ok &= save("fenwold/check_h", QSize(24, 16), [](QPainter &p, qreal) { toggleSwitch(p, true); }, true);
    ok &= save("setting/setting", QSize(24, 24), [](QPainter &p, qreal s) { cog(p, s, kBrand); }, true);
    ok &= save("setting/close", QSize(24, 24), [](QPainter &p, qreal) {
        cross(p, QRectF(7, 7, 10, 10), kIconDark, 1.5);
    }, true);
    ok &= save("setting/edit", QSize(20, 20), [](QPainter &p, qreal s) { pencil(p, s, kGrey); }, true);
    ok &= save("setting/zintra/edit_hover", QSize(20, 20), [](QPainter &p, qreal s) { pencil(p, s, kBrand); }, true);
    ok &= save("setting/zintra/smart", QSize(20, 20), [](QPainter &p, qreal s) {
        // A lightning bolt: one-click downloads.
        QPainterPath bolt;
        // The bolt is one closed six-point outline: a top stroke down to the left, a step right, a
        // lower stroke down, and a return up through a second step. It is filled with no pen.
        bolt.moveTo(0.58 * s, 0.08 * s);
        bolt.lineTo(0.22 * s, 0.56 * s);
        bolt.lineTo(0.48 * s, 0.56 * s);
        bolt.lineTo(0.40 * s, 0.92 * s);
        bolt.lineTo(0.78 * s, 0.42 * s);
        bolt.lineTo(0.52 * s, 0.42 * s);
        bolt.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kBrand);
        p.drawPath(bolt);
    }, true);
    ok &= save("paste_url/help", QSize(20, 20), [](QPainter &p, qreal s) { helpMark(p, s, kHelpGrey); }, true);
    ok &= save("paste_url/help_hover", QSize(20, 20), [](QPainter &p, qreal s) { helpMark(p, s, kBrand); }, true);
    ok &= save("paste_url/dropdown", QSize(16, 16), [](QPainter &p, qreal) {
        p.translate(4, 6);
        chevron(p, QSizeF(8, 4.5), false, kIconDark);
    }, true);
    return ok;
}
