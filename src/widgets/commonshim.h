#pragma once

// Text and colour helpers the kit takes from the foundation utilities; these
// inline forms stand in until the shared versions are on the main line.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QString>

inline int textPixelWidth(const QString &text, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

inline QString elideTextMiddle(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

inline QColor colorFromRgba(const QString &text)
{
    static const QRegularExpression re(
        R"(rgba\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*([01]?(\.\d+)?)\s*\))");
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return QColor();
    const int alpha = int(m.captured(4).toDouble() * 255);
    return QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), alpha);
}
