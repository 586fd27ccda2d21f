#include "updatefixture.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "data/database.h"
#include "support/testhttpserver.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <atomic>
#include <memory>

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

QByteArray manifest(const QString &version, bool force, const QString &osVersion, const QString &sha256,
                    const QString &remark)
{
    QJsonObject object{{"forceUpdate", force}, {"version", version}, {"date", "2026/01/15"}, {"remark", remark}};
    if (!osVersion.isEmpty())
        object.insert("osVersion", osVersion);
    if (!sha256.isEmpty())
        object.insert("sha256", sha256);
    return QJsonDocument(object).toJson();
}

namespace {
QString shifted(int delta)
{
    QStringList parts = AppInfo::instance()->version().split('.');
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
    QStringList parts = AppInfo::instance()->version().split('.');
    parts.first() = QString::number(parts.first().toInt() - 1);
    return parts.join('.');
}

QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

HttpHandler failingFirst(const QByteArray &body, int status, int delayMs)
{
    auto served = std::make_shared<std::atomic<int>>(0);
    return [served, body, status, delayMs](const RecordedRequest &) {
        HttpResponse response = HttpResponse::text(body, "application/octet-stream");
        if ((*served)++ == 0) {
            response.status = status;
            response.delayMs = delayMs;
            if (status != 200)
                response.body = "error page";
        }
        return response;
    };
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
    if (!modal || modal == m_last || !modal->isVisible())
        return;
    m_last = modal;
    m_seen << QString::fromLatin1(modal->metaObject()->className());
    if (m_action)
        m_action(modal);
    else
        modal->close();
}
