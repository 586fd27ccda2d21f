#pragma once

#include <QColor>

// Per-view browser settings, copied into the view when it is made.
class QCefSetting
{
public:
    QCefSetting();

    void setJavascriptAccessClipboard(bool allowed);
    bool javascriptAccessClipboard() const { return m_javascriptAccessClipboard; }

    // Windowless (off-screen) rendering is off on this platform; the rate is
    // kept so callers keep working, it drives nothing.
    void setWindowlessFrameRate(int rate);
    int windowlessFrameRate() const { return m_windowlessFrameRate; }

    // An invalid colour keeps the engine's default (white).
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return m_backgroundColor; }

private:
    bool m_javascriptAccessClipboard = false;
    int m_windowlessFrameRate = 30;
    QColor m_backgroundColor;
};
