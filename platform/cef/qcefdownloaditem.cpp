/*
 * Wraps an engine download item and keeps a copy of its state, sizes and target path, so the
 * getters still answer after the engine drops the item. The constructor and refresh fill that
 * copy. start picks a target from a file, a folder or the download folder, optionally confirmed in
 * a save dialog, then accepts the download there.
 */
#include "cef/qcefdownloaditem.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineDownloadItem>

namespace {
// Remote names lose any folder part so the file stays where it is put.
QString safeFileName(const QString &name)
{
    // fileName keeps only the last component, so "../x/report.pdf" becomes "report.pdf"; an empty
    // name or a dot entry becomes "download".
    QString base = QFileInfo(name).fileName();
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        base = QStringLiteral("download");
    return base;
}
}

QCefDownloadItem::QCefDownloadItem(QWebEngineDownloadItem *item, QWidget *dialogParent)
    : m_item(item), m_dialogParent(dialogParent)
{
    if (item) {
        m_id = item->id();
        m_suggestedFileName = item->suggestedFileName();
        if (m_suggestedFileName.isEmpty())
            m_suggestedFileName = item->downloadFileName();
    }
    refresh();
}

void QCefDownloadItem::refresh()
{
    if (!m_item)
        return;
    m_state = m_item->state();
    m_totalBytes = m_item->totalBytes();
    m_receivedBytes = m_item->receivedBytes();
    m_fullPath = m_item->downloadFileName().isEmpty()
                     ? QString()
                     : QDir(m_item->downloadDirectory()).filePath(m_item->downloadFileName());
}

bool QCefDownloadItem::isComplete() const
{
    return m_state == QWebEngineDownloadItem::DownloadCompleted;
}

bool QCefDownloadItem::isCanceled() const
{
    return m_state == QWebEngineDownloadItem::DownloadCancelled;
}

int QCefDownloadItem::percentComplete() const
{
    if (isComplete())
        return 100;
    const qint64 total = totalBytes();
    if (total <= 0)
        return -1;
    // Integer division rounds down, so 512 of 2048 bytes gives 25; a completed download reports
    // 100 even when its total is unknown.
    return int(receivedBytes() * 100 / total);
}

qint64 QCefDownloadItem::totalBytes() const
{
    return m_totalBytes;
}

qint64 QCefDownloadItem::receivedBytes() const
{
    return m_receivedBytes;
}

QString QCefDownloadItem::fullPath() const
{
    return m_fullPath;
}

void QCefDownloadItem::start(const QString &path, bool showDialog)
{
    // Only a download still waiting to be accepted can start, so a second call after accept does
    // nothing.
    if (!m_item || m_item->state() != QWebEngineDownloadItem::DownloadRequested)
        return;

    QString target;
    const QFileInfo given(path);
    if (path.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        if (folder.isEmpty())
            folder = QDir::homePath();
        // The engine already picked a free name in its folder; keep it there.
        target = QDir(folder).filePath(folder == m_item->downloadDirectory() ? m_item->downloadFileName()
                                                                           : safeFileName(m_suggestedFileName));
    } else if (given.isDir() || path.endsWith(QLatin1Char('/'))) {
        // A path ending in '/' counts as a folder even before it exists; mkpath below creates it.
        target = QDir(path).filePath(safeFileName(m_suggestedFileName));
    } else {
        target = path;
    }

    if (showDialog) {
        target = QFileDialog::getSaveFileName(m_dialogParent, QFileDialog::tr("Save File"), target);
        // The dialog's loop may have let the page or the item go.
        if (!m_item)
            return;
        if (target.isEmpty()) {
            cancel();
            return;
        }
    }

    const QFileInfo info(target);
    // The folder is made first; the engine gets an absolute path, so a relative target resolves
    // against the current directory.
    QDir().mkpath(info.absolutePath());
    m_item->setDownloadDirectory(info.absolutePath());
    m_item->setDownloadFileName(info.fileName());
    m_item->accept();
    refresh();
}

void QCefDownloadItem::cancel()
{
    if (m_item && !m_item->isFinished())
        m_item->cancel();
    refresh();
}
