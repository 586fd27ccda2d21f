#pragma once

#include <QString>
#include <QTemporaryDir>

#include <functional>

// Gives a test process its own HOME and XDG folders and switches
// QStandardPaths to test mode, so no test reads or writes a real user's files.
// Create it before the application object.
class TestHome
{
public:
    TestHome();
    ~TestHome();

    QString path() const { return m_dir.path(); }
    // A fresh empty folder below the temporary home.
    QString makeDir(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

namespace testsupport {
// The checkout this test was built from.
QString sourceDir();
// Reads a whole file; empty when it cannot be read.
QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &data);
// Spins the event loop until `condition` holds or the time is up.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);
}
