#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Mouse events with both local and global positions, delivered at once, so a
// handler that reads either sees a consistent pointer.
namespace pointer {

// Moves carry the left button as held, as during a drag: Qt drops button-less
// moves on widgets without mouse tracking.
inline void send(QWidget *widget, QEvent::Type type, const QPoint &local, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::MouseButtons(Qt::NoButton)
                                                                        : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget *w, const QPoint &p, Qt::MouseButton b = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonPress, p, b);
}
inline void move(QWidget *w, const QPoint &p)
{
    send(w, QEvent::MouseMove, p);
}
inline void release(QWidget *w, const QPoint &p, Qt::MouseButton b = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonRelease, p, b);
}
inline void doubleClick(QWidget *w, const QPoint &p)
{
    send(w, QEvent::MouseButtonDblClick, p);
}
// Moves to a global position, whatever the widget's own position is now.
inline void moveGlobal(QWidget *w, const QPoint &global)
{
    send(w, QEvent::MouseMove, w->mapFromGlobal(global));
}

inline void enter(QWidget *w)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(w, &event);
}
inline void leave(QWidget *w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

} // namespace pointer
