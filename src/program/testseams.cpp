/*
 * Test-only start-up hooks driven by environment variables. One starts a detached thread that
 * keeps allocating and freeing heap blocks until the process ends. One applies the program name
 * and any test-given paths right after the application object exists. One queues library rows when
 * the session ends. Each hook reads its own variable and does nothing when that variable is
 * absent.
 */
#include "program/testseams.h"

#include "app/appinfo.h"
#include "common/logging.h"
#include "data/database.h"
#include "os/elevatedinstall.h"
#include "update/updatetrust.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {
constexpr int kLiveBlocks = 64;
// Sizes past the per-thread cache and below the mmap threshold, so the
// calls take the arena's lock.
constexpr std::uint32_t kMinBlock = 2048;
// Block sizes run from kMinBlock up to kMinBlock + kBlockSpread - 1, that is 2048 to 63487 bytes.
constexpr std::uint32_t kBlockSpread = 60 * 1024;

[[noreturn]] void allocateForever()
{
    ::pthread_setname_np(::pthread_self(), kAllocatingThreadName);
    void *blocks[kLiveBlocks] = {};
    std::uint32_t state = 0x9e3779b9u;
    // Stepping by 7 through 64 slots visits every slot once per 64 rounds (0, 7, 14, ... 63, 6,
    // ...), since 7 and 64 share no factor. Each round frees the block a slot holds and puts a new
    // one there, so up to 64 blocks stay live. On the first pass the slots hold null, and freeing
    // null does nothing.
    for (int slot = 0;; slot = (slot + 7) % kLiveBlocks) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        std::free(blocks[slot]);
        auto *block = static_cast<volatile char *>(std::malloc(kMinBlock + state % kBlockSpread));
        // The write through a volatile pointer makes each block used, so the allocation and its
        // later free are kept.
        if (block)
            block[0] = char(state);
        blocks[slot] = const_cast<char *>(block);
    }
}
} // namespace

bool startAllocatingThreadIfAsked()
{
    // Unset and set-but-empty both count as not asked.
    if (qEnvironmentVariableIsEmpty(kAllocatingThreadVariable))
        return false;
    std::thread(allocateForever).detach();
    qCInfo(lcApp) << "[Test] allocating thread started";
    return true;
}

namespace TestSeams {

void applyAtStart()
{
    // The test build keeps the program's name, and with it its folders,
    // settings and service keys.
    QCoreApplication::setApplicationName(QStringLiteral("zintra"));
    if (qEnvironmentVariableIsSet(kPkexecVariable))
        ElevatedInstall::setPkexecPath(qEnvironmentVariable(kPkexecVariable));
    if (qEnvironmentVariableIsSet(kInstallHelperVariable))
        ElevatedInstall::setHelperPath(qEnvironmentVariable(kInstallHelperVariable));
    if (qEnvironmentVariableIsSet(kSystemRootVariable))
        UpdateTrust::setSystemRoot(qEnvironmentVariable(kSystemRootVariable), ::geteuid());
    if (qEnvironmentVariableIsSet(kVersionRecordVariable))
        AppInfo::instance()->readConfigFile(qEnvironmentVariable(kVersionRecordVariable));
}

void atSessionEnd()
{
    const int count = qEnvironmentVariableIntValue(kQueueRowsVariable);
    // An unset or non-numeric variable reads as 0, so nothing is queued.
    if (count <= 0)
        return;
    Database *db = Database::instance();
    for (int i = 0; i < count; ++i)
        db->libraryWithSnapshotInsert(QString(), QString(), 0, 0, 0, QStringLiteral("queued at the end %1").arg(i), 0,
                                      QStringLiteral("mp3"), QString(), 1, 1, QStringLiteral("r"), QString(), QString(),
                                      QStringLiteral("src"), 0, 3, QString());
    qCInfo(lcApp) << "[Test]" << count << "library rows queued";
}

} // namespace TestSeams
