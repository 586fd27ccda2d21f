#pragma once

#include "data/libraryitem.h"

#include <QJsonArray>
#include <QObject>
#include <QPoint>
#include <QString>

// Expands one playlist, channel or account URL into downloads, page by
// page: every page the engine's site search returns becomes one batch
// request for the download manager, until no page follows. A placeholder
// library item stands for the playlist meanwhile and carries its failures.
// Lives on the GUI thread.
class PlaylistAutoLoad : public QObject
{
    Q_OBJECT
public:
    // Search-site type of a playlist search; the bridge only carries it back.
    static constexpr int kSearchSiteType = 1000;
    // Status of a page without items.
    static constexpr int kNoItemsStatus = 10002;

    PlaylistAutoLoad(const QString &url, bool showBall, QPoint startPoint, LibraryItemPtr item, QObject *parent);

    void setUuid(int uuid) { m_uuid = uuid; }
    int uuid() const { return m_uuid; }
    void setFormat(const QString &format) { m_format = format; }
    void setAllPause(bool pause) { m_allPause = pause; }
    bool isRunning() const { return m_running; }
    bool isStopped() const { return m_stopped; }
    LibraryItemPtr item() const { return m_item; }
    QString url() const { return m_url; }
    // The id of the pending search, which its answer carries.
    qint64 searchId() const { return m_searchId; }

    void loadPage();
    // Ends the loader for good: no more pages, no more replies.
    void stop();

    // The request of one page's items (what goes to the download manager).
    QJsonObject pageRequest(const QJsonArray &items, const QString &playlistTitle, const QString &searchType) const;
    // "checkedQuality" of the requests, from the paste-links settings.
    static QString requestQuality(const QString &format, const QString &quality);

public slots:
    void onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);
    void onTryAgainLoadPage();

signals:
    void sLoadPageFinish(int uuid);

private:
    void downloadPageItems(const QJsonArray &items, const QString &playlistTitle, const QString &searchType);
    void failItem(int status);
    // A page after the first brought nothing to download: the list is not
    // complete. Ends the loader.
    void failLaterPage(int status);
    void finishLoading();

    QString m_url;
    QString m_format;
    QString m_type;
    QString m_playlistTitle;
    qint64 m_searchId = 0;
    int m_uuid = 0;
    bool m_running = false;
    bool m_stopped = false;
    bool m_showBall = false;
    bool m_allPause = false;
    LibraryItemPtr m_item;
    bool m_firstPage = true;
};
