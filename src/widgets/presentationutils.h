#pragma once

#include <QPixmap>
#include <QString>

class QFont;

// Small drawing and font helpers. GUI thread.

// Adds the font file to the application's fonts; its first family, or empty
// text when the file cannot be read or holds no usable font.
QString loadApplicationFont(QString path);
// A copy with transparent rounded corners (radius in pixels).
QPixmap roundedPixmap(QPixmap source, int radius);
// The text broken into lines of at most `width` pixels in `font`, joined by
// line feeds; a blank that ends a broken line is dropped.
QString wrapTextToWidth(QString text, QFont font, int width);
