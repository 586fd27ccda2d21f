/*
 * Moves frameless overlays with the mouse and lays them out on resize; press records the grab
 * point, and move follows it until release.
 */
#include "shell/overlaydrag.h"

#include <QMouseEvent>
#include <QWidget>

void OverlayDrag::press(const QMouseEvent *event)
{
    // The grab point is in window coordinates: pressed at (10,10) with the pointer now at (15,12),
    // the window moves by (5,2).
    m_pressPos = event->pos();
    m_dragging = true;
}

void OverlayDrag::move(QWidget *window, const QMouseEvent *event) const
{
    if (m_dragging)
        window->move(window->pos() + event->pos() - m_pressPos);
}

void layoutOverlay(QWidget *overlay, QWidget *pageArea, QWidget *topStrip, QWidget *closeButton, int rightGap)
{
    const QRect r = overlay->rect();
    pageArea->setGeometry(r);
    topStrip->setGeometry(topStrip->x(), topStrip->y(), r.width(), topStrip->height());
    // QRect::right() is x + width - 1.
    closeButton->move(r.width() - rightGap - closeButton->width() + 1, closeButton->y());
}
