#pragma once

#include <QString>

class AdItem;
class BaseSearchItemObject;
class ButtonV2;
class QAbstractButton;
class QPixmap;
class QWidget;

// Looks the generic and the Instagram result rows share.
namespace searchrowlook {
inline constexpr char kViolet[] = "rgba(90, 72, 243, 1)";
inline constexpr char kVioletTint[] = "rgba(90, 72, 243, 0.08)";
inline constexpr char kVioletHover[] = "rgba(90, 72, 243, 0.7)";
inline constexpr char kButtonTextSheet[] = "color:%1;font-size: 14px;font-weight:460;";
// Pictures named with "%1" take the brand key.
inline constexpr char kDownloadArrowPicture[] = ":/image/download_list_widget/download_arrow_%1.png";
inline constexpr char kArrowUpPicture[] = ":/image/download_list_widget/arrow_up_%1.png";
inline constexpr char kArrowDownPicture[] = ":/image/download_list_widget/arrow_down_%1.png";
inline constexpr char kPlayIcon[] = ":/image/downloaded_play@2x.png";
inline constexpr char kStopIcon[] = ":/image/downloaded_stop@2x.png";
inline constexpr int kThumbnailRadius = 6;

QString brandPicture(const char *nameTemplate);
// Violet outline, faint violet fill under the pointer, radius 8.
void styleOutlineButton(ButtonV2 *button);
// A portrait-friendly thumbnail: the picture scaled to 90 pixels high and
// centred on a light grey 160 x 90 canvas (cut at the sides when wider).
QPixmap letterboxedThumbnail(const QPixmap &picture);
// Hands the page's preview player a media address (empty: stop). Nothing
// happens before the page bridge exists.
void setPreviewVideo(const QString &url);
// Starts a row's preview of `url`: closes any other preview, puts the stop
// icon on the row's play button and the page's shared player into `block`.
void startRowPreview(BaseSearchItemObject *row, QAbstractButton *playButton, QWidget *block, const QString &url);
// Opens a result banner's target the way the banner asks and reports the
// click.
void openResultBanner(const AdItem &banner);
} // namespace searchrowlook
