/*
 * Measures and elides text with a font's metrics and fixes a widget's width to fit a text.
 */
#include "widgets/textmetrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

QString elideTextRight(QString text, QFont font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString elideTextMiddle(QString text, QFont font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

int textPixelWidth(QString text, QFont font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

void fitWidgetWidthToText(QString text, int minimumWidth, QWidget *widget, int padding)
{
    if (!widget)
        return;
    const int width = textPixelWidth(text, widget->font());
    // With a minimum of 80, a 50px text gives 80, and a 100px text with padding 10 gives 120.
    // Padding counts only above the minimum.
    widget->setFixedWidth(minimumWidth >= width ? minimumWidth : width + 2 * padding);
}
