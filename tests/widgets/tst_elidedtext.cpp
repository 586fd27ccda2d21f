// Texts too long for their label or button elide with the whole text as
// tool-tip, come back whole when there is room, and fit again after a
// language change (the real German catalogue).
#include "account/accountfields.h"
#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "support/testmain.h"
#include "widgets/elidedtext.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Long enough to overflow a 120 px widget, yet short enough to fit in 1100 px; the test relies on
// both widths.
const QString kLong = QStringLiteral("Skip files already downloaded during a batch download");

// Reads a label's text, otherwise a button's; the tests pass only labels, check boxes and push
// buttons.
QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return qobject_cast<QAbstractButton *>(widget)->text();
}

// Setter counterpart of textOf, used with the same three widget kinds.
void setTextOf(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else
        qobject_cast<QAbstractButton *>(widget)->setText(text);
}

// Sets its text again when the language changes, as a form does.
class TranslatedLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // Resets the text from the account string table on a language change, so the elider receives a
    // new whole text the way it would from a translated form.
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            setText(AccountText::text(AccountText::kEnterEmail));
        QLabel::changeEvent(event);
    }
};
} // namespace

class ElidedTextTest : public QObject
{
    Q_OBJECT
private slots:
    // Brand configuration is loaded from the test binary's folder before any case reads the
    // account texts.
    void initTestCase() { QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath())); }
    // Restores English, so the German catalogue loaded by languageChangeFitsTheTranslation does
    // not remain active.
    void cleanupTestCase() { DovelTranslatorManage::instance()->load(QStringLiteral("en")); }

    void elidesWhenNarrowAndShowsWholeWhenWide_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("label") << "label";
        QTest::newRow("check box") << "check box";
        QTest::newRow("push button") << "push button";
    }

    void elidesWhenNarrowAndShowsWholeWhenWide()
    {
        QFETCH(QString, kind);
        QWidget window;
        QWidget *widget = nullptr;
        if (kind == QLatin1String("label"))
            widget = new QLabel(&window);
        else if (kind == QLatin1String("check box"))
            widget = new QCheckBox(&window);
        else
            widget = new QPushButton(&window);
        setTextOf(widget, kLong);
        window.resize(1200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        widget->resize(120, 30);
        ElidedText *elided = ElidedText::attach(widget);
        // Attaching twice to the same widget returns the same object, so a widget never gets two
        // eliders.
        QCOMPARE(ElidedText::attach(widget), elided);

        QVERIFY(elided->isElided());
        // U+2026 is the horizontal ellipsis that ends an elided text.
        QVERIFY(textOf(widget).endsWith(QChar(0x2026)));
        QVERIFY(widget->fontMetrics().horizontalAdvance(textOf(widget)) < 120);
        QCOMPARE(widget->toolTip(), kLong);
        QCOMPARE(elided->fullText(), kLong);

        // At 1100 px the whole text fits, so the full text returns and the tool-tip is cleared.
        widget->resize(1100, 30);
        QTRY_COMPARE(textOf(widget), kLong);
        QVERIFY(widget->toolTip().isEmpty());

        // A text set later is the new whole text, elided once narrow again.
        const QString other = kLong + QStringLiteral(" and more");
        setTextOf(widget, other);
        widget->resize(120, 30);
        QTRY_VERIFY(elided->isElided());
        QCOMPARE(elided->fullText(), other);
        QCOMPARE(widget->toolTip(), other);
    }

    void languageChangeFitsTheTranslation()
    {
        const QString english = AccountText::text(AccountText::kEnterEmail);
        QWidget window;
        auto *label = new TranslatedLabel(english, &window);
        window.resize(800, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Sized to its hint, the English text fits exactly, so attaching does not elide it.
        label->resize(label->sizeHint());
        ElidedText *elided = ElidedText::attach(label);
        QVERIFY(!elided->isElided());
        QVERIFY(label->toolTip().isEmpty());

        // Loading German triggers a language change. TranslatedLabel sets the German text, which
        // does not fit the English-sized label, so the elider takes it as the new whole text and
        // elides it.
        DovelTranslatorManage::instance()->load(QStringLiteral("de"));
        const QString german = AccountText::text(AccountText::kEnterEmail);
        QVERIFY2(german != english, "the German catalogue translates the account messages");
        QTRY_COMPARE(elided->fullText(), german);
        QVERIFY(elided->isElided());
        QCOMPARE(label->toolTip(), german);

        // Back in English the whole text fits again, and the tool-tip goes away.
        DovelTranslatorManage::instance()->load(QStringLiteral("en"));
        QTRY_COMPARE(label->text(), english);
        QVERIFY(label->toolTip().isEmpty());
    }
};

ZINTRA_TEST_MAIN(ElidedTextTest)
#include "tst_elidedtext.moc"
