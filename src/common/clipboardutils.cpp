/*
 * Reads and writes the system clipboard's text; every write goes through one function-local mutex
 * shared by all callers.
 */
#include "common/clipboardutils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void setClipboardText(QString text)
{
    static QMutex writers;
    QMutexLocker lock(&writers);
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
