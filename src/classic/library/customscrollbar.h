#pragma once

#include <QPoint>
#include <QScrollBar>

class QTimer;

// Vertical scroll bar of the row lists. Once the user has moved the mouse up
// or down with the button held on the bar, it reports sSliderMoving on every
// idle pass of the event loop until the release, also while the mouse rests,
// so the list can keep bringing rows in at an edge.
class CustomScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit CustomScrollBar(QWidget *parent = nullptr);

    bool isDragging() const;

signals:
    void sSliderMoving();
    void visibilityChanged(bool isVisible);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void stopDrag();

    QPoint m_pressedPoint;
    bool m_pressed = false;
    QTimer *m_dragTimer;
};
