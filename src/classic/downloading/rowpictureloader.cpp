/*
 * Loads one row picture, a thumbnail or an icon, into a cache file through the shared engine
 * singleton. load serves a readable cached file at once, or starts a transfer. Engine signals
 * reach every loader and are filtered by m_transferId. A failed attempt retries after a doubling
 * delay until kMaxRetries is passed, and then the loader gives up. While a picture is loaded, the
 * redraw timer re-announces it and counts each redraw in the shared RedrawBudget, stopping once
 * both kinds are past kRedrawsPerKind.
 */
#include "classic/downloading/rowpictureloader.h"

#include "common/logging.h"
#include "common/urlutils.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include <QFile>
#include <QImageReader>
#include <QTimer>

namespace {
// The engine bridge looks an address up among earlier shared transfers with
// this mode instead of starting another one.
constexpr int kSharedTransferMode = -2;
// The operate code that onDownloadOperateState treats as a failed transfer.
constexpr int kEngineFailed = 64;

int g_retryDelayMs = RowPictureLoader::kDefaultRetryDelayMs;
int g_redrawIntervalMs = RowPictureLoader::kDefaultRedrawIntervalMs;
} // namespace

// A value of zero or below falls back to kDefaultRetryDelayMs.
void RowPictureLoader::setRetryDelayMs(int firstDelayMs)
{
    g_retryDelayMs = firstDelayMs > 0 ? firstDelayMs : kDefaultRetryDelayMs;
}

void RowPictureLoader::setRedrawIntervalMs(int intervalMs)
{
    g_redrawIntervalMs = intervalMs > 0 ? intervalMs : kDefaultRedrawIntervalMs;
}

// budget is shared between loaders; onRedrawTimeout raises its counter for this loader's kind.
RowPictureLoader::RowPictureLoader(Kind kind, RedrawBudget *budget, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_budget(budget)
    , m_retryTimer(new QTimer(this))
    , m_redrawTimer(new QTimer(this))
{
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, &RowPictureLoader::startTransfer);
    connect(m_redrawTimer, &QTimer::timeout, this, &RowPictureLoader::onRedrawTimeout);
    Spindralutil *engine = Spindralutil::instance();
    connect(engine, &Spindralutil::sDownloadBegin, this, &RowPictureLoader::onDownloadBegin);
    connect(engine, &Spindralutil::sDownloadDone, this, &RowPictureLoader::onDownloadDone);
    connect(engine, &Spindralutil::sDownloadOperateState, this, &RowPictureLoader::onDownloadOperateState);
}

QString RowPictureLoader::cacheFile(const QString &url) const
{
    return StoragePath::snapshotFile(url) + m_cacheSuffix;
}

bool RowPictureLoader::isPicture(const QString &path)
{
    QImageReader reader(path);
    return reader.canRead();
}

// Any state except Idle blocks a repeat of the same url, so a url that was given up on is not
// retried by calling load again.
RowPictureLoader::Result RowPictureLoader::load(const QString &url)
{
    if (!isUrl(url))
        return Result::NotAnAddress;
    if (url == m_url && m_state != State::Idle)
        return Result::AlreadyAsked;

    const QString target = cacheFile(url);
    if (QFile::exists(target)) {
        if (isPicture(target)) {
            m_url = url;
            m_target.clear();
            m_state = State::Loaded;
            emit sPictureReady(target);
            return Result::FromCache;
        }
        // A broken file would be resumed by the engine rather than replaced.
        QFile::remove(target);
    }

    m_url = url;
    m_target = target;
    m_failures = 0;
    m_state = State::Loading;
    // Stops a retry pending from an earlier url.
    m_retryTimer->stop();
    if (!m_redrawTimer->isActive())
        m_redrawTimer->start(g_redrawIntervalMs);
    startTransfer();
    return Result::Downloading;
}

// The state check makes a retry that fires after loading or giving up do nothing. A negative id
// counts as a failed attempt.
void RowPictureLoader::startTransfer()
{
    if (m_state != State::Loading)
        return;
    m_transferId = Spindralutil::instance()->downloadFile(m_url, m_target, QString(), false, 0,
                                                          m_sharedTransfer ? kSharedTransferMode : 0);
    if (m_transferId < 0) {
        m_transferId = -1;
        failAttempt();
    }
}

// With a first delay d, the pauses are d, 2d and 4d; once m_failures exceeds kMaxRetries, the
// loader gives up after kMaxRetries + 1 attempts.
void RowPictureLoader::failAttempt()
{
    m_transferId = -1;
    if (++m_failures > kMaxRetries) {
        qCWarning(lcClassic) << "[Picture] gave up after" << m_failures << "attempts:" << m_url;
        finish(false);
        return;
    }
    // 1x, 2x, 4x the first pause.
    m_retryTimer->start(g_retryDelayMs << (m_failures - 1));
}

// On failure the partial file is deleted. The redraw timer keeps running if an earlier picture is
// still loaded.
void RowPictureLoader::finish(bool ok)
{
    m_transferId = -1;
    if (ok) {
        m_state = State::Loaded;
        m_loadedFile = m_target;
        m_target.clear();
        emit sPictureReady(m_loadedFile);
        return;
    }
    m_state = State::GaveUp;
    QFile::remove(m_target);
    m_target.clear();
    if (m_loadedFile.isEmpty())
        m_redrawTimer->stop();
    emit sGaveUp(m_url);
}

// 200 and 206 begin a transfer normally; any other code ends the attempt.
void RowPictureLoader::onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    Q_UNUSED(isHttpLive)
    if (callbackId != m_transferId || m_transferId == -1 || httpCode == 200 || httpCode == 206)
        return;
    failAttempt();
}

void RowPictureLoader::onDownloadOperateState(int callbackId, int operatecode)
{
    // A refused answer reports its begin first; it has already counted.
    if (operatecode != kEngineFailed || callbackId != m_transferId || m_transferId == -1)
        return;
    failAttempt();
}

// Only a done signal with threadIdx -1 completes the transfer. The file must then read as an
// image.
void RowPictureLoader::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1 || callbackId != m_transferId || m_transferId == -1)
        return;
    if (!isPicture(m_target)) {
        qCWarning(lcClassic) << "[Picture] not a picture:" << m_url;
        finish(false);
        return;
    }
    finish(true);
}

// Both counters must pass the limit; one kind alone keeps every loader redrawing.
bool RowPictureLoader::budgetSpent() const
{
    return m_budget->thumbnails > kRedrawsPerKind && m_budget->icons > kRedrawsPerKind;
}

void RowPictureLoader::onRedrawTimeout()
{
    if (!m_loadedFile.isEmpty() && m_state == State::Loaded) {
        if (m_kind == Thumbnail)
            ++m_budget->thumbnails;
        else
            ++m_budget->icons;
        emit sPictureReady(m_loadedFile);
    }
    if (budgetSpent())
        m_redrawTimer->stop();
}
