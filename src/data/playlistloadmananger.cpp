/*
 * Keeps the process-wide queue of playlist loaders in a map keyed by an increasing counter, so
 * iteration follows arrival order, and starts a loader only when none is running. Adding, stopping
 * or finishing a loader each end with the same check: if nothing runs, the first loader that is
 * neither running nor stopped gets loadPage. Every touch of the map takes the mutex, and addLoader
 * moves itself onto the object's own thread before it builds a loader there.
 */
#include "data/playlistloadmananger.h"

#include "data/playlistautoload.h"
#include "engine/receivertimer.h"

#include <QThread>

PlaylistLoadMananger *PlaylistLoadMananger::instance()
{
    // Built on the first call and never deleted; a function-local static makes that first
    // construction thread-safe.
    static PlaylistLoadMananger *s_instance = new PlaylistLoadMananger;
    return s_instance;
}

PlaylistLoadMananger::PlaylistLoadMananger() : QObject(nullptr)
{
    // Loaders are its children and receive search replies: the GUI thread.
    moveToApplicationThread(this);
}

void PlaylistLoadMananger::addLoader(const QString &url, bool showBall, QPoint startPoint, LibraryItemPtr item,
                                     const QString &format)
{
    // From another thread the call re-posts itself as a queued lambda holding copies of every
    // argument and returns at once; the loader is then made on the next event loop pass of this
    // object's thread.
    if (QThread::currentThread() != thread()) {
        // Asked from the download manager's task loop: loaders are made here.
        QMetaObject::invokeMethod(this, [=] { addLoader(url, showBall, startPoint, item, format); },
                                  Qt::QueuedConnection);
        return;
    }
    // The duplicate test compares the item pointer; a null item skips it, so each call with a null
    // item queues a new loader.
    if (item) {
        QMutexLocker lock(&m_mutex);
        for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
            if (loader->item() == item)
                return;
        }
    }
    auto *loader = new PlaylistAutoLoad(url, showBall, startPoint, item, this);
    loader->setFormat(format);
    connect(loader, &PlaylistAutoLoad::sLoadPageFinish, this, &PlaylistLoadMananger::onLoadPageFinish);
    {
        QMutexLocker lock(&m_mutex);
        // The key doubles as the loader's uuid and only grows, so QMap order is arrival order: the
        // first loader gets 0, the next 1, and sLoadPageFinish names its entry by it.
        m_loaders.insert(m_uuidCounter, loader);
        loader->setUuid(m_uuidCounter);
        ++m_uuidCounter;
    }
    // Otherwise the new loader waits until a finish or a stop finds nothing running.
    if (!hasRunningLoader())
        startNext();
}

void PlaylistLoadMananger::startNext()
{
    if (PlaylistAutoLoad *next = nextIdleLoader())
        next->loadPage();
}

void PlaylistLoadMananger::onLoadPageFinish(int uuid)
{
    {
        QMutexLocker lock(&m_mutex);
        // take gives null for a uuid that clear or stopLoader already removed, so a late signal
        // only runs the start check; deleteLater, because the loader is still inside its emit.
        if (PlaylistAutoLoad *loader = m_loaders.take(uuid))
            loader->deleteLater();
    }
    if (!hasRunningLoader())
        startNext();
}

void PlaylistLoadMananger::clear()
{
    QMutexLocker lock(&m_mutex);
    // Nothing is started afterwards: the map is empty.
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        loader->stop();
        loader->deleteLater();
    }
    m_loaders.clear();
}

void PlaylistLoadMananger::setAllPause(bool pause)
{
    QMutexLocker lock(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders))
        loader->setAllPause(pause);
}

void PlaylistLoadMananger::stopLoader(int fileId)
{
    {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_loaders.begin(); it != m_loaders.end(); ++it) {
            PlaylistAutoLoad *loader = it.value();
            if (loader->item() && loader->item()->fileId == fileId) {
                // A stopped loader leaves the queue, or everything behind it
                // would wait for replies it no longer receives.
                loader->stop();
                loader->deleteLater();
                m_loaders.erase(it);
                break;
            }
        }
    }
    if (!hasRunningLoader())
        startNext();
}

void PlaylistLoadMananger::deleteAllLoaders()
{
    QMutexLocker lock(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        // Unlike clear, each loader is paused before it is stopped.
        loader->setAllPause(true);
        loader->stop();
        loader->deleteLater();
    }
    m_loaders.clear();
}

int PlaylistLoadMananger::loaderCount()
{
    QMutexLocker lock(&m_mutex);
    return m_loaders.size();
}

bool PlaylistLoadMananger::hasRunningLoader()
{
    QMutexLocker lock(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        if (loader->isRunning())
            return true;
    }
    return false;
}

PlaylistAutoLoad *PlaylistLoadMananger::nextIdleLoader()
{
    QMutexLocker lock(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        // The first idle loader in key order, that is, the oldest one still waiting.
        if (!loader->isRunning() && !loader->isStopped())
            return loader;
    }
    return nullptr;
}
