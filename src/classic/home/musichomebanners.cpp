// The home page's banners: the advertising service's "Home" broadcast, or
// the pictures the URL configuration lists.
#include "classic/home/musichomepage.h"

#include "ui_musichomepage.h"

#include "account/user.h"
#include "app/appurl.h"
#include "app/config.h"
#include "common/desktoputils.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "common/urlutils.h"
#include "engine/pages.h"
#include "engine/storagepath.h"
#include "shell/ad.h"
#include "shell/bannerurl.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrl>

namespace {
constexpr char kHomePlacement[] = "Home";
constexpr char kShowKey[] = "show";
constexpr char kBannersKey[] = "arry";
constexpr char kLinkKey[] = "url";
constexpr char kPictureKey[] = "converUrl";
constexpr char kLinkSheet[] = "<span style=\"font-family: 'Poppins'; font-size: 12px;\"><a href=\"%1\" style=\"color: "
                              "%3;text-decoration: underline;\">%2</a></span>";
constexpr char kLinkColor[] = "rgba(90, 72, 243, 1)";
// Banner pictures are small; anything larger is not a banner.
constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;
constexpr int kPictureTimeoutMs = 30000;
} // namespace

void MusicHomePage::connectBanners()
{
    connect(m_ui->homeAdPic, &StdLabel::sClicked, this, &MusicHomePage::onAdPicClicked);
    // A new advertising broadcast, the config's ad-widget switch and any user info change all
    // redraw the home banner.
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &MusicHomePage::onAdInfoUpdate);
    connect(Config::instance(), &Config::sShowAdWidget, this, &MusicHomePage::onAdInfoUpdate);
    connect(User::instance(), &User::sUserInfoUpdate, this, &MusicHomePage::onUserInfoUpdate);
    connect(m_ui->bannerLab, &StdLabel::sClicked, this,
            [] { GAnalytics::instance()->sendEventByName(QStringLiteral("ad_click_home_anchor")); });
    // The label does not open links itself, so clicks on the text link come here. Only web links
    // reach openUrl; anything else is logged by its scheme and dropped.
    connect(m_ui->bannerLab, &QLabel::linkActivated, this, [](const QString &link) {
        if (!isWebLink(link)) {
            qCWarning(lcClassic) << "[MusicHomePage] banner link refused, not a web page:" << QUrl(link).scheme();
            return;
        }
        openUrl(link);
    });
}

bool MusicHomePage::homePageAdShown() const
{
    // True when the URL configuration's home ad object has show set. Its pictures then take the
    // banner area, and the broadcast is stored but not drawn.
    return AppUrl::instance()->homePageAd().value(QLatin1String(kShowKey)).toBool();
}

void MusicHomePage::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    onAdInfoUpdate();
}

void MusicHomePage::onAdInfoUpdate()
{
    // With no Home broadcast, the page keeps whatever banner and stored broadcast it already has.
    const std::shared_ptr<AdItem> item = Ad::instance()->adItem(QLatin1String(kHomePlacement));
    if (!item)
        return;
    // Stored even when it is not drawn, so a later click uses the newest broadcast.
    m_homeBroadcast = item;
    if (homePageAdShown())
        return;
    // A text banner takes precedence over the picture. The URL and text are HTML-escaped before
    // going into the link markup.
    if (item->showBanner) {
        m_ui->bannerLab->setText(
            QString::fromLatin1(kLinkSheet)
                .arg(item->bannerUrl.toHtmlEscaped(), item->bannerText.toHtmlEscaped(), QLatin1String(kLinkColor)));
        m_ui->bannerLab->show();
        GAnalytics::instance()->sendEventByName(QStringLiteral("ad_view_home_anchor"));
        return;
    }
    if (item->newProductBanner.isEmpty()) {
        m_ui->homeAdWd->hide();
        return;
    }
    const int columnWidth = m_ui->widget->width();
    // A width of 0 means the column width less x, centred: a column of 800 and x 40 give width 760
    // and left 20.
    const int width = item->width != 0 ? item->width : columnWidth - item->x;
    const int left = (columnWidth - width) / 2;
    const int top = item->y;
    m_ui->homeAdPic->setGeometry(left, top, width, item->height);
    m_ui->homeAdPic->setPixmap(QPixmap(item->newProductBanner));
    // The area reaches the picture's bottom: y 10 and height 120 give 130.
    m_ui->homeAdWd->setFixedHeight(top + item->height);
    m_ui->homeAdWd->show();
    m_ui->bannerLab->hide();
}

void MusicHomePage::onAdPicClicked()
{
    GAnalytics::instance()->sendEventByName(QStringLiteral("ad_click_home_banner"));
    // The click is counted even when no broadcast is known.
    if (!m_homeBroadcast)
        return;
    // Only web pages; the account query only for the brand's own hosts.
    const QString link = exitBannerPageUrl(m_homeBroadcast->clickUrl);
    if (link.isEmpty())
        return;
    // Click types other than these three do nothing.
    switch (m_homeBroadcast->clickType) {
    case AD_CLICK_EXPLORER:
        openUrl(link);
        break;
    case AD_CLICK_BROWSE:
        Pages::instance()->browseUrl(link, false);
        break;
    case AD_CLICK_BOXDIALOG:
        Pages::instance()->openFrameUrl(link);
        break;
    default:
        break;
    }
}

void MusicHomePage::loadHomeBanners()
{
    // Created on the first pass only, then reused.
    if (!m_bannerDownloader)
        m_bannerDownloader = new QNetworkAccessManager(this);
    if (!homePageAdShown()) {
        m_ui->homeAdPic_2->hide();
        m_ui->homeAdPic_3->hide();
        return;
    }
    // Counts the picture downloads this pass starts; the last one to finish runs this function
    // again.
    m_pendingPictures = 0;
    const QJsonArray banners = AppUrl::instance()->homePageAd().value(QLatin1String(kBannersKey)).toArray();
    const QList<StdLabel *> labels{m_ui->homeAdPic_2, m_ui->homeAdPic_3};
    // A banner whose picture is not on disk is fetched and skipped this pass; it appears on the
    // rerun after the downloads end.
    for (int i = 0; i < banners.size(); ++i) {
        const QJsonObject banner = banners.at(i).toObject();
        const QString link = banner.value(QLatin1String(kLinkKey)).toString();
        const QString address = banner.value(QLatin1String(kPictureKey)).toString();
        const int w = banner.value(QLatin1String("w")).toInt();
        const int h = banner.value(QLatin1String("h")).toInt();
        const int x = banner.value(QLatin1String("x")).toInt();
        const int y = banner.value(QLatin1String("y")).toInt();
        const QString file = StoragePath::snapshotFile(address);
        if (!QFile::exists(file)) {
            fetchBannerPicture(address, file);
            continue;
        }
        // Only the first two banners have a label; later ones still set the area's height.
        if (i < labels.size()) {
            StdLabel *label = labels.at(i);
            // The number is 1-based, so the first banner reports ad_view_home_banner1.
            const QString number = QString::number(i + 1);
            label->setGeometry(x, y, w, h);
            label->setPixmap(QPixmap(file).scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            label->show();
            GAnalytics::instance()->sendEventByName(QStringLiteral("ad_view_home_banner") + number);
            // Earlier click handlers are removed first, so a rerun does not leave several handlers
            // opening the page.
            disconnect(label, &StdLabel::sClicked, nullptr, nullptr);
            connect(label, &StdLabel::sClicked, this, [link, number] {
                if (isWebLink(link))
                    openUrl(link);
                GAnalytics::instance()->sendEventByName(QStringLiteral("ad_click_home_banner") + number);
            });
        }
        // Every drawn banner sets the height, so the last one found on disk decides it.
        m_ui->homeAdWd->setFixedHeight(y + h);
        m_ui->homeAdWd->show();
    }
}

void MusicHomePage::fetchBannerPicture(const QString &address, const QString &file)
{
    // An address that is not a web link is never asked for and never counted.
    if (!isWebLink(address)) {
        qCWarning(lcClassic) << "[MusicHomePage] banner picture address refused:" << address;
        return;
    }
    // A picture that keeps failing is not asked for on every pass forever.
    int &attempts = m_bannerAttempts[address];
    if (attempts >= kMaxBannerAttempts) {
        qCWarning(lcClassic) << "[MusicHomePage] banner picture given up after" << attempts << "tries:" << address;
        return;
    }
    // Counted before the request, so any attempt, failed or not, uses one up. A stored picture is
    // not fetched again, because its file then exists.
    ++attempts;
    ++m_pendingPictures;
    // StrictMode turns a malformed address into an invalid URL instead of repairing it.
    QNetworkRequest request(QUrl(address, QUrl::StrictMode));
    request.setTransferTimeout(kPictureTimeoutMs);
    QNetworkReply *reply = m_bannerDownloader->get(request);
    // Watches the bytes received and aborts past 8 MiB. The abort still ends in finished, which
    // logs it as a failure and counts it down.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, address](qint64 received, qint64) {
        if (received > kMaxPictureBytes) {
            qCWarning(lcClassic) << "[MusicHomePage] banner picture larger than" << kMaxPictureBytes
                                 << "bytes, dropped:" << address;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, file, address] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError) {
            // QSaveFile replaces the file only on commit, so a failed write leaves no partial
            // picture and the file is still missing on the next pass.
            QSaveFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(reply->readAll()) < 0 || !out.commit())
                qCWarning(lcClassic) << "[MusicHomePage] banner picture not stored:" << file << out.errorString();
        } else {
            qCWarning(lcClassic) << "[MusicHomePage] banner picture failed:" << address << reply->errorString();
        }
        // When the last outstanding reply ends, the banners are read again, and pictures that
        // failed are asked for again until their attempts run out.
        if (--m_pendingPictures == 0)
            loadHomeBanners();
    });
}
