#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

// One requested subtitle or lyrics file.
struct SubtitleJob
{
    QString baseName;  // complete base name of the wanted file
    QString tempPath;  // where the engine writes it
    bool notVtt = false;
    int fileId = -1;
    int flags = 0;
    int conversionId = -1; // engine id of the conversion into lyrics
};

// Fetches the subtitle and lyrics files of a download through the engine,
// gives them their names beside the media file and records them in the
// library database. Lives on the application's thread, whichever thread
// creates it, so its slots and timers run; download() may be called from any
// thread.
class SubtitleDownloader : public QObject
{
    Q_OBJECT
public:
    static SubtitleDownloader *instance();

    // Starts the transfer of url for the item; savePath names the wanted file
    // (".vtt" subtitles, ".lrc" lyrics). Returns the engine id.
    int download(int fileId, const QString &url, const QString &savePath, int flags);
    // Renames the item's recorded side files after the media file.
    void renameSubtitles(int fileId, const QString &mediaPath);
    // Deletes the item's recorded side files and their rows.
    void deleteSubtitles(int fileId);

    int pendingJobCount() const;
    // Test seam: wait between a subtitle's done report and its rename (1000 ms).
    void setFinishDelayMs(int ms) { m_finishDelayMs = ms; }

public slots:
    void onDownloadDone(int callbackId, int threadIdx);
    void onConvertSubtitleToLyric(int callbackId, QString resultfile);

private:
    SubtitleDownloader();
    void finishJob(int callbackId, const QString &convertedFile = QString());

    mutable QMutex m_mutex;
    QMap<int, SubtitleJob> m_jobs;
    int m_finishDelayMs = 1000;
};
