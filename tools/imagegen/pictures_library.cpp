// The library lists' pictures: empty page, paste card, header buttons, tabs,
// row badges and menu icons.
#include "imagegen.h"

#include <QPainterPath>

using namespace imagegen;

namespace {
const QColor kPale(236, 232, 255);
const QColor kLine(121, 121, 121);

// An open box with a magnifier: nothing found yet.
void emptyShelf(QPainter &p, qreal)
{
    // The 143×131 picture is drawn in fixed coordinates, so the qreal argument is ignored. Shapes
    // are painted back to front: first a pale backdrop disc, then a faint translucent shadow where
    // the box stands.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 243, 255));
    p.drawEllipse(QRectF(8, 6, 124, 118));
    p.setBrush(QColor(0, 0, 0, 14));
    p.drawEllipse(QRectF(30, 112, 80, 10));
    // Box.
    QPainterPath box;
    // The trapezoid body is 80 wide at the top (30 to 110) and 68 at the bottom (36 to 104), so
    // its sides taper inward.
    box.moveTo(30, 58);
    box.lineTo(110, 58);
    box.lineTo(104, 108);
    box.lineTo(36, 108);
    box.closeSubpath();
    p.setBrush(QColor(214, 208, 252));
    p.drawPath(box);
    // The rim band is drawn after the body so it covers the body's top edge at y 58. It spans 26
    // to 114, which is 4 px wider than the body on each side.
    p.setBrush(QColor(190, 181, 250));
    p.drawRect(QRectF(26, 50, 88, 10));
    // Lid flaps.
    p.setBrush(QColor(226, 221, 254));
    // The flaps hang from the rim's top edge at y 50 and open outward to y 36. The left one ends
    // at x 68 and the right one starts at 72, leaving a 4 px gap between them.
    QPolygonF left;
    left << QPointF(26, 50) << QPointF(16, 36) << QPointF(60, 36) << QPointF(68, 50);
    p.drawPolygon(left);
    QPolygonF right;
    right << QPointF(72, 50) << QPointF(82, 36) << QPointF(124, 36) << QPointF(114, 50);
    p.drawPolygon(right);
    // Magnifier.
    p.setBrush(Qt::white);
    // The white fill inside the accent ring makes the lens hide whatever lies behind it. It is
    // painted last so it sits over both the flaps and the body.
    p.setPen(QPen(kAccent, 5));
    p.drawEllipse(QPointF(88, 76), 15, 15);
    // The handle starts at the centre plus (11, 11), about 15.6 from the centre and just past the
    // lens radius of 15. It runs at 45° down to the right, and round caps soften its ends.
    p.setPen(QPen(kAccent, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(99, 87), QPointF(112, 100));
}

// A plus on a soft tile, for the paste card.
void pasteAdd(QPainter &p, qreal)
{
    p.setPen(Qt::NoPen);
    // The gradient runs diagonally across the whole 105×101 canvas, from a lighter violet at the
    // top-left to kAccent at the bottom-right.
    QLinearGradient fill(0, 0, 105, 101);
    fill.setColorAt(0, QColor(150, 135, 255));
    fill.setColorAt(1, kAccent);
    p.setBrush(fill);
    // The 85 px tile starts at x 10, so its centre is at 10 + 42.5 = 52.5, the x of the plus's
    // vertical arm.
    p.drawRoundedRect(QRectF(10, 8, 85, 85), 22, 22);
    // A translucent white band over the tile's upper half gives it a gloss. It is inset 8 px from
    // the tile's sides.
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(QRectF(18, 16, 69, 34), 16, 16);
    // Both arms are 38 px long with round caps. They cross at (52.5, 51), close to the tile's
    // centre at (52.5, 50.5).
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52.5, 32), QPointF(52.5, 70));
    p.drawLine(QPointF(33.5, 51), QPointF(71.5, 51));
}

// These are the grey, disabled and row-mark colours. The anonymous namespace keeps them apart from
// same-named constants in the other picture files.
const QColor kIconGrey(156, 156, 156);
const QColor kDisabled(208, 208, 208);
const QColor kText(121, 121, 121);

// Round caps and joins keep thin outlines soft at every end and corner. The outlined glyphs below
// take their pen from here.
QPen line(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Glyphs in a unit box of side s.
void trash(QPainter &p, qreal s, const QColor &c)
{
    // The stroke width scales with s: 0.08 × 48 gives 3.84 px for header buttons, and 2.56 px at
    // side 32. The lid is a bar across y 0.28 with a handle raised to 0.16.
    p.setPen(line(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0.2 * s, 0.28 * s), QPointF(0.8 * s, 0.28 * s));
    p.drawLine(QPointF(0.4 * s, 0.28 * s), QPointF(0.43 * s, 0.16 * s));
    p.drawLine(QPointF(0.43 * s, 0.16 * s), QPointF(0.57 * s, 0.16 * s));
    p.drawLine(QPointF(0.57 * s, 0.16 * s), QPointF(0.6 * s, 0.28 * s));
    // The can is an open path whose top edge is the lid bar, so only its sides and bottom are
    // stroked. NoBrush keeps it hollow.
    QPainterPath can;
    can.moveTo(0.27 * s, 0.34 * s);
    can.lineTo(0.32 * s, 0.84 * s);
    can.lineTo(0.68 * s, 0.84 * s);
    can.lineTo(0.73 * s, 0.34 * s);
    p.drawPath(can);
    // Two ribs lean slightly toward each other on the way down.
    p.drawLine(QPointF(0.44 * s, 0.44 * s), QPointF(0.45 * s, 0.72 * s));
    p.drawLine(QPointF(0.56 * s, 0.44 * s), QPointF(0.55 * s, 0.72 * s));
}

void folder(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(line(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    // The outline starts at the bottom-left and climbs to the tab. It steps down at x 0.48 to the
    // body top at 0.33, then closes back along the bottom. The line at 0.44 marks the folder's
    // front.
    QPainterPath path;
    path.moveTo(0.14 * s, 0.78 * s);
    path.lineTo(0.14 * s, 0.24 * s);
    path.lineTo(0.4 * s, 0.24 * s);
    path.lineTo(0.48 * s, 0.33 * s);
    path.lineTo(0.86 * s, 0.33 * s);
    path.lineTo(0.86 * s, 0.78 * s);
    path.closeSubpath();
    p.drawPath(path);
    p.drawLine(QPointF(0.14 * s, 0.44 * s), QPointF(0.86 * s, 0.44 * s));
}

void dots(QPainter &p, qreal s, const QColor &c)
{
    // Three filled dots with no outline sit at 0.24, 0.5 and 0.76 of the width. At s 48 each has a
    // radius of 3.6.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (qreal x : {0.24, 0.5, 0.76})
        p.drawEllipse(QPointF(x * s, 0.5 * s), 0.075 * s, 0.075 * s);
}

void plusCircle(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(line(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    // The ring has radius 0.36s. The plus arms are 0.36s long, half the ring's diameter, and
    // centred on it.
    p.drawEllipse(QPointF(0.5 * s, 0.5 * s), 0.36 * s, 0.36 * s);
    p.drawLine(QPointF(0.5 * s, 0.32 * s), QPointF(0.5 * s, 0.68 * s));
    p.drawLine(QPointF(0.32 * s, 0.5 * s), QPointF(0.68 * s, 0.5 * s));
}

void grid(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(line(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    // Four 0.3s squares are placed at 0.16 and 0.54 on each axis. That leaves 0.08s between them
    // and 0.16s margins on every side (0.54 + 0.3 = 0.84).
    for (qreal x : {0.16, 0.54})
        for (qreal y : {0.16, 0.54})
            p.drawRoundedRect(QRectF(x * s, y * s, 0.3 * s, 0.3 * s), 0.06 * s, 0.06 * s);
}

void note(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(line(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    // Two stems are joined by a beam that rises from 0.2 to 0.14. The heads are filled only after
    // setBrush, and they sit left of each stem's foot, still outlined by the pen.
    p.drawLine(QPointF(0.42 * s, 0.72 * s), QPointF(0.42 * s, 0.2 * s));
    p.drawLine(QPointF(0.42 * s, 0.2 * s), QPointF(0.76 * s, 0.14 * s));
    p.drawLine(QPointF(0.76 * s, 0.14 * s), QPointF(0.76 * s, 0.64 * s));
    p.setBrush(c);
    p.drawEllipse(QPointF(0.32 * s, 0.74 * s), 0.1 * s, 0.08 * s);
    p.drawEllipse(QPointF(0.66 * s, 0.66 * s), 0.1 * s, 0.08 * s);
}

void film(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(line(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    // The frame stays hollow because the brush is switched only after it is drawn. Only the play
    // mark inside is filled.
    p.drawRoundedRect(QRectF(0.14 * s, 0.22 * s, 0.72 * s, 0.56 * s), 0.1 * s, 0.1 * s);
    QPolygonF play;
    play << QPointF(0.43 * s, 0.38 * s) << QPointF(0.62 * s, 0.5 * s) << QPointF(0.43 * s, 0.62 * s);
    p.setBrush(c);
    p.drawPolygon(play);
}

void picture(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(line(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.14 * s, 0.2 * s, 0.72 * s, 0.6 * s), 0.08 * s, 0.08 * s);
    QPolygonF hills;
    hills << QPointF(0.2 * s, 0.74 * s) << QPointF(0.42 * s, 0.48 * s) << QPointF(0.56 * s, 0.62 * s)
          << QPointF(0.66 * s, 0.52 * s) << QPointF(0.8 * s, 0.74 * s);
    // The hills are an open polyline, so only their ridge is stroked. The sun is the one filled
    // part.
    p.drawPolyline(hills);
    p.setBrush(c);
    p.drawEllipse(QPointF(0.66 * s, 0.36 * s), 0.06 * s, 0.06 * s);
}

void clock(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(line(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0.5 * s, 0.5 * s), 0.34 * s, 0.34 * s);
    // Both hands start at the centre. One runs 0.2s up toward 12 o'clock, the other runs down to
    // the right.
    p.drawLine(QPointF(0.5 * s, 0.5 * s), QPointF(0.5 * s, 0.3 * s));
    p.drawLine(QPointF(0.5 * s, 0.5 * s), QPointF(0.64 * s, 0.58 * s));
}

void disk(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(line(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    QPainterPath sheet;
    // The sheet has its top-right corner cut from (0.58, 0.14) to (0.76, 0.32), with two text
    // lines in its lower half.
    sheet.moveTo(0.24 * s, 0.14 * s);
    sheet.lineTo(0.58 * s, 0.14 * s);
    sheet.lineTo(0.76 * s, 0.32 * s);
    sheet.lineTo(0.76 * s, 0.86 * s);
    sheet.lineTo(0.24 * s, 0.86 * s);
    sheet.closeSubpath();
    p.drawPath(sheet);
    p.drawLine(QPointF(0.36 * s, 0.56 * s), QPointF(0.64 * s, 0.56 * s));
    p.drawLine(QPointF(0.36 * s, 0.7 * s), QPointF(0.64 * s, 0.7 * s));
}

void globe(QPainter &p, qreal s, const QColor &c)
{
    // This glyph uses a slightly thinner pen (0.07s) because it nests an ellipse inside the ring.
    // That ellipse is 0.15s wide and as tall as the ring, and the horizontal line crosses the
    // middle.
    p.setPen(line(c, s * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0.5 * s, 0.5 * s), 0.36 * s, 0.36 * s);
    p.drawEllipse(QPointF(0.5 * s, 0.5 * s), 0.15 * s, 0.36 * s);
    p.drawLine(QPointF(0.14 * s, 0.5 * s), QPointF(0.86 * s, 0.5 * s));
}

void chain(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(line(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    // The rotation is about the glyph's centre, and restore undoes it so later drawing on p is not
    // turned. Each capsule is 0.44s long with a radius of half its 0.24s height. They overlap by
    // 0.08s around the centre and lie along the -45° diagonal.
    p.save();
    p.translate(0.5 * s, 0.5 * s);
    p.rotate(-45);
    p.drawRoundedRect(QRectF(-0.4 * s, -0.12 * s, 0.44 * s, 0.24 * s), 0.12 * s, 0.12 * s);
    p.drawRoundedRect(QRectF(-0.04 * s, -0.12 * s, 0.44 * s, 0.24 * s), 0.12 * s, 0.12 * s);
    p.restore();
}

void listPlus(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(line(c, s * 0.08));
    for (qreal y : {0.26, 0.44, 0.62})
        p.drawLine(QPointF(0.14 * s, y * s), QPointF(y < 0.6 ? 0.7 * s : 0.46 * s, y * s));
    p.drawLine(QPointF(0.68 * s, 0.56 * s), QPointF(0.68 * s, 0.86 * s));
    p.drawLine(QPointF(0.53 * s, 0.71 * s), QPointF(0.83 * s, 0.71 * s));
}

void playTriangle(QPainter &p, qreal s, const QColor &c)
{
    QPolygonF play;
    // The triangle is filled and gets a thin same-colour outline (0.04s), whose round joins soften
    // its three corners.
    play << QPointF(0.34 * s, 0.22 * s) << QPointF(0.8 * s, 0.5 * s) << QPointF(0.34 * s, 0.78 * s);
    p.setPen(line(c, s * 0.04));
    p.setBrush(c);
    p.drawPolygon(play);
}

void pauseBars(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Two filled bars 0.14s wide have a 0.16s gap between them, and the pair is centred: 0.28 +
    // 0.14 + 0.16 + 0.14 + 0.28 = 1.
    p.drawRoundedRect(QRectF(0.28 * s, 0.2 * s, 0.14 * s, 0.6 * s), 0.04 * s, 0.04 * s);
    p.drawRoundedRect(QRectF(0.58 * s, 0.2 * s, 0.14 * s, 0.6 * s), 0.04 * s, 0.04 * s);
}

void inCircle(QPainter &p, qreal s, const QColor &ring, const std::function<void(QPainter &, qreal)> &inner)
{
    // The ring has radius 0.44s. inner then draws at half the side, shifted a quarter so its box
    // spans 0.25s to 0.75s. At s 18 the inner glyph gets t 9 at offset 4.5. restore undoes the
    // shift for the caller.
    p.setPen(line(ring, s * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0.5 * s, 0.5 * s), 0.44 * s, 0.44 * s);
    p.save();
    p.translate(0.25 * s, 0.25 * s);
    inner(p, 0.5 * s);
    p.restore();
}

void magnifier(QPainter &p, qreal s, const QColor &c)
{
    // This is the heaviest pen of the glyphs (0.1s). The handle starts at (0.64, 0.64), about
    // 0.28s from the lens centre, just outside the 0.26s radius.
    p.setPen(line(c, s * 0.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0.44 * s, 0.44 * s), 0.26 * s, 0.26 * s);
    p.drawLine(QPointF(0.64 * s, 0.64 * s), QPointF(0.86 * s, 0.86 * s));
}

void equalizer(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Four bars 0.1s wide repeat every 0.16s, all standing on y 0.84s, so each top is 0.84 minus
    // its height. At side 28 they start at x 5.6, 10.08, 14.56 and 19.04.
    const qreal heights[] = {0.36, 0.6, 0.44, 0.7};
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF((0.2 + i * 0.16) * s, (0.84 - heights[i]) * s, 0.1 * s, heights[i] * s), 0.03 * s,
                          0.03 * s);
}

using Glyph = void (*)(QPainter &, qreal, const QColor &);

bool icon(const QString &name, int side, Glyph glyph, const QColor &color)
{
    // The picture is a square with the given side. The lambda captures glyph and colour so that
    // any Glyph fits save's two-argument draw callback, and the qreal it receives becomes the
    // glyph's side.
    return save(name, QSize(side, side), [glyph, color](QPainter &p, qreal s) { glyph(p, s, color); }, false);
}

// A header or row button in its three looks: grey, accent on hover, pale
// when disabled.
bool buttonSet(const QString &base, int side, Glyph glyph, bool withDisabled)
{
    // The names get the suffixes _n, _h_zintra and, when withDisabled is set, _d. Each call sits
    // left of && so it still runs after an earlier failure, while ok stays false once any one
    // fails.
    bool ok = icon(base + "_n", side, glyph, kIconGrey);
    ok = icon(base + "_h_zintra", side, glyph, kAccent) && ok;
    if (withDisabled)
        ok = icon(base + "_d", side, glyph, kDisabled) && ok;
    return ok;
}
} // namespace

ZINTRA_PICTURES(library)
{
    bool ok = true;
    // Every picture is attempted whatever happened to the ones before it. The function returns
    // true only when all saves succeed.
    ok = save("downloaded_noresultsfound", QSize(143, 131), emptyShelf, false) && ok;
    ok = save("download_list_widget/parse_add", QSize(105, 101), pasteAdd, false) && ok;
    // This prefix is shared by every download_list_widget picture below.
    const QString dlw = "download_list_widget/";
    // Header buttons (24 px, drawn at twice that) and tabs (18 px).
    ok = buttonSet(dlw + "delete", 48, trash, true) && ok;
    ok = buttonSet(dlw + "open_folder", 48, folder, true) && ok;
    ok = buttonSet(dlw + "more", 48, dots, false) && ok;
    // The plus-in-circle has no disabled look and uses a bare _h suffix, so it is saved by hand
    // rather than through buttonSet.
    ok = icon(dlw + "haskow_add_n", 48, plusCircle, kIconGrey) && ok;
    ok = icon(dlw + "haskow_add_h", 48, plusCircle, kAccent) && ok;
    ok = buttonSet(dlw + "all", 36, grid, false) && ok;
    ok = buttonSet(dlw + "audio", 36, note, false) && ok;
    ok = buttonSet(dlw + "video", 36, film, false) && ok;
    ok = buttonSet(dlw + "picture", 36, picture, false) && ok;
    // Row data marks, 16 px.
    ok = icon(dlw + "file_size", 32, disk, kText) && ok;
    // These names match the tab bases above, but they are separate files because the tab pictures
    // carry _n or _h_zintra suffixes. These are drawn at 32 px in kText.
    ok = icon(dlw + "video", 32, film, kText) && ok;
    ok = icon(dlw + "audio", 32, note, kText) && ok;
    ok = icon(dlw + "image", 32, picture, kText) && ok;
    ok = icon(dlw + "time", 32, clock, kText) && ok;

    // Placeholder thumbnail and site icon.
    ok = save("downloading_picture", QSize(248, 140), [](QPainter &p, qreal) {
        // The grey card fills the whole canvas. The translate then places the 70 px glyph at
        // 89..159 by 35..105, which is centred because 89 + 35 = 124 and 35 + 35 = 70.
        p.fillRect(QRectF(0, 0, 248, 140), QColor(240, 240, 244));
        p.translate(89, 35);
        picture(p, 70, QColor(196, 196, 206));
    }, false) && ok;
    ok = icon("downloading_logo", 32, globe, kIconGrey) && ok;
    ok = save("downloaded_play", QSize(80, 80), [](QPainter &p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        // A translucent dark disc is inset 2 px. The triangle box is 0.56s wide and offset 0.22s,
        // so it spans 0.22s to 0.78s and is centred: 17.6 to 62.4 at side 80.
        p.drawEllipse(QRectF(2, 2, s - 4, s - 4));
        p.translate(0.22 * s, 0.22 * s);
        playTriangle(p, 0.56 * s, Qt::white);
    }, false) && ok;
    ok = save("downloaded_photo@2x", QSize(80, 80), [](QPainter &p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawEllipse(QRectF(2, 2, s - 4, s - 4));
        // This uses the same disc as downloaded_play, with a 0.6s magnifier offset by 0.2s and
        // again centred: 0.2 + 0.3 = 0.5.
        p.translate(0.2 * s, 0.2 * s);
        magnifier(p, 0.6 * s, Qt::white);
    }, false) && ok;

    // Search box and Play All.
    ok = icon("mid_title_search_2x", 32, magnifier, kIconGrey) && ok;
    ok = save("mid_title_x", QSize(32, 32), [](QPainter &p, qreal s) {
        // The cross box is 0.44s wide starting at 0.28s, which centres it in the 32 px picture.
        // The stroke is 0.09 × 32 = 2.88.
        cross(p, QRectF(0.28 * s, 0.28 * s, 0.44 * s, 0.44 * s), kIconGrey, s * 0.09);
    }, false) && ok;
    ok = icon("mid_title_play", 24, playTriangle, Qt::white) && ok;

    // Menu and pop-up icons, 16 px.
    ok = save("stop", QSize(32, 32), [](QPainter &p, qreal s) {
        // The inner square is 0.64 of the half-size box, which makes it 0.32 of the whole picture,
        // centred in the ring.
        inCircle(p, s, kIconGrey, [](QPainter &q, qreal t) {
            q.setPen(Qt::NoPen);
            q.setBrush(kIconGrey);
            q.drawRoundedRect(QRectF(0.18 * t, 0.18 * t, 0.64 * t, 0.64 * t), 0.1 * t, 0.1 * t);
        });
    }, false) && ok;
    ok = icon("menu_sites", 32, globe, kIconGrey) && ok;
    ok = icon("mid_operate_more_link", 32, chain, kIconGrey) && ok;
    ok = icon("mid_operate_more_empty", 32, trash, kIconGrey) && ok;
    ok = icon("mid_operate_more_music", 32, note, kIconGrey) && ok;
    ok = icon("mid_operate_more_pause", 32, pauseBars, kIconGrey) && ok;
    ok = icon("mid_operate_more_playlist", 32, listPlus, kIconGrey) && ok;
    ok = icon("mid_operate_more_folder", 32, folder, kIconGrey) && ok;
    ok = icon("mid_operate_more_video", 32, film, kIconGrey) && ok;

    // One-line rows: shown at their own size (style-sheet images).
    ok = icon("mid_operate_more", 18, dots, kIconGrey) && ok;
    // This is the only accent-coloured glyph among these single-size rows.
    ok = icon("mid_operate_music_icon", 28, equalizer, kAccent) && ok;
    ok = save("mid_operate_music", QSize(18, 18), [](QPainter &p, qreal s) {
        inCircle(p, s, kIconGrey, [](QPainter &q, qreal t) { playTriangle(q, t, kIconGrey); });
    }, false) && ok;
    // Unlike the grey play row, the pause row takes kAccent for both its ring and its bars.
    ok = save("mid_operate_pause", QSize(18, 18), [](QPainter &p, qreal s) {
        inCircle(p, s, kAccent, [](QPainter &q, qreal t) { pauseBars(q, t, kAccent); });
    }, false) && ok;
    // This is the same ring and triangle as mid_operate_music, but drawn at 36 px.
    ok = save("mid_operate_video", QSize(36, 36), [](QPainter &p, qreal s) {
        inCircle(p, s, kIconGrey, [](QPainter &q, qreal t) { playTriangle(q, t, kIconGrey); });
    }, false) && ok;
    return ok;
}
