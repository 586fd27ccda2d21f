#include "settings/savefolderchooser.h"

#include <QDir>
#include <QFileDialog>

QString askSaveFolder(QWidget *parent, const QString &caption, const QString &start)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return QString();
    return QDir::toNativeSeparators(folder);
}
