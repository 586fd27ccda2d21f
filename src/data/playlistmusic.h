#pragma once

#include <QSharedPointer>
#include <QString>
#include <QVector>

// One entry of a play queue.
struct PlaylistMusic
{
    int id = -1;         // playlist row id
    int fileId = -1;     // the library item's key
    int categoryId = 1;  // queue id; 1 is the default queue
    QString path;
    QString title;
    QString duration;
};

using PlaylistMusicPtr = QSharedPointer<PlaylistMusic>;
