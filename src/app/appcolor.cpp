/*
 * Maps each named brand colour to a style-sheet text, looked up by key in appColorJson on every
 * call, so nothing is cached here. The Rgba accessors instead read four integer fields named after
 * the same key with R, G, B or A appended. buttonShadowEffect turns the button-shadow channels
 * into a new drop-shadow effect. AppColor holds no state, and its single instance is created on
 * first use.
 */
#include "app/appcolor.h"

#include "app/brandconfig.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>

namespace {
constexpr char kAppTheme[] = "appTheme";
constexpr char kAppButton[] = "appButton";
constexpr char kAppButtonHover[] = "appButtonHover";
constexpr char kAppGradientButtonBegin[] = "appGradientButtonBegin";
constexpr char kAppGradientButtonEnd[] = "appGradientButtonEnd";
constexpr char kAppGradientButtonHoverBegin[] = "appGradientButtonHoverBegin";
constexpr char kAppGradientButtonHoverEnd[] = "appGradientButtonHoverEnd";
constexpr char kAppButtonShadow[] = "appButtonShadow";
constexpr char kAppButtonText[] = "appButtonText";
constexpr char kAppButtonLight[] = "appButtonLight";
constexpr char kSliderHandle[] = "sliderHandle";
constexpr char kAppMenuActive[] = "appMenuActive";
constexpr char kAppSubmenuActive[] = "appSubmenuActive";
constexpr char kMenuHelpTranslate[] = "menuHelpTranslate";
constexpr char kMenuHelpTranslateHover[] = "menuHelpTranslateHover";
constexpr char kNavGradientBegin[] = "navGradientBegin";
constexpr char kNavGradientEnd[] = "navGradientEnd";
constexpr char kNavSearchEditBack[] = "navSearchEditBack";
constexpr char kNavSearchEditText[] = "navSearchEditText";
constexpr char kNavPasteButton[] = "navPasteButton";
constexpr char kNavPasteButtonHover[] = "navPasteButtonHover";
constexpr char kNavPasteButtonText[] = "navPasteButtonText";
constexpr char kBadge[] = "badge";
constexpr char kHowToDownloadBack[] = "howToDownloadBack";

constexpr int kShadowBlurRadius = 16;
constexpr int kShadowOffsetX = 2;
constexpr int kShadowOffsetY = 4;

// Whatever jsonText gives for a missing key is returned as is; no fallback colour is supplied
// here.
QString color(const char *key)
{
    return jsonText(appColorJson(), QLatin1String(key));
}

// Channels are stored as "<stem>R", "<stem>G", "<stem>B" and "<stem>A".
void channels(const char *stem, int &red, int &green, int &blue, int &alpha)
{
    const QString base = QLatin1String(stem);
    const QJsonObject &colors = appColorJson();
    red = jsonInt(colors, base + QLatin1Char('R'));
    green = jsonInt(colors, base + QLatin1Char('G'));
    blue = jsonInt(colors, base + QLatin1Char('B'));
    alpha = jsonInt(colors, base + QLatin1Char('A'));
}
} // namespace

AppColor *AppColor::instance()
{
    static AppColor *colors = new AppColor;
    return colors;
}

// The text and channel forms share one key, so both follow the same configuration entry.
QString AppColor::appTheme() const { return color(kAppTheme); }
void AppColor::appThemeRgba(int &red, int &green, int &blue, int &alpha) const
{
    channels(kAppTheme, red, green, blue, alpha);
}
QString AppColor::appButton() const { return color(kAppButton); }
QString AppColor::appButtonHover() const { return color(kAppButtonHover); }
QString AppColor::appGradientButtonBegin() const { return color(kAppGradientButtonBegin); }
QString AppColor::appGradientButtonEnd() const { return color(kAppGradientButtonEnd); }
QString AppColor::appGradientButtonHoverBegin() const { return color(kAppGradientButtonHoverBegin); }
QString AppColor::appGradientButtonHoverEnd() const { return color(kAppGradientButtonHoverEnd); }
QString AppColor::appButtonShadow() const { return color(kAppButtonShadow); }
void AppColor::appButtonShadowRgba(int &red, int &green, int &blue, int &alpha) const
{
    channels(kAppButtonShadow, red, green, blue, alpha);
}
QString AppColor::appButtonText() const { return color(kAppButtonText); }
QString AppColor::appButtonLight() const { return color(kAppButtonLight); }
QString AppColor::sliderHandle() const { return color(kSliderHandle); }
QString AppColor::appMenuActive() const { return color(kAppMenuActive); }
QString AppColor::appSubmenuActive() const { return color(kAppSubmenuActive); }
QString AppColor::menuHelpTranslate() const { return color(kMenuHelpTranslate); }
QString AppColor::menuHelpTranslateHover() const { return color(kMenuHelpTranslateHover); }
QString AppColor::navGradientBegin() const { return color(kNavGradientBegin); }
QString AppColor::navGradientEnd() const { return color(kNavGradientEnd); }
QString AppColor::navSearchEditBack() const { return color(kNavSearchEditBack); }
QString AppColor::navSearchEditText() const { return color(kNavSearchEditText); }
QString AppColor::navPasteButton() const { return color(kNavPasteButton); }
QString AppColor::navPasteButtonHover() const { return color(kNavPasteButtonHover); }
QString AppColor::navPasteButtonText() const { return color(kNavPasteButtonText); }
QString AppColor::badge() const { return color(kBadge); }
QString AppColor::howToDownloadBack() const { return color(kHowToDownloadBack); }

QGraphicsDropShadowEffect *AppColor::buttonShadowEffect() const
{
    // The channels start at 0 so the colour is defined before appButtonShadowRgba fills them.
    int red = 0, green = 0, blue = 0, alpha = 0;
    appButtonShadowRgba(red, green, blue, alpha);
    // No parent is set on the effect.
    auto *effect = new QGraphicsDropShadowEffect;
    effect->setBlurRadius(kShadowBlurRadius);
    effect->setColor(QColor(red, green, blue, alpha));
    // setOffset with one value sets both axes to 4, then setXOffset changes only x, giving an
    // offset of (2, 4).
    effect->setOffset(kShadowOffsetY);
    effect->setXOffset(kShadowOffsetX);
    return effect;
}
