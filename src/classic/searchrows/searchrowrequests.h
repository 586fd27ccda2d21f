#pragma once

#include <QJsonObject>
#include <QString>

class QWidget;
class SearchListItemQualityWd;

// Download requests the result rows hand to the download manager, and the
// checks both rows make before handing one over. GUI thread.
namespace searchrowrequests {
// Each ':'-separated part of one character gets a leading "0".
QString normalizeDuration(const QString &duration);
// The page's scheme and host with "/favicon.ico"; empty when the URL has no
// "/" after its scheme.
QString faviconUrl(const QString &pageUrl);
// The number in a quality name: "320k" 320, "1080p" 1080; an image's whole
// name; 0 when it holds no number.
int qualityNumber(int kind, const QString &quality);

// The fields of a one-click item that come from the row.
struct QuickItemSource
{
    QString title;
    QString pageUrl;
    QString duration;
    QString thumbnail;
    bool locationChanged = false;
    QString chosenLocation;
};
// One checked item of a one-click download: type 1 music, 2 video,
// 3 image; the subtitle language while subtitles are wanted.
QJsonObject quickItem(const QuickItemSource &source, int type, int quality);
// {"url": [item]}.
QJsonObject wrapItems(const QJsonObject &item);
// The kind of a one-click download: video (2) when the download format is
// "mp4", music (1) otherwise.
int oneClickKind();
// Hands the one-click item of a row of media kind `bit` to the download
// manager once the disk check of `folder` passes. False when the kind is
// neither music nor video (nothing is handed over); a download the disk
// check dropped is no failure.
bool handOverQuickItem(const QJsonObject &item, int bit, const QString &folder);

// The "downloadInfo" of a chosen quality row; `trackUrl` replaces the audio
// link when not empty. Without a row: only "bit" 0 and "meta".
QJsonObject downloadInfo(const SearchListItemQualityWd *row, const QString &trackUrl, const QJsonObject &meta,
                         bool withBackupUrls);

// The disk-full check before a download into `folder` (empty: the current
// save folder). False when the user chose to change the folder: the
// settings are open and the download is dropped.
bool passesDiskCheck(const QString &folder);
// The red "Failed to add." kind of toast over a 50 pixel strip above the
// row's parent widget, modal.
void showRowFailure(QWidget *row, const QString &message);
} // namespace searchrowrequests
