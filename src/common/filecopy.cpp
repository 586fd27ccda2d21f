/*
 * Copies single files and folder trees, logging each step and failure. copyDirectory walks the
 * source tree and hands every regular file to copyFile. copyFile checks the source and creates the
 * target's folder. It copies straight to a new target; when overwriting, it copies to a hidden
 * partial file beside the target and renames that over it with replaceFile.
 */
#include "common/filecopy.h"

#include "common/logging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>

bool replaceFile(QString from, QString to)
{
    // rename(2) swaps the name atomically; QFile::rename refuses existing targets.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool copyFile(QString source, QString target, bool overwrite)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists() || !sourceInfo.isFile() || !sourceInfo.isReadable()) {
        qCWarning(lcCommon) << "源文件不存在、不是文件或不可读:" << source;
        return false;
    }
    const QFileInfo targetInfo(target);
    // A dangling link, which exists() reports as missing, still counts as an existing target here.
    const bool targetExists = targetInfo.exists() || targetInfo.isSymLink();
    if (targetExists && !overwrite) {
        qCDebug(lcCommon) << "目标文件已存在，跳过:" << target;
        return true;
    }
    const QString folder = targetInfo.absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        qCWarning(lcCommon) << "无法创建目标目录:" << folder;
        return false;
    }
    // QFile::copy refuses an existing target, so only a new target is copied directly.
    if (!targetExists) {
        if (QFile::copy(source, target)) {
            qCDebug(lcCommon) << "已复制文件:" << source << "->" << target;
            return true;
        }
        qCWarning(lcCommon) << "文件复制失败:" << source << "->" << target;
        return false;
    }
    // The old target stays until the new copy is whole.
    const QString partial = folder + QLatin1String("/.") + targetInfo.fileName() + QLatin1Char('.')
                            + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1String(".part");
    // The partial file sits in the target's own folder, hidden by its leading dot, e.g.
    // "/a/.b.txt.<uuid>.part" for "/a/b.txt", so the rename stays on one file system.
    if (!QFile::copy(source, partial)) {
        QFile::remove(partial);
        qCWarning(lcCommon) << "文件复制失败:" << source << "->" << target;
        return false;
    }
    // On failure the partial copy is removed and the old target is left as it was.
    if (!replaceFile(partial, target)) {
        QFile::remove(partial);
        qCWarning(lcCommon) << "无法删除已存在的目标文件:" << target;
        return false;
    }
    qCDebug(lcCommon) << "已复制文件:" << source << "->" << target;
    return true;
}

bool copyDirectory(QString source, QString target, bool overwrite)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir() || !sourceInfo.isReadable()) {
        qCWarning(lcCommon) << "源目录不存在或不可读:" << source;
        return false;
    }
    if (!QDir(target).exists()) {
        if (!QDir().mkpath(target)) {
            qCWarning(lcCommon) << "无法创建目标目录:" << target;
            return false;
        }
        qCDebug(lcCommon) << "已创建目录:" << target;
    }
    const QDir sourceDir(source);
    const QDir targetDir(target);
    QDirIterator it(source, QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QFileInfo info = it.fileInfo();
        // Maps each entry to the same relative place: with source "s" and target "t", entry
        // "s/x/y" goes to "t/x/y". copyFile creates missing parents itself, so the visiting order
        // does not matter.
        const QString entryTarget = targetDir.filePath(sourceDir.relativeFilePath(entry));
        if (info.isDir()) {
            if (!QDir().mkpath(entryTarget)) {
                qCWarning(lcCommon) << "无法创建目录:" << entryTarget;
                return false;
            }
            qCDebug(lcCommon) << "已创建目录:" << entryTarget;
        } else if (!info.isFile()) {
            qCDebug(lcCommon) << "跳过非文件/目录条目:" << entry;
        } else if (!copyFile(entry, entryTarget, overwrite)) {
            return false;
        }
    }
    return true;
}
