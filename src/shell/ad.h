#pragma once

#include "shell/aditem.h"

#include <QJsonArray>
#include <QMap>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QObject>

#include <memory>

class QNetworkReply;

// The banner service: fetches the brand's advertising broadcasts, turns them
// into banners by placement name, downloads their pictures through the
// engine, caches the last broadcast list in the settings and tells windows
// when a banner is ready. GUI thread only.
//
// Failed requests and picture downloads are tried again after a growing
// delay, a bounded number of times; a new requestAds starts the count anew.
class Ad : public QObject
{
    Q_OBJECT
public:
    // Placement of the main window's exit page.
    static constexpr char kExitPlacement[] = "Exit";
    static constexpr int kRetryBaseDelayMs = 3000;
    static constexpr int kMaxRequestRetries = 5;
    static constexpr int kMaxPictureRetries = 3;

    static Ad *instance();
    // Deletes the service; Config::exitApp asks for it through toReleaseAds.
    static void release();
    static bool exists();

    void requestAds();
    std::shared_ptr<AdItem> adItem(const QString &name) const;
    bool reloadBroadcasts();
    bool parseBroadcasts(const QJsonArray &broadcasts);

    // Test seam: first retry delay (later ones double); the default stays
    // kRetryBaseDelayMs.
    void setRetryBaseDelayMs(int ms) { m_retryBaseDelayMs = ms; }
    // The delay before retry number `attempt` (0-based).
    int retryDelayMs(int attempt) const;
    QNetworkAccessManager *networkManager() { return &m_network; }

    bool isSearchKeyword = true;

signals:
    void sAdInfoUpdate();

public slots:
    void onNetworkAdFinished(QNetworkReply *reply);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onSDownloadOperateState(int callbackId, int operatecode);

private:
    Ad();

    void sendRequest();
    void downloadPicture(const std::shared_ptr<AdItem> &item);
    void retryPicture(const std::shared_ptr<AdItem> &item);
    void requestAdsLater();
    std::shared_ptr<AdItem> pendingItem(int callbackId) const;
    // Still the banner of its place, not one that newer broadcasts replaced.
    bool isCurrent(const std::shared_ptr<AdItem> &item) const;

    QNetworkAccessManager m_network;
    QJsonArray m_broadcasts;
    QMap<QString, std::shared_ptr<AdItem>> m_allItems;
    QMap<int, std::shared_ptr<AdItem>> m_pendingPictures;
    QMap<QString, std::shared_ptr<AdItem>> m_displayItems;
    mutable QMutex m_mutex;
    int m_retryBaseDelayMs = kRetryBaseDelayMs;
    int m_requestRetries = 0;
};
