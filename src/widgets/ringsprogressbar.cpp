/*
 * Paints a grey disc, then a theme-coloured pie for the value, then a window-coloured inner disc
 * that leaves a 10 px ring, with the percentage centred inside. The theme colour is parsed from
 * its style-sheet form on every paint.
 */
#include "widgets/ringsprogressbar.h"

#include "widgets/kitsupport.h"

#include <QPainter>
#include <QRegularExpression>

namespace {
const int kRingWidth = 10;

// Brand colours come as style-sheet texts such as "rgb(81,177,243)".
QColor colorFromStyleText(const QString &text)
{
    static const QRegularExpression re(R"(rgba?\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*(?:,\s*([\d.]+)\s*)?\))");
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return QColor(text);
    // Alpha is a fraction: "rgba(81,177,243,0.5)" gives int(127.5), which is 127.
    const int alpha = m.captured(4).isEmpty() ? 255 : int(m.captured(4).toDouble() * 255);
    return QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), alpha);
}
} // namespace

RingsProgressbar::RingsProgressbar(QWidget *parent)
    : QWidget(parent)
{
}

void RingsProgressbar::setValue(int value)
{
    // No repaint when the value is unchanged.
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void RingsProgressbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Integer degrees: a value of 25 gives 90.
    m_angle = m_value * 360 / 100;
    // The ring sits at the top left, in a square whose side is the shorter of width and height.
    const int side = qMin(width(), height());
    const QRect outer(0, 0, side, side);
    const QRect inner(kRingWidth, kRingWidth, side - 2 * kRingWidth, side - 2 * kRingWidth);

    painter.setBrush(QColor(97, 117, 118, 255));
    painter.drawEllipse(outer);
    painter.setBrush(colorFromStyleText(kit::appTheme()));
    // Qt angles run anticlockwise from three o'clock in sixteenths of a degree. Starting at 90
    // minus the angle and sweeping anticlockwise ends at twelve o'clock, so a value of 25 fills
    // from three to twelve.
    painter.drawPie(outer, (90 - m_angle) * 16, m_angle * 16);
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawEllipse(inner);

    QFont font("Microsoft YaHei");
    font.setPointSize(15);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(QColor("#555555"));
    painter.drawText(inner, Qt::AlignCenter, QString("%1%").arg(m_value));
}
