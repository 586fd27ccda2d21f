// The download manager object: singleton, registries, the library reader
// bridge and the small forwarders.
#include "data/datamanage.h"

#include "common/clipboardutils.h"
#include "common/fileutils.h"
#include "common/logging.h"
#include "common/packedurlparams.h"
#include "data/database.h"
#include "data/librarydata.h"
#include "data/librarymapping.h"
#include "engine/receivertimer.h"

#include <QNetworkAccessManager>

namespace {
// The single manager, read and written only under s_instanceMutex.
DataManage *s_instance = nullptr;
QMutex s_instanceMutex;
} // namespace

// Only the first call creates the object, so the parent given to any later call is ignored.
DataManage *DataManage::instance(QObject *parent)
{
    QMutexLocker lock(&s_instanceMutex);
    if (!s_instance)
        s_instance = new DataManage(parent);
    return s_instance;
}

// The pointer is read under the lock but deleted outside it, because the destructor takes the same
// non-recursive mutex and would deadlock. When there is no instance, deleting nullptr does
// nothing.
void DataManage::releaseInstance()
{
    DataManage *instance = nullptr;
    {
        QMutexLocker lock(&s_instanceMutex);
        instance = s_instance;
    }
    delete instance;
}

DataManage::DataManage(QObject *parent) : QObject(parent), m_recordManager(new QNetworkAccessManager(this))
{
    // These types travel through queued connections to and from the reader thread, so they have to
    // be registered with the meta-type system.
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
    qRegisterMetaType<FILE_STATE>("FILE_STATE");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    // Reports, timers and the reader's answers need an event loop; a parent
    // pins the object to the parent's thread instead.
    if (!parent)
        moveToApplicationThread(this);

    m_stopBatch = false;
    m_batchDownloading = false;
    m_holdQueue = false;
    m_allPaused = false;
    Database::instance();
    // With one pool thread, imports run one at a time.
    m_importPool.setMaxThreadCount(1);
    m_taskThread.setRunner(this);
    // Queued, so onTaskThreadFinished runs on this object's thread and not on the thread that is
    // ending.
    connect(&m_taskThread, &QThread::finished, this, &DataManage::onTaskThreadFinished, Qt::QueuedConnection);

    // The reader has no parent, so it can be moved to its thread; it is deleted there through
    // deleteLater when that thread finishes.
    auto *reader = new LibraryData;
    reader->moveToThread(&m_libraryDataThread);
    connect(&m_libraryDataThread, &QThread::finished, reader, &QObject::deleteLater);
    connect(this, &DataManage::sLibraryDataInit, reader, &LibraryData::doInit);
    connect(reader, &LibraryData::sLibraryGet, this, &DataManage::onLibraryData_GetAllLibraryCallback);
    connect(this, &DataManage::sLibraryDataGetAllLibrary, reader, &LibraryData::doLibraryGet);
    connect(reader, &LibraryData::sDownloadedGet, this, &DataManage::onLibraryData_GetDownloadedCallback);
    connect(this, &DataManage::sLibraryDataGetDownloaded, reader, &LibraryData::doDownloadedGet);
    m_libraryDataThread.start();
    // Emitted after the thread has started; the queued connection runs doInit on the reader's
    // thread.
    emit sLibraryDataInit();

    connectEngine();
    m_runFlag = 1;
}

// Steps run in order: the reader thread is stopped and joined first, then the stop flags are set.
// Then the task loop is woken so a wait cannot block, its thread is joined, the import pool is
// drained, and the image records are freed.
DataManage::~DataManage()
{
    // The object may go with the parent it was made with (the classic
    // window); the next caller then gets a new one, not a dangling pointer.
    {
        QMutexLocker lock(&s_instanceMutex);
        if (s_instance == this)
            s_instance = nullptr;
    }
    m_libraryDataThread.quit();
    m_libraryDataThread.wait();
    qCDebug(lcData) << "delete DataManage";
    m_runFlag = 0;
    m_stopBatch = true;
    // Without the wake, a loop waiting on m_waitCondition would not see m_stopBatch, and
    // m_taskThread.wait() would hang.
    wakeTaskLoop();
    m_taskThread.stop();
    m_taskThread.wait();
    m_importPool.waitForDone();
    qDeleteAll(m_imageDownloads);
}

// The cache is checked under the lock and the lock is released before any database read. With
// cacheOnly, an item that is not cached gives a null pointer.
LibraryItemPtr DataManage::getLibraryItem(int fileId, bool cacheOnly)
{
    {
        QMutexLocker lock(&m_itemMutex);
        const auto found = m_activeItems.constFind(fileId);
        if (found != m_activeItems.constEnd())
            return found.value();
    }
    if (cacheOnly)
        return {};
    return Database::instance()->getLibraryItem(fileId);
}

LibraryItemPtr DataManage::itemByCallbackId(int callbackId)
{
    QMutexLocker lock(&m_itemMutex);
    // Task ids are tried before pending request ids; QMap::value returns a null pointer when
    // neither map has the id.
    if (const LibraryItemPtr item = m_taskItems.value(callbackId))
        return item;
    return m_reparseItems.value(callbackId);
}

void DataManage::cacheLibraryItem(const LibraryItemPtr &item)
{
    QMutexLocker lock(&m_itemMutex);
    m_activeItems.insert(item->fileId, item);
}

void DataManage::registerReparseItem(int key, const LibraryItemPtr &item)
{
    QMutexLocker lock(&m_itemMutex);
    m_reparseItems.insert(key, item);
}

int DataManage::activeItemCount()
{
    QMutexLocker lock(&m_itemMutex);
    return m_activeItems.size();
}

int DataManage::getLinkedCallbackId(int fileId)
{
    QMutexLocker lock(&m_linkedIdMutex);
    return m_linkedCallbackIds.value(fileId, -1);
}

void DataManage::setLinkedCallbackId(int fileId, int id)
{
    QMutexLocker lock(&m_linkedIdMutex);
    // Only the first id recorded for a fileId counts; later calls do not replace it.
    if (!m_linkedCallbackIds.contains(fileId))
        m_linkedCallbackIds.insert(fileId, id);
}

LibraryItemPtr DataManage::getLibraryItemByDownloadUrl(const QString &downloadUrl)
{
    // The database gives the stored row; when a live item for the same fileId carries another
    // callback id, that id is copied over so the result matches the running task.
    LibraryItemPtr item = Database::instance()->getLibraryItemByDownloadUrl(downloadUrl);
    if (!item)
        return item;
    const LibraryItemPtr current = getLibraryItem(item->fileId, false);
    if (current && current->callbackId() != item->callbackId())
        item->setCallbackId(current->callbackId());
    return item;
}

QVector<int> DataManage::searchLibraryFileIds(const QString &keyword, int type)
{
    return Database::instance()->searchLibraryFileIds(keyword, type);
}

bool DataManage::subtitleFileExists(int fileId)
{
    const LibraryItemPtr subtitle = Database::instance()->getSubtitleItemOf(fileId);
    // False when there is no subtitle row or when its file is missing.
    return subtitle && fileExists(subtitle->filePath);
}

void DataManage::setStopBatch(bool stop)
{
    // Ignored unless a batch is downloading.
    if (m_batchDownloading)
        m_stopBatch = stop;
}

int DataManage::preparedQueueSize()
{
    QMutexLocker lock(&m_preparedMutex);
    return m_preparedQueue.size();
}

void DataManage::wakeTaskLoop()
{
    // Holding m_waitMutex orders the wake against any waiter that uses the same mutex around its
    // wait.
    QMutexLocker lock(&m_waitMutex);
    m_waitCondition.wakeAll();
}

int DataManage::batchQueueSize()
{
    QMutexLocker lock(&m_batchMutex);
    return m_batchQueue.size();
}

QString DataManage::allLibrarySql()
{
    return librarySelect(QStringLiteral("ORDER BY fileId DESC"));
}

void DataManage::loadAllLibrary()
{
    // The full list is loaded on the reader thread and comes back through sLibraryGet; the
    // downloaded-items map is rebuilt here at once, on the calling thread.
    emit sLibraryDataGetAllLibrary(allLibrarySql());
    reloadDownloadedItems(false);
}

void DataManage::onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec)
{
    emit sAllLibraryData(vec);
}

void DataManage::onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> list)
{
    removeMissingFiles(list);
}

void DataManage::changeFileState(int fileId, int fileState)
{
    Database::instance()->updateFileState(fileId, fileState);
    // The signal is emitted whether or not the row change has been written yet.
    emit sChangeFileState(fileId, static_cast<FILE_STATE>(fileState));
}

void DataManage::viewItemSourceLink(int fileId)
{
    const LibraryItemPtr item = Database::instance()->getLibraryItem(fileId);
    // When no row is found, an empty URL is still emitted.
    emit sViewSourceLink(item ? urlOfPackedParams(item->sourceUrl) : QString(), false);
}

void DataManage::copyItemSourceLink(int fileId)
{
    const LibraryItemPtr item = Database::instance()->getLibraryItem(fileId);
    setClipboardText(item ? urlOfPackedParams(item->sourceUrl) : QString());
}

void DataManage::viewSourceLink(const QString &url)
{
    emit sViewSourceLink(url, false);
}

void DataManage::browseAdultPage()
{
    emit sBrowseAdultPage();
}

void DataManage::searchPlaylistUrl(const QString &url)
{
    emit sSearchPlaylistUrl(url);
}

void DataManage::removeVirtualLibraryItem(const LibraryItemPtr &item)
{
    emit sRemoVevirtualLibraryItem(item);
}

void DataManage::updateDurationAndUrl(const LibraryItemPtr &item)
{
    if (item)
        updateDurationAndUrl(item->fileId, item->duration(), item->downloadUrl, item->mediaLocation);
}

void DataManage::updateDurationAndUrl(int fileId, const QString &duration, const QString &downloadUrl,
                                      int mediaLocation)
{
    Database::instance()->updateDurationAndUrl(fileId, duration, downloadUrl, mediaLocation);
}

void DataManage::updateLibrary(int fileId, const QString &duration, const QString &downloadUrl, const QString &title,
                               qint64 size, const QString &snapshot, const QString &favicon, int quality, int hasCc,
                               int showSnapshot, int mediaLocation, const QString &meta)
{
    Database::instance()->updateLibrary(fileId, duration, downloadUrl, title, size, snapshot, favicon, quality, hasCc,
                                        showSnapshot, mediaLocation, meta);
}

void DataManage::addDownloadedItem(const LibraryItemPtr &item)
{
    QMutexLocker lock(&m_downloadedMutex);
    // An item already registered for the fileId is kept.
    if (!m_downloadedItems.contains(item->fileId))
        m_downloadedItems.insert(item->fileId, item);
}

void DataManage::removeDownloadedItem(const LibraryItemPtr &item)
{
    if (item)
        removeDownloadedItemById(item->fileId);
}

void DataManage::removeDownloadedItemById(int fileId)
{
    QMutexLocker lock(&m_downloadedMutex);
    m_downloadedItems.remove(fileId);
}

// With keep true, the database is not read and the current map is returned. With keep false, the
// map is rebuilt from every listed row except those still downloading. Either way a copy taken
// under the lock is returned.
QMap<int, LibraryItemPtr> DataManage::reloadDownloadedItems(bool keep)
{
    if (!keep) {
        // Read before taking the lock: the query may take a while.
        const QVector<LibraryItemPtr> items = Database::instance()->queryLibraryItems(allLibrarySql());
        QMutexLocker lock(&m_downloadedMutex);
        m_downloadedItems.clear();
        for (const LibraryItemPtr &item : items) {
            if (!item->isDownloading())
                m_downloadedItems.insert(item->fileId, item);
        }
    }
    QMutexLocker lock(&m_downloadedMutex);
    return m_downloadedItems;
}
