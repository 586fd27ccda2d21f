// The actions pop-ups of the one-line music and video rows hold their
// entries whole, clear of the edge, in every language: a translation longer
// than the English width widens the pop-up and its entries.
#include "classic/library/musicmorewd.h"
#include "classic/library/videomorewd.h"

#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "app/fontfallbacks.h"
#include "support/testmain.h"

#include <QPushButton>
#include <QScopeGuard>

namespace {
// Each entry shows its whole text inside the pop-up, clear of its edge.
constexpr int kRoom = 8;

void checkEntries(QWidget *popup)
{
    const QList<QPushButton *> entries = popup->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!entries.isEmpty());
    for (QPushButton *entry : entries) {
        const int textEnd = entry->x() + entry->sizeHint().width() + kRoom;
        QVERIFY2(textEnd <= entry->x() + entry->width() && textEnd <= popup->width(),
                 qPrintable(QStringLiteral("%1 ends at %2 of %3").arg(entry->text()).arg(textEnd).arg(popup->width())));
    }
}
} // namespace

class RowPopupsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installFontFallbacks();
        QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
    }

    void entriesFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"en", "fr", "de", "es", "it", "pt", "pl", "nl", "sv", "ja", "ko", "zh-cn", "zh-tw"})
            QTest::newRow(code) << code;
    }

    void entriesFitInEveryLanguage()
    {
        QFETCH(QString, code);
        DovelTranslatorManage::instance()->load(code);
        QCOMPARE(DovelTranslatorManage::instance()->language(), code);
        const auto english = qScopeGuard([] { DovelTranslatorManage::instance()->load(QStringLiteral("en")); });
        auto *music = new MusicMoreWd;
        music->show();
        checkEntries(music);
        // The English width stays where every entry fits.
        if (code == QLatin1String("en"))
            QCOMPARE(music->width(), 238);
        music->close();
        auto *video = new VideoMoreWd;
        video->show();
        checkEntries(video);
        video->close();
    }
};

ZINTRA_TEST_MAIN(RowPopupsTest)
#include "tst_rowpopups.moc"
