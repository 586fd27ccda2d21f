#include "classic/library/customscrollbar.h"

#include <QMouseEvent>
#include <QTimer>

namespace {
// The list view replaces this with its own range once it lays out rows.
constexpr int kInitialMaximum = 10000;
} // namespace

CustomScrollBar::CustomScrollBar(QWidget *parent)
    : QScrollBar(parent)
    , m_dragTimer(new QTimer(this))
{
    // No interval: while a drag is held the timer fires on every idle pass.
    setRange(0, kInitialMaximum);
    connect(m_dragTimer, &QTimer::timeout, this, [this] { emit sSliderMoving(); }, Qt::DirectConnection);
}

bool CustomScrollBar::isDragging() const
{
    return m_dragTimer->isActive();
}

void CustomScrollBar::mousePressEvent(QMouseEvent *event)
{
    m_pressedPoint = event->pos();
    m_pressed = true;
    QScrollBar::mousePressEvent(event);
}

void CustomScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    stopDrag();
    QScrollBar::mouseReleaseEvent(event);
}

void CustomScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed && event->pos().y() != m_pressedPoint.y() && !m_dragTimer->isActive())
        m_dragTimer->start();
    QScrollBar::mouseMoveEvent(event);
}

void CustomScrollBar::showEvent(QShowEvent *event)
{
    emit visibilityChanged(true);
    QWidget::showEvent(event);
}

void CustomScrollBar::hideEvent(QHideEvent *event)
{
    // A bar hidden with the button still down never sees the release; the
    // drag ends here or the timer would spin for good.
    stopDrag();
    QScrollBar::hideEvent(event);
    emit visibilityChanged(false);
}

void CustomScrollBar::stopDrag()
{
    m_pressed = false;
    m_dragTimer->stop();
}
