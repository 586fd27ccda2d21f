/*
 * Stores per-view settings; each setter records its value unchecked, for the view to copy when it
 * is made.
 */
#include "cef/qcefsetting.h"

QCefSetting::QCefSetting() = default;

void QCefSetting::setJavascriptAccessClipboard(bool allowed)
{
    m_javascriptAccessClipboard = allowed;
}

void QCefSetting::setWindowlessFrameRate(int rate)
{
    m_windowlessFrameRate = rate;
}

void QCefSetting::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
}
