// The common dialogs' pictures.
#include "imagegen.h"

#include <QPainterPath>

using namespace imagegen;

namespace {
// Colours shared by the dialog pictures below.
const QColor kDarkCross(51, 51, 51);
const QColor kSoftCross(153, 153, 153);
const QColor kOkGreen(61, 175, 53);
const QColor kLinkBlue(29, 162, 217);

// Pictures whose file name carries "@2x" are drawn at twice their logical
// size in one file.
bool saveDouble(const QString &name, QSize logical, const std::function<void(QPainter &)> &draw)
{
    return save(name, logical * 2, [&](QPainter &p, qreal) {
        p.scale(2, 2);
        draw(p);
    }, false);
}

// A translucent halo of the badge colour at alpha 28 fills the whole square, and a solid disc sits
// 6 px inside it. For s = 47 the halo is 46 px across and the disc is 35 px.
void roundBadge(QPainter &p, qreal s, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(color.red(), color.green(), color.blue(), 28));
    p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
    p.setBrush(color);
    p.drawEllipse(QRectF(6, 6, s - 12, s - 12));
}

// Both states use the same box, inset 1.5 px, so checked and unchecked line up when swapped.
void checkBox(QPainter &p, qreal s, bool checked)
{
    const QRectF box(1.5, 1.5, s - 3, s - 3);
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawRoundedRect(box, 3, 3);
        checkMark(p, s, Qt::white, 1.8);
    } else {
        p.setPen(QPen(QColor(197, 197, 197), 1.2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 3, 3);
    }
}

// The product mark: a download arrow dropping into a tray.
void productLogo(QPainter &p, qreal s)
{
    // The tile is painted first and the white arrow and tray go on top. The pen scales with s, so
    // at 72 px it is 6.48 px wide.
    brandTile(p, s);
    QPen pen(Qt::white, s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The shaft stops at 0.58s and the head's point is at 0.6s; the round caps close that gap.
    p.drawLine(QPointF(s * 0.5, s * 0.22), QPointF(s * 0.5, s * 0.58));
    p.drawPolyline(QPolygonF() << QPointF(s * 0.34, s * 0.44) << QPointF(s * 0.5, s * 0.6)
                               << QPointF(s * 0.66, s * 0.44));
    // The tray is an open U under the arrow, from 0.26s to 0.74s across.
    p.drawPolyline(QPolygonF() << QPointF(s * 0.26, s * 0.62) << QPointF(s * 0.26, s * 0.76)
                               << QPointF(s * 0.74, s * 0.76) << QPointF(s * 0.74, s * 0.62));
}

// A link that would not paste: a clipboard with a chain link and a red
// warning badge, on the white card of the pop-up.
void noValidUrlPicture(QPainter &p)
{
    // The half-pixel origin makes the 1 px border land on whole pixels. The card leaves 8.5 px of
    // margin on every side of the 361 x 158 image.
    p.setPen(QPen(QColor(0, 0, 0, 20), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8.5, 8.5, 344, 141), 10, 10);
    const QRectF board(140, 26, 80, 104);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 244, 255));
    p.drawRoundedRect(board, 10, 10);
    p.setBrush(kBrand);
    // The clip is drawn after the board and overlaps its top edge, at 18 to 34 against 26.
    p.drawRoundedRect(QRectF(160, 18, 40, 16), 6, 6);
    QPen chain(kBrand, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(chain);
    p.setBrush(Qt::NoBrush);
    // Two rounded rectangles offset by (24, 12) overlap to read as linked chain loops.
    p.drawRoundedRect(QRectF(152, 64, 32, 18), 9, 9);
    p.drawRoundedRect(QRectF(176, 76, 32, 18), 9, 9);
    // The badge's 4 px white outline separates it from the board it overlaps.
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(QColor(248, 89, 89));
    const QRectF badge(196, 96, 36, 36);
    p.drawEllipse(badge);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The exclamation mark is a rounded bar plus a dot, both centred on the badge.
    p.drawRoundedRect(QRectF(badge.center().x() - 2.5, badge.top() + 8, 5, 13), 2, 2);
    p.drawEllipse(QPointF(badge.center().x(), badge.bottom() - 8.5), 3, 3);
}

// A search bar with a link being pasted through the "+" button.
void pasteTipsPicture(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(234, 246, 252));
    // Drawn under saveDouble, so these 317 x 68 coordinates become a 634 x 136 image.
    p.drawRoundedRect(QRectF(0, 0, 317, 68), 6, 6);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(205, 226, 238), 1));
    p.drawRoundedRect(QRectF(18.5, 20.5, 230, 28), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 226, 238));
    p.drawRoundedRect(QRectF(34, 31, 120, 6), 3, 3);
    p.setBrush(kLinkBlue);
    p.drawEllipse(QRectF(262, 18, 32, 32));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    // The plus is centred at (278, 34), which is the centre of the blue button at 262 + 16 and 18
    // + 16.
    p.drawLine(QPointF(278, 26), QPointF(278, 42));
    p.drawLine(QPointF(270, 34), QPointF(286, 34));
    // Pointer on the button.
    QPainterPath hand;
    // The pointer's tip is at (284, 40), inside the button. The outline is drawn after the button
    // so it lies over it.
    hand.moveTo(284, 40);
    hand.lineTo(284, 60);
    hand.lineTo(289, 55);
    hand.lineTo(293, 63);
    hand.lineTo(296, 61.5);
    hand.lineTo(292.5, 54);
    hand.lineTo(299, 53.5);
    hand.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
}

void giftPicture(QPainter &p)
{
    const QColor box(255, 184, 77);
    const QColor ribbon(248, 89, 89);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 243, 224));
    p.drawEllipse(QRectF(1, 1, 64, 64));
    // The box body is a shade darker than the lid, which is drawn after it and overlaps its top.
    p.setBrush(box.darker(108));
    p.drawRoundedRect(QRectF(16, 32, 34, 22), 3, 3);
    p.setBrush(box);
    p.drawRoundedRect(QRectF(13, 24, 40, 10), 3, 3);
    p.setBrush(ribbon);
    // The ribbon, at x = 30 to 36, is centred on the 66 px canvas and runs down through the lid
    // and the body.
    p.drawRect(QRectF(30, 24, 6, 30));
    p.setPen(QPen(ribbon, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Two loop outlines either side of the ribbon form the bow.
    p.drawEllipse(QRectF(21, 14, 11, 9));
    p.drawEllipse(QRectF(34, 14, 11, 9));
}
} // namespace

ZINTRA_PICTURES(dialogs)
{
    bool ok = true;
    // These files are written at 1x and 2x. The fixed 6 px inset in roundBadge and the glyph box
    // are in the same logical units as s.
    ok &= save("question", QSize(47, 47), [](QPainter &p, qreal s) {
        roundBadge(p, s, kAccent);
        glyph(p, QRectF(6, 6, s - 12, s - 11), "?", Qt::white, 24);
    }, true);
    ok &= save("ok", QSize(47, 47), [](QPainter &p, qreal s) {
        roundBadge(p, s, kOkGreen);
        checkMark(p, s, Qt::white, 3.4);
    }, true);
    ok &= save("black_x", QSize(14, 14), [](QPainter &p, qreal) {
        cross(p, QRectF(2.5, 2.5, 9, 9), kDarkCross, 1.5);
    }, true);
    ok &= save("dialog/close", QSize(20, 20), [](QPainter &p, qreal) {
        cross(p, QRectF(6, 6, 8, 8), kSoftCross, 1.5);
    }, true);
    ok &= save("close-56x56", QSize(56, 56), [](QPainter &p, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(QRectF(8, 8, 40, 40));
        cross(p, QRectF(20, 20, 16, 16), Qt::white, 3);
    }, false);
    ok &= save("checkbox_unchecked", QSize(18, 18), [](QPainter &p, qreal s) { checkBox(p, s, false); }, true);
    ok &= save("checkbox_checked", QSize(18, 18), [](QPainter &p, qreal s) { checkBox(p, s, true); }, true);
    // Written once at 72 px under a name ending _2x, with no doubling.
    ok &= save("logo/zintra/logo_2x", QSize(72, 72), [](QPainter &p, qreal s) { productLogo(p, s); }, false);
    ok &= save("vimeo", QSize(141, 40), [](QPainter &p, qreal) {
        QFont font("DejaVu Sans");
        font.setBold(true);
        font.setItalic(true);
        // The pixel size and the -1 px absolute letter spacing fix the word's width regardless of
        // screen resolution.
        font.setPixelSize(34);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
        p.setFont(font);
        p.setPen(QColor(26, 183, 234));
        p.drawText(QRectF(0, 0, 141, 40), Qt::AlignCenter, "vimeo");
    }, false);
    // The picture's coordinates are absolute, so the 361 x 158 size has to match the card drawn
    // inside it.
    ok &= save("no_valid_url_detected", QSize(361, 158), [](QPainter &p, qreal) { noValidUrlPicture(p); }, false);
    // The callbacks match saveDouble's signature, so they are passed directly.
    ok &= saveDouble("paste_tips_bg@2x", QSize(317, 68), pasteTipsPicture);
    ok &= saveDouble("trans_gift@2x", QSize(66, 66), giftPicture);
    return ok;
}
