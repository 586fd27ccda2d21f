// The widget kit's pictures.
#include "imagegen.h"

#include "widgets/customshadoweffect.h"

#include <QImage>
#include <QPainterPath>

using namespace imagegen;

namespace {
// A soft shadow for a 20-pixel border image: the slices around the middle
// hold the shadow, the middle stays clear for the white content.
QImage dialogShadow()
{
    // The image is a 3 x 3 grid of 20-pixel slices, 60 x 60 in all.
    const int border = 20;
    const int side = 3 * border;
    QImage solid(side, side, QImage::Format_ARGB32_Premultiplied);
    solid.fill(Qt::transparent);
    {
        QPainter p(&solid);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 255));
        // The solid block spans x 18 to 42 and y 20 to 42, a little wider than the middle slice
        // and reaching 2 pixels below it, so the blur spills into the slices around it.
        p.drawRoundedRect(QRectF(border - 2, border, border + 4, border + 2), 6, 6);
    }
    QImage blurred = blurAlpha(solid, 22);
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setOpacity(0.28);
    p.drawImage(0, 0, blurred);
    p.setOpacity(1);
    // In Clear mode the fill sets pixels to zero whatever the brush colour, which empties the
    // middle slice.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRect(border, border, border, border), Qt::transparent);
    return out;
}

void networkErrorPicture(QPainter &p, qreal)
{
    // Drawn at 172 x 198, shown at half size.
    const QRectF globe(26, 30, 120, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 242, 250));
    // A paler halo 14 pixels wider on every side sits behind the globe.
    p.drawEllipse(globe.adjusted(-14, -14, 14, 14));
    p.setBrush(QColor(214, 228, 246));
    p.drawEllipse(globe);
    p.setPen(QPen(QColor(140, 170, 210), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(globe);
    p.drawEllipse(QRectF(globe.center().x() - 26, globe.top(), 52, globe.height()));
    p.drawLine(QPointF(globe.center().x(), globe.top()), QPointF(globe.center().x(), globe.bottom()));
    p.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
    p.drawLine(QPointF(globe.left() + 12, globe.top() + 32), QPointF(globe.right() - 12, globe.top() + 32));
    p.drawLine(QPointF(globe.left() + 12, globe.bottom() - 32), QPointF(globe.right() - 12, globe.bottom() - 32));
    // Broken link badge.
    const QRectF badge(104, 112, 52, 52);
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(QColor(248, 89, 89));
    p.drawEllipse(badge);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The exclamation bar spans y 123 to 143 and the dot is centred at y 152, both on x 130, the
    // badge's centre.
    p.drawRoundedRect(QRectF(badge.center().x() - 3.5, badge.top() + 11, 7, 20), 3, 3);
    p.drawEllipse(QPointF(badge.center().x(), badge.bottom() - 12), 4, 4);
    // Ground shadow.
    p.setBrush(QColor(0, 0, 0, 18));
    p.drawEllipse(QRectF(46, 178, 80, 12));
}
} // namespace

ZINTRA_PICTURES(widgets)
{
    save("logo@2x", QSize(40, 40), [](QPainter &p, qreal s) {
        brandTile(p, s);
        QPainterPath z;
        // The four points trace a Z: top edge, diagonal down to the left, bottom edge, drawn with
        // one round-joined white stroke over the tile.
        z.moveTo(0.28 * s, 0.28 * s);
        z.lineTo(0.72 * s, 0.28 * s);
        z.lineTo(0.28 * s, 0.72 * s);
        z.lineTo(0.72 * s, 0.72 * s);
        p.setPen(QPen(Qt::white, s * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(z);
    }, false);

    save("close", QSize(16, 16), [](QPainter &p, qreal) {
        cross(p, QRectF(4, 4, 8, 8), QColor(92, 92, 92), 1.5);
    }, true);
    save("msg_x", QSize(14, 14), [](QPainter &p, qreal) {
        cross(p, QRectF(2.5, 2.5, 9, 9), kGrey, 1.5);
    }, true);
    save("nav_close@2x", QSize(32, 32), [](QPainter &p, qreal) {
        cross(p, QRectF(9, 9, 14, 14), Qt::black, 3);
    }, false);

    save("std_msg_ask", QSize(47, 47), [](QPainter &p, qreal s) {
        p.setPen(Qt::NoPen);
        // The accent colour at alpha 28 makes a faint halo around the solid inner disc.
        p.setBrush(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 28));
        p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(6, 6, s - 12, s - 12));
        // The text box is one pixel taller than the disc, which lowers the question mark by half a
        // pixel.
        glyph(p, QRectF(6, 6, s - 12, s - 11), "?", Qt::white, 24);
    }, true);

    save("paste_url/checkbox", QSize(30, 30), [](QPainter &p, qreal s) {
        p.setPen(QPen(QColor(197, 197, 197), 1.5));
        p.setBrush(Qt::white);
        // The 6.75 inset leaves a 16.5-pixel box in the 30-pixel canvas.
        p.drawRoundedRect(QRectF(6.75, 6.75, s - 13.5, s - 13.5), 3, 3);
    }, true);
    save("paste_url/zintra/checkbox_checked", QSize(30, 30), [](QPainter &p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBrand);
        p.drawRoundedRect(QRectF(6, 6, s - 12, s - 12), 3, 3);
        checkMark(p, s, Qt::white, 2);
    }, true);

    save("std_dropdown", QSize(8, 5), [](QPainter &p, qreal) { chevron(p, QSizeF(8, 5), false, QColor(112, 112, 112)); }, true);
    save("std_dropup", QSize(8, 5), [](QPainter &p, qreal) { chevron(p, QSizeF(8, 5), true, QColor(112, 112, 112)); }, true);

    save("setting/tip", QSize(16, 16), [](QPainter &p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(61, 175, 53));
        p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
        checkMark(p, s, Qt::white, 1.6);
    }, true);
    save("msg_failed_icon@2x", QSize(32, 32), [](QPainter &p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(248, 89, 89));
        p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
        cross(p, QRectF(11, 11, 10, 10), Qt::white, 3);
    }, false);

    save("tooltip_tri_icon", QSize(14, 10), [](QPainter &p, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 204));
        // The triangle points down and is 8 pixels tall in the 10-pixel canvas.
        p.drawPolygon(QPolygonF() << QPointF(0, 0) << QPointF(14, 0) << QPointF(7, 8));
    }, true);

    save("network_error_retry", QSize(16, 16), [](QPainter &p, qreal) {
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The arc starts at 60 degrees and spans 290, like the site browser's reload symbol. The
        // arrow head sits at its start near the top.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(9, 0.5) << QPointF(13.8, 3.6) << QPointF(9, 6.4));
    }, true);

    save("webview_network_error", QSize(172, 198), networkErrorPicture, false);

    // The shadow is written straight under root() instead of through save, and only this write's
    // result is returned.
    const QImage shadow = dialogShadow();
    return shadow.save(root() + "/main_window_shadow.png");
}
