/*
 * Paints the button as a rounded rectangle. The enter and leave handlers switch the current fill
 * between the hover and normal colours and repaint. paintEvent fills and strokes the outline with
 * the current fill and the border colour. setBackgroundColors resets the current fill to normal,
 * so a call made while hovered shows the normal colour until the next enter.
 */
#include "widgets/buttonv2.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

ButtonV2::ButtonV2(QWidget *parent)
    : Button(parent)
{
}

void ButtonV2::setBackgroundColors(const QColor &hover, const QColor &normal)
{
    m_hover = hover;
    m_normal = normal;
    m_current = normal;
    update();
}

void ButtonV2::mousePressEvent(QMouseEvent *event)
{
    // Calls QAbstractButton's handler directly, so QPushButton's own press handling is skipped.
    QAbstractButton::mousePressEvent(event);
}

void ButtonV2::enterEvent(QEvent *event)
{
    emit sEnter();
    m_current = m_hover;
    update();
    QWidget::enterEvent(event);
}

void ButtonV2::leaveEvent(QEvent *event)
{
    emit sLeave();
    m_current = m_normal;
    update();
    QWidget::leaveEvent(event);
}

QPainterPath ButtonV2::outline() const
{
    // Half the 1-pixel pen inside the contents rectangle.
    const QRectF area = QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(area, m_radius, m_radius, Qt::AbsoluteSize);
    return path;
}

void ButtonV2::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Lets the style draw the widget background first, so a style-sheet background still shows
    // under the rounded fill.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = outline();
    painter.fillPath(path, QBrush(m_current, Qt::SolidPattern));
    painter.strokePath(path, QPen(QBrush(m_border, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}
