// Starts one download with the real engine library and keeps running until
// it is killed; tst_engineresume ends it mid-transfer to stand for a program
// that stopped. Arguments: URL, target path.
#include "engine/spindralutilapi.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libspindralutil.so"));
    if (!library.load())
        return 3;
    using Download = int (*)(const char *, const char *, bool, int, int, const char *);
    auto download = reinterpret_cast<Download>(library.resolve("downloadFile"));
    if (!download)
        return 4;
    QByteArray path(SPINDRAL_PATH_BUFFER, '\0');
    const QByteArray target = QFile::encodeName(QString::fromLocal8Bit(argv[2]));
    path.replace(0, target.size(), target);
    const int id = download(argv[1], path.constData(), false, 2, 720, "");
    std::printf("%d\n", id);
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}
