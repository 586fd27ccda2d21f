/*
 * Builds a throwaway folder that plays the part of the system root in tests. The constructor wipes
 * the folder and recreates it with an etc/zintra tree whose folders are 0755. The write methods
 * then place the deployment file, and any files beside it, into that tree as 0644. Files are
 * written through testsupport::writeFile.
 */
#include "systemroot.h"

#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace testsupport {

namespace {
// Octal 0755: the owner may read, write and enter; group and others may only read and enter.
const QFile::Permissions kFolderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                       | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup
                                       | QFile::ReadOther | QFile::ExeOther;
// Octal 0644: the owner may read and write; group and others may only read.
const QFile::Permissions kFileMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                     | QFile::ReadGroup | QFile::ReadOther;
} // namespace

SystemRoot::SystemRoot(const QString &path)
    : m_path(path)
{
    // Removing the old tree first means no file from an earlier run survives into this one.
    QDir(m_path).removeRecursively();
    QDir().mkpath(m_path + "/etc/zintra");
    // mkpath creates folders with modes shaped by the umask, so each level is set explicitly
    // afterwards.
    for (const QString &folder : {m_path, m_path + "/etc", m_path + "/etc/zintra"})
        QFile::setPermissions(folder, kFolderMode);
}

QString SystemRoot::file() const
{
    return m_path + "/etc/zintra/deployment.json";
}

bool SystemRoot::write(const QJsonObject &values) const
{
    return writeText(QJsonDocument(values).toJson());
}

bool SystemRoot::writeText(const QByteArray &text) const
{
    // Permissions are set only when the write succeeded; a failure in either step gives false.
    return writeFile(file(), text) && QFile::setPermissions(file(), kFileMode);
}

QString SystemRoot::writeBeside(const QString &name, const QByteArray &bytes) const
{
    const QString path = m_path + "/etc/zintra/" + name;
    // An empty string signals that writing or setting the mode failed.
    return writeFile(path, bytes) && QFile::setPermissions(path, kFileMode) ? path : QString();
}

} // namespace testsupport
