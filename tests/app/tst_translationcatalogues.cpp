// The compiled translations the program carries: every language's file in
// the brand bundle loads, and gives back each finished message of its
// catalogue as the catalogue has it (what lrelease drops or garbles shows
// here).
#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "support/testmain.h"

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {
// One message of a .ts catalogue: plural comes from numerus="yes", finished is true only when the
// translation has no type attribute, and forms holds either the one translation or each numerus
// form in file order.
struct CatalogueMessage
{
    QString context;
    QString source;
    QString comment;
    bool plural = false;
    bool finished = false;
    QStringList forms;
};

// Reads a .ts file; an unreadable one gives an error text.
QVector<CatalogueMessage> readCatalogue(const QString &path, QString *error)
{
    // A single streaming pass: context is the last <name> seen, <message> resets the entry, and
    // the entry is appended when its <translation> is read, so source and comment must come before
    // the translation.
    QVector<CatalogueMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        // An unopenable file returns an empty list along with the error text; an XML error later
        // on keeps the messages read so far.
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = CatalogueMessage();
            message.context = context;
            message.plural = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value("type");
            // Any type attribute marks the message as not finished, and the test then skips it.
            message.finished = type.isEmpty();
            if (message.plural) {
                // Each child element of a plural translation adds one form, until the end of the
                // translation.
                while (xml.readNextStartElement())
                    message.forms << xml.readElementText();
            } else {
                message.forms << xml.readElementText();
            }
            messages << message;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}
} // namespace

class TranslationCataloguesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath())); }

    void compiledFileMatchesCatalogue_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void compiledFileMatchesCatalogue()
    {
        QFETCH(QString, code);
        const QString source = qEnvironmentVariable("ZINTRA_SOURCE_DIR");
        // The .ts sources are read from the source tree, not from the build output.
        QVERIFY2(!source.isEmpty(), "ZINTRA_SOURCE_DIR is not set (run through ctest)");
        QString error;
        const QVector<CatalogueMessage> messages =
            readCatalogue(source + QStringLiteral("/src/resources/ts/zintra/%1.ts").arg(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());

        QTranslator translator;
        QVERIFY(translator.load(QString::fromLatin1(kTranslationPathTemplate).arg(QLatin1String(kBrandKey), code)));
        int checked = 0;
        for (const CatalogueMessage &m : messages) {
            if (!m.finished)
                continue;
            const QByteArray context = m.context.toUtf8();
            const QByteArray text = m.source.toUtf8();
            const QByteArray comment = m.comment.toUtf8();
            // An empty comment is passed as null, so the lookup matches messages stored without a
            // disambiguation.
            const char *disambiguation = m.comment.isEmpty() ? nullptr : comment.constData();
            if (m.plural) {
                // These counts reach different plural rules across the languages; the result only
                // has to be one of the catalogue's forms, because which form a given count picks
                // depends on the language.
                for (int n : {0, 1, 2, 5, 21, 101}) {
                    const QString got = translator.translate(context, text, disambiguation, n);
                    QVERIFY2(m.forms.contains(got),
                             qPrintable(QStringLiteral("%1 %2 (n=%3): %4").arg(m.context, m.source).arg(n).arg(got)));
                }
            } else {
                QCOMPARE(translator.translate(context, text, disambiguation), m.forms.value(0));
            }
            ++checked;
        }
        // The count shows how many messages were actually compared, since unfinished ones are
        // skipped.
        qInfo("%s: %d finished messages compared", qPrintable(code), checked);
    }
};

ZINTRA_TEST_MAIN(TranslationCataloguesTest)
#include "tst_translationcatalogues.moc"
