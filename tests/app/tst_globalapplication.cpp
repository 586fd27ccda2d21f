// The application object's language keys, in a process whose program folder
// has the "debug" folder while the application object is made.
#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "program/globalapplication.h"
#include "support/testhome.h"

#include <QLineEdit>
#include <QtTest>

class GlobalApplicationTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void functionKeysStepThroughLanguages();
    void controlOneGoesBackToEnglish();

private:
    QLineEdit m_edit;
};

void GlobalApplicationTest::initTestCase()
{
    QVERIFY(GlobalApplication::isDebugMode());
    QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
    DovelTranslatorManage::instance()->load("en");
    m_edit.show();
    m_edit.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&m_edit));
}

void GlobalApplicationTest::functionKeysStepThroughLanguages()
{
    DovelTranslatorManage *translator = DovelTranslatorManage::instance();
    QTest::keyClick(&m_edit, Qt::Key_F9);
    QCOMPARE(translator->language(), QStringLiteral("ja"));
    QTest::keyClick(&m_edit, Qt::Key_F10);
    QCOMPARE(translator->language(), QStringLiteral("en"));
    QTest::keyClick(&m_edit, Qt::Key_F10);
    QCOMPARE(translator->language(), QStringLiteral("it"));
    // Outside the cycle: F10 starts at English.
    translator->load("zh-tw");
    QTest::keyClick(&m_edit, Qt::Key_F10);
    QCOMPARE(translator->language(), QStringLiteral("en"));
    QCOMPARE(m_edit.text(), QString());
}

void GlobalApplicationTest::controlOneGoesBackToEnglish()
{
    DovelTranslatorManage *translator = DovelTranslatorManage::instance();
    translator->load("de");
    QTest::keyClick(&m_edit, Qt::Key_1);
    QCOMPARE(m_edit.text(), QStringLiteral("1"));
    QCOMPARE(translator->language(), QStringLiteral("de"));
    QTest::keyClick(&m_edit, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(translator->language(), QStringLiteral("en"));
    QCOMPARE(m_edit.text(), QStringLiteral("1"));
}

int main(int argc, char *argv[])
{
    TestHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Debug mode is decided once, when the application object is made; the
    // folder goes again at once so no other program sees it.
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() + "/debug";
    const bool made = QDir().mkdir(folder);
    GlobalApplication app(argc, argv);
    if (made)
        QDir().rmdir(folder);
    GlobalApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_globalapplication.moc"
