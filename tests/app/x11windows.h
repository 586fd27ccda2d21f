#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// A look at another process's windows on the X display the tests run on,
// through xcb: which windows a process has, whether they are mapped, where
// they are, what they show, and their stacking order.
namespace x11 {
struct Window
{
    quint32 id = 0;
    QString title;
    QRect geometry;      // root coordinates
    bool viewable = false;
    bool frameless = false; // Motif hints ask for no decorations
};

bool available();
// Keeps a connection open for the rest of the process. Xvfb resets itself
// when its last client leaves, and a program starting during the reset cannot
// connect; a test whose own windows are offscreen must hold the display.
bool holdDisplay();
// Top-level windows (children of the root) whose _NET_WM_PID is pid,
// bottom to top. `ok`, when given, says whether the display could be read at
// all: an empty list then means the process has no windows.
QList<Window> windowsOf(qint64 pid, bool *ok = nullptr);
// The first viewable window of pid titled `title` (any title when empty).
Window findViewable(qint64 pid, const QString &title = QString());
// Pixels of a viewable window; null when it cannot be read.
QImage grab(quint32 window);
// Whether `window` lies above every other viewable top-level window.
bool isTopmostViewable(quint32 window);
} // namespace x11
