/*
 * Draws a frameless, see-through popup whose only painted part is the accent-filled outline from
 * shapePath, with a centred label inside. Showing goes through the setVisible override, which
 * refuses unless the owner allowed it and the user has not clicked it away. With auto-close on,
 * each change from hidden to shown starts a single-shot close timer. Shape settings are plain
 * stores, read at the next paint.
 */
#include "widgets/arrowwidget.h"

#include "common/colorutils.h"
#include "widgets/kitsupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
const char kAccent[] = "rgba(90, 72, 243, 1)";
const int kLifetime = 3000;
const int kBodyInset = 15;
const int kTopInset = 25;
} // namespace

ArrowWidget::ArrowWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    // The body is painted 15 pixels in from every side and, with the default arrow height of 10,
    // 25 from the top, so these margins keep the label inside it.
    layout->setContentsMargins(kBodyInset, kTopInset, kBodyInset, kBodyInset);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QString("font-size: 16px; color: %1;").arg(kit::appButtonText()));
    layout->addWidget(m_label);
    m_closeTimer.setSingleShot(true);
    connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::close);
}

void ArrowWidget::setCanShow(bool canShow)
{
    // Allowing it again also lifts a user's click-away; forbidding leaves that flag as it is.
    m_canShow = canShow;
    if (canShow)
        m_closedByUser = false;
}

void ArrowWidget::setText(const QString &text)
{
    m_label->setText(text);
}

QString ArrowWidget::text() const
{
    return m_label->text();
}

void ArrowWidget::setTextStyleSheet(const QString &styleSheet)
{
    m_label->setStyleSheet(styleSheet);
}

void ArrowWidget::setArrowSize(int width, int height)
{
    m_arrowWidth = width;
    m_arrowHeight = height;
}

void ArrowWidget::setMargins(int left, int top, int right, int bottom)
{
    // The insets are added to the caller's values: setMargins(5, 0, 5, 0) gives 20, 25, 20, 15.
    layout()->setContentsMargins(left + kBodyInset, top + kTopInset, right + kBodyInset, bottom + kBodyInset);
}

void ArrowWidget::setVisible(bool visible)
{
    const bool show = visible && !m_closedByUser && m_canShow;
    // Read before the base call changes it, so a show while already visible does not restart the
    // timer.
    const bool wasVisible = isVisible();
    QWidget::setVisible(show);
    if (!show) {
        m_closeTimer.stop();
        return;
    }
    // One timer per widget: a quick hide and show must not inherit the
    // earlier showing's deadline.
    if (m_autoClose && !wasVisible)
        m_closeTimer.start(kit::feedbackDelay(kLifetime));
}

void ArrowWidget::mousePressEvent(QMouseEvent *)
{
    // Any button counts; the flag keeps later show calls refused until setCanShow(true).
    m_closedByUser = true;
    close();
}

QPainterPath ArrowWidget::shapePath() const
{
    const int w = width();
    const int h = height();
    const int ha = m_arrowHeight;
    const int wa = m_arrowWidth;
    const int xa = m_arrowPosition;
    QPainterPath path;
    // With width 200, height 100 and arrow height 10, the body is the rectangle at (15, 25), sized
    // 170 by 60.
    path.addRoundedRect(QRectF(kBodyInset, ha + kBodyInset, w - 2 * kBodyInset, h - 2 * kBodyInset - ha), m_radius,
                        m_radius);
    QPolygonF arrow;
    switch (m_direction) {
    case Left:
        arrow << QPointF(ha + 3, 43) << QPointF(8, wa / 2 + 48) << QPointF(ha + 3, wa + 39);
        break;
    case Right:
        arrow << QPointF(w - kBodyInset, 40) << QPointF(w - kBodyInset + ha, wa / 2 + 48)
              << QPointF(w - kBodyInset, wa + 39);
        break;
    case Top:
        // Only Top and Bottom use the arrow position. With position 50 and width 15, the Top tip
        // runs through (50, 25), (57, 15) and (65, 25), since 15 / 2 truncates to 7.
        arrow << QPointF(xa, ha + kBodyInset) << QPointF(xa + wa / 2, kBodyInset) << QPointF(xa + wa, ha + kBodyInset);
        break;
    case Bottom:
        arrow << QPointF(xa, 65) << QPointF(xa + wa / 2, ha + 65) << QPointF(xa + wa, 65);
        break;
    default:
        return path;
    }
    QPainterPath tip;
    tip.addPolygon(arrow);
    tip.closeSubpath();
    // A union, so an arrow that overlaps the body never cuts a hole in it.
    return path.united(tip);
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    parseRgba(kAccent, red, green, blue, alpha);
    // The accent's alpha is parsed but not used, so the fill is always opaque.
    painter.setBrush(QColor(red, green, blue, 255));
    painter.drawPath(shapePath());
}
