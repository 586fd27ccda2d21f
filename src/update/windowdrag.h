#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Moves a frameless window with a left-button drag on its own surface (or on
// a child that leaves presses to it). Watches the window's mouse events
// without taking them, so the window's own handling goes on as usual.
class WindowDrag : public QObject
{
    Q_OBJECT
public:
    // Owned by the window.
    static WindowDrag *attach(QWidget *window);
    bool isDragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowDrag(QWidget *window);

    QWidget *m_window;
    bool m_dragging = false;
    QPoint m_offset;  // cursor minus the window's top-left corner
};
