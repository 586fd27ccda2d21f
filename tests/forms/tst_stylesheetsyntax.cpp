// Style sheets Qt cannot use: it drops a sheet with doubled or nested
// braces whole, without a word, and one with other breaks with the warning
// "Could not parse stylesheet". Checked over the brand sheet, every form
// (its raw sheets for braces, and loaded under the brand sheet for the
// warning) and every style-sheet literal of the code.
#include "app/brandconfig.h"
#include "program/startup.h"
#include "support/logcapture.h"
#include "support/stylesheetcheck.h"
#include "support/testhome.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QDirIterator>
#include <QPushButton>
#include <QUiLoader>
#include <QXmlStreamReader>

using namespace testsupport;

namespace {
// The styleSheet properties of a form, with the object each belongs to.
QList<QPair<QString, QString>> formSheets(const QByteArray &ui)
{
    QList<QPair<QString, QString>> sheets;
    QStringList objects;
    QXmlStreamReader xml(ui);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget"))
            objects << xml.attributes().value(QLatin1String("name")).toString();
        else if (xml.isEndElement() && xml.name() == QLatin1String("widget") && !objects.isEmpty())
            objects.removeLast();
        else if (xml.isStartElement() && xml.name() == QLatin1String("property")
                 && xml.attributes().value(QLatin1String("name")) == QLatin1String("styleSheet")) {
            xml.readNextStartElement();
            sheets << qMakePair(objects.value(objects.size() - 1), xml.readElementText());
        }
    }
    return sheets;
}

QStringList parseWarnings(const LogCapture &log)
{
    QStringList warnings;
    for (const QString &line : log.lines())
        if (isStyleSheetParseWarning(line))
            warnings << line;
    return warnings;
}
} // namespace

class StyleSheetSyntaxTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void braceCheck_data();
    void braceCheck();
    void brandSheet();
    void forms_data();
    void forms();
    void codeLiterals();

private:
    QString m_brandSheet;
};

void StyleSheetSyntaxTest::initTestCase()
{
    QVERIFY(!sourceDir().isEmpty());
    QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
    QFile sheet(qssResourcePath(QStringLiteral("quillar_zintra.qss")));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    m_brandSheet = QString::fromUtf8(sheet.readAll());
    QVERIFY(m_brandSheet.contains(QLatin1Char('{')));
}

// The checks themselves, on the faults Qt drops sheets for and on what
// merely looks like them.
void StyleSheetSyntaxTest::braceCheck_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("sheetFault");
    QTest::addColumn<bool>("pieceFault");
    QTest::newRow("sound") << "QWidget#a { color: #101417; }\nQLabel#b{font-size:12px;}" << false << false;
    QTest::newRow("declarations only") << "border: 0; color: red;" << false << false;
    QTest::newRow("doubled") << "QWidget#a\n{{\n\tbackground-color: #F1F4F8;\n}}" << true << true;
    QTest::newRow("doubled apart") << "QWidget#a { { color: red; } }" << true << true;
    QTest::newRow("nested") << "QWidget { QLabel { color: red; } }" << true << true;
    QTest::newRow("stray close") << "QWidget { color: red; } }" << true << true;
    QTest::newRow("left open") << "QWidget { color: red;" << true << false;
    QTest::newRow("piece closing another") << "color: %1; }" << true << false;
    QTest::newRow("braces in a comment") << "/* { { */ QWidget { color: red; }" << false << false;
    QTest::newRow("braces in a string") << "QLabel { qproperty-text: \"}{\"; }" << false << false;
}

void StyleSheetSyntaxTest::braceCheck()
{
    QFETCH(QString, sheet);
    QFETCH(bool, sheetFault);
    QFETCH(bool, pieceFault);
    QCOMPARE(!styleSheetBraceFault(sheet).isEmpty(), sheetFault);
    QCOMPARE(!styleSheetPieceFault(sheet).isEmpty(), pieceFault);
}

void StyleSheetSyntaxTest::brandSheet()
{
    QCOMPARE(styleSheetBraceFault(m_brandSheet), QString());
    LogCapture log;
    qApp->setStyleSheet(m_brandSheet);
    QWidget top;
    QPushButton button(&top);
    top.ensurePolished();
    button.ensurePolished();
    QVERIFY2(parseWarnings(log).isEmpty(), qPrintable(parseWarnings(log).join('\n')));
}

void StyleSheetSyntaxTest::forms_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator it(sourceDir() + "/src/forms", {"*.ui"}, QDir::Files);
    QStringList paths;
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    QVERIFY(!paths.isEmpty());
    for (const QString &path : paths)
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

void StyleSheetSyntaxTest::forms()
{
    QFETCH(QString, path);
    const QByteArray ui = testsupport::readFile(path);
    QVERIFY(!ui.isEmpty());
    QStringList faults;
    for (const auto &sheet : formSheets(ui)) {
        const QString fault = styleSheetBraceFault(sheet.second);
        if (!fault.isEmpty())
            faults << sheet.first + ": " + fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

    // Built as the program builds it, under the brand sheet: Qt parses each
    // sheet when it polishes the widget.
    qApp->setStyleSheet(m_brandSheet);
    LogCapture log;
    QUiLoader loader;
    QBuffer buffer;
    buffer.setData(ui);
    QScopedPointer<QWidget> form(loader.load(&buffer));
    QVERIFY2(form, qPrintable(loader.errorString()));
    // Every sheet of the form reached its widget, so Qt parsed them all.
    for (const auto &sheet : formSheets(ui)) {
        QWidget *owner = form->objectName() == sheet.first ? form.data() : form->findChild<QWidget *>(sheet.first);
        QVERIFY2(owner, qPrintable(sheet.first));
        QCOMPARE(owner->styleSheet(), sheet.second);
    }
    form->ensurePolished();
    for (QWidget *w : form->findChildren<QWidget *>())
        w->ensurePolished();
    QVERIFY2(widgetSheetFaults(form.data()).isEmpty(), qPrintable(widgetSheetFaults(form.data()).join('\n')));
    QVERIFY2(parseWarnings(log).isEmpty(), qPrintable(parseWarnings(log).join('\n')));
}

// Sheets the code sets: every literal of src/ that is a sheet or a piece of
// one, before QString::arg and joins.
void StyleSheetSyntaxTest::codeLiterals()
{
    QStringList faults;
    bool sawTitleButtons = false;
    QDirIterator it(sourceDir() + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString source = QString::fromUtf8(testsupport::readFile(path));
        for (const SourceLiteral &literal : styleSheetLiterals(source)) {
            sawTitleButtons |= path.endsWith("maintitlewd.cpp") && literal.text.contains("QPushButton#%2:hover");
            const QString fault = styleSheetPieceFault(literal.text);
            if (!fault.isEmpty())
                faults << QStringLiteral("%1:%2: %3").arg(QDir(sourceDir()).relativeFilePath(path)).arg(literal.line).arg(fault);
        }
    }
    // The scan sees the sheets it is meant for: the title bar's window buttons'.
    QVERIFY(sawTitleButtons);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

ZINTRA_TEST_MAIN(StyleSheetSyntaxTest)
#include "tst_stylesheetsyntax.moc"
