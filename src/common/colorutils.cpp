/*
 * Converts between the colour texts of style sheets and numbers: hex plus alpha to rgba text, rgba
 * text to four ints, and rgba text to a QColor. Each function compiles its regular expression
 * once, as a function-local static, and reports bad input by an empty or zeroed result rather than
 * an error.
 */
#include "common/colorutils.h"

#include "common/logging.h"

#include <QRegularExpression>

QString hexToRgbaText(QString hex, float alpha)
{
    // Anchored as a whole: "$" alone would also let a trailing newline through.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("#([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})")));
    const QRegularExpressionMatch m = pattern.match(hex);
    if (!m.hasMatch())
        return QString();
    // Example: "#FF8000" with alpha 0.5 gives "rgba(255, 128, 0, 0.5)".
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(m.captured(1).toInt(nullptr, 16))
        .arg(m.captured(2).toInt(nullptr, 16))
        .arg(m.captured(3).toInt(nullptr, 16))
        .arg(QString::number(double(alpha), 'g', 6));
}

void parseRgba(QString text, int &red, int &green, int &blue, int &alpha)
{
    // Unanchored, so the first rgba(...) anywhere in the text is read; blanks are removed first
    // because the pattern allows none.
    static const QRegularExpression pattern(QStringLiteral("rgba\\((\\d+),(\\d+),(\\d+),([\\d.]+)\\)"));
    text.remove(QLatin1Char(' '));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) {
        red = green = blue = alpha = 0;
        qCDebug(lcCommon) << "Invalid input string!";
        return;
    }
    red = m.captured(1).toInt();
    green = m.captured(2).toInt();
    blue = m.captured(3).toInt();
    alpha = int(m.captured(4).toDouble());
}

QColor colorFromRgba(QString text)
{
    static const QRegularExpression pattern(
        QStringLiteral("rgba\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*([01]?(\\.\\d+)?)\\s*\\)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return QColor();
    const int red = m.captured(1).toInt();
    const int green = m.captured(2).toInt();
    const int blue = m.captured(3).toInt();
    // Example: 0.5 becomes 127.5, truncated to 127. An alpha group that matched nothing reads as
    // 0.
    const int alpha = int(m.captured(4).toDouble() * 255);
    for (const int part : {red, green, blue, alpha}) {
        if (part < 0 || part > 255)
            return QColor();
    }
    return QColor(red, green, blue, alpha);
}
