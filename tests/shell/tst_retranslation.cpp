// Choosing a language in the options menu retranslates what is open: the
// title bar and its menu, the network error panel and an open About box.
// Each language's test catalogue marks its texts with the language code.
#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "engine/storagepath.h"
#include "shell/aboutdialog.h"
#include "shell/vocalmaintitlewd.h"
#include "support/menus.h"
#include "support/testmain.h"
#include "widgets/networkerror.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

class RetranslationTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuChoiceRetranslatesOpenWindows_data();
    void menuChoiceRetranslatesOpenWindows();

private:
    QWidget m_window;
    VocalMainTitleWd *m_bar = nullptr;
    NetworkError *m_networkError = nullptr;
    AboutDialog *m_about = nullptr;
};

void RetranslationTest::initTestCase()
{
    QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
    auto *layout = new QVBoxLayout(&m_window);
    m_bar = new VocalMainTitleWd(&m_window);
    m_networkError = new NetworkError(&m_window);
    layout->addWidget(m_bar);
    layout->addWidget(m_networkError);
    m_window.resize(1280, 720);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    // The first resize applies the stored language (none: English).
    QTRY_VERIFY(!VocalMainTitleWd::isFirstResizePending());
    m_about = new AboutDialog(&m_window);
    m_about->show();
}

void RetranslationTest::cleanupTestCase()
{
    delete m_about;
}

void RetranslationTest::menuChoiceRetranslatesOpenWindows_data()
{
    QTest::addColumn<QString>("code");
    // The menu entry; empty for the languages the menu has no entry for,
    // which are reached through their slot.
    QTest::addColumn<QString>("entryText");
    QTest::newRow("de") << "de" << "Deutsch";
    QTest::newRow("it") << "it" << "Italiano";
    QTest::newRow("fr") << "fr" << QString::fromUtf8("Français");
    QTest::newRow("pt") << "pt" << QString::fromUtf8("Português");
    QTest::newRow("pl") << "pl" << "Polski";
    QTest::newRow("nl") << "nl" << "Nederlands";
    QTest::newRow("es") << "es" << QString::fromUtf8("Español");
    QTest::newRow("ja") << "ja" << QString::fromUtf8("日本語");
    QTest::newRow("ko") << "ko" << QString::fromUtf8("한국어");
    QTest::newRow("zh-tw") << "zh-tw" << QString::fromUtf8("中文繁體");
    QTest::newRow("sv") << "sv" << "";
    QTest::newRow("zh-cn") << "zh-cn" << "";
    QTest::newRow("en") << "en" << "English";
}

void RetranslationTest::menuChoiceRetranslatesOpenWindows()
{
    QFETCH(QString, code);
    QFETCH(QString, entryText);
    const QString mark = QStringLiteral(" [%1]").arg(code);

    m_bar->onOptBtnClicked();
    QMenu *menu = m_bar->optionMenu();
    QTRY_VERIFY(menu->isVisible());
    if (entryText.isEmpty()) {
        menu->hide();
        if (code == QLatin1String("sv"))
            m_bar->onMenuLangSv();
        else
            m_bar->onMenuLangSimplifiedChina();
    } else {
        QAction *action = testsupport::menuEntry(m_bar->languageMenu(), entryText);
        QVERIFY(action);
        action->trigger();
        menu->hide();
    }
    QCOMPARE(DovelTranslatorManage::instance()->language(), code);
    QCOMPARE(StoragePath::language(QString()), code == QLatin1String("en") ? QString() : code);

    // Registered widgets change at once.
    QCOMPARE(testsupport::menuEntryTexts(m_bar->optionMenu()),
             QStringList({"Language" + mark, "Contact Us" + mark, "Check for Updates" + mark, "About" + mark}));
    QVERIFY2(m_bar->findChild<QPushButton *>("title_minbtn")->toolTip().contains("Minimize" + mark),
             qPrintable(m_bar->findChild<QPushButton *>("title_minbtn")->toolTip()));
    // Form widgets follow the application's language-change event.
    QTRY_COMPARE(m_networkError->findChild<QLabel *>("labelError")->text(), "Network Error" + mark);
    QTRY_COMPARE(m_about->findChild<QLabel *>("label_3")->text(), "Version:" + mark);
    QCOMPARE(m_about->findChild<QPushButton *>("checkUpdateBtn")->text(), "Check for Updates >" + mark);
}

ZINTRA_TEST_MAIN(RetranslationTest)
#include "tst_retranslation.moc"
