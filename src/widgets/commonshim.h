#pragma once

// Colour helper the kit takes from the foundation utilities; this inline form
// stands in until the shared version is on the main line.

#include <QColor>
#include <QRegularExpression>
#include <QString>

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
