#pragma once

#include <QJsonObject>
#include <QTimer>
#include <QWidget>

namespace Ui {
class MusicHomeSitesBlockWd;
}

// Grid of popular-site tiles, eight to a row. The site list comes from the
// maker's API server and the last usable list is kept in the settings, so
// the grid fills at once and survives an unreachable server. A hidden block
// sends no requests.
class MusicHomeSitesBlockWd : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 360000;
    static constexpr int kTilesPerRow = 8;

    explicit MusicHomeSitesBlockWd(QWidget *parent = nullptr);
    ~MusicHomeSitesBlockWd() override;

    void setRequestUrl(const QString &url);
    void showSites(const QJsonObject &siteData);
    QJsonObject siteData() const { return m_siteData; }
    bool isRequesting() const { return m_requesting; }
    int requestId() const { return m_requestId; }
    // Test seam; the default stays kRefreshMs.
    void setRefreshIntervalMs(int ms);

public slots:
    void getData();
    void onTimeout();
    void onPerformRemoteUrl(int callbackId, int httperror, QString response);

signals:
    void sShowNetworkError();
    void sHideNetworkError();

private:
    Ui::MusicHomeSitesBlockWd *m_ui;
    QTimer m_refreshTimer;
    QJsonObject m_siteData;
    int m_requestId = -1;
    QString m_requestUrl;
    bool m_requesting = false;
};
