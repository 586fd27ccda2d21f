/*
 * Helpers that give the result rows a shared look and behaviour: brand-specific picture names, a
 * violet outline button style, a letterboxed thumbnail, starting the page's shared preview player
 * inside a row, and opening a result banner with click reporting. The functions keep no state of
 * their own. startRowPreview works through the row's own player methods, and setPreviewVideo goes
 * through the page bridge singleton.
 */
#include "classic/searchrows/searchrowlook.h"

#include "account/user.h"
#include "app/brandconfig.h"
#include "classic/searchheader/basesearchitemobject.h"
#include "common/colorutils.h"
#include "common/desktoputils.h"
#include "common/ganalytics.h"
#include "engine/pages.h"
#include "shell/ad.h"
#include "shell/aditem.h"
#include "web/cefbridge.h"
#include "widgets/buttonv2.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>

namespace searchrowlook {

QString brandPicture(const char *nameTemplate)
{
    // The template's "%1" is replaced with kBrandKey, so one template name serves every brand.
    return QString::fromLatin1(nameTemplate).arg(QLatin1String(kBrandKey));
}

void styleOutlineButton(ButtonV2 *button)
{
    button->setBackgroundColors(colorFromRgba(QLatin1String(kVioletTint)), Qt::transparent);
    button->setBorderColor(colorFromRgba(QLatin1String(kViolet)));
    button->setRadius(8);
}

QPixmap letterboxedThumbnail(const QPixmap &picture)
{
    constexpr int kWidth = 160;
    constexpr int kHeight = 90;
    // A null picture has height 0, so this one test also guards the division below; the caller
    // gets an empty pixmap.
    if (picture.isNull() || picture.height() == 0)
        return QPixmap();
    // The width that keeps the aspect ratio at 90 pixels high. A 2000 x 900 picture gives 200, so
    // it is drawn at x = (160 - 200) / 2 = -20 and loses 20 pixels on each side. A 1080 x 1920
    // picture gives 50 and is drawn at x = 55 between grey bars.
    const int width = picture.width() * kHeight / picture.height();
    const QPixmap scaled = picture.scaled(width, kHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap canvas(kWidth, kHeight);
    canvas.fill(QColor(247, 247, 247));
    QPainter painter(&canvas);
    painter.drawPixmap((kWidth - width) / 2, 0, scaled);
    return canvas;
}

void setPreviewVideo(const QString &url)
{
    // Before the bridge exists the address is simply dropped, and no later retry is made here.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->setVideoData(url);
}

void startRowPreview(BaseSearchItemObject *row, QAbstractButton *playButton, QWidget *block, const QString &url)
{
    // Taking the player may close this row's own preview first, which puts
    // back the play icon: the stop icon comes after.
    row->takePlayer();
    playButton->setIcon(QIcon(QLatin1String(kStopIcon)));
    // The address goes out last, after the player sits in `block` and the row counts as shown.
    row->hostPlayer(block);
    row->setPlayerShown(true);
    setPreviewVideo(url);
}

void openResultBanner(const AdItem &banner)
{
    // The user query is added to the click URL before any of the three ways of opening it.
    const QString target = User::instance()->addUserQuery(banner.clickUrl);
    switch (banner.clickType) {
    case AD_CLICK_EXPLORER:
        openUrl(target);
        break;
    case AD_CLICK_BROWSE:
        Pages::instance()->browseUrl(target, false);
        break;
    case AD_CLICK_BOXDIALOG:
        Pages::instance()->openFrameUrl(target);
        break;
    // Any other click type opens nothing, yet the click is still reported below.
    default:
        break;
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("Conversion"), QStringLiteral("ad_click"),
                                      QStringLiteral("ad_id"), QStringLiteral("search_result_banner"));
    // The second event tells a keyword search apart from a URL search by the Ad singleton's flag
    // at click time.
    GAnalytics::instance()->sendEventByName(Ad::instance()->isSearchKeyword
                                                ? QStringLiteral("ad_click_search_keywords_result_banner")
                                                : QStringLiteral("ad_click_search_url_result_banner"));
}
} // namespace searchrowlook
