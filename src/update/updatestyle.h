#pragma once

// Fixed accent of the update dialogs' primary buttons and links.
inline constexpr char kUpdateAccent[] = "rgba(90, 72, 243, 1)";
inline constexpr char kUpdateAccentHover[] = "rgba(90, 72, 243, 0.7)";
// Primary button of the offers and the optional download window: %1 the
// colour, %2 the colour under the mouse.
inline constexpr char kUpdatePrimaryButtonSheet[] =
    "QLabel{background:%1;border:0px;border-radius:24px;font-size: 20px;font-family: 'Open Sans';color: #FFFFFF;font-weight: 600;}"
    "QLabel:hover{background:%2;border:0px;border-radius:24px;}";
// Progress bars; %1 the chunk colour.
inline constexpr char kUpdateProgressBarRule[] =
    "QProgressBar#progressBar { border: none; color:#494949; border-radius: 3px; background-color: #EBEBEB; "
    "text-align: center; }QProgressBar#progressBar::chunk{ background-color: %1; border-radius: 3px; border: none;}";
// The download-page link of the installer windows; %1 the colour.
inline constexpr char kUpdateLinkRule[] = "QPushButton#clickHereDownloadBtn { color: %1; border: 0; text-align: left; "
                                          "text-decoration: underline; font-size: 14px; font-weight: 600; }";
