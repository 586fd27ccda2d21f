#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Drag of a frameless web overlay by its surface: each move shifts the
// window by the mouse's movement since the press. Owners skip it while their
// background is transparent.
class OverlayDrag
{
public:
    void press(const QMouseEvent *event);
    void move(QWidget *window, const QMouseEvent *event) const;
    void release() { m_dragging = false; }

private:
    QPoint m_pressPos;
    bool m_dragging = false;
};

// Lays out an overlay's page area over its whole rectangle, stretches its
// top strip to the width and puts the close button's right edge `rightGap`
// pixels from the right.
void layoutOverlay(QWidget *overlay, QWidget *pageArea, QWidget *topStrip, QWidget *closeButton, int rightGap);
