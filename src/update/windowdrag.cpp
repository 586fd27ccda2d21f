/*
 * Lets a frameless window be dragged by watching its own mouse events: a left press records the
 * cursor's offset from the window's corner, each move places the window at cursor minus offset,
 * and a release ends the drag. No event is ever consumed.
 */
#include "update/windowdrag.h"

#include <QMouseEvent>
#include <QWidget>

WindowDrag *WindowDrag::attach(QWidget *window)
{
    return new WindowDrag(window);
}

WindowDrag::WindowDrag(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A maximised window is not dragged, and a second press during a drag keeps the first
        // offset.
        if (mouse->button() == Qt::LeftButton && !m_dragging && !m_window->isMaximized()) {
            m_dragging = true;
            m_offset = mouse->globalPos() - m_window->pos();
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            m_window->move(mouse->globalPos() - m_offset);
            m_offset = mouse->globalPos() - m_window->pos();
        }
        break;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    default:
        break;
    }
    // Returning false lets the window handle every event as usual.
    return false;
}
