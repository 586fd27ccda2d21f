/*
 * Starts single-link downloads for the paste dialogs: a library item is inserted and announced,
 * then the engine is asked to parse the link, and the request id ties the engine's answer back to
 * that item. It also asks for the save folder and opens the notice link.
 */
#include "classic/parsing/linkdownload.h"

#include "data/datamanage.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include <QFileDialog>

namespace {
const char kAudioTrackTag[] = "#audiotrack:";
}

LibraryItemPtr startLinkDownload(const QString &link, const LinkDownloadChoice &choice)
{
    DataManage *manager = DataManage::instance();
    const LibraryItemPtr item = manager->insertLibrary(
        QString(), QString(), choice.quality, 0, choice.hideThumbnail ? 1 : 0, link, 0, QString(), QString(), link,
        choice.format, choice.folder, choice.mediaLocation, 1, QString(), false, QString());
    if (!item)
        return item;
    // The queue and the lists learn of the item from its announcement.
    emit manager->sInsertLibraryItem(item);
    // The task text is the item's file id, followed by the audio track tag and name when a track
    // is chosen; for file id 42 and track "English" it reads "42#audiotrack:English".
    QString taskText = QString::number(item->fileId);
    if (!choice.audioTrackName.isEmpty())
        taskText += QLatin1String(kAudioTrackTag) + choice.audioTrackName;
    const int requestId =
        Spindralutil::instance()->parseUrl(choice.engineType, link, choice.quality, choice.subtitleFormat,
                                           choice.subtitleLanguage, choice.folder, false, taskText);
    // Registered on this thread before any queued answer can be delivered.
    if (requestId >= 0) {
        // A negative id means no parse request was made, and the item is returned unregistered.
        item->setReparseId(requestId);
        manager->registerReparseItem(requestId, item);
    }
    return item;
}

QString chooseSaveLocation(QWidget *parent, const QString &caption, const QString &start)
{
    const QString answer = QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
    if (answer.isEmpty())
        return QString();
    // A path separator, never a translated text.
    const QString folder = answer + QLatin1Char('/');
    // The chosen folder becomes the global save location before the caller receives it.
    StoragePath::instance()->setGlobalLocation(folder);
    return folder;
}

void openNoticeLink(bool adultPage, const QString &link)
{
    if (adultPage)
        DataManage::instance()->browseAdultPage();
    else
        DataManage::instance()->viewSourceLink(link);
}
