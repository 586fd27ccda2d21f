#pragma once

#include <QProxyStyle>

// Style of the language submenu: 12-pixel item icons, everything else from
// the application style.
class OptionLangStyle_2 : public QProxyStyle
{
public:
    OptionLangStyle_2();
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
