/*
 * Test support for the update tests. UpdateChannel::start writes a new CA certificate into its
 * temporary directory, serves TLS with the matching identity, and tells UpdateTrust to trust that
 * CA and the test signing key. The updatetest helpers point the app's URL settings at a server,
 * build manifest JSON, derive versions from the running one, and script failing or redirecting
 * responses. ModalWatcher checks for the active modal widget every 20 ms and handles each new
 * dialog once.
 */
#include "updatefixture.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "update/updatetrust.h"
#include "data/database.h"
#include "support/testhttpserver.h"
#include "update/updatetimings.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <memory>

bool UpdateChannel::start()
{
    m_tls = testcrypto::TlsIdentity::make();
    QFile ca(caFile());
    // A short write of the PEM fails start, as does a temporary directory that could not be made;
    // either way nothing is served yet.
    if (!m_dir.isValid() || !ca.open(QIODevice::WriteOnly) || ca.write(m_tls.caPem) != m_tls.caPem.size())
        return false;
    // Closed so that the PEM is flushed before its path is handed to UpdateTrust.
    ca.close();
    // The && chain stops at the first failure, so trust is set only after the TLS server is up.
    return m_server.startTls(m_tls.certificate, m_tls.key) && UpdateTrust::setCaFile(caFile())
           && UpdateTrust::setPublicKey(m_key.publicKeyBase64());
}

QString UpdateChannel::caFile() const
{
    return m_dir.filePath("test-ca.pem");
}

void UpdateChannel::pointHere()
{
    updatetest::pointAt(m_server);
}

void UpdateChannel::serveInstaller(const HttpResponse &installer, const QByteArray &signature)
{
    m_server.route(kInstallerRoute, installer);
    m_server.route(kSignatureRoute, HttpResponse::text(signature, "application/octet-stream"));
}

void UpdateChannel::serveInstaller(const QByteArray &installer)
{
    // The signature is made over the exact bytes that are served, so the two routes always agree.
    serveInstaller(HttpResponse::text(installer, "application/octet-stream"), m_key.sign(installer));
}

namespace updatetest {

void pointAt(const TestHttpServer &server)
{
    // Brand texts and colours as the program has them.
    loadBrandConfig();
    setAppUrlJson(QJsonObject{
        {"jsServer", server.baseUrl()},
        {"upgradeJsonLinux", kManifestRoute},
        {"downloadServer", server.baseUrl()},
        {"downloadFileUrlLinux", kInstallerRoute},
        {"pageServer", server.baseUrl()},
        {"downloadPageWin", "/download/zintra-for-windows"},
        {"oemProductPage", server.baseUrl() + "/product"},
        {"useOemSitePage", false},
    });
}

QByteArray manifest(const QString &version, bool force, const QString &osVersion, qint64 installerSize,
                    const QString &remark)
{
    QJsonObject object{{"forceUpdate", force}, {"version", version}, {"date", "2026/01/15"}, {"remark", remark}};
    if (!osVersion.isEmpty())
        object.insert("osVersion", osVersion);
    if (installerSize != 0)
        object.insert("installerSize", double(installerSize));
    return QJsonDocument(object).toJson();
}

namespace {
QString shifted(int delta)
{
    QStringList parts = AppInfo::instance()->version().split('.');
    // For example, "3.4.7" with delta 1 gives "3.4.8"; a last part that is not a number counts as
    // 0, so "3.4.x" gives "3.4.1".
    parts.last() = QString::number(parts.last().toInt() + delta);
    return parts.join('.');
}
} // namespace

QString newerVersion()
{
    return shifted(1);
}

QString olderVersion()
{
    // Lowers the first part rather than the last, so "3.4.7" becomes "2.4.7", which is older
    // whatever the later parts are.
    QStringList parts = AppInfo::instance()->version().split('.');
    parts.first() = QString::number(parts.first().toInt() - 1);
    return parts.join('.');
}

HttpHandler failingFirst(const QByteArray &body, int status, int delayMs, qint64 cutAfter)
{
    // Every copy of the handler shares this counter, and the post-increment lets only the first
    // request see 0.
    auto served = std::make_shared<std::atomic<int>>(0);
    return [served, body, status, delayMs, cutAfter](const RecordedRequest &) {
        HttpResponse response = HttpResponse::text(body, "application/octet-stream");
        if ((*served)++ == 0) {
            response.status = status;
            response.delayMs = delayMs;
            response.cutAfterBytes = cutAfter;
            // With a status of 200 the real body stays, so only the delay or the cut applies.
            if (status != 200)
                response.body = "error page";
        }
        return response;
    };
}

void serveRedirectChain(TestHttpServer &server, const QString &from, int hops, const QString &to)
{
    QString here = from;
    for (int hop = 1; hop <= hops; ++hop) {
        // With hops 2 from "/a" to "/b", "/a" goes to "/hop/1" and "/hop/1" goes to "/b"; with
        // hops 0 no route is added.
        const QString next = hop == hops ? to : QStringLiteral("/hop/%1").arg(hop);
        server.route(here, HttpResponse::text("moved", "text/plain", 302).withHeader("Location", next.toUtf8()));
        here = next;
    }
}

void settleInstallStarts()
{
    // Waits the launch delay plus 200 ms, then for the thread pool to finish, then delivers the
    // events that work posted.
    QTest::qWait(UpdateTimings::current().launchDelayMs + 200);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

QByteArray anotherBuild(const QByteArray &installer)
{
    QByteArray other = installer;
    // XOR with a fixed nonzero byte changes every byte but keeps the length.
    for (char &byte : other)
        byte = char(byte ^ 0x5a);
    return other;
}

QString settingRow(const QString &param)
{
    return Database::instance()->getConfigValue(param);
}

} // namespace updatetest

ModalWatcher::ModalWatcher(Action action)
    : m_action(std::move(action))
{
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
    m_timer.start(20);
}

void ModalWatcher::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    // m_last stops the same dialog from being handled on every tick; as a QPointer it clears when
    // that dialog is destroyed.
    if (!modal || modal == m_last || !modal->isVisible())
        return;
    m_last = modal;
    m_seen << QString::fromLatin1(modal->metaObject()->className());
    if (m_action)
        m_action(modal);
    else
        modal->close();
}
