// Interface language: loading translations and retranslating registered
// widgets. The test carries one translated language, "qa", besides the
// brand's own files.
#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "app/languagenotify.h"
#include "app/localeinitext.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

namespace {
// Looks up "Settings" in the TranslatorProbe context through the installed translators. It gives
// "Réglages" while "qa" is loaded and the source text "Settings" under English or with no
// translation.
QString probeText()
{
    return QCoreApplication::translate("TranslatorProbe", "Settings");
}

// Records the order of retranslations.
struct Probe : LanguageNotify
{
    // Constructing a probe is enough for it to receive retranslate calls, and destroying it stops
    // them; the tests rely on both.
    Probe(QStringList *log, const QString &name) : m_log(log), m_name(name) {}
    // Stores the text as it reads at notification time, then appends the probe's name so the
    // shared log records call order. The optional hook runs last, so it can change the set of
    // listeners in the middle of a notification.
    void retranslate() override
    {
        m_text = probeText();
        m_log->append(m_name);
        if (m_onRetranslate)
            m_onRetranslate();
    }

    // Points at the test object's m_log, so every probe of one test appends to the same list.
    QStringList *m_log;
    QString m_name;
    QString m_text;
    // Empty by default; listenersChangingDuringNotification sets it to destroy one probe and
    // create another from inside a notification.
    std::function<void()> m_onRetranslate;
};
} // namespace

class TranslatorTest : public QObject
{
    Q_OBJECT
private slots:
    // Languages other than "qa" come with the brand's files, so the brand configuration must load
    // first; a failure here stops the whole class.
    void initTestCase() { QVERIFY(loadBrandConfig()); }

    // The manager is one process-wide instance whose language carries over between tests, so each
    // test starts from English with an empty log.
    void init()
    {
        DovelTranslatorManage::instance()->load("en");
        m_log.clear();
    }

    // An empty code removes the "qa" translation so source texts show again, yet language()
    // reports an empty string rather than "en". From that state next() goes to "en".
    void emptyLoadsEnglishButKeepsNoLanguage()
    {
        DovelTranslatorManage *manager = DovelTranslatorManage::instance();
        manager->load("qa");
        QCOMPARE(probeText(), QStringLiteral("Réglages"));
        manager->load(QString());
        QCOMPARE(manager->language(), QString());
        QCOMPARE(probeText(), QStringLiteral("Settings"));
        QCOMPARE(manager->next(), QStringLiteral("en"));
        QCOMPARE(manager->language(), QStringLiteral("en"));
    }

    // Ten probes are registered in order and probe 4 is destroyed before loading. The log must
    // read 0 to 3 then 5 to 9: notifications follow registration order and skip destroyed
    // listeners.
    void loadRetranslatesInRegistrationOrder()
    {
        std::vector<std::unique_ptr<Probe>> probes;
        for (int i = 0; i < 10; ++i)
            probes.emplace_back(new Probe(&m_log, QString::number(i)));
        probes.erase(probes.begin() + 4); // a destroyed widget is not called
        DovelTranslatorManage::instance()->load("qa");
        QCOMPARE(m_log, QStringList({"0", "1", "2", "3", "5", "6", "7", "8", "9"}));
        for (const auto &probe : probes)
            QCOMPARE(probe->m_text, QStringLiteral("Réglages"));
        QCOMPARE(DovelTranslatorManage::instance()->language(), QStringLiteral("qa"));
    }

    // Loading a code with no translation ("xx") leaves the reported language and the current "qa"
    // translation as they were, and notifies no probe.
    void missingLanguageChangesNothing()
    {
        DovelTranslatorManage *manager = DovelTranslatorManage::instance();
        manager->load("qa");
        Probe probe(&m_log, "p");
        manager->load("xx");
        QVERIFY(m_log.isEmpty());
        QCOMPARE(manager->language(), QStringLiteral("qa"));
        // The translation in force stays in force.
        QCOMPARE(probeText(), QStringLiteral("Réglages"));
    }

    // The cycle runs en, it, de and so on up to ja, then wraps to en. A language outside it
    // (zh-cn, ko, qa) steps forward to en and back to ja.
    void cycle_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("previous");
        QTest::newRow("en") << "en" << "it" << "ja";
        QTest::newRow("it") << "it" << "de" << "en";
        QTest::newRow("ja wraps") << "ja" << "en" << "nl";
        QTest::newRow("outside the cycle") << "zh-cn" << "en" << "ja";
        QTest::newRow("korean") << "ko" << "en" << "ja";
        QTest::newRow("test language") << "qa" << "en" << "ja";
    }

    // next() switches the language itself, and the last check shows previous() does too. The
    // current language is therefore reloaded before previous(), so both steps start from the same
    // point.
    void cycle()
    {
        QFETCH(QString, current);
        DovelTranslatorManage *manager = DovelTranslatorManage::instance();
        manager->load(current);
        QCOMPARE(manager->language(), current);
        QTEST(manager->next(), "next");
        manager->load(current);
        QTEST(manager->previous(), "previous");
        QTEST(manager->language(), "previous");
    }

    // Every brand language, including those outside the cycle such as ko and zh-tw, must load and
    // be reported under its own code.
    void everyBrandLanguageLoads()
    {
        DovelTranslatorManage *manager = DovelTranslatorManage::instance();
        for (const char *code : {"de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw"}) {
            manager->load(code);
            QCOMPARE(manager->language(), QString(code));
        }
    }

    // first's hook destroys second and creates a new probe during the first notification. The
    // destroyed probe is skipped and the new one is not called in that pass. On the next pass,
    // through notifyAll(), the new probe comes after the older ones.
    void listenersChangingDuringNotification()
    {
        Probe first(&m_log, "first");
        auto second = std::make_unique<Probe>(&m_log, "second");
        Probe third(&m_log, "third");
        std::unique_ptr<Probe> created;
        first.m_onRetranslate = [&] {
            second.reset();
            if (!created)
                created = std::make_unique<Probe>(&m_log, "created");
        };
        DovelTranslatorManage::instance()->load("qa");
        QCOMPARE(m_log, QStringList({"first", "third"}));
        m_log.clear();
        first.m_onRetranslate = nullptr;
        DovelTranslatorManage::instance()->notifyAll();
        QCOMPARE(m_log, QStringList({"first", "third", "created"}));
    }

    // releaseTranslator() drops the installed translation, so source texts return. A later load
    // still notifies a probe made afterwards. Removing a listener that was never registered, even
    // null, has no effect.
    void releaseAndLoadAgain()
    {
        DovelTranslatorManage *manager = DovelTranslatorManage::instance();
        manager->load("qa");
        manager->releaseTranslator();
        QCOMPARE(probeText(), QStringLiteral("Settings"));
        Probe probe(&m_log, "p");
        manager->load("qa");
        QCOMPARE(probe.m_text, QStringLiteral("Réglages"));
        manager->removeListener(nullptr); // not registered: nothing happens
    }

    // Texts of the interface language from the program folder's locale file.
    void localeTexts()
    {
        DovelTranslatorManage::instance()->load(QStringLiteral("de"));
        const QString language = DovelTranslatorManage::instance()->language();
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/locale");
        const QString file = folder + QLatin1Char('/') + language + QStringLiteral(".ini");
        // The file is the program folder's locale/<language>.ini. Before it exists a key gives an
        // empty string; once written, only keys of the [Lang] group are read, so farewell under
        // [Other] stays empty.
        QVERIFY(!QFile::exists(file));
        QCOMPARE(localeIniText(QStringLiteral("greeting")), QString());
        QVERIFY(testsupport::writeFile(file, "[Lang]\ngreeting=Hallo Welt\n[Other]\nfarewell=Tschuess\n"));
        const QString greeting = localeIniText(QStringLiteral("greeting"));
        const QString farewell = localeIniText(QStringLiteral("farewell"));
        // The file and folder are removed before the comparisons, so a failing QCOMPARE cannot
        // leave them behind for later runs.
        QFile::remove(file);
        QDir().rmdir(folder);
        QCOMPARE(greeting, QStringLiteral("Hallo Welt"));
        QCOMPARE(farewell, QString());
    }

private:
    // Shared by every probe of a test and cleared in init().
    QStringList m_log;
};

ZINTRA_TEST_MAIN(TranslatorTest)
#include "tst_doveltranslatormanage.moc"
