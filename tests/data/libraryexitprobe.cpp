// Queues library rows through the database singleton and returns from main
// at once; tst_database_inserts checks that the rows reached the file.
// Prints the file's path. Run it with a private HOME.

#include "data/database.h"
#include "engine/storagepath.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    Database *db = Database::instance();
    for (int i = 0; i < rows; ++i)
        db->libraryWithSnapshotInsert("", "", 0, 0, 0, QString::number(i), 0, "mp3", "", 1, 1, "r", "", "", "src",
                                      0, 3, "");
    std::printf("%s\n", qPrintable(StoragePath::libraryDbFile()));
    return 0;
}
