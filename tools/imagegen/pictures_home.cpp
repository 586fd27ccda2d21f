// The home page's pictures and the tips shown over the classic pages.
#include "imagegen.h"

#include <QPainterPath>

using namespace imagegen;

namespace {
// The bubble colour has alpha 235, which is why fastDownloadTip merges its shapes before filling.
const QColor kBubble(33, 30, 62, 235);
const QColor kInk(16, 20, 23);
const QColor kPaper(241, 244, 248);
const QColor kSoft(197, 197, 197);

// Pictures whose file name carries "@2x" are drawn at twice their logical
// size in one file.
bool saveDouble(const QString &name, QSize logical, const std::function<void(QPainter &)> &draw)
{
    return save(name, logical * 2, [&](QPainter &p, qreal) {
        p.scale(2, 2);
        draw(p);
    }, false);
}

// Speech bubble whose pointer sits on its left edge, aimed at the one-click
// download button 68 px to the left of and 73 px below the bubble's corner.
void fastDownloadTip(QPainter &p)
{
    // The bubble runs from x = 12 to 342. The pointer's base sits at x = 13, 1 px inside the
    // bubble, so the two shapes overlap.
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(12, 2, 330, 182), 12, 12);
    QPainterPath pointer;
    pointer.moveTo(13, 58);
    pointer.lineTo(0, 74);
    pointer.lineTo(13, 88);
    pointer.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kBubble);
    // Filling the union paints the overlap only once. Filling the two shapes separately would
    // double the translucent fill where they overlap and show a seam.
    p.drawPath(bubble.united(pointer));
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(36, 12, 48, 4), 2, 2);
}

void magnifier(QPainter &p, const QRectF &box, const QColor &color, qreal width)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The lens radius is 0.32 of the box width, centred at 42% across and down. In a 20 px box it
    // has radius 6.4. The handle runs from just past the rim on the diagonal, at 0.72r, to 10% in
    // from the bottom-right corner.
    const qreal r = box.width() * 0.32;
    const QPointF c(box.left() + box.width() * 0.42, box.top() + box.height() * 0.42);
    p.drawEllipse(c, r, r);
    p.drawLine(c + QPointF(r * 0.72, r * 0.72), box.bottomRight() - QPointF(box.width() * 0.1, box.height() * 0.1));
}

// A small window with a result row and an arrow: one of the three steps.
void stepScene(QPainter &p, const QSizeF &size, int step)
{
    // The card is inset 10 px, so everything below follows the size passed in.
    const QRectF card(10, 10, size.width() - 20, size.height() - 20);
    p.setPen(QPen(kSoft, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(card.left(), card.top(), card.width(), 26), 10, 10);
    for (int i = 0; i < 3; ++i) {
        // Three window buttons whose green channel rises by 60 from one to the next: 95, 155, 215.
        p.setBrush(QColor(255, 95 + 60 * i, 87));
        p.drawEllipse(QPointF(card.left() + 14 + i * 12, card.top() + 13), 3.5, 3.5);
    }
    const qreal top = card.top() + 40;
    // Step 1 shows a search field with result lines below it. Any other step shows three result
    // rows. Step 2 gives each row two 30 px buttons, and later steps give one 66 px button.
    if (step == 1) {
        p.setPen(QPen(kAccent, 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(card.left() + 16, top, card.width() - 32, 30), 15, 15);
        magnifier(p, QRectF(card.right() - 44, top + 5, 20, 20), kAccent, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(kPaper);
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(card.left() + 16, top + 44 + i * 22, card.width() - 60 - i * 20, 12), 4, 4);
    } else {
        for (int i = 0; i < 3; ++i) {
            const qreal y = top + i * 40;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(226, 232, 240));
            p.drawRoundedRect(QRectF(card.left() + 16, y, 52, 30), 4, 4);
            p.setBrush(kPaper);
            p.drawRoundedRect(QRectF(card.left() + 76, y + 4, card.width() - 170, 9), 3, 3);
            // Only the first row is highlighted, and that is the row the pointer lands on.
            const bool marked = i == 0;
            p.setBrush(marked ? kAccent : QColor(220, 220, 230));
            p.drawRoundedRect(QRectF(card.right() - 84, y + 4, step == 2 ? 30 : 66, 22), 6, 6);
            if (step == 2) {
                p.setBrush(marked ? kAccent.lighter(130) : QColor(230, 230, 236));
                p.drawRoundedRect(QRectF(card.right() - 48, y + 4, 30, 22), 6, 6);
            }
        }
    }
    // The pointer that shows where to click.
    QPainterPath arrow;
    // In step 1 the tip lands on the magnifier. In other steps it lands at right - 66, inside the
    // first row's button: step 2's button spans right - 84 to right - 54, and later steps' button
    // spans right - 84 to right - 18.
    const QPointF tip = step == 1 ? QPointF(card.right() - 34, top + 20) : QPointF(card.right() - 66, top + 20);
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(6, 20));
    arrow.lineTo(tip + QPointF(10, 14));
    arrow.lineTo(tip + QPointF(18, 22));
    arrow.lineTo(tip + QPointF(21, 19));
    arrow.lineTo(tip + QPointF(13, 11));
    arrow.lineTo(tip + QPointF(20, 8));
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(kInk);
    p.drawPath(arrow);
}

void stepNumber(QPainter &p, const QSizeF &size, int number)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    // The disc fills the smaller side less 4 px and is centred across. For 32 x 36 that gives d =
    // 28 at x = 2, with a glyph size of 15.4.
    const qreal d = qMin(size.width(), size.height()) - 4;
    p.drawEllipse(QRectF((size.width() - d) / 2, 2, d, d));
    glyph(p, QRectF((size.width() - d) / 2, 2, d, d), QString::number(number), Qt::white, d * 0.55);
}
} // namespace

ZINTRA_PICTURES(home)
{
    // The first result starts ok directly; the rest are folded in with &=, so later saves still
    // run after a failure.
    bool ok = save("fast_download_tip", QSize(344, 187), [](QPainter &p, qreal) { fastDownloadTip(p); }, false);
    ok &= saveDouble("black_triangle_tip@2x", QSize(20, 10), [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 178));
        // A downward-pointing triangle at alpha 178, 12 logical px wide.
        p.drawPolygon(QPolygonF() << QPointF(4, 0) << QPointF(16, 0) << QPointF(10, 8));
    });
    ok &= save("home_howtodownload_logo", QSize(32, 32), [](QPainter &p, qreal s) {
        p.setPen(QPen(QColor(121, 121, 121), 2.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 3, s - 6, s - 6));
        glyph(p, QRectF(3, 3, s - 6, s - 6), "?", QColor(121, 121, 121), 18);
    }, false);
    ok &= saveDouble("home_search@2x_zintra", QSize(24, 24), [](QPainter &p) {
        magnifier(p, QRectF(2, 2, 20, 20), kAccent, 2.4);
    });
    ok &= save("std_input_x", QSize(32, 32), [](QPainter &p, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 204, 210));
        p.drawEllipse(QRectF(8, 8, 16, 16));
        cross(p, QRectF(13, 13, 6, 6), Qt::white, 1.8);
    }, false);
    ok &= saveDouble("home_popular_arrow@2x", QSize(6, 10), [](QPainter &p) {
        p.setPen(QPen(QColor(51, 51, 51), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF() << QPointF(1, 1) << QPointF(5, 5) << QPointF(1, 9));
    });
    // The globe's coordinates are fixed and centred at 40, so they assume the 80 px side.
    ok &= save("home_page_default_site_icon", QSize(80, 80), [](QPainter &p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(kPaper);
        p.drawEllipse(QRectF(0, 0, s, s));
        p.setPen(QPen(kGrey, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(20, 20, 40, 40));
        p.drawEllipse(QRectF(32, 20, 16, 40));
        p.drawLine(QPointF(20, 40), QPointF(60, 40));
    }, false);
    for (int i = 1; i <= 3; ++i) {
        // The lambdas capture i by value, so each file draws its own step. The loop writes the
        // three step scenes at two sizes plus a numbered badge for each step.
        ok &= save(QString("HowToDownload_%1_zintra").arg(i), QSize(260, 196),
                   [i](QPainter &p, qreal) { stepScene(p, QSizeF(260, 196), i); }, false);
        ok &= save(QString("HowDLSites_%1_zintra").arg(i), QSize(260, 248),
                   [i](QPainter &p, qreal) { stepScene(p, QSizeF(260, 248), i); }, false);
        ok &= save(QString("HowDLSites_N_%1_zintra").arg(i), QSize(32, 36),
                   [i](QPainter &p, qreal) { stepNumber(p, QSizeF(32, 36), i); }, false);
    }
    ok &= save("how_to_download_for_sites", QSize(974, 573), [](QPainter &p, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(247, 251, 255));
        p.drawRoundedRect(QRectF(0, 0, 974, 573), 16, 16);
        // Three scenes start 310 px apart from x = 40. Each is 270 wide, so the last ends at 930,
        // 44 px from the right edge.
        for (int i = 0; i < 3; ++i) {
            p.save();
            // Each scene is translated and restored around its call, because stepScene draws from
            // its own origin.
            p.translate(40 + i * 310, 150);
            stepScene(p, QSizeF(270, 258), i + 1);
            p.restore();
        }
        p.setBrush(kAccent);
        // The button spans 380 to 594, so it is centred on the 974 px width at 487.
        p.drawRoundedRect(QRectF(380, 480, 214, 40), 8, 8);
    }, false);
    return ok;
}
