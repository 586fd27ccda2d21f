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
    // Cleared by the player once the entry failed to play, so automatic
    // steps stop when nothing in the queue can play.
    bool playable = true;
};

using PlaylistMusicPtr = QSharedPointer<PlaylistMusic>;
