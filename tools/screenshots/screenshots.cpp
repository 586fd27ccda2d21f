// Saves a picture of each dialog and page of the program into a folder so
// their look can be reviewed. Usage: zintra_screenshots <folder> [set...]
// ZINTRA_SHOT_LANG=<code> (de, ja, zh-cn …) draws them in that language.
#include "shots.h"

#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "app/fontfallbacks.h"
#include "engine/storagepath.h"
#include "program/startup.h"
#include "widgets/kitsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QWidget>

#include <map>

namespace {
QString g_folder;

std::map<QString, std::function<void()>> &sets()
{
    static std::map<QString, std::function<void()>> all;
    return all;
}
} // namespace

ShotSet::ShotSet(const char *name, std::function<void()> run)
{
    sets()[QString::fromLatin1(name)] = std::move(run);
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

// Translucent windows are drawn over a light backdrop, as a desktop would
// show them.
void shoot(QWidget *widget, const QString &name)
{
    settle();
    const QPixmap picture = widget->grab();
    QImage canvas(picture.size() + QSize(40, 40), QImage::Format_ARGB32);
    canvas.fill(QColor(226, 230, 236));
    QPainter p(&canvas);
    p.drawPixmap(20, 20, picture);
    p.end();
    const QString path = QDir(g_folder).filePath(name + ".png");
    if (!canvas.save(path))
        QTextStream(stderr) << "cannot write " << path << "\n";
    else
        QTextStream(stdout) << path << "\n";
}

int main(int argc, char *argv[])
{
    // Widgets read the settings store, which lives in the data folder: keep
    // it in a throw-away home so photographing touches nothing of the user's.
    QTemporaryDir home;
    for (const char *var : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(var, QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    if (!loadBrandConfig()) {
        QTextStream(stderr) << "brand configuration missing: run from the build's bin folder\n";
        return 1;
    }
    // Every set starts in the program's own fonts and style sheet, as the
    // program does: without the sheet, buttons whose pictures only the
    // sheet gives (the queue's folder and delete buttons) draw blank.
    loadStartupFonts();
    applyBrandStyleSheet();
    const QString language = qEnvironmentVariable("ZINTRA_SHOT_LANG");
    if (!language.isEmpty()) {
        // Stored as well: the live main window applies the stored language
        // when first sized, and would turn every later picture English.
        StoragePath::language(language);
        DovelTranslatorManage::instance()->load(language);
        if (DovelTranslatorManage::instance()->language() != language) {
            QTextStream(stderr) << "no translation for the language " << language << "\n";
            return 2;
        }
    }
    if (argc < 2) {
        QTextStream(stderr) << "usage: zintra_screenshots <folder> [set...]\n";
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_folder);
    QStringList wanted;
    for (int i = 2; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    // Nothing closes itself while it is being photographed.
    kit::setFeedbackDelayScale(1000);

    int ran = 0;
    for (const auto &set : sets()) {
        if (!wanted.isEmpty() && !wanted.contains(set.first))
            continue;
        set.second();
        ++ran;
    }
    if (ran == 0) {
        QTextStream(stderr) << "no picture set of that name\n";
        return 2;
    }
    return 0;
}
