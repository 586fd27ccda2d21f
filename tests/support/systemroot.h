#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace testsupport {

// A folder of the test's that stands for root's "/" in the test builds
// (ZINTRA_TEST_SYSTEM_ROOT): the update trust's system file lies under it as
// under /etc, owned by whoever runs the test and writable by that user alone,
// as root's is by root alone.
class SystemRoot
{
public:
    // Makes <path>/etc/zintra afresh, each folder 0755, as an administrator
    // leaves it; whatever stood at <path> before is gone.
    explicit SystemRoot(const QString &path);
    QString path() const { return m_path; }
    // <path>/etc/zintra/deployment.json
    QString file() const;
    // Writes the system file (0644); false when it cannot.
    bool write(const QJsonObject &values) const;
    bool writeText(const QByteArray &text) const;
    // Writes a file beside the system file (0644), e.g. a CA file; its path.
    QString writeBeside(const QString &name, const QByteArray &bytes) const;

private:
    QString m_path;
};

} // namespace testsupport
