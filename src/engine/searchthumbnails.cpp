// The thumbnail half of the search service: a queue served by the service's
// own thread, a picture cache on disk and bounded retries.
#include "engine/search.h"

#include "common/fileutils.h"
#include "common/logging.h"
#include "engine/spindralutil.h"
#include "engine/spindralutilapi.h"
#include "engine/storagepath.h"

#include <QFile>
#include <QMutexLocker>
#include <QTimer>

namespace {
// A cache file that is a whole picture.
bool isCachedPicture(const QString &path, QImage *image)
{
    if (!QFile::exists(path) || !isPngOrJpegFile(path))
        return false;
    *image = QImage(path);
    return !image->isNull();
}
} // namespace

int Search::requestImage(const QString &url)
{
    auto request = QSharedPointer<ThumbnailRequest>::create();
    request->url = url;
    QMutexLocker lock(&m_imageMutex);
    if (!m_running) {
        m_running = true;
        start(QThread::InheritPriority);
    }
    request->requestId = ++m_lastImageId;
    m_imageQueue.append(request);
    m_imageWake.wakeAll();
    return request->requestId;
}

void Search::stop()
{
    {
        QMutexLocker lock(&m_imageMutex);
        m_running = false;
        m_imageWake.wakeAll();
    }
    exit(0);
    // A later requestImage may start the thread only once this run is over.
    wait();
}

void Search::run()
{
    for (;;) {
        QSharedPointer<ThumbnailRequest> request;
        {
            QMutexLocker lock(&m_imageMutex);
            while (m_running && m_imageQueue.isEmpty())
                m_imageWake.wait(&m_imageMutex);
            if (!m_running)
                return;
            request = m_imageQueue.takeFirst();
        }
        if (request->filePath.isEmpty())
            request->filePath = StoragePath::snapshotFile(request->url);
        QImage image;
        if (isCachedPicture(request->filePath, &image)) {
            emit sUpdateImage(request->requestId, image);
            emit sUpdateImageV2(request->requestId, request->filePath);
            continue;
        }
        if (request->url.isEmpty())
            continue;

        // Entered under the lock that the engine's reports take first, so a
        // transfer that begins or ends at once still finds its request.
        QMutexLocker lock(&m_imageMutex);
        if (!m_running)
            return;
        ++request->attempts;
        const int callbackId =
            Spindralutil::instance()->downloadFile(request->url, request->filePath, QString(), false, 0, 0);
        if (callbackId < 0) {
            lock.unlock();
            qCWarning(lcEngine) << "[Search] the engine refused a thumbnail transfer";
            retryImage(request);
            continue;
        }
        m_inFlight.insert(callbackId, request);
    }
}

QSharedPointer<ThumbnailRequest> Search::takeInFlight(int callbackId)
{
    QMutexLocker lock(&m_imageMutex);
    return m_inFlight.take(callbackId);
}

void Search::retryImage(const QSharedPointer<ThumbnailRequest> &request)
{
    QMutexLocker lock(&m_imageMutex);
    if (request->attempts >= kMaxImageAttempts) {
        lock.unlock();
        qCWarning(lcEngine) << "[Search] thumbnail given up after" << request->attempts << "transfers:" << request->url;
        return;
    }
    m_imageQueue.append(request);
    m_imageWake.wakeAll();
}

void Search::onDownloadBegin(int callbackId, int httpCode, qlonglong, bool)
{
    // A continued transfer begins with 206; any success status goes on.
    if (httpCode >= 200 && httpCode < 300)
        return;
    if (const auto request = takeInFlight(callbackId))
        retryImage(request);
}

void Search::onDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode != SPINDRAL_STATE_FAILED)
        return;
    if (const auto request = takeInFlight(callbackId))
        retryImage(request);
}

void Search::onDownloadDone(int callbackId, int threadIdx)
{
    // Per-connection reports come before the file is whole; -1 ends the task.
    if (threadIdx != -1)
        return;
    const auto request = takeInFlight(callbackId);
    if (!request)
        return;
    QTimer::singleShot(m_imageReadDelayMs, this, [this, request] { deliverImage(request); });
}

void Search::deliverImage(const QSharedPointer<ThumbnailRequest> &request)
{
    QImage image;
    if (!isCachedPicture(request->filePath, &image)) {
        // Not a picture (an error page, a cut file): never cached, never shown.
        QFile::remove(request->filePath);
        retryImage(request);
        return;
    }
    emit sUpdateImage(request->requestId, image);
    emit sUpdateImageV2(request->requestId, request->filePath);
}
