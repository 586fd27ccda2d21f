/*
 * Swaps the button's icon among the stored pictures as the pointer enters, leaves, presses and
 * releases, and as the enabled state changes. A press remembers the icon shown at that moment so
 * that the release can put it back. The marker child stays at a fixed distance from the right
 * edge, and that position is recomputed on each resize.
 */
#include "widgets/iconredpointbutton.h"

#include "widgets/kitsupport.h"

#include <QResizeEvent>

namespace {
const int kPointTop = 4;
// The marker's top sits 4 px down and its left edge sits 12 px in from the right; on a 40 px wide
// button it lands at x 28.
const int kPointFromRight = 12;
} // namespace

IconRedPointButton::IconRedPointButton(QWidget *parent)
    : QPushButton(parent)
    , m_point(this)
{
    m_point.hide();
}

void IconRedPointButton::setRedPoint(bool visible, QRect rect)
{
    m_point.setGeometry(rect);
    // Only the size of rect is used, because its position is replaced by the stored x and the
    // fixed top.
    m_point.move(m_pointX, kPointTop);
    // Half the width as the radius makes a square rect a circle; an 8x8 rect gives radius 4.
    const int radius = rect.width() / 2;
    m_point.setStyleSheet(QString("background: %1;border-radius: %2px;").arg(kit::badge()).arg(radius));
    m_point.setVisible(visible);
}

void IconRedPointButton::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled()) {
        // The icon shown now is kept as a 64x64 pixmap for the release to restore; it is normally
        // the hover picture, since the pointer is inside.
        m_saved = icon().pixmap(64, 64, QIcon::Normal, QIcon::Off);
        setIcon(QIcon(m_pressed));
    }
    QAbstractButton::mousePressEvent(event);
}

void IconRedPointButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled())
        setIcon(QIcon(m_saved));
    QAbstractButton::mouseReleaseEvent(event);
}

void IconRedPointButton::enterEvent(QEvent *event)
{
    if (isEnabled())
        setIcon(QIcon(m_hover));
    QWidget::enterEvent(event);
}

void IconRedPointButton::leaveEvent(QEvent *event)
{
    if (isEnabled())
        setIcon(QIcon(m_normal));
    QWidget::leaveEvent(event);
}

void IconRedPointButton::resizeEvent(QResizeEvent *event)
{
    m_pointX = event->size().width() - kPointFromRight;
    m_point.move(m_pointX, kPointTop);
    QWidget::resizeEvent(event);
}

void IconRedPointButton::changeEvent(QEvent *event)
{
    // Re-enabling returns to the normal picture even when the pointer is over the button.
    if (event->type() == QEvent::EnabledChange)
        setIcon(QIcon(isEnabled() ? m_normal : m_disabled));
    QAbstractButton::changeEvent(event);
}
