#pragma once

#include <QPointer>
#include <QString>

class QWebEngineDownloadItem;
class QWidget;

// One download a page started, handed to the view's download hooks as a
// shared pointer. A new item must be started (or cancelled) from inside the
// new-download hook: the engine cancels a request nobody took up.
class QCefDownloadItem
{
public:
    explicit QCefDownloadItem(QWebEngineDownloadItem *item, QWidget *dialogParent = nullptr);

    quint32 id() const { return m_id; }
    bool isComplete() const;
    bool isCanceled() const;
    // 0..100, or -1 while the size is unknown.
    int percentComplete() const;
    qint64 totalBytes() const;
    qint64 receivedBytes() const;
    QString fullPath() const;
    QString suggestedFileName() const { return m_suggestedFileName; }

    // path: a file, a folder (the suggested name is added) or empty (the
    // user's download folder). showDialog asks the user for the place first,
    // starting from that path; declining cancels the download.
    void start(const QString &path, bool showDialog);
    void cancel();

private:
    friend class QCefView;
    // The engine may drop its item once finished; what it last said is kept.
    void refresh();

    QPointer<QWebEngineDownloadItem> m_item;
    int m_state = 0;
    qint64 m_totalBytes = 0;
    qint64 m_receivedBytes = 0;
    QString m_fullPath;
    QPointer<QWidget> m_dialogParent;
    quint32 m_id = 0;
    QString m_suggestedFileName;
};
