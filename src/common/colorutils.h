#pragma once

#include <QColor>
#include <QString>

// Colour texts of the style sheets and the brand colour file.

// "#RRGGBB" and an alpha to "rgba(r, g, b, a)"; empty text for anything else.
QString hexToRgbaText(QString hex, float alpha);
// Reads "rgba(r,g,b,a)" anywhere in the text (blanks ignored). Alpha is
// truncated to a whole number, so a fraction such as 0.5 gives 0. Without a
// match all four become 0.
void parseRgba(QString text, int &red, int &green, int &blue, int &alpha);
// "rgba(r, g, b, a)" with alpha from 0 to 1 (scaled to 0..255, truncated);
// an invalid colour when the text does not match or a part is out of range.
QColor colorFromRgba(QString text);
