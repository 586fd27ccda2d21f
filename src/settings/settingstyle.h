#pragma once

// Style sheets the settings pages share.

// Check boxes of the pages; %1 is the brand key (the checked mark is the
// brand's picture), %2 the text colour.
inline constexpr char kSettingCheckBoxSheet[] =
    "QCheckBox { font-size: 14px; color: %2; font-weight: 400; line-height: 16px;}"
    "QCheckBox::indicator{ width:16px; height:16px; } "
    "QCheckBox::indicator:unchecked{ image: url(:/image/setting/checkbox.png); } "
    "QCheckBox::indicator:checked{ image: url(:/image/setting/%1/checkbox_checked.png); } ";
inline constexpr char kSettingTextColor[] = "#101417";

// Page headings; %1 is the label's object name.
inline constexpr char kSettingHeadingSheet[] =
    "QLabel#%1{font-size: 14px;font-weight:460;  line-height: 16px;color: #101417; background: transparent; }";

// Save folders are shown elided in the middle to fit their fields (317
// pixels with borders and padding).
inline constexpr int kLocationElideWidth = 300;
