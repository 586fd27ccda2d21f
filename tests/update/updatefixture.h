#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "support/testhttpserver.h"

class QWidget;

// Paths the update tests serve the manifest and the installer under.
inline constexpr char kManifestRoute[] = "/updates/zintra-linux.json";
inline constexpr char kInstallerRoute[] = "/software/zintra-linux.run";

namespace updatetest {
// Points the manifest, installer and page hosts at the local server.
void pointAt(const TestHttpServer &server);
// A manifest with the given values; an empty osVersion or checksum leaves
// the key out.
QByteArray manifest(const QString &version, bool force = false, const QString &osVersion = QString(),
                    const QString &sha256 = QString(), const QString &remark = QStringLiteral("Faster downloads."));
// The running version with its last part raised or lowered by one.
QString newerVersion();
QString olderVersion();
QString sha256Hex(const QByteArray &bytes);
// Serves body as an installer, except that the first request gets the
// status (with an error page) after the delay.
HttpHandler failingFirst(const QByteArray &body, int status, int delayMs);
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
