#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class QWidget;

// Photos a batch saves straight into a folder: each transfer is followed to
// its end, a finished photo is filed into the library and announced, a
// failed one is reported. GUI thread.
class SearchPhotoSaver : public QObject
{
    Q_OBJECT
public:
    struct Photo
    {
        QString downloadUrl;
        QString fileName;
        QString title;
        QString pageUrl;
    };

    // Toasts go over `page`.
    explicit SearchPhotoSaver(QWidget *page);

    // The file a photo is saved to: a clean name inside `folder`, never
    // over an existing file.
    static QString targetPath(const QString &folder, const QString &fileName);
    // Starts one transfer per photo; returns how many started.
    int save(const QString &folder, const QList<Photo> &photos);
    int pendingCount() const { return m_pending.size(); }

signals:
    void sPhotoSaved(QString filePath);
    void sPhotoFailed(QString filePath);

private slots:
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totalSize, bool isHttpLive);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadOperateState(int callbackId, int operatecode);

private:
    struct Pending
    {
        QString filePath;
        QString folder;
        QString title;
        QString pageUrl;
    };
    void fail(int callbackId);
    void toast(const QString &message, bool failure);

    QWidget *m_page;
    QMap<int, Pending> m_pending;
};
