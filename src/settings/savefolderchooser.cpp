#include "settings/savefolderchooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString askSaveFolder(QWidget *parent, const QString &caption, const QString &start)
{
    // A folder not made yet would stand in the dialog's name field and be
    // refused on accept: the dialog opens at its nearest existing parent.
    QString from = QDir::cleanPath(QDir::fromNativeSeparators(start));
    while (!from.isEmpty() && !QFileInfo(from).isDir()) {
        const QString parentFolder = QFileInfo(from).path();
        if (parentFolder == from)
            break;
        from = parentFolder;
    }
    const QString folder = QFileDialog::getExistingDirectory(parent, caption, from, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return QString();
    return QDir::toNativeSeparators(folder);
}
