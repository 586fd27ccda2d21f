/*
 * Overrides one pixel metric, the small icon size used by menu items, and forwards every other
 * query.
 */
#include "shell/optionlangstyle2.h"

namespace {
constexpr int kMenuIconSize = 12;
}

// With a null base, QProxyStyle wraps the application's current style.
OptionLangStyle_2::OptionLangStyle_2() : QProxyStyle(nullptr) {}

int OptionLangStyle_2::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_SmallIconSize)
        return kMenuIconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
