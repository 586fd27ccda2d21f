#pragma once

#include <QString>

// Corner of the host area a banner's position counts from.
enum AdCorner : int { AD_LEFT_TOP = 0, AD_LEFT_BOTTOM = 1, AD_RIGHT_TOP = 2, AD_RIGHT_BOTTOM = 3 };
// What a banner click does.
enum AdClickType : int { AD_CLICK_EXPLORER = 0, AD_CLICK_BROWSE = 1, AD_CLICK_BOXDIALOG = 2 };

// One banner of the banner service, shared (std::shared_ptr) between the
// service and the windows that show it.
class AdItem
{
public:
    QString name;
    // Unknown direction or click words keep these defaults.
    int corner = AD_LEFT_TOP;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QString picture;
    QString picturePath;
    QString text;
    int clickType = AD_CLICK_EXPLORER;
    QString clickUrl;
    bool showBanner = false;
    QString newProductBanner;
    QString bannerUrl;
    QString bannerText;
    int callbackId = -1;
    // Picture downloads started again after a failure.
    int pictureRetries = 0;
};
