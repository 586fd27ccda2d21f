#pragma once

// The fixed accent of the native dialogs' primary buttons and links; the
// brand colours only give the text on such buttons.
inline constexpr char kDialogAccent[] = "rgba(90, 72, 243, 1)";
inline constexpr char kDialogAccentHover[] = "rgba(90, 72, 243, 0.7)";
