/*
 * Maps the release point linearly onto the slider's range and emits it once the base handler has
 * done its own release work.
 */
#include "widgets/lslider.h"

#include <QMouseEvent>

LSlider::LSlider(QWidget *parent)
    : QSlider(parent)
{
}

LSlider::LSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
}

int LSlider::valueAt(const QPoint &pos) const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    const int length = horizontal ? width() : height();
    // A zero-size slider would divide by zero, so it reports the minimum.
    if (length <= 0)
        return minimum();
    // A vertical slider grows upwards.
    const int along = horizontal ? pos.x() : length - pos.y();
    const double ratio = double(along) / length;
    // With range 0..100 and a width of 200, x 50 gives 25; on a vertical slider of height 200, y
    // 50 gives 75. Points past either end are clamped.
    const int value = minimum() + int(ratio * (double(maximum()) - minimum()));
    return qBound(minimum(), value, maximum());
}

void LSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    emit clickvValueChanged(valueAt(event->pos()));
}
