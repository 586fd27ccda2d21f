#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private D-Bus daemon for one test, with no activatable services, so
// nothing on the machine's real session bus is touched or started. Connect
// with connection(name); each name is a separate client of the bus.
class TestDBusDaemon
{
public:
    TestDBusDaemon();
    ~TestDBusDaemon();

    bool start();
    QString address() const { return m_address; }
    QDBusConnection connection(const QString &name) const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_address;
    mutable QStringList m_names;
};
