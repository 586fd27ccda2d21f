/*
 * Builds whole style sheets in code from colour texts and pixel sizes and sets each on one widget,
 * replacing what it had. Every rule goes through fill, which substitutes all values in one arg
 * call, and n first turns numbers into text. Some rule strings open a block that a following
 * gradient string closes, so their order of concatenation matters.
 */
#include "widgets/stylesheets.h"

#include <QWidget>

namespace {
// Produces decimal text, since fill hands every value to the multi-argument arg, which takes
// strings.
QString n(int value)
{
    return QString::number(value);
}

// Multi-argument arg() so that a "%" inside a colour text is never read as a
// placeholder.
template <typename... Args>
QString fill(const char *rule, const Args &...args)
{
    return QString::fromLatin1(rule).arg(args...);
}

// White inside 0.6 of the radius and the colour from 0.7 make a ring. The trailing brace closes
// the block the caller opens.
const char kRadialRing[] =
    "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.6 #FFFFFF,stop:0.7 %1);}";
// A coloured dot up to 0.3, white between 0.4 and 0.6, then the colour ring from 0.7.
const char kRadialDot[] = "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                          "stop:0 %1,stop:0.3 %1,stop:0.4 #FFFFFF,stop:0.6 #FFFFFF,stop:0.7 %1);}";

void setIndicatorStyleSheet(QWidget *widget, const QString &type, const QString &unchecked,
                            const QString &checked, int size, int radius)
{
    const QString head = type + QLatin1String("::indicator");
    // Size 16 and radius 8 give "QCheckBox::indicator{border-radius:8px;width:16px;height:16px;}",
    // followed by the unchecked ring and checked dot blocks.
    widget->setStyleSheet(head + fill("{border-radius:%1px;width:%2px;height:%2px;}", n(radius), n(size))
                          + head + QLatin1String("::unchecked{") + fill(kRadialRing, unchecked)
                          + head + QLatin1String("::checked{") + fill(kRadialDot, checked));
}
} // namespace

void setPushButtonStyleSheet(QWidget *widget, QString background, QString color, QString hoverBackground,
                             QString hoverColor, QString pressedBackground, QString pressedColor)
{
    // The text colour fills %1 and the background %2, the reverse of the parameter order.
    widget->setStyleSheet(
        fill("QPushButton{border-style:none;padding:10px;border-radius:5px;color:%1;background:%2;}", color, background)
        + fill("QPushButton:hover{color:%1;background:%2;}", hoverColor, hoverBackground)
        + fill("QPushButton:pressed{color:%1;background:%2;}", pressedColor, pressedBackground));
}

void setLineEditStyleSheet(QWidget *widget, QString borderColor, QString focusBorderColor)
{
    // The border keeps its 2px width on focus; only its colour changes.
    widget->setStyleSheet(
        fill("QLineEdit{border-style:none;padding:3px;border-radius:5px;border:2px solid %1;}", borderColor)
        + fill("QLineEdit:focus{border:2px solid %1;}", focusBorderColor));
}

// The background colour also fills the 1px border, as %1 appears twice in the first rule.
void setProgressBarStyleSheet(QWidget *widget, QString background, QString chunkColor, int height)
{
    // The corner radius equals the height, not half of it.
    widget->setStyleSheet(fill("QProgressBar{font:9pt;max-height:%2px;background:%1;border-radius:%3px;"
                               "text-align:center;border:1px solid %1;}",
                               background, n(height), n(height))
                          + fill("QProgressBar:chunk{border-radius:%2px;background-color:%1;}", chunkColor, n(height)));
}

void setSliderStyleSheet(QWidget *widget, QString grooveColor, QString filledColor, QString handleColor, int thickness)
{
    const QString t = n(thickness);
    const QString half = n(thickness / 2);
    // Thickness 10 gives handle = 10/5 + 30/2 = 17, a quarter of (17/2)/2 = 4 and a half of 8. The
    // result is a 17px handle reaching 4px past each side of the 10px groove.
    const int handle = thickness / 5 + (thickness * 3) / 2;
    const QString quarterHandle = n((handle / 2) / 2);
    const QString halfHandle = n(handle / 2);
    // Its closing brace ends the handle rule, which the preceding fill leaves open.
    const char gradient[] = "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                            "stop:0.6 #FFFFFF,stop:0.8 %1);}";
    widget->setStyleSheet(
        fill("QSlider::groove:horizontal{height:%2px;border-radius:%3px;background:%1;}", grooveColor, t, half)
        + fill("QSlider::add-page:horizontal{height:%2px;border-radius:%3px;background:%1;}", grooveColor, t, half)
        + fill("QSlider::sub-page:horizontal{height:%2px;border-radius:%3px;background:%1;}", filledColor, t, half)
        + fill("QSlider::handle:horizontal{width:%1px;margin-top:-%2px;margin-bottom:-%2px;border-radius:%3px;",
               n(handle), quarterHandle, halfHandle)
        + fill(gradient, handleColor)
        + fill("QSlider::groove:vertical{width:%2px;border-radius:%3px;background:%1;}", grooveColor, t, half)
        + fill("QSlider::add-page:vertical{width:%2px;border-radius:%3px;background:%1;}", grooveColor, t, half)
        + fill("QSlider::sub-page:vertical{width:%2px;border-radius:%3px;background:%1;}", filledColor, t, half)
        // The vertical handle is one pixel longer; its margins and radius stay.
        + fill("QSlider::handle:vertical{height:%1px;margin-left:-%2px;margin-right:-%2px;border-radius:%3px;",
               n(handle + 1), quarterHandle, halfHandle)
        + fill(gradient, handleColor));
}

// Radio buttons and check boxes share one indicator layout; only the selector differs.
void setRadioButtonStyleSheet(QWidget *widget, QString uncheckedColor, QString checkedColor, int size, int radius)
{
    setIndicatorStyleSheet(widget, QStringLiteral("QRadioButton"), uncheckedColor, checkedColor, size, radius);
}

void setCheckBoxStyleSheet(QWidget *widget, QString uncheckedColor, QString checkedColor, int size, int radius)
{
    setIndicatorStyleSheet(widget, QStringLiteral("QCheckBox"), uncheckedColor, checkedColor, size, radius);
}

void setScrollBarStyleSheet(QWidget *widget, QString track, QString handle, QString handleHover,
                            QString handlePressed, int minLength, int radius, int thickness)
{
    QString sheet;
    // The same rules are built for each orientation. Horizontal sets the bar's height and the
    // handle's min-width, and vertical sets its width and min-height.
    for (const char *orientation : {"horizontal", "vertical"}) {
        const bool horizontal = orientation[0] == 'h';
        const QString o = QLatin1String(orientation);
        const QString bar = QLatin1String("QScrollBar");
        // Thickness 8 and radius 4 on the horizontal pass give the track colour, then "padding:0px
        // 0px 0px 0px;border-radius: 4px;height:8px;".
        sheet += bar + QLatin1Char(':') + o
                 + fill("{background:%1;padding:0px 0px 0px 0px;border-radius: %2px;%3:%4px;}", track, n(radius),
                        horizontal ? QStringLiteral("height") : QStringLiteral("width"), n(thickness));
        sheet += bar + QLatin1String("::handle:") + o
                 + fill("{background:%1;%2:%3px;border-radius: %4px;}", handle,
                        horizontal ? QStringLiteral("min-width") : QStringLiteral("min-height"), n(minLength),
                        n(radius));
        sheet += bar + QLatin1String("::handle:") + o + fill(":hover{background:%1;}", handleHover);
        sheet += bar + QLatin1String("::handle:") + o + fill(":pressed{background:%1;}", handlePressed);
        // Only the vertical pages are rounded.
        const QString page = horizontal ? fill("{background:%1;}", track)
                                        : fill("{background:%1;border-radius: %2px;}", track, n(radius));
        sheet += bar + QLatin1String("::add-page:") + o + page;
        sheet += bar + QLatin1String("::sub-page:") + o + page;
        // The arrow buttons at each end get no background.
        sheet += bar + QLatin1String("::add-line:") + o + QLatin1String("{background:none;}");
        sheet += bar + QLatin1String("::sub-line:") + o + QLatin1String("{background:none;}");
    }
    // One call sets the rules for both orientations together.
    widget->setStyleSheet(sheet);
}
