// The live main window's pictures: title bar logo and buttons, options menu
// icons and the close crosses of its web overlays. The About box and the
// close reminder share the common dialogs' crosses, check boxes and logo.
#include "imagegen.h"

#include <QPainterPath>

using namespace imagegen;

namespace {
const QColor kTitleIcon(214, 214, 220);
const QColor kTitleHover(255, 255, 255);
const QColor kMenuIcon(88, 88, 88);

// The brand mark: a rounded square in the brand colour with a sound wave.
void logo(QPainter &p, qreal s)
{
    // The gradient runs diagonally from the brand colour at the top-left corner to the accent
    // colour at the bottom-right.
    QLinearGradient fill(0, 0, s, s);
    fill.setColorAt(0, kBrand);
    fill.setColorAt(1, kAccent);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.22, s * 0.22);
    p.setPen(QPen(Qt::white, s * 0.07, Qt::SolidLine, Qt::RoundCap));
    // Five bars, spaced 0.12 s apart from x 0.26 s to 0.74 s, are each centred on half the side.
    // Their heights rise to the middle and fall back symmetrically; for s of 64 the middle bar is
    // 35.84 tall.
    const qreal heights[] = {0.18, 0.36, 0.56, 0.36, 0.18};
    for (int i = 0; i < 5; ++i) {
        const qreal x = s * (0.26 + 0.12 * i);
        const qreal h = s * heights[i];
        p.drawLine(QPointF(x, s / 2 - h / 2), QPointF(x, s / 2 + h / 2));
    }
}

// A title bar button picture at 2x (48 pixels for a 24-pixel button).
void titleButton(const QString &name, const std::function<void(QPainter &, const QColor &)> &glyphOf)
{
    struct Variant
    {
        const char *suffix;
        QColor background;
        QColor glyph;
    };
    // Each variant becomes its own file, name plus suffix, under the zintra folder. The plain
    // entry has a transparent background; the two others lay translucent white under the glyph,
    // the second one more opaque.
    const Variant variants[] = {
        {"", Qt::transparent, kTitleIcon},
        {"_hover", QColor(255, 255, 255, 28), kTitleHover},
        {"_hover_main", QColor(255, 255, 255, 48), kTitleHover},
    };
    for (const Variant &v : variants) {
        save("title_tool/zintra/" + name + v.suffix + "@2x", QSize(48, 48), [&](QPainter &p, qreal) {
            p.setPen(Qt::NoPen);
            p.setBrush(v.background);
            p.drawRoundedRect(QRectF(0, 0, 48, 48), 8, 8);
            glyphOf(p, v.glyph);
        }, false);
    }
    // A fourth file outside the zintra folder holds only the glyph in the resting colour, with no
    // background.
    save("title_tool/" + name + "@2x", QSize(48, 48), [&](QPainter &p, qreal) { glyphOf(p, kTitleIcon); }, false);
}

void menuIcon(const QString &name, const std::function<void(QPainter &)> &draw)
{
    save(name + "@2x", QSize(32, 32), [&](QPainter &p, qreal) { draw(p); }, false);
}
} // namespace

ZINTRA_PICTURES(shell)
{
    bool ok = true;
    ok &= save("logo/zintra/title_logo", QSize(64, 64), logo, false);

    titleButton("nav_option", [](QPainter &p, const QColor &c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Three 20 x 3 bars at y 15, 23 and 31, with 14 pixels on each side across the 48-pixel
        // canvas.
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(14, 15 + i * 8, 20, 3), 1.5, 1.5);
    });
    titleButton("nav_min", [](QPainter &p, const QColor &c) {
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 24), QPointF(33, 24));
    });
    titleButton("nav_max", [](QPainter &p, const QColor &c) {
        p.setPen(QPen(c, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(15, 15, 18, 18), 2, 2);
    });
    titleButton("nav_restore", [](QPainter &p, const QColor &c) {
        p.setPen(QPen(c, 3));
        p.setBrush(Qt::NoBrush);
        // The front square covers 14 to 29 across and 19 to 34 down. The open back path draws only
        // the edges of the rear square that stick out above and to the right of it, so nothing
        // crosses the front square.
        p.drawRoundedRect(QRectF(14, 19, 15, 15), 2, 2);
        QPainterPath back;
        back.moveTo(19, 19);
        back.lineTo(19, 14);
        back.lineTo(34, 14);
        back.lineTo(34, 29);
        back.lineTo(29, 29);
        p.drawPath(back);
    });
    titleButton("nav_close", [](QPainter &p, const QColor &c) { cross(p, QRectF(16, 16, 16, 16), c, 3); });

    menuIcon("opt_lang", [](QPainter &p) {
        p.setPen(QPen(kMenuIcon, 2));
        p.setBrush(Qt::NoBrush);
        // A circle, a narrow ellipse for the meridian and a horizontal line for the equator.
        p.drawEllipse(QRectF(5, 5, 22, 22));
        p.drawEllipse(QRectF(11, 5, 10, 22));
        p.drawLine(QPointF(5, 16), QPointF(27, 16));
    });
    menuIcon("opt_lang_checked", [](QPainter &p) {
        // Moving by 4 centres the 24-pixel check mark in the 32-pixel icon.
        p.translate(4, 4);
        checkMark(p, 24, kAccent, 3);
    });
    menuIcon("opt_help", [](QPainter &p) {
        p.setPen(QPen(kMenuIcon, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4, 8, 24, 17), 3, 3);
        p.drawPolyline(QPolygonF({QPointF(5, 9), QPointF(16, 18), QPointF(27, 9)}));
    });
    menuIcon("opt_update", [](QPainter &p) {
        p.setPen(QPen(kMenuIcon, 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The arc starts at 60 degrees and spans 280, leaving an 80-degree gap at the upper right.
        // The short polyline near the top forms the arrow head at the arc's start.
        p.drawArc(QRectF(6, 6, 20, 20), 60 * 16, 280 * 16);
        p.drawPolyline(QPolygonF({QPointF(20, 4), QPointF(22, 9), QPointF(17, 10)}));
    });
    menuIcon("opt_about", [](QPainter &p) {
        p.setPen(QPen(kMenuIcon, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 5, 22, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(kMenuIcon);
        p.drawEllipse(QRectF(14.5, 9, 3, 3));
        p.drawRoundedRect(QRectF(14.5, 14, 3, 10), 1.5, 1.5);
    });

    ok &= save("full_frame_webview_close_black", QSize(28, 28), [](QPainter &p, qreal) {
        cross(p, QRectF(8, 8, 12, 12), QColor(60, 60, 60), 2);
    }, false);
    ok &= save("open_frame_webview_close_black", QSize(24, 24), [](QPainter &p, qreal) {
        cross(p, QRectF(7, 7, 10, 10), QColor(60, 60, 60), 1.8);
    }, false);
    ok &= save("open_frame_webview_close_hover", QSize(24, 24), [](QPainter &p, qreal) {
        p.setPen(Qt::NoPen);
        // The hover variant adds a red square behind the same cross that the black variant uses,
        // drawn in white.
        p.setBrush(QColor(232, 17, 35));
        p.drawRoundedRect(QRectF(0, 0, 24, 24), 2, 2);
        cross(p, QRectF(7, 7, 10, 10), Qt::white, 1.8);
    }, false);
    return ok;
}
