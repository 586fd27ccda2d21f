#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimer>

// Runs `fn` once, `ms` after the call, on the thread of `receiver`. A timer
// started on a thread without an event loop (a worker's run()) never fires,
// so a call from another thread first hops to the receiver's thread and
// starts the timer there. Nothing runs once the receiver is gone.
template <typename Fn>
void singleShotOn(QObject *receiver, int ms, Fn fn)
{
    if (QThread::currentThread() == receiver->thread()) {
        QTimer::singleShot(ms, receiver, fn);
        return;
    }
    QMetaObject::invokeMethod(
        receiver, [receiver, ms, fn] { QTimer::singleShot(ms, receiver, fn); }, Qt::QueuedConnection);
}

// Services whose slots and timers must run: created on whatever thread asks
// first, they move to the application's thread, which runs an event loop.
inline void moveToApplicationThread(QObject *object)
{
    QObject *app = QCoreApplication::instance();
    if (app && object->thread() != app->thread())
        object->moveToThread(app->thread());
}
