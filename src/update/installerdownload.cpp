/*
 * Downloads the offered Linux installer and its detached signature into the download folder, then
 * checks the signature on a worker thread before emitting completed. A stall timer, restarted
 * whenever bytes arrive or a new request starts, turns a silent transfer into a resumable Stalled
 * failure. Every start, stop and resume bumps m_transferId, and deferred reports and the verify
 * result compare against it, so results from an earlier transfer are dropped. Any final failure
 * deletes both files; an interrupted or stalled transfer keeps them for resume.
 */
#include "update/installerdownload.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "update/updatetrust.h"
#include "common/logging.h"
#include "engine/storagepath.h"
#include "update/installersignature.h"
#include "update/updatefetch.h"
#include "update/updatetimings.h"
#include "update/upgrade.h"

#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

namespace {
// The local name comes from the brand, never from the address.
// The Linux installer is the Debian package; apt-get takes a local file
// only by its .deb name.
constexpr char kInstallerFileTemplate[] = "%1-linux.deb";
} // namespace

InstallerDownload::InstallerDownload(QObject *parent)
    : QObject(parent)
    , m_installerFetch(new UpdateFetch(this))
    , m_signatureFetch(new UpdateFetch(this))
    , m_stallTimer(new QTimer(this))
    , m_installerPath(defaultInstallerPath())
{
    m_stallTimer->setSingleShot(true);
    connect(m_stallTimer, &QTimer::timeout, this, &InstallerDownload::onStalled);
    // A fetch that actually begins restarts the stall time from that moment.
    connect(m_installerFetch, &UpdateFetch::begun, this,
            [this] { m_stallTimer->start(UpdateTimings::current().stallTimeoutMs); });
    connect(m_installerFetch, &UpdateFetch::progressed, this, &InstallerDownload::onInstallerProgress);
    connect(m_installerFetch, &UpdateFetch::finished, this, &InstallerDownload::onInstallerFetched);
    connect(m_installerFetch, &UpdateFetch::failed, this,
            [this](UpdateFetch::Failure failure) { onFetchFailed(failure, true); });
    connect(m_signatureFetch, &UpdateFetch::finished, this, &InstallerDownload::onSignatureFetched);
    connect(m_signatureFetch, &UpdateFetch::failed, this,
            [this](UpdateFetch::Failure failure) { onFetchFailed(failure, false); });
}

InstallerDownload::~InstallerDownload()
{
    stop();
}

void InstallerDownload::stop()
{
    // Bumping the id drops any pending failSoon report or verify result.
    ++m_transferId;
    m_installerFetch->abort();
    m_signatureFetch->abort();
    m_stallTimer->stop();
    m_phase = Idle;
    m_resumable = false;
    // A verified installer stays on disk for the install step; anything else is deleted.
    if (!m_complete)
        deleteFiles();
}

void InstallerDownload::verifyAsync(const QString &path, const QByteArray &signature, const QByteArray &key,
                                    QObject *context, const std::function<void(const QByteArray &)> &done)
{
    // A large installer takes a moment to read.
    auto *watcher = new QFutureWatcher<QByteArray>(context);
    // The watcher belongs to the context, so if the context is destroyed first the callback never
    // runs; deleteLater lets result() still be read inside it.
    QObject::connect(watcher, &QFutureWatcher<QByteArray>::finished, context, [watcher, done] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(
        QtConcurrent::run(InstallerSignature::verifiedSha256, path, signature, key));
}

QString InstallerDownload::signaturePath() const
{
    return m_installerPath + QLatin1String(kSignatureSuffix);
}

QString InstallerDownload::installerUrl()
{
    return AppUrl::instance()->downloadServer() + AppUrl::instance()->downloadFileUrl();
}

QString InstallerDownload::signatureUrl()
{
    return installerUrl() + QLatin1String(kSignatureSuffix);
}

InstallerOffer InstallerDownload::offered()
{
    const Upgrade *upgrade = Upgrade::instance();
    return InstallerOffer{upgrade->onlineVersion(), upgrade->installerSize(), installerUrl()};
}

QString InstallerDownload::defaultInstallerPath()
{
    return StoragePath::downloadingPath() + QString::fromLatin1(kInstallerFileTemplate).arg(AppInfo::instance()->appFileName());
}

void InstallerDownload::deleteFiles()
{
    QFile::remove(m_installerPath);
    QFile::remove(signaturePath());
}

void InstallerDownload::start()
{
    ++m_transferId;
    m_installerFetch->abort();
    m_signatureFetch->abort();
    // The first delete clears the files at the old path; the second clears any left at the new
    // one.
    deleteFiles();
    // The download folder may have moved since the last transfer.
    m_installerPath = defaultInstallerPath();
    deleteFiles();
    m_complete = false;
    m_resumable = false;
    m_signature.clear();
    m_verifiedKey.clear();
    m_fetched = -1;
    m_offer = offered();
    // Sizes of zero or below, or above kMaxInstallerBytes, are refused before any request goes
    // out.
    if (m_offer.size <= 0 || m_offer.size > kMaxInstallerBytes) {
        qCWarning(lcUpdate) << "Installer refused: the manifest declares" << m_offer.size << "bytes, at most"
                            << kMaxInstallerBytes;
        failSoon(Refused);
        return;
    }
    // Checked with the key root uses now: the administrator may have changed
    // or mended the system file since it was last read. Without a key
    // nothing could verify, so no bytes are fetched for it.
    if (!UpdateTrust::refreshSystemTrust()) {
        qCWarning(lcUpdate) << "Installer not fetched: no update key is in force; see" << UpdateTrust::systemFile();
        failSoon(Untrusted);
        return;
    }
    m_phase = FetchingInstaller;
    const QString url = m_offer.installerUrl;
    qCDebug(lcUpdate) << "[Installer] download" << url << "to" << m_installerPath << "transfer" << m_transferId;
    m_installerFetch->start(QUrl(url), m_installerPath, m_offer.size);
    m_stallTimer->start(UpdateTimings::current().stallTimeoutMs);
}

void InstallerDownload::failSoon(Failure failure)
{
    m_phase = Idle;
    // Reported from the event loop, as a transfer's end always is.
    const int id = m_transferId;
    // If start or stop runs before this fires, the id no longer matches and the report is dropped.
    QTimer::singleShot(0, this, [this, id, failure] {
        if (id == m_transferId)
            finishFailed(failure);
    });
}

void InstallerDownload::resume()
{
    // Without kept bytes, or when the installer fetch cannot resume, the transfer starts over from
    // nothing.
    if (!m_resumable) {
        start();
        return;
    }
    m_resumable = false;
    m_fetched = -1;
    // A stopped signature fetch is simply requested again.
    if (m_phase == FetchingSignature) {
        startSignature();
    } else if (!m_installerFetch->resume()) {
        start();
        return;
    }
    m_stallTimer->start(UpdateTimings::current().stallTimeoutMs);
}

void InstallerDownload::onInstallerProgress(qint64 received, qint64 totalSize)
{
    Q_UNUSED(totalSize)
    qCDebug(lcUpdate) << "UpgradeProgress10Dlg:Downloading: " << m_transferId << ", size:" << received;
    // Only growth restarts the stall timer, so repeated reports of the same count still run out.
    if (received > m_fetched) {
        m_fetched = received;
        m_stallTimer->start(UpdateTimings::current().stallTimeoutMs);
    }
    // Worked example: 5,000,000 of a declared 20,000,000 bytes gives 25; the declared size is
    // used, not the server's total, and the result is clamped to 0 through 100.
    const double ratio = 100.0 * double(received) / double(m_offer.size);
    emit progressChanged(int(qBound(0.0, ratio, 100.0)));
}

void InstallerDownload::onInstallerFetched()
{
    const qint64 size = QFileInfo(m_installerPath).size();
    // The file must match the manifest's size exactly before the signature is fetched.
    if (size != m_offer.size) {
        qCWarning(lcUpdate) << "Installer download incomplete:" << size << "of" << m_offer.size << "bytes";
        finishFailed(Incomplete);
        return;
    }
    startSignature();
}

void InstallerDownload::startSignature()
{
    // A new request: the stall time counts from its start.
    m_stallTimer->start(UpdateTimings::current().stallTimeoutMs);
    m_phase = FetchingSignature;
    m_signatureFetch->start(QUrl(signatureUrl()), signaturePath(), kInstallerSignatureBytes);
}

void InstallerDownload::onSignatureFetched()
{
    m_stallTimer->stop();
    QFile file(signaturePath());
    // A missing file or a short read both fail the size check below.
    const QByteArray signature = file.open(QIODevice::ReadOnly) ? file.read(kInstallerSignatureBytes) : QByteArray();
    file.close();
    if (signature.size() != kInstallerSignatureBytes) {
        qCWarning(lcUpdate) << "Installer refused: its signature has" << signature.size() << "bytes, not"
                            << kInstallerSignatureBytes;
        finishFailed(BadSignature);
        return;
    }
    m_phase = Verifying;
    const int id = m_transferId;
    const QByteArray key = UpdateTrust::publicKey();
    verifyAsync(m_installerPath, signature, key, this, [this, id, signature, key](const QByteArray &sha256) {
        // A newer transfer, or a stop, has made this result stale.
        if (id != m_transferId || m_phase != Verifying)
            return;
        if (sha256.isEmpty()) {
            qCWarning(lcUpdate) << "Installer refused: the signature does not verify under the update key";
            finishFailed(BadSignature);
            return;
        }
        m_phase = Idle;
        m_signature = signature;
        m_verifiedKey = key;
        m_complete = true;
        emit completed();
    });
}

void InstallerDownload::onFetchFailed(int failure, bool installer)
{
    m_stallTimer->stop();
    switch (UpdateFetch::Failure(failure)) {
    // Only an interruption keeps the files and stays resumable; every other case ends in
    // finishFailed.
    case UpdateFetch::Interrupted:
        // What arrived is kept, so the transfer can go on.
        m_resumable = true;
        emit failed(TransferFailed);
        return;
    case UpdateFetch::Refused:
        finishFailed(Refused);
        return;
    case UpdateFetch::TooLarge:
        // An oversized signature counts as a bad signature, not an oversized installer.
        finishFailed(installer ? TooLarge : BadSignature);
        return;
    case UpdateFetch::BadAnswer:
    case UpdateFetch::WriteFailed:
        break;
    }
    finishFailed(installer ? TransferFailed : BadSignature);
}

void InstallerDownload::onStalled()
{
    // The timer may fire during verification or after the transfer has gone idle; those phases are
    // left alone.
    if (m_phase != FetchingInstaller && m_phase != FetchingSignature)
        return;
    qCWarning(lcUpdate) << "Installer download stalled at" << qMax<qint64>(0, m_fetched) << "bytes";
    // Stopped, not dropped: what arrived is kept for a resume.
    m_installerFetch->abort();
    m_signatureFetch->abort();
    m_resumable = true;
    emit failed(Stalled);
}

void InstallerDownload::finishFailed(Failure failure)
{
    m_installerFetch->abort();
    m_signatureFetch->abort();
    m_stallTimer->stop();
    m_phase = Idle;
    m_resumable = false;
    m_complete = false;
    // Never leave a file behind that someone could take for the installer.
    deleteFiles();
    emit failed(failure);
}
