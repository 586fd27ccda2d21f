#pragma once

#include <QDBusConnection>
#include <QString>

// Reveals a file in the desktop's file manager (freedesktop FileManager1
// ShowItems, with the file's URI as an argument). When no file manager
// answers on the bus, the file's folder is opened through QDesktopServices
// instead. Returns at once; the bus call completes in the event loop.
// `bus` is the session bus except in tests.
void showInFileManager(const QString &filePath, const QDBusConnection &bus = QDBusConnection::sessionBus());
