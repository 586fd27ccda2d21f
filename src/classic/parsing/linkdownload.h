#pragma once

#include "data/libraryitem.h"

#include <QString>

class QWidget;

// How the paste dialogs download one plain page link.
struct LinkDownloadChoice
{
    int quality = 0;
    bool hideThumbnail = false;
    QString format;
    QString folder;
    int mediaLocation = 0;
    int engineType = 0;
    QString subtitleFormat;
    QString subtitleLanguage;
    // Display name of the audio track; empty keeps the original track.
    QString audioTrackName;
};

// A library item in the downloading state for the link, announced to the
// queue and the lists, and an engine parse request whose answer the download
// manager takes for that item. Null when the library made no item.
LibraryItemPtr startLinkDownload(const QString &link, const LinkDownloadChoice &choice);

// Asks for a folder; a chosen one gets a "/" and becomes the program's save
// location. Empty when the user cancelled.
QString chooseSaveLocation(QWidget *parent, const QString &caption, const QString &start);

// The notice link of the paste dialogs: the adult-site page or the link.
void openNoticeLink(bool adultPage, const QString &link);
