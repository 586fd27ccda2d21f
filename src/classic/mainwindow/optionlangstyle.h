#pragma once

#include "shell/optionlangstyle2.h"

// The classic title bar's language submenu draws its icons like the live
// one's: 12-pixel icons, the rest from the application style.
class OptionLangStyle : public OptionLangStyle_2
{
};
