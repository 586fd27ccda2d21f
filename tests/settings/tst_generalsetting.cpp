// The general settings page over the real settings store and real files:
// the save folder chosen in the folder picker, the desktop autostart entry
// under a temporary XDG_CONFIG_HOME (written, removed, and failures that must
// not be stored as success), the browser-cache line and its clearing on a
// temporary cache folder, the adult switch of the sibling brands, and the
// tag options page kept behind the general page.
#include "settings/generalsetting.h"
#include "settings/settingdialog.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "app/configkeys.h"
#include "common/ganalytics.h"
#include "engine/storagepath.h"
#include "os/autostart.h"
#include "settingstestutil.h"
#include "support/analyticsqueue.h"
#include "support/modalanswer.h"
#include "support/testmain.h"
#include "web/webcache.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/kitsupport.h"
#include "widgets/stdicondropdown.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>

using settingstest::part;
using settingstest::stored;

namespace {
// Counts the queued analytics events with the given name. Tests read it before and after an action
// and compare the two, so events queued by earlier cases do not matter.
int events(const char *name)
{
    return testsupport::queuedAnalyticsEvents().count(QLatin1String(name));
}

// Makes the parent folders first, so nested cache paths such as Cache/index-dir/... can be written
// in one call. It then fills the file with size bytes of 'x'. The int cast is enough for the
// largest size used here, 2 * 1048576 = 2097152 bytes.
void writeBytes(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(int(size), 'x')), size);
}

// The text of the cache line without its markup.
QString cacheLine(QWidget *page)
{
    // The label holds markup, so QTextDocument is used to strip it. simplified() then folds line
    // breaks and runs of spaces, so the comparison does not depend on how the markup is laid out.
    QTextDocument doc;
    doc.setHtml(part<QLabel>(page, "claear_label")->text());
    return doc.toPlainText().simplified();
}

// Sends a press and then a release at (2, 2), inside the widget. A handler that acts on release
// therefore sees a whole click. Tests use it with both the left and the right button.
void press(QWidget *widget, Qt::MouseButton button)
{
    QTest::mousePress(widget, button, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(widget, button, Qt::NoModifier, QPoint(2, 2));
}

// The folder shown whole in the tool tip and, within its field, in the text.
bool showsFolder(QWidget *page, const QString &folder)
{
    auto *label = part<QLabel>(page, "settingDownloadLocation");
    const QString text = label->text();
    // With no ellipsis, the text must equal the folder. With one, the part before it must begin
    // the folder and the part after it must end the folder. For example, "/tmp/ab…yz" matches
    // "/tmp/abcdefxyz".
    const int ellipsis = text.indexOf(QChar(0x2026));
    const bool sameText = ellipsis < 0 ? text == folder
                                       : folder.startsWith(text.left(ellipsis)) && folder.endsWith(text.mid(ellipsis + 1));
    // The tool tip must hold the whole path, and the shown text must be at most 300 pixels wide in
    // the label's own font.
    return label->toolTip() == folder && sameText && label->fontMetrics().horizontalAdvance(text) <= 300;
}

// Looks through the top-level widgets for a visible AutoCloseFailedBox. init waits until this is
// false, so a toast left from an earlier case cannot satisfy a later case's check.
bool failureToastShown()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<AutoCloseFailedBox *>(w) && w->isVisible())
            return true;
    }
    return false;
}
} // namespace

class GeneralSettingTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        GAnalytics::instance()->setSendingEnabled(false);
        // Shrinks the feedback delays to a twentieth for the whole run. The cache case raises the
        // scale to 10 only while it reads its toast, then sets it back to 0.05.
        kit::setFeedbackDelayScale(0.05);
        StoragePath::instance()->setAnnounceDelayMs(0);
    }

    // Runs before every case and gives each one an empty settings store, its own configuration
    // folder and an empty web cache. It also waits out any failure toast still showing.
    void init()
    {
        QVERIFY(settingstest::clearSettings());
        // A fresh configuration folder for each case.
        m_config.reset(new QTemporaryDir);
        // The autostart checks look for the entry under this folder, at
        // <folder>/autostart/zintra.desktop. Resetting m_config deletes the previous case's folder
        // along with any entry it holds.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        // Emptying the cache here is what lets firstStartShowsDefaults expect "0.00 MB of cache".
        QDir(webCacheFolder()).removeRecursively();
        QTRY_VERIFY(!failureToastShown());
    }

    void firstStartShowsDefaults()
    {
        GeneralSetting page;
        QVERIFY(!part<QCheckBox>(&page, "autoStartup")->isChecked());
        QVERIFY(part<QCheckBox>(&page, "sdult_box")->isHidden());
        QVERIFY(showsFolder(&page, StoragePath::instance()->saveLocationDir()));
        QCOMPARE(cacheLine(&page), QStringLiteral("0.00 MB of cache, clear now>"));
        // The adult setting exists from the first opening on.
        QCOMPARE(stored(ConfigKeys::kShowAdult), QStringLiteral("1"));
        QVERIFY(!page.isChanged());
    }

    void chosenFolderBecomesTheSaveLocation()
    {
        const QString folder = m_config->path() + QStringLiteral("/My Downloads");
        QVERIFY(QDir().mkpath(folder));
        GeneralSetting page;
        // A rejected picker must leave both the location and this event count as they were. An
        // accepted pick adds exactly one event.
        const int before = events("set_chage_location_Setting");

        whenModal<QFileDialog>(this, [](QFileDialog *dialog) { dialog->reject(); });
        part<QPushButton>(&page, "settingChangeLocation")->click();
        QVERIFY(StoragePath::instance()->saveLocationDir() != folder);
        QCOMPARE(events("set_chage_location_Setting"), before);

        // Sets the folder and then calls accept through the meta-object. The dialog then closes as
        // if the user had chosen that folder.
        const auto pick = [folder](QFileDialog *dialog) {
            dialog->setDirectory(folder);
            QMetaObject::invokeMethod(dialog, "accept");
        };
        whenModal<QFileDialog>(this, pick);
        part<QPushButton>(&page, "settingChangeLocation")->click();
        QCOMPARE(StoragePath::instance()->saveLocationDir(), folder);
        QVERIFY(showsFolder(&page, folder));
        QCOMPARE(events("set_chage_location_Setting"), before + 1);
        QVERIFY(!page.isChanged());

        // The folder that is already current stores nothing again.
        whenModal<QFileDialog>(this, pick);
        part<QPushButton>(&page, "settingChangeLocation")->click();
        QCOMPARE(events("set_chage_location_Setting"), before + 1);
    }

    void longFolderIsElidedButStoredWhole()
    {
        // A name of 120 'd' characters is far wider than 300 pixels, so the label must elide it.
        // The stored location must still be the full path.
        const QString folder = m_config->path() + QLatin1Char('/') + QString(120, QLatin1Char('d'));
        QVERIFY(QDir().mkpath(folder));
        StoragePath::instance()->setGlobalLocation(folder);
        GeneralSetting page;
        QVERIFY(part<QLabel>(&page, "settingDownloadLocation")->text().contains(QChar(0x2026)));
        QVERIFY(showsFolder(&page, folder));
        QCOMPARE(StoragePath::instance()->saveLocationDir(), folder);
    }

    void autostartEntryWrittenAndRemoved()
    {
        GeneralSetting page;
        auto *box = part<QCheckBox>(&page, "autoStartup");
        const QString entry = m_config->path() + QStringLiteral("/autostart/zintra.desktop");
        // Checking the box writes the entry right away, with no separate save step. The entry's
        // Exec line runs this test binary and ends in " -m".
        box->setChecked(true);
        QVERIFY(QFile::exists(entry));
        const QString text = QString::fromUtf8(testsupport::readFile(entry));
        QVERIFY(text.contains(QStringLiteral("Exec=") + autostartExecLine(QCoreApplication::applicationFilePath())));
        QVERIFY(text.contains(QStringLiteral(" -m\n")));
        QCOMPARE(stored(ConfigKeys::kAutoSysStartup), QStringLiteral("yes"));
        QVERIFY(!page.isChanged());

        // A second page reads the state back from the store, so its box opens checked.
        GeneralSetting reopened;
        QVERIFY(part<QCheckBox>(&reopened, "autoStartup")->isChecked());
        part<QCheckBox>(&reopened, "autoStartup")->setChecked(false);
        QVERIFY(!QFile::exists(entry));
        // After unchecking, the entry file is gone, the stored value reads back empty and Config
        // reports autostart off.
        QCOMPARE(stored(ConfigKeys::kAutoSysStartup), QString());
        QVERIFY(!Config::instance()->isAutoSysStartup());
    }

    // Row one starts off and tries to switch on, which must end off. Row two starts on and tries
    // to switch off, which must end on.
    void autostartFailureIsNotStoredAsDone_data()
    {
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<bool>("expectedOn");
        QTest::newRow("entry cannot be written") << true << false;
        QTest::newRow("entry cannot be removed") << false << true;
    }

    void autostartFailureIsNotStoredAsDone()
    {
        QFETCH(bool, switchOn);
        QFETCH(bool, expectedOn);
        const QString autostart = m_config->path() + QStringLiteral("/autostart");
        if (switchOn) {
            // A file where the folder belongs: no entry can be made.
            writeBytes(autostart, 4);
        } else {
            // An entry the program cannot delete (a folder under its name).
            QVERIFY(QDir().mkpath(autostart + QStringLiteral("/zintra.desktop/keep")));
            // Stores autostart as on, so the page opens with the box checked over an entry it
            // cannot delete.
            Config::instance()->setAutoSysStartup(true);
        }
        GeneralSetting page;
        auto *box = part<QCheckBox>(&page, "autoStartup");
        // A failed attempt puts the box back to its previous state and leaves Config unchanged. It
        // also shows a failure toast, and isChanged() stays false.
        QCOMPARE(box->isChecked(), !switchOn);
        box->setChecked(switchOn);
        QCOMPARE(box->isChecked(), expectedOn);
        QCOMPARE(Config::instance()->isAutoSysStartup(), expectedOn);
        QVERIFY(!page.isChanged());
        QVERIFY(failureToastShown());
    }

    void cacheLineShowsSizeAndClearingReportsAmountCleaned()
    {
        const QString cache = webCacheFolder();
        // The sizes are 1 MiB + 2 MiB + 1 MiB + 0.5 MiB = 4.5 MiB, shown as "4.50 MB", so one MB
        // here is 1048576 bytes. Clearing removes everything but Cookies, which gives "4.00 MB ...
        // cleaned" and leaves "0.50 MB".
        writeBytes(cache + QStringLiteral("/Cache/index-dir/the-real-index"), 1048576);
        writeBytes(cache + QStringLiteral("/Cache/0123456789abcdef_0"), 2 * 1048576);
        writeBytes(cache + QStringLiteral("/top-level-file"), 1048576);
        // Signing the user out of every site is not part of clearing the cache.
        writeBytes(cache + QStringLiteral("/Cookies"), 524288);

        GeneralSetting page;
        QCOMPARE(cacheLine(&page), QStringLiteral("4.50 MB of cache, clear now>"));
        auto *line = part<QLabel>(&page, "claear_label");

        // A right-button press must not clear anything. Only the left button does.
        press(line, Qt::RightButton);
        QVERIFY(QFile::exists(cache + QStringLiteral("/Cache/0123456789abcdef_0")));

        const int before = events("set_clear_cache");
        QString toast;
        // Long enough to be caught; closed once read.
        kit::setFeedbackDelayScale(10);
        // Keeps the last non-empty label text of the message box, then closes the box so the click
        // can return.
        whenModal<AutoCloseMessageBox>(this, [&toast](AutoCloseMessageBox *box) {
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    toast = label->text();
            }
            box->close();
        });
        press(line, Qt::LeftButton);
        // Puts the short delays back so later cases do not wait on toasts.
        kit::setFeedbackDelayScale(0.05);
        QCOMPARE(toast, QStringLiteral("4.00 MB of cache cleaned."));
        QCOMPARE(events("set_clear_cache"), before + 1);
        QVERIFY(!QFile::exists(cache + QStringLiteral("/Cache/0123456789abcdef_0")));
        QVERIFY(!QFile::exists(cache + QStringLiteral("/top-level-file")));
        QVERIFY(QFile::exists(cache + QStringLiteral("/Cookies")));
        QCOMPARE(webCacheSize(), qint64(524288));
        QCOMPARE(cacheLine(&page), QStringLiteral("0.50 MB of cache, clear now>"));
    }

    void adultSwitchOfSiblingBrands()
    {
        // Changes the app name to "Grastow" in a copy of the app info, which makes the page show
        // sdult_box. The original info is kept so it can be restored at the end.
        const QJsonObject info = appInfoJson();
        QJsonObject sibling = info;
        sibling.insert(QStringLiteral("appName"), QStringLiteral("Grastow"));
        setAppInfoJson(sibling);
        {
            GeneralSetting page;
            auto *box = part<QCheckBox>(&page, "sdult_box");
            QVERIFY(!box->isHidden());
            QVERIFY(!box->isChecked());
            const int before = events("set_hide_adult");
            // A checked box stores kShowAdult as "0" and an unchecked one as "1". Only checking
            // queues set_hide_adult: the count is still before + 1 after unchecking.
            box->setChecked(true);
            QCOMPARE(stored(ConfigKeys::kShowAdult), QStringLiteral("0"));
            QCOMPARE(events("set_hide_adult"), before + 1);
            box->setChecked(false);
            QCOMPARE(stored(ConfigKeys::kShowAdult), QStringLiteral("1"));
            QCOMPARE(events("set_hide_adult"), before + 1);
            // Leaves the box checked so the reopened page can be shown to read it back.
            box->setChecked(true);
        }
        GeneralSetting reopened;
        QVERIFY(part<QCheckBox>(&reopened, "sdult_box")->isChecked());
        // The name must match exactly.
        sibling.insert(QStringLiteral("appName"), QStringLiteral("grastow"));
        setAppInfoJson(sibling);
        GeneralSetting lower;
        QVERIFY(part<QCheckBox>(&lower, "sdult_box")->isHidden());
        // Puts the original app info back so later cases see the original brand.
        setAppInfoJson(info);
    }

    void tagPageStaysBehindTheGeneralPage()
    {
        GeneralSetting page;
        auto *stack = part<QStackedWidget>(&page, "stack_wgt");
        // The general page is at index 0 and is current. The tag options page, id3_tags, sits at
        // index 1.
        QCOMPARE(stack->count(), 2);
        QCOMPARE(stack->currentWidget(), part<QWidget>(&page, "general_page"));
        QWidget *tags = part<QWidget>(&page, "id3_tags");
        QCOMPARE(stack->indexOf(tags), 1);
        auto *source = part<StdIconDropdown>(tags, "area_combox");
        QStringList sources;
        for (int i = 0; i < source->count(); ++i) {
            sources << source->itemText(i);
            // No item carries data, so the stored tag source is the index itself, as in "2" for
            // "Asian".
            QVERIFY(!source->itemData(i).isValid());
        }
        QCOMPARE(sources, QStringList({"General", "European", "Asian"}));
        QCOMPARE(source->currentIndex(), 0);
        // The nine field locks, three to a row.
        auto *grid = qobject_cast<QGridLayout *>(part<QWidget>(tags, "widget_2")->layout());
        QVERIFY(grid);
        const QStringList locks{"check_title", "check_artist", "check_album_artist", "check_album", "check_genre",
                                "check_year", "check_track_num", "check_bpm", "check_key"};
        for (int i = 0; i < locks.size(); ++i) {
            auto *box = part<QCheckBox>(tags, locks.at(i).toLatin1().constData());
            int row = -1, column = -1, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(box), &row, &column, &rows, &columns);
            // Lock i sits at column i % 3 and row i / 3. For example, check_year (i = 5) is at
            // column 2, row 1.
            QCOMPARE(QPoint(column, row), QPoint(i % 3, i / 3));
            QVERIFY(!box->isChecked());
        }
        QVERIFY(!part<QCheckBox>(tags, "check_only_miss_fields")->isChecked());
        QVERIFY(!part<QCheckBox>(tags, "check_save_new_file")->isChecked());
        // The new-file folder is offered only with its switch on.
        auto *path = part<QLineEdit>(tags, "edit_path");
        QVERIFY(!path->isEnabled());
        QVERIFY(!part<QPushButton>(tags, "btn_change_path")->isEnabled());
        QCOMPARE(path->text(), QDir::toNativeSeparators(Config::instance()->newFilePath()));
        // Nor does it widen or lengthen the general page in the window.
        {
            // A real dialog at the general page is shown, and neither scroll bar of its scroll
            // area may be visible.
            SettingDialog dialog;
            dialog.showPage(SettingDialog::GeneralPage);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            auto *area = part<QScrollArea>(&dialog, "scrollArea_2");
            QVERIFY(!area->verticalScrollBar()->isVisible());
            QVERIFY(!area->horizontalScrollBar()->isVisible());
        }
        // Building the page stores none of its choices.
        QCOMPARE(stored(ConfigKeys::kId3LockTitle), QStringLiteral("<unset>"));
        QCOMPARE(stored(ConfigKeys::kId3SaveNewFile), QStringLiteral("<unset>"));
        QCOMPARE(stored(ConfigKeys::kId3TagSource), QStringLiteral("<unset>"));
    }

    void tagChoicesAreStoredAtOnceAndReadBack()
    {
        const QString folder = m_config->path() + QStringLiteral("/Tagged Copies");
        QVERIFY(QDir().mkpath(folder));
        {
            GeneralSetting page;
            // One click stores the whole page: artist becomes "yes", and title and save-new-file
            // are written as "no" alongside it.
            part<QCheckBox>(&page, "check_artist")->click();
            QCOMPARE(stored(ConfigKeys::kId3LockArtist), QStringLiteral("yes"));
            QCOMPARE(stored(ConfigKeys::kId3LockTitle), QStringLiteral("no"));
            QCOMPARE(stored(ConfigKeys::kId3SaveNewFile), QStringLiteral("no"));
            // Two clicks bring the key lock back to "no".
            part<QCheckBox>(&page, "check_key")->click();
            part<QCheckBox>(&page, "check_key")->click();
            QCOMPARE(stored(ConfigKeys::kId3LockKey), QStringLiteral("no"));

            auto *newFile = part<QCheckBox>(&page, "check_save_new_file");
            auto *change = part<QPushButton>(&page, "btn_change_path");
            // Turning on save-new-file enables the folder field and its button, and turning it off
            // disables the button again. The third click leaves it on for the reopened check.
            newFile->click();
            QCOMPARE(stored(ConfigKeys::kId3SaveNewFile), QStringLiteral("yes"));
            QVERIFY(part<QLineEdit>(&page, "edit_path")->isEnabled());
            QVERIFY(change->isEnabled());
            newFile->click();
            QVERIFY(!change->isEnabled());
            newFile->click();

            part<StdIconDropdown>(&page, "area_combox")->setCurrentIndex(2);
            QCOMPARE(stored(ConfigKeys::kId3TagSource), QStringLiteral("2"));

            // The default folder is made by the first file saved there; the
            // picker opens beside it and a pick there is taken.
            const QString before = Config::instance()->newFilePath();
            // The default new-file folder does not exist yet. A rejected picker must keep that
            // path as it is.
            QVERIFY(!QFileInfo::exists(before));
            whenModal<QFileDialog>(this, [](QFileDialog *dialog) { dialog->reject(); });
            change->click();
            QCOMPARE(Config::instance()->newFilePath(), before);
            whenModal<QFileDialog>(this, [folder](QFileDialog *dialog) {
                dialog->setDirectory(folder);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            change->click();
            // The picked folder is stored and shown in edit_path at once.
            QCOMPARE(Config::instance()->newFilePath(), folder);
            QCOMPARE(part<QLineEdit>(&page, "edit_path")->text(), folder);
        }
        // A fresh page reads every stored choice back and still opens on the general page, index
        // 0.
        GeneralSetting reopened;
        QVERIFY(part<QCheckBox>(&reopened, "check_artist")->isChecked());
        QVERIFY(!part<QCheckBox>(&reopened, "check_title")->isChecked());
        QVERIFY(!part<QCheckBox>(&reopened, "check_key")->isChecked());
        QVERIFY(part<QCheckBox>(&reopened, "check_save_new_file")->isChecked());
        QVERIFY(part<QPushButton>(&reopened, "btn_change_path")->isEnabled());
        QCOMPARE(part<StdIconDropdown>(&reopened, "area_combox")->currentIndex(), 2);
        QCOMPARE(part<QLineEdit>(&reopened, "edit_path")->text(), folder);
        QCOMPARE(part<QStackedWidget>(&reopened, "stack_wgt")->currentIndex(), 0);
    }

private:
    // Owns the per-case configuration folder. Resetting it in init deletes the old QTemporaryDir
    // and its contents.
    QScopedPointer<QTemporaryDir> m_config;
};

ZINTRA_TEST_MAIN(GeneralSettingTest)
#include "tst_generalsetting.moc"
