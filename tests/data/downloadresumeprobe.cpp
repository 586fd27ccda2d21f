// A program that starts one download through the download manager and runs
// until it is killed; tst_datamanage_resume stops it mid-transfer as a user
// would stop the program. Arguments: application name (so the library is
// the test's own), save folder, media URL. Prints the item's fileId.
#include "data/datamanage.h"
#include "engine/storagepath.h"

#include <QApplication>
#include <QJsonObject>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));
    DataManage *manager = DataManage::instance();
    StoragePath::instance()->setGlobalLocation(QString::fromLocal8Bit(argv[2]));
    QObject::connect(manager, &DataManage::sInsertLibraryItem, [](LibraryItemPtr item) {
        std::printf("%d\n", item->fileId);
        std::fflush(stdout);
    });
    const QJsonObject video{{"link", QString::fromLocal8Bit(argv[3])}, {"quality", 120}};
    manager->addDownloadTask(QJsonObject{{"ext", "mp4"}, {"name", "Interrupted"},
                                         {"downloadInfo", QJsonObject{{"bit", 2}, {"video", video}}}},
                             true);
    return app.exec();
}
