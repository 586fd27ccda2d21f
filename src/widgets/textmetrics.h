#pragma once

#include <QString>

class QFont;
class QWidget;

// Font measurements for labels; GUI thread only.
QString elideTextRight(QString text, QFont font, int width);
QString elideTextMiddle(QString text, QFont font, int width);
int textPixelWidth(QString text, QFont font);
// Fixes the widget's width: the minimum when the text fits in it, else the
// text's width plus padding on both sides.
void fitWidgetWidthToText(QString text, int minimumWidth, QWidget *widget, int padding);
