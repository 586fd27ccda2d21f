// The self-update dialogs' pictures.
#include "imagegen.h"

#include "widgets/customshadoweffect.h"

#include <QImage>
#include <QPainterPath>

using namespace imagegen;

namespace {
const QColor kHeaderStart(90, 72, 243);
const QColor kHeaderEnd(44, 152, 226);

// A white rounded card with a soft shadow, inset so the shadow fits.
void shadowedCard(QPainter &p, QSize canvas, const QRectF &card, qreal radius)
{
    // The shadow is built on a separate transparent image: a black copy of the card moved 3 pixels
    // down, passed through blurAlpha and drawn at 18% opacity. The white card is then painted at
    // its true place on top.
    QImage solid(canvas, QImage::Format_ARGB32_Premultiplied);
    solid.fill(Qt::transparent);
    {
        // This painter lives in its own block, so it is destroyed and has finished drawing before
        // the image is blurred.
        QPainter s(&solid);
        s.setRenderHint(QPainter::Antialiasing);
        s.setPen(Qt::NoPen);
        s.setBrush(Qt::black);
        s.drawRoundedRect(card.translated(0, 3), radius, radius);
    }
    // save and restore keep the 18% opacity from applying to the white card drawn next.
    p.save();
    p.setOpacity(0.18);
    p.drawImage(QPointF(0, 0), blurAlpha(solid, 10));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, radius, radius);
}

// The offer family's card: a coloured header with an update badge over a
// white body. The header leaves room for the close cross at its top right.
void offerBackground(QPainter &p)
{
    const QRectF card(0, 0, 459, 506);
    QPainterPath outline;
    outline.addRoundedRect(card, 20, 20);
    p.setPen(Qt::NoPen);
    p.fillPath(outline, Qt::white);

    QPainterPath header;
    header.moveTo(0, 0);
    header.lineTo(459, 0);
    header.lineTo(459, 128);
    // The header's lower edge curves down from y 128 at both sides; its middle point reaches y
    // 153.5.
    header.cubicTo(360, 162, 110, 162, 0, 128);
    header.closeSubpath();
    QLinearGradient fill(0, 0, 459, 150);
    fill.setColorAt(0, kHeaderStart);
    fill.setColorAt(1, kHeaderEnd);
    // Clipping the header to the rounded card outline gives it the card's rounded top corners.
    p.fillPath(header.intersected(outline), fill);

    // Soft rings behind the badge.
    p.setBrush(QColor(255, 255, 255, 26));
    // The three circles, of radius 66, 52 and 38, share a centre at x 229.5, the middle of the
    // 459-pixel card. They grow more opaque towards the white core.
    p.drawEllipse(QPointF(229.5, 74), 66, 66);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(229.5, 74), 52, 52);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(229.5, 74), 38, 38);
    // Upward arrow: a new version.
    QPainterPath arrow;
    // The arrow is symmetric about x 229.5: its head spans 209 to 250, 20.5 on each side, and its
    // stem spans 222 to 237, 7.5 on each side.
    arrow.moveTo(229.5, 50);
    arrow.lineTo(250, 73);
    arrow.lineTo(237, 73);
    arrow.lineTo(237, 96);
    arrow.lineTo(222, 96);
    arrow.lineTo(222, 73);
    arrow.lineTo(209, 73);
    arrow.closeSubpath();
    QLinearGradient arrowFill(209, 50, 250, 96);
    arrowFill.setColorAt(0, kHeaderStart);
    arrowFill.setColorAt(1, kHeaderEnd);
    p.fillPath(arrow, arrowFill);
    // A few sparks.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(120, 46), 4, 4);
    p.drawEllipse(QPointF(342, 100), 3, 3);
    p.drawEllipse(QPointF(90, 104), 2.5, 2.5);
    p.drawEllipse(QPointF(366, 34), 2.5, 2.5);
}
} // namespace

ZINTRA_PICTURES(update)
{
    bool ok = save("upgrade_dialog_bg", QSize(459, 506), [](QPainter &p, qreal) { offerBackground(p); }, true);
    ok = save("upgrade_bg", QSize(449, 264), [](QPainter &p, qreal) {
        // The card leaves 14 pixels at each side, 12 at the top and 16 at the bottom of the 449 x
        // 264 canvas, so the downward-shifted blur has room to fade.
        shadowedCard(p, QSize(449, 264), QRectF(14, 12, 421, 236), 16);
    }, true) && ok;
    ok = save("white_x", QSize(18, 18), [](QPainter &p, qreal) {
        cross(p, QRectF(4, 4, 10, 10), Qt::white, 2);
    }, true) && ok;
    ok = save("upgrade_black_x", QSize(18, 18), [](QPainter &p, qreal) {
        cross(p, QRectF(4, 4, 10, 10), QColor(40, 40, 40), 2);
    }, true) && ok;
    ok = save("icon_close", QSize(14, 14), [](QPainter &p, qreal) {
        cross(p, QRectF(3, 3, 8, 8), QColor(112, 112, 112), 1.6);
    }, true) && ok;
    return ok;
}
