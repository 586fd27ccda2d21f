#include "shell/boundedexit.h"

#include "common/logging.h"
#include "data/database.h"
#include "data/datamanage.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QtConcurrent>

namespace {
constexpr int kBatchPollMs = 5;
} // namespace

void runBoundedExit(QObject *receiver, int waitMs, std::function<void()> finish)
{
    DataManage *downloads = DataManage::instance();
    QPointer<QObject> target(receiver);
    QtConcurrent::run([downloads, target, waitMs, finish = std::move(finish)] {
        downloads->setRunFlag(0);
        downloads->wakeTaskLoop();
        // The batch loop leaves at its next check and drops what it had not
        // started; its rows and every other queued library row must reach
        // the file before the process ends.
        QDeadlineTimer deadline(waitMs);
        while (downloads->isBatchDownloading() && !deadline.hasExpired())
            QThread::msleep(kBatchPollMs);
        if (downloads->isBatchDownloading())
            qCWarning(lcShell) << "[Exit] batch work still running at exit";
        if (!Database::instance()->waitForPendingInserts(int(qMax<qint64>(deadline.remainingTime(), 0))))
            qCWarning(lcShell) << "[Exit] library rows still queued at exit; written at process end";
        if (target)
            QMetaObject::invokeMethod(target, finish, Qt::QueuedConnection);
    });
}
