// What the paste-links dialog's Download button starts.
#include "classic/parsing/pasteurldialog.h"

#include "app/config.h"
#include "app/languagetables.h"
#include "classic/parsing/downloadball.h"
#include "classic/parsing/linkdownload.h"
#include "classic/parsing/playlistbox.h"
#include "common/fileutils.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "common/pastedurls.h"
#include "data/libraryitem.h"
#include "data/playlistloadmananger.h"
#include "dialogs/diskfulldialog.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "ui_pasteurldialog.h"

namespace {
// What a plain link of each media kind is downloaded as.
struct KindChoice
{
    // Location bits given to each new library item; both real kinds add the downloading bit to
    // their own media bit.
    int mediaLocation;
    int engineType;
    const char *format;
    const char *subtitleFormat;
};

// Maps the dialog's media kind to its download settings; any other kind, such as MediaNone, yields
// zeros and empty formats.
KindChoice choiceOfKind(int mediaKind)
{
    switch (mediaKind) {
    case PasteUrlDialog::MediaVideo:
        return {FILE_TYPE_VIDEO | FILE_TYPE_DOWNLOADING, 2, "mp4", "vtt"};
    case PasteUrlDialog::MediaAudio:
        return {FILE_TYPE_MUSIC | FILE_TYPE_DOWNLOADING, 1, "mp3", "lrc"};
    default:
        return {0, 0, "", ""};
    }
}
} // namespace

void PasteUrlDialog::onDownloadClicked()
{
    qCDebug(lcClassic) << "Download ";
    // The default storage folder is used as it is; only a different chosen folder is created on
    // disk and normalised first.
    QString folder = StoragePath::storagePath();
    if (m_saveFolder != folder) {
        ensurePath(m_saveFolder);
        folder = normalizeFolderPath(m_saveFolder);
    }
    // simplified() folds line breaks into single spaces, so a multi-line paste reaches the
    // splitter as one line of space-separated links.
    const QString text = m_ui->parseUrlTextEdit->toPlainText().simplified();
    if (text.isEmpty())
        return;
    // When the disk is full and the user chooses to change the folder, the settings page is
    // requested and the dialog is dismissed without downloading.
    if (DiskFullDialog::askToChangeFolder(folder)) {
        emit sShowSettingPage();
        reject();
        return;
    }

    QStringList plain;
    QStringList lists;
    // This may show the playlist question, which accepts this dialog before it opens.
    splitPastedLinks(text, plain, lists);
    if (plain.isEmpty() && lists.isEmpty())
        return;
    // A short link names the same page as the watch link; rewritten before
    // duplicates go, so both spellings make one download.
    for (QString &link : plain)
        link = Spindralutil::rewriteShortLink(link);

    qCDebug(lcClassic, "[Download] %d %d", m_qualityValue, 0);
    const KindChoice kind = choiceOfKind(m_mediaKind);
    QString subtitleFormat = QString::fromLatin1(kind.subtitleFormat);
    QString language = Config::instance()->pasteUrlLang();
    // The no-subtitles setting clears both the language and the subtitle format, so no subtitle is
    // requested.
    if (language == QLatin1String(kNoSubtitles)) {
        language.clear();
        subtitleFormat.clear();
    } else {
        qCDebug(lcClassic) << "Download format";
        qCDebug(lcClassic) << "Download lang:" << language << " format: " << subtitleFormat;
    }

    const QString storedFormat = Config::instance()->pasteUrlFormat();
    // Only the first list loader gets true as its second argument; every loader starts from the
    // same fly-in point.
    for (int i = 0; i < lists.size(); ++i)
        PlaylistLoadMananger::instance()->addLoader(lists.at(i), i == 0, m_startPoint, LibraryItemPtr(), storedFormat);

    // With only list links left, the dialog closes here, because the loaders started above already
    // carry that work.
    plain.removeDuplicates();
    if (plain.isEmpty()) {
        accept();
        return;
    }

    LinkDownloadChoice choice;
    choice.quality = m_qualityValue;
    choice.format = QString::fromLatin1(kind.format);
    choice.folder = folder;
    choice.mediaLocation = kind.mediaLocation;
    choice.engineType = kind.engineType;
    choice.subtitleFormat = subtitleFormat;
    choice.subtitleLanguage = language;
    choice.audioTrackName = m_audioTrackName;
    // A link that gets no library item is logged and skipped while the rest still start. Each
    // started link sends one analytics event, named by whether an audio track was chosen.
    for (const QString &link : qAsConst(plain)) {
        if (link.isEmpty())
            continue;
        if (!startLinkDownload(link, choice)) {
            qCWarning(lcClassic) << "[Download] no library item for" << link;
            continue;
        }
        GAnalytics::instance()->sendEventByName(m_audioTrackName.isEmpty() ? QStringLiteral("dl_original_audio")
                                                                           : QStringLiteral("dl_other_audio"));
    }
    flyDownloadBall();
    accept();
    qCDebug(lcClassic) << "Parse Window end";
}

void PasteUrlDialog::splitPastedLinks(const QString &text, QStringList &plainLinks, QStringList &listLinks)
{
    QStringList mixed;
    // sortPastedUrls returns the plain links and fills in both the list links and the links that
    // sit inside a playlist.
    plainLinks = sortPastedUrls(text, listLinks, mixed);
    if (mixed.isEmpty())
        return;
    mixed.removeDuplicates();
    PlaylistBox box;
    // A single link is shown in the question; several links get the general question with no link
    // shown.
    box.setUrl(mixed.size() == 1 ? mixed.first() : QString());
    accept();
    // Accepted marks every such link for its whole playlist and adds it to the list links; any
    // other answer downloads each one as a single clip.
    if (box.exec() == QDialog::Accepted) {
        for (const QString &link : qAsConst(mixed))
            listLinks.append(link + QLatin1String(PlaylistBox::kWholePlaylistMark));
    } else {
        plainLinks.append(mixed);
    }
}
