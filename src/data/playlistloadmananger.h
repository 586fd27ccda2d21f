#pragma once

#include "data/libraryitem.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPoint>

class PlaylistAutoLoad;

// The process-wide queue of playlist loaders: they wait in the order they
// came and one loads at a time. A loader that finished or was stopped
// leaves the queue and the next one starts. Lives on the GUI thread; the
// map is guarded for callers on other threads.
class PlaylistLoadMananger : public QObject
{
    Q_OBJECT
public:
    static PlaylistLoadMananger *instance();

    // Queues a loader for the URL unless the placeholder item is queued
    // already; with a null item the loader makes its own placeholder.
    void addLoader(const QString &url, bool showBall, QPoint startPoint, LibraryItemPtr item, const QString &format);
    void clear();
    void setAllPause(bool pause);
    void stopLoader(int fileId);
    void deleteAllLoaders();
    int loaderCount();

public slots:
    void onLoadPageFinish(int uuid);

signals:
    void sClearAll();

private:
    PlaylistLoadMananger();
    bool hasRunningLoader();
    PlaylistAutoLoad *nextIdleLoader();
    void startNext();

    QMutex m_mutex;
    QMap<int, PlaylistAutoLoad *> m_loaders;
    int m_uuidCounter = 0;
};
