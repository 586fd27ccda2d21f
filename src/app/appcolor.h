#pragma once

#include <QString>

class QGraphicsDropShadowEffect;

// The brand's colours as style-sheet texts ("rgb(...)" / "rgba(...)"), read
// from the colour configuration at each call.
class AppColor
{
public:
    static AppColor *instance();

    QString appTheme() const;
    void appThemeRgba(int &red, int &green, int &blue, int &alpha) const;
    QString appButton() const;
    QString appButtonHover() const;
    QString appGradientButtonBegin() const;
    QString appGradientButtonEnd() const;
    QString appGradientButtonHoverBegin() const;
    QString appGradientButtonHoverEnd() const;
    QString appButtonShadow() const;
    void appButtonShadowRgba(int &red, int &green, int &blue, int &alpha) const;
    QString appButtonText() const;
    QString appButtonLight() const;
    QString sliderHandle() const;
    QString appMenuActive() const;
    QString appSubmenuActive() const;
    QString menuHelpTranslate() const;
    QString menuHelpTranslateHover() const;
    QString navGradientBegin() const;
    QString navGradientEnd() const;
    QString navSearchEditBack() const;
    QString navSearchEditText() const;
    QString navPasteButton() const;
    QString navPasteButtonHover() const;
    QString navPasteButtonText() const;
    QString badge() const;
    QString howToDownloadBack() const;

    // A new effect in the button-shadow colour; the caller owns it.
    QGraphicsDropShadowEffect *buttonShadowEffect() const;

private:
    AppColor() = default;
};
