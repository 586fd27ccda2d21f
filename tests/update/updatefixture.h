#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "support/testcrypto.h"
#include "support/testhttpserver.h"

class QWidget;

// Paths the update tests serve the manifest and the installer under; the
// installer's signature lies beside it with ".sig" added.
inline constexpr char kManifestRoute[] = "/updates/zintra-linux.json";
inline constexpr char kInstallerRoute[] = "/software/zintra-linux.deb";
inline constexpr char kSignatureRoute[] = "/software/zintra-linux.deb.sig";

// The brand's update host for one test run: the local server speaking https
// with a certificate authority of the test's own, a signing key of the
// test's own, and the update channel told to trust both (as a deployment
// would tell it the maker's).
class UpdateChannel
{
public:
    bool start();
    TestHttpServer &server() { return m_server; }
    const testcrypto::SigningKey &key() const { return m_key; }
    const testcrypto::TlsIdentity &tls() const { return m_tls; }
    // The CA certificate as a PEM file, the system file's "updateCaFile".
    QString caFile() const;
    // Points the manifest, installer and page hosts at the server.
    void pointHere();
    // Serves the installer, signed with the test key unless a signature is
    // given.
    void serveInstaller(const HttpResponse &installer, const QByteArray &signature);
    void serveInstaller(const QByteArray &installer);

private:
    QTemporaryDir m_dir;
    TestHttpServer m_server;
    testcrypto::SigningKey m_key;
    testcrypto::TlsIdentity m_tls;
};

namespace updatetest {
// Points the manifest, installer and page hosts at the server.
void pointAt(const TestHttpServer &server);
// A manifest with the given values; an empty osVersion or a size of 0
// leaves the key out.
QByteArray manifest(const QString &version, bool force = false, const QString &osVersion = QString(),
                    qint64 installerSize = 0, const QString &remark = QStringLiteral("Faster downloads."));
// The running version with its last part raised or lowered by one.
QString newerVersion();
QString olderVersion();
// Serves body as an installer, except that the first request gets the
// status (with an error page) after the delay, or is cut after cutAfter
// bytes when that is not negative.
HttpHandler failingFirst(const QByteArray &body, int status, int delayMs, qint64 cutAfter = -1);
// Makes `from` on the server the start of a chain of `hops` redirects
// (302, relative targets) that ends at `to`.
void serveRedirectChain(TestHttpServer &server, const QString &from, int hops, const QString &to);
// Gives an install start that a press asked for the time to reach the
// launcher: the launch delay, then the signature check on the thread pool.
void settleInstallStarts();
// Another installer of the same size, as a later build on the server.
QByteArray anotherBuild(const QByteArray &installer);
// The value of a row of the settings table; empty when there is none.
QString settingRow(const QString &param);
} // namespace updatetest

// Watches for modal dialogs while it lives, notes each one's class name and
// hands it to the action (by default it is closed). Works inside nested
// modal loops, which is where the update dialogs open one another.
class ModalWatcher : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(QWidget *modal)>;
    explicit ModalWatcher(Action action = Action());

    QStringList seen() const { return m_seen; }
    void setAction(Action action) { m_action = std::move(action); }

private:
    void poll();

    Action m_action;
    QStringList m_seen;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};
