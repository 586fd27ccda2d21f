#pragma once

#include <QString>

// One library row waiting for the insert worker. `insert_time` is the key
// already handed to the caller.
struct PendingLibraryInsert
{
    QString snapshot;
    QString favicon;
    int quality = 0;
    int has_cc = 0;
    int noSnapshot = 0;
    QString title;
    qint64 filesize = 0;
    QString format;
    QString meta;
    int medialocation = 0;
    int locationId = 0;
    QString relativepath;
    QString duration;
    QString downloadUrl; // plain; enciphered when written
    QString sourceUrl;
    int is_batch = 0;
    int state = 0;
    QString playlist_head;
    int insert_time = 0;
    int attempts = 0; // failed writes so far
};
