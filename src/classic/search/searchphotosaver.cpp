/*
 * Saves photos by starting one engine download per photo to a free path in the chosen folder, and
 * tracks each one in m_pending by its callback id. Engine signals then settle each tracked
 * download. A non-2xx HTTP status or a failed state goes through fail(), which deletes the partial
 * file, shows a failure toast and emits sPhotoFailed. The end of the whole transfer, with the file
 * present on disk, adds the photo to the image library, shows a success toast and emits
 * sPhotoSaved. Toasts appear only while the owning page is visible.
 */
#include "classic/search/searchphotosaver.h"

#include "common/fileutils.h"
#include "common/logging.h"
#include "data/datamanage.h"
#include "data/libraryitem.h"
#include "engine/spindralutil.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/textmetrics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace {
// The engine reports a whole transfer's end with this thread index.
constexpr int kWholeDownload = -1;
const char kPhotoFormat[] = "JPG";
const char kFallbackName[] = "photo.jpg";
constexpr int kToastElideWidth = 200;
}

SearchPhotoSaver::SearchPhotoSaver(QWidget *page) : QObject(page), m_page(page)
{
    Spindralutil *engine = Spindralutil::instance();
    connect(engine, &Spindralutil::sDownloadBegin, this, &SearchPhotoSaver::onDownloadBegin);
    connect(engine, &Spindralutil::sDownloadDone, this, &SearchPhotoSaver::onDownloadDone);
    connect(engine, &Spindralutil::sDownloadOperateState, this, &SearchPhotoSaver::onDownloadOperateState);
}

// Only the file name part of the remote name is kept; for example, "x/cat.jpg" becomes "cat.jpg",
// and if folder/cat.jpg exists it tries cat(1).jpg, then cat(2).jpg, and so on, checking only
// files already on disk.
QString SearchPhotoSaver::targetPath(const QString &folder, const QString &fileName)
{
    QString dir = QDir::cleanPath(folder);
    // Remote text only ever names a file, never a path.
    const QString clean = sanitizeFileName(QFileInfo(fileName).fileName(), QLatin1String(kFallbackName));
    const QFileInfo info(clean);
    const QString base = info.completeBaseName().isEmpty() ? clean : info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString path = dir + QLatin1Char('/') + base + suffix;
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = dir + QLatin1Char('/') + base + QStringLiteral("(%1)").arg(n) + suffix;
    return path;
}

// Returns how many downloads started; a download that fails to start is reported at once with a
// toast and sPhotoFailed, and it is never tracked.
int SearchPhotoSaver::save(const QString &folder, const QList<Photo> &photos)
{
    int started = 0;
    for (const Photo &photo : photos) {
        const QString path = targetPath(folder, photo.fileName);
        const int id = Spindralutil::instance()->downloadFile(photo.downloadUrl, path, QString(), false, 0, 0);
        if (id < 0) {
            qCWarning(lcClassic) << "[SearchPage] photo download not started:" << path;
            toast(tr("Download failed, please try again"), true);
            emit sPhotoFailed(path);
            continue;
        }
        m_pending.insert(id, {path, QDir::cleanPath(folder), photo.title, photo.pageUrl});
        ++started;
    }
    return started;
}

// Only tracked downloads are judged here; a status outside 200–299, such as 404, fails the photo
// as soon as the transfer begins.
void SearchPhotoSaver::onDownloadBegin(int callbackId, int httpCode, qlonglong, bool)
{
    if (m_pending.contains(callbackId) && (httpCode < 200 || httpCode >= 300)) {
        qCWarning(lcClassic) << "[SearchPage] photo download refused with HTTP" << httpCode;
        fail(callbackId);
    }
}

void SearchPhotoSaver::onDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode == PROGRESS_STATE_FAILED)
        fail(callbackId);
}

// Per-thread completions are ignored; only the whole-transfer end of a tracked download settles
// it.
void SearchPhotoSaver::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != kWholeDownload || !m_pending.contains(callbackId))
        return;
    const Pending photo = m_pending.value(callbackId);
    if (!QFileInfo(photo.filePath).isFile()) {
        fail(callbackId);
        return;
    }
    // The entry is removed before the library insert, so a later signal for the same id finds
    // nothing to act on.
    m_pending.remove(callbackId);
    const LibraryItemPtr item = DataManage::instance()->insertImageLibrary(
        photo.filePath, QString(), photo.title, QString(), photo.pageUrl, QLatin1String(kPhotoFormat), photo.folder,
        QFileInfo(photo.filePath).fileName());
    if (item)
        emit DataManage::instance()->sArchivesLibraryItem(item);
    toast(tr("Photo Added to local folder: ")
              + elideTextMiddle(photo.folder, AutoCloseMessageBox::messageFont(), kToastElideWidth),
          false);
    emit sPhotoSaved(photo.filePath);
}

// take() removes the entry before anything else, so a second failure signal for the same id does
// nothing.
void SearchPhotoSaver::fail(int callbackId)
{
    if (!m_pending.contains(callbackId))
        return;
    const Pending photo = m_pending.take(callbackId);
    QFile::remove(photo.filePath);
    toast(tr("Download failed, please try again"), true);
    emit sPhotoFailed(photo.filePath);
}

// Nothing is shown when m_page is null or hidden; otherwise the tip is placed over the page's area
// in global coordinates.
void SearchPhotoSaver::toast(const QString &message, bool failure)
{
    if (!m_page || !m_page->isVisible())
        return;
    const QRect area(m_page->mapToGlobal(QPoint(0, 0)), m_page->size());
    if (failure)
        AutoCloseFailedBox::showTip(message, area, m_page, true);
    else
        AutoCloseMessageBox::showTip(message, area, m_page, 0, 0, false, true);
}
