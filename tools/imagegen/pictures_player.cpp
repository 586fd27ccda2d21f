// The music player's pictures: the bar's buttons, the play-queue pop-up.
#include "imagegen.h"

#include <QPainterPath>

using namespace imagegen;

namespace {
// These constants and helpers live in this file's own anonymous namespace, so kDisabled and
// pauseBars do not clash with same-named ones elsewhere.
const QColor kIcon(79, 79, 79);
const QColor kDisabled(204, 204, 204);
// This darker violet is used only for the round play and pause buttons on hover. The smaller icon
// sets use kAccent for hover.
const QColor kAccentHover(117, 101, 247);
const char kBrandKey[] = "zintra";

QString branded(const char *name)
{
    // arg fills %1 with kBrandKey, so "player_play_%1" becomes "player_play_" followed by that
    // key.
    return QString::fromLatin1(name).arg(QLatin1String(kBrandKey));
}

void triangle(QPainter &p, const QRectF &box, const QColor &color)
{
    // This draws a right-pointing triangle that fills box, with its apex at the middle of the
    // right edge. The 1 px pen in the fill colour grows it slightly and rounds its corners.
    QPainterPath path;
    path.moveTo(box.left(), box.top());
    path.lineTo(box.right(), box.center().y());
    path.lineTo(box.left(), box.bottom());
    path.closeSubpath();
    p.setPen(QPen(color, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(color);
    p.drawPath(path);
}

void pauseBars(QPainter &p, const QRectF &box, const QColor &color)
{
    // Each bar is 0.32 of the box width and sits against the left or right edge, leaving a gap of
    // 0.36. The corner radius is a third of a bar. In the play button's 11.2 px box the bars are
    // about 3.58 px with a 4.03 px gap.
    const qreal bar = box.width() * 0.32;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(box.left(), box.top(), bar, box.height()), bar / 3, bar / 3);
    p.drawRoundedRect(QRectF(box.right() - bar, box.top(), bar, box.height()), bar / 3, bar / 3);
}

// The round play or pause button of the bar.
void playButton(QPainter &p, qreal s, const QColor &disc, bool pause)
{
    // The disc is inset 1 px on each side, so it is 38 px at side 40. The pause box is centred,
    // while the triangle box starts at 0.41s so its centroid, a third of the way in, lands at
    // 0.51s.
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
    if (pause)
        pauseBars(p, QRectF(s * 0.36, s * 0.32, s * 0.28, s * 0.36), Qt::white);
    else
        triangle(p, QRectF(s * 0.41, s * 0.31, s * 0.3, s * 0.38), Qt::white);
}

// Previous or next: a triangle against a bar.
void skipButton(QPainter &p, qreal s, const QColor &color, bool forward)
{
    // For backward, translate plus scale(-1, 1) maps x to s − x. The triangle's 0.22..0.64 becomes
    // 0.36..0.78, and the bar moves to 0.22..0.32. restore keeps the flip from reaching later
    // drawing.
    p.save();
    if (!forward) {
        p.translate(s, 0);
        p.scale(-1, 1);
    }
    triangle(p, QRectF(s * 0.22, s * 0.24, s * 0.42, s * 0.52), color);
    // The bar is filled with the brush that triangle left set to color, so only the pen needs
    // clearing.
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(s * 0.68, s * 0.24, s * 0.1, s * 0.52), 1, 1);
    p.restore();
}

QPen linePen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void arrowHead(QPainter &p, const QPointF &tip, qreal dx, qreal size, const QColor &color)
{
    // dx sets the direction: +1 puts the base left of the tip so the head points right, and −1
    // points it left. The head is size deep and 2 × size tall, filled with no outline.
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - dx * size, tip.y() - size);
    head.lineTo(tip.x() - dx * size, tip.y() + size);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(head);
}

// Two arrows chasing each other round a rounded box; `one` marks the box
// with a 1 for repeating a single track.
void loopIcon(QPainter &p, qreal s, const QColor &color, bool one)
{
    // The top stroke rises from 0.56 to 0.42, turns a rounded corner and runs right to 0.72. That
    // is exactly where the base of the arrowhead lies, since 0.82 − 0.1 = 0.72.
    p.setPen(linePen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath top;
    top.moveTo(s * 0.2, s * 0.56);
    top.lineTo(s * 0.2, s * 0.42);
    top.quadTo(s * 0.2, s * 0.3, s * 0.32, s * 0.3);
    top.lineTo(s * 0.72, s * 0.3);
    p.drawPath(top);
    arrowHead(p, QPointF(s * 0.82, s * 0.3), 1, s * 0.1, color);
    // arrowHead cleared the pen and set a brush, so both must be restored before the second
    // stroke.
    p.setPen(linePen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath bottom;
    bottom.moveTo(s * 0.8, s * 0.44);
    bottom.lineTo(s * 0.8, s * 0.58);
    bottom.quadTo(s * 0.8, s * 0.7, s * 0.68, s * 0.7);
    bottom.lineTo(s * 0.28, s * 0.7);
    p.drawPath(bottom);
    // With dx −1 this head points left. Its base lands at 0.18 + 0.1 = 0.28, where the bottom
    // stroke ends.
    arrowHead(p, QPointF(s * 0.18, s * 0.7), -1, s * 0.1, color);
    if (one)
        glyph(p, QRectF(s * 0.3, s * 0.34, s * 0.4, s * 0.34), "1", color, s * 0.34);
}

void shuffleIcon(QPainter &p, qreal s, const QColor &color)
{
    // Two S-curves swap heights and cross at the middle. Each ends at 0.74, just short of its
    // head's base at 0.76, and both heads point right.
    p.setPen(linePen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath a;
    a.moveTo(s * 0.16, s * 0.3);
    a.cubicTo(s * 0.45, s * 0.3, s * 0.45, s * 0.7, s * 0.74, s * 0.7);
    p.drawPath(a);
    QPainterPath b;
    b.moveTo(s * 0.16, s * 0.7);
    b.cubicTo(s * 0.45, s * 0.7, s * 0.45, s * 0.3, s * 0.74, s * 0.3);
    p.drawPath(b);
    arrowHead(p, QPointF(s * 0.86, s * 0.3), 1, s * 0.1, color);
    arrowHead(p, QPointF(s * 0.86, s * 0.7), 1, s * 0.1, color);
}

void speakerIcon(QPainter &p, qreal s, const QColor &color)
{
    QPainterPath body;
    // The closed body is a box from x 0.14 to 0.3 that flares into a cone reaching 0.22..0.78 at x
    // 0.5. It is filled and outlined in the same colour.
    body.moveTo(s * 0.14, s * 0.4);
    body.lineTo(s * 0.3, s * 0.4);
    body.lineTo(s * 0.5, s * 0.22);
    body.lineTo(s * 0.5, s * 0.78);
    body.lineTo(s * 0.3, s * 0.6);
    body.lineTo(s * 0.14, s * 0.6);
    body.closeSubpath();
    p.setPen(linePen(color, 1));
    p.setBrush(color);
    p.drawPath(body);
    p.setPen(linePen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, so starting at −60° with a 120° span gives arcs facing
    // right, centred on 3 o'clock. The larger rectangle makes the outer wave.
    p.drawArc(QRectF(s * 0.42, s * 0.34, s * 0.22, s * 0.32), -60 * 16, 120 * 16);
    p.drawArc(QRectF(s * 0.4, s * 0.2, s * 0.42, s * 0.6), -60 * 16, 120 * 16);
}

void queueIcon(QPainter &p, qreal s, const QColor &color)
{
    p.setPen(linePen(color, 1.6));
    // The lines shorten from 0.84 to 0.56 to 0.48, leaving room on the right for the note.
    p.drawLine(QPointF(s * 0.16, s * 0.28), QPointF(s * 0.84, s * 0.28));
    p.drawLine(QPointF(s * 0.16, s * 0.5), QPointF(s * 0.56, s * 0.5));
    p.drawLine(QPointF(s * 0.16, s * 0.72), QPointF(s * 0.48, s * 0.72));
    // A note beside the shorter lines.
    p.drawLine(QPointF(s * 0.76, s * 0.44), QPointF(s * 0.76, s * 0.72));
    p.drawLine(QPointF(s * 0.76, s * 0.44), QPointF(s * 0.86, s * 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The filled head sits left of the stem's foot and is drawn with no pen.
    p.drawEllipse(QPointF(s * 0.7, s * 0.74), s * 0.08, s * 0.07);
}

void trashIcon(QPainter &p, qreal s, const QColor &color)
{
    // The pen width is fixed at 1.3 px rather than scaled with s like the coordinates.
    p.setPen(linePen(color, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(s * 0.2, s * 0.28), QPointF(s * 0.8, s * 0.28));
    p.drawLine(QPointF(s * 0.4, s * 0.28), QPointF(s * 0.42, s * 0.18));
    p.drawLine(QPointF(s * 0.42, s * 0.18), QPointF(s * 0.58, s * 0.18));
    p.drawLine(QPointF(s * 0.58, s * 0.18), QPointF(s * 0.6, s * 0.28));
    QPainterPath can;
    can.moveTo(s * 0.28, s * 0.28);
    can.lineTo(s * 0.32, s * 0.82);
    can.lineTo(s * 0.68, s * 0.82);
    can.lineTo(s * 0.72, s * 0.28);
    p.drawPath(can);
    p.drawLine(QPointF(s * 0.44, s * 0.42), QPointF(s * 0.45, s * 0.7));
    p.drawLine(QPointF(s * 0.56, s * 0.42), QPointF(s * 0.55, s * 0.7));
}

// Three equaliser bars: the row that plays.
void equaliserIcon(QPainter &p, qreal s, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Three bars 0.18s wide step every 0.25s from 0.17s, all resting on 0.85s. At side 20 they
    // start at x 3.4, 8.4 and 13.4, and the last ends at 17.
    const qreal bar = s * 0.18;
    const qreal heights[] = {0.45, 0.7, 0.55};
    for (int i = 0; i < 3; ++i) {
        const qreal h = s * heights[i];
        p.drawRoundedRect(QRectF(s * 0.17 + i * s * 0.25, s * 0.85 - h, bar, h), 1, 1);
    }
}

using Icon = void (*)(QPainter &, qreal, const QColor &);

// The normal, brand hover and disabled pictures of one icon.
bool iconSet(const QString &normal, const QString &hover, const QString &disabled, int side, Icon draw)
{
    // The normal look uses kIcon, hover uses kAccent and disabled uses kDisabled. An empty
    // disabled name skips the third picture, as the voice and playlist sets do. Every save still
    // runs after a failure.
    const QSize size(side, side);
    bool ok = save(normal, size, [draw](QPainter &p, qreal s) { draw(p, s, kIcon); }, true);
    ok = save(hover, size, [draw](QPainter &p, qreal s) { draw(p, s, kAccent); }, true) && ok;
    if (!disabled.isEmpty())
        ok = save(disabled, size, [draw](QPainter &p, qreal s) { draw(p, s, kDisabled); }, true) && ok;
    return ok;
}
} // namespace

ZINTRA_PICTURES(player)
{
    bool ok = true;
    // All five round-button pictures share the 40 px size. The hover versions differ only in disc
    // colour, and the disabled one shows a play triangle.
    const QSize play(40, 40);
    ok = save(branded("player_play_%1"), play, [](QPainter &p, qreal s) { playButton(p, s, kAccent, false); }, true)
         && ok;
    ok = save(branded("player_hoverplay_%1"), play,
              [](QPainter &p, qreal s) { playButton(p, s, kAccentHover, false); }, true)
         && ok;
    ok = save(branded("player_pause_%1"), play, [](QPainter &p, qreal s) { playButton(p, s, kAccent, true); }, true)
         && ok;
    ok = save(branded("player_hoverpause_%1"), play,
              [](QPainter &p, qreal s) { playButton(p, s, kAccentHover, true); }, true)
         && ok;
    ok = save("player_play-disable", play, [](QPainter &p, qreal s) { playButton(p, s, kDisabled, false); }, true)
         && ok;

    // Previous and next share one drawing, and the flag picks the mirrored form for previous.
    ok = iconSet("player_pre", branded("player_pre_h_%1"), "player_pre-disable", 28,
                 [](QPainter &p, qreal s, const QColor &c) { skipButton(p, s, c, false); })
         && ok;
    ok = iconSet("player_next", branded("player_next_h_%1"), "player_next-disable", 28,
                 [](QPainter &p, qreal s, const QColor &c) { skipButton(p, s, c, true); })
         && ok;
    ok = iconSet("player_recycle", branded("player_recycle_h_%1"), "player_recycle-disable", 24,
                 [](QPainter &p, qreal s, const QColor &c) { loopIcon(p, s, c, false); })
         && ok;
    ok = iconSet("player_recycle-1", branded("player_recycle-1_h_%1"), "player_recycle-1-disable", 24,
                 [](QPainter &p, qreal s, const QColor &c) { loopIcon(p, s, c, true); })
         && ok;
    ok = iconSet("player_random", branded("player_random_h_%1"), "player_random-disable", 24, shuffleIcon) && ok;
    ok = iconSet("player_voice", branded("player_voice_h_%1"), QString(), 24, speakerIcon) && ok;
    ok = iconSet("player_playlist", branded("player_playlist_h_%1"), QString(), 24, queueIcon) && ok;

    // The cross box is 8 px wide at offset 6, so it is centred at 10 in the 20 px picture.
    ok = save("playlist_close", QSize(20, 20),
              [](QPainter &p, qreal) { cross(p, QRectF(6, 6, 8, 8), kIcon, 1.5); }, true)
         && ok;
    ok = save("playlist_empty", QSize(22, 22), [](QPainter &p, qreal s) { trashIcon(p, s, kGrey); }, true) && ok;
    ok = save("playlist_play", QSize(18, 18),
              [](QPainter &p, qreal s) { triangle(p, QRectF(s * 0.3, s * 0.22, s * 0.46, s * 0.56), kGrey); }, true)
         && ok;
    // In the playlist, pause is accent-coloured while play stays grey.
    ok = save("playlist_pause", QSize(18, 18),
              [](QPainter &p, qreal s) { pauseBars(p, QRectF(s * 0.28, s * 0.24, s * 0.44, s * 0.52), kAccent); },
              true)
         && ok;
    ok = save(branded("playlist_music_icon_%1"), QSize(20, 20),
              [](QPainter &p, qreal s) { equaliserIcon(p, s, kAccent); }, true)
         && ok;
    return ok;
}
