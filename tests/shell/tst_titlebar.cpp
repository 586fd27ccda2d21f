// The title bar: its options menu (built once, the language entries and
// their mark), a language choice from the menu, the window buttons and the
// stored language applied at the first resize.
#include "app/brandconfig.h"
#include "engine/storagepath.h"
#include "shell/vocalmaintitlewd.h"
#include "support/menus.h"
#include "support/testmain.h"

#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

namespace {
// The current language is the only entry given an icon, so the text of the first entry with one is
// the marked language; an empty string means none is marked, as the Swedish row expects.
QString markedEntry(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        if (!action->icon().isNull())
            return action->text();
    }
    return QString();
}
} // namespace

// One bar serves the whole run and QtTest runs the slots in the order declared here; the first
// slot has to come first because the pending first resize is static and can be used up only once.
class TitleBarTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstResizeAppliesStoredLanguage();
    void menuIsBuiltOnce();
    void languageEntries();
    void marksTheStoredLanguage_data();
    void marksTheStoredLanguage();
    void choosingALanguageStoresAndAnnouncesIt();
    void maximiseGoesByTheWindowState();
    void menuOpensUnderTheButton();

private:
    QWidget m_window;
    VocalMainTitleWd *m_bar = nullptr;
};

void TitleBarTest::initTestCase()
{
    QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
    QCOMPARE(StoragePath::language("ja"), QStringLiteral("ja"));
    m_window.resize(1280, 720);
    m_bar = new VocalMainTitleWd(&m_window);
}

void TitleBarTest::firstResizeAppliesStoredLanguage()
{
    // Resizing and showing emit sChangeWebLanguage once with the stored "ja"; a second resize 50
    // ms later emits nothing and the pending flag stays cleared.
    QVERIFY(VocalMainTitleWd::isFirstResizePending());
    QSignalSpy changed(m_bar, &VocalMainTitleWd::sChangeWebLanguage);
    m_bar->resize(1280, 48);
    m_window.show();
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("ja"));
    m_bar->resize(1200, 48);
    QTest::qWait(50);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!VocalMainTitleWd::isFirstResizePending());
}

void TitleBarTest::menuIsBuiltOnce()
{
    QMenu *menu = m_bar->optionMenu();
    QMenu *languages = m_bar->languageMenu();
    const int actions = menu->actions().size();
    // Opening the menu three times must reuse the same menus and actions, leaving a single QMenu
    // under the bar instead of one more per opening.
    for (int i = 0; i < 3; ++i) {
        m_bar->onOptBtnClicked();
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    }
    QCOMPARE(m_bar->optionMenu(), menu);
    QCOMPARE(m_bar->languageMenu(), languages);
    QCOMPARE(menu->actions().size(), actions);
    QCOMPARE(m_bar->findChildren<QMenu *>().size(), 1);
}

void TitleBarTest::languageEntries()
{
    // The entries keep this fixed order; Swedish and Simplified Chinese have none.
    QCOMPARE(testsupport::menuEntryTexts(m_bar->languageMenu()),
             QStringList({"English", "Italiano", "Deutsch", QString::fromUtf8("Fran\xc3\xa7""ais"),
                          QString::fromUtf8("Portugu\xc3\xaas"), "Polski", "Nederlands",
                          QString::fromUtf8("Espa\xc3\xb1ol"), QString::fromUtf8("日本語"),
                          QString::fromUtf8("한국어"), QString::fromUtf8("中文繁體")}));
    // The stored Japanese was applied at the first resize.
    QCOMPARE(testsupport::menuEntryTexts(m_bar->optionMenu()),
             QStringList({QString::fromUtf8("言語"), QString::fromUtf8("お問い合わせ"),
                          QString::fromUtf8("アップデートを確認"), QString::fromUtf8("バージョン情報")}));
}

void TitleBarTest::marksTheStoredLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("marked");
    QTest::newRow("German") << "de" << "Deutsch";
    QTest::newRow("English") << "en" << "English";
    QTest::newRow("Traditional Chinese") << "zh-tw" << QString::fromUtf8("中文繁體");
    QTest::newRow("Swedish has no entry") << "sv" << "";
}

void TitleBarTest::marksTheStoredLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, marked);
    // The mark is set when the menu opens, so the code is stored first and the button clicked
    // after.
    QCOMPARE(StoragePath::language(stored), stored);
    m_bar->onOptBtnClicked();
    QCOMPARE(markedEntry(m_bar->languageMenu()), marked);
    m_bar->optionMenu()->hide();
}

void TitleBarTest::choosingALanguageStoresAndAnnouncesIt()
{
    // Starting from "sv", which has no entry, means the Deutsch trigger alone must store "de",
    // send exactly one signal and move the mark.
    StoragePath::language("sv");
    QSignalSpy changed(m_bar, &VocalMainTitleWd::sChangeWebLanguage);
    testsupport::menuEntry(m_bar->languageMenu(), "Deutsch")->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("de"));
    QCOMPARE(StoragePath::language(QString()), QStringLiteral("de"));
    m_bar->onOptBtnClicked();
    QCOMPARE(markedEntry(m_bar->languageMenu()), QStringLiteral("Deutsch"));
    m_bar->optionMenu()->hide();
}

// The menu's corner is the button's lower left corner, 140 pixels to the
// left and 30 down; where the screen leaves room, the menu opens there.
void TitleBarTest::menuOpensUnderTheButton()
{
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    auto *button = m_bar->findChild<QPushButton *>("title_optbtn");
    QVERIFY(button && button->isVisible());
    // For example, a 30-pixel-high button at global (1000, 10) maps (0, 29) to (1000, 39), giving
    // (860, 69).
    const QPoint expected = button->mapToGlobal(QPoint(0, button->height() - 1)) + QPoint(-140, 30);
    QCOMPARE(m_bar->optionMenuCorner(), expected);
    m_bar->onOptBtnClicked();
    QMenu *menu = m_bar->optionMenu();
    QTRY_VERIFY(menu->isVisible());
    // Near a screen edge the menu can be moved to stay visible, so its position is compared only
    // when it fits in the available geometry.
    if (menu->screen()->availableGeometry().contains(QRect(expected, menu->size())))
        QCOMPARE(menu->pos(), expected);
    menu->hide();
}

void TitleBarTest::maximiseGoesByTheWindowState()
{
    auto *max = m_bar->findChild<QPushButton *>("title_maxbtn");
    auto *restore = m_bar->findChild<QPushButton *>("title_resbtn");
    QVERIFY(max->isVisible());
    QVERIFY(!restore->isVisible());
    // The maximise button hides itself and shows restore once the window is maximised; after
    // showNormal from outside, restore follows the window's actual state and maximises it again.
    max->click();
    QTRY_VERIFY(m_window.isMaximized());
    QVERIFY(restore->isVisible());
    // Made normal from elsewhere: restore then maximises again.
    m_window.showNormal();
    QTRY_VERIFY(!m_window.isMaximized());
    restore->click();
    QTRY_VERIFY(m_window.isMaximized());
    QVERIFY(max->isVisible());
}

ZINTRA_TEST_MAIN(TitleBarTest)
#include "tst_titlebar.moc"
