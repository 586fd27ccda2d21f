#pragma once

#include "update/installersignature.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;
class UpdateFetch;

// What identifies an offered package: the manifest's version and size, and
// where the installer comes from (its signature lies beside it). The same
// manifest read again offers the same package.
struct InstallerOffer
{
    QString version;
    qint64 size = 0;
    QString installerUrl;

    bool operator==(const InstallerOffer &other) const
    {
        return version == other.version && size == other.size && installerUrl == other.installerUrl;
    }
};

// One installer download, shared by the two progress windows: the installer
// and its detached signature come over the update channel (UpdateFetch), the
// installer no larger than the manifest's "installerSize" (and the cap),
// progress as a percentage, a stall time-out, and a completion that counts
// only for a file of exactly the declared size whose signature verifies
// under the update key. Anything else fails, and the files are deleted.
// Installing it is InstallerSession's. GUI thread only.
class InstallerDownload : public QObject
{
    Q_OBJECT
public:
    enum Failure {
        TransferFailed,  // the connection failed or the server answered with an error
        Stalled,         // nothing new arrived within the stall time-out
        Refused,         // not https from the brand's hosts, or no usable size in the manifest
        Incomplete,      // fewer bytes than the manifest declares
        TooLarge,        // more bytes than the manifest declares
        BadSignature,    // the signature is missing, malformed or does not verify
        Untrusted,       // no update key is in force, so nothing could verify: nothing is fetched
    };
    Q_ENUM(Failure)

    explicit InstallerDownload(QObject *parent = nullptr);
    // Stops a transfer still running; an installer that did not verify is
    // deleted, a verified one stays.
    ~InstallerDownload() override;

    // A new transfer from the start; earlier files are deleted first.
    void start();
    // Goes on where an interrupted or stalled transfer stopped; otherwise a
    // new one starts.
    void resume();
    // Stops a transfer still running; an installer that did not verify is
    // deleted, a verified one stays.
    void stop();
    // Counts transfers: a resume keeps the number, a new start (and a stop)
    // takes the next.
    int transferId() const { return m_transferId; }
    QString installerPath() const { return m_installerPath; }
    QString signaturePath() const;
    bool isComplete() const { return m_complete; }
    // The signature the complete installer verified with, and the key.
    QByteArray signature() const { return m_signature; }
    QByteArray verifiedKey() const { return m_verifiedKey; }
    // The package the last transfer fetched, as offered when it started.
    InstallerOffer offer() const { return m_offer; }
    // The package the last manifest read offers now.
    static InstallerOffer offered();

    // Addresses of this platform's installer and of its signature, which
    // lies beside it under the same name with ".sig" added (so the
    // signature takes the installer's road and needs no manifest key).
    static QString installerUrl();
    static QString signatureUrl();
    static QString defaultInstallerPath();

    // Checks the file at path against signature under key off the GUI
    // thread and hands done, on it and while context lives, the SHA-256 of
    // the bytes that verified (empty when they did not).
    static void verifyAsync(const QString &path, const QByteArray &signature, const QByteArray &key,
                            QObject *context, const std::function<void(const QByteArray &)> &done);

signals:
    // Of the size the manifest declares.
    void progressChanged(int percent);
    void completed();
    void failed(InstallerDownload::Failure failure);

private:
    enum Phase { Idle, FetchingInstaller, FetchingSignature, Verifying };

    void onInstallerProgress(qint64 received, qint64 totalSize);
    void onInstallerFetched();
    void onSignatureFetched();
    void onFetchFailed(int failure, bool installer);
    void onStalled();
    void startSignature();
    void finishFailed(Failure failure);
    // Fails from the event loop without a transfer.
    void failSoon(Failure failure);
    void deleteFiles();

    UpdateFetch *m_installerFetch;
    UpdateFetch *m_signatureFetch;
    QTimer *m_stallTimer;
    QString m_installerPath;
    QByteArray m_signature;
    QByteArray m_verifiedKey;
    // Taken once per transfer: a check that reads another manifest meanwhile
    // does not move the bound of a transfer under way.
    InstallerOffer m_offer;
    qint64 m_fetched = -1;
    int m_transferId = 0;
    Phase m_phase = Idle;
    bool m_resumable = false;
    bool m_complete = false;
};
