#pragma once

#include "dialogs/dialogstyle.h"

// The link-parsing front-ends share the dialogs' accent; disabled buttons
// show it paler.
inline constexpr char kParsingAccentDisabled[] = "rgba(90, 72, 243, 0.3)";
