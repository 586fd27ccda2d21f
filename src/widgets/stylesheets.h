#pragma once

#include <QString>

class QWidget;

// Small style sheets for theming one widget in code. Colours are style-sheet
// colour texts, inserted unchanged; sizes are pixels. Each call replaces the
// widget's style sheet.
void setPushButtonStyleSheet(QWidget *widget, QString background, QString color, QString hoverBackground,
                             QString hoverColor, QString pressedBackground, QString pressedColor);
void setLineEditStyleSheet(QWidget *widget, QString borderColor, QString focusBorderColor);
void setProgressBarStyleSheet(QWidget *widget, QString background, QString chunkColor, int height);
void setSliderStyleSheet(QWidget *widget, QString grooveColor, QString filledColor, QString handleColor,
                         int thickness);
void setRadioButtonStyleSheet(QWidget *widget, QString uncheckedColor, QString checkedColor, int size, int radius);
void setCheckBoxStyleSheet(QWidget *widget, QString uncheckedColor, QString checkedColor, int size, int radius);
void setScrollBarStyleSheet(QWidget *widget, QString track, QString handle, QString handleHover,
                            QString handlePressed, int minLength, int radius, int thickness);
