/*
 * Checks each style sheet setter by the text it leaves on a plain QWidget, either compared whole
 * or through the values helper, which collects every value of one property in sheet order. Each
 * setter is expected to replace the widget's sheet rather than append to it, and to insert colour
 * arguments unchanged. Data rows for the slider pin how its sizes derive from one thickness
 * argument.
 */
#include "support/testmain.h"
#include "widgets/stylesheets.h"

#include <QRegularExpression>

namespace {
// Values of one property in the order they appear.
QStringList values(const QString &sheet, const QString &property)
{
    QStringList out;
    // The property must follow '{' or ';' and be followed directly by ':'. So 'height' does not
    // match inside 'max-height' or 'min-height', and 'border' does not match 'border-radius'. The
    // captured value runs up to the next ';'.
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("[{;]") + QRegularExpression::escape(property) + QStringLiteral(":([^;]*);"))
            .globalMatch(sheet);
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}
} // namespace

class StyleSheetsTest : public QObject
{
    Q_OBJECT
private slots:
    void pushButton()
    {
        QWidget w;
        // The earlier QWidget rule must be gone afterwards: the setter replaces the whole sheet.
        w.setStyleSheet(QStringLiteral("QWidget{color:red;}"));
        // The expected text shows the argument order: normal background, normal colour, hover
        // background, hover colour, pressed background, pressed colour.
        setPushButtonStyleSheet(&w, "#fff", "#000", "rgb(1, 2, 3)", "blue", "#eee", "#111");
        QCOMPARE(w.styleSheet(),
                 QStringLiteral("QPushButton{border-style:none;padding:10px;border-radius:5px;color:#000;background:#fff;}"
                                "QPushButton:hover{color:blue;background:rgb(1, 2, 3);}"
                                "QPushButton:pressed{color:#111;background:#eee;}"));
    }

    void lineEdit()
    {
        QWidget w;
        // The normal border colour comes first and the focus border colour second.
        setLineEditStyleSheet(&w, "gray", "#0a84ff");
        QCOMPARE(w.styleSheet(),
                 QStringLiteral("QLineEdit{border-style:none;padding:3px;border-radius:5px;border:2px solid gray;}"
                                "QLineEdit:focus{border:2px solid #0a84ff;}"));
    }

    void progressBarRadiusIsTheHeight()
    {
        QWidget w;
        // The last argument, 8, becomes both max-height and the radius in both rules.
        setProgressBarStyleSheet(&w, "#ddd", "#0f0", 8);
        const QString s = w.styleSheet();
        QCOMPARE(values(s, "max-height"), QStringList({"8px"}));
        QCOMPARE(values(s, "border-radius"), QStringList({"8px", "8px"}));
        QCOMPARE(values(s, "border"), QStringList({"1px solid #ddd"}));
        QCOMPARE(values(s, "background-color"), QStringList({"#0f0"}));
    }

    void sliderSizes_data()
    {
        QTest::addColumn<int>("t");
        QTest::addColumn<QStringList>("heights");
        QTest::addColumn<QStringList>("widths");
        QTest::addColumn<QStringList>("radii");
        QTest::addColumn<QStringList>("marginTop");
        // Groove rules first, then the handle, per orientation.
        QTest::newRow("10") << 10 << QStringList{"10px", "10px", "10px", "18px"}
                            << QStringList{"17px", "10px", "10px", "10px"}
                            << QStringList{"5px", "5px", "5px", "8px", "5px", "5px", "5px", "8px"}
                            << QStringList{"-4px"};
        // With t = 1 the halved sizes round down to 0px. The margin is half the gap between handle
        // and groove, negated: (18 - 10) / 2 gives -4 for t = 10, and (2 - 1) / 2 gives 0, written
        // as -0px, for t = 1.
        QTest::newRow("1") << 1 << QStringList{"1px", "1px", "1px", "2px"} << QStringList{"1px", "1px", "1px", "1px"}
                           << QStringList{"0px", "0px", "0px", "0px", "0px", "0px", "0px", "0px"}
                           << QStringList{"-0px"};
    }

    void sliderSizes()
    {
        QFETCH(int, t);
        QFETCH(QStringList, heights);
        QFETCH(QStringList, widths);
        QFETCH(QStringList, radii);
        QFETCH(QStringList, marginTop);
        QWidget w;
        setSliderStyleSheet(&w, "#ccc", "#f00", "#00f", t);
        const QString s = w.styleSheet();
        QCOMPARE(values(s, "height"), heights);
        QCOMPARE(values(s, "width"), widths);
        QCOMPARE(values(s, "border-radius"), radii);
        QCOMPARE(values(s, "margin-top"), marginTop);
        QCOMPARE(values(s, "margin-left"), marginTop);
        // The third colour is the 0.8 stop of the handle gradient, once per orientation.
        QCOMPARE(s.count(QLatin1String("stop:0.8 #00f")), 2);
        const QStringList backgrounds = values(s, "background");
        // Eight backgrounds, four per orientation: two groove rules in the first colour, the
        // filled part in the second, then the gradient handle. Both handles are identical.
        QCOMPARE(backgrounds.size(), 8);
        QCOMPARE(backgrounds.mid(0, 3), QStringList({"#ccc", "#ccc", "#f00"}));
        QCOMPARE(backgrounds.mid(4, 3), QStringList({"#ccc", "#ccc", "#f00"}));
        QVERIFY(backgrounds.at(3).startsWith(QLatin1String("qradialgradient(")));
        QCOMPARE(backgrounds.at(7), backgrounds.at(3));
    }

    void indicators()
    {
        QWidget radio;
        QWidget check;
        setRadioButtonStyleSheet(&radio, "#999", "#07f", 14, 7);
        setCheckBoxStyleSheet(&check, "#999", "#07f", 14, 7);
        const QString r = radio.styleSheet();
        // Width and height take the 14 and the radius takes the 7.
        QVERIFY(r.startsWith(QLatin1String("QRadioButton::indicator{border-radius:7px;width:14px;height:14px;}")));
        QVERIFY(r.contains(QLatin1String("QRadioButton::indicator::unchecked{background:qradialgradient(spread:pad,"
                                         "cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.6 #FFFFFF,stop:0.7 #999);}")));
        QVERIFY(r.endsWith(QLatin1String("QRadioButton::indicator::checked{background:qradialgradient(spread:pad,"
                                         "cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0 #07f,stop:0.3 #07f,"
                                         "stop:0.4 #FFFFFF,stop:0.6 #FFFFFF,stop:0.7 #07f);}")));
        // The check box sheet must be the radio sheet with only the class name swapped.
        QString asCheckBox = r;
        asCheckBox.replace(QLatin1String("QRadioButton"), QLatin1String("QCheckBox"));
        QCOMPARE(check.styleSheet(), asCheckBox);
    }

    void scrollBar()
    {
        QWidget w;
        // The expected text shows the argument order: background, handle, hover, pressed, minimum
        // handle length 20, radius 0, thickness 10.
        setScrollBarStyleSheet(&w, "#fff", "rgb(217, 217, 217)", "#aaa", "#888", 20, 0, 10);
        const QString s = w.styleSheet();
        QVERIFY(s.startsWith(QLatin1String(
            "QScrollBar:horizontal{background:#fff;padding:0px 0px 0px 0px;border-radius: 0px;height:10px;}"
            "QScrollBar::handle:horizontal{background:rgb(217, 217, 217);min-width:20px;border-radius: 0px;}"
            "QScrollBar::handle:horizontal:hover{background:#aaa;}"
            "QScrollBar::handle:horizontal:pressed{background:#888;}"
            "QScrollBar::add-page:horizontal{background:#fff;}"
            "QScrollBar::sub-page:horizontal{background:#fff;}"
            "QScrollBar::add-line:horizontal{background:none;}"
            "QScrollBar::sub-line:horizontal{background:none;}")));
        // Only the vertical page rules carry the radius.
        QVERIFY(s.endsWith(QLatin1String(
            "QScrollBar:vertical{background:#fff;padding:0px 0px 0px 0px;border-radius: 0px;width:10px;}"
            "QScrollBar::handle:vertical{background:rgb(217, 217, 217);min-height:20px;border-radius: 0px;}"
            "QScrollBar::handle:vertical:hover{background:#aaa;}"
            "QScrollBar::handle:vertical:pressed{background:#888;}"
            "QScrollBar::add-page:vertical{background:#fff;border-radius: 0px;}"
            "QScrollBar::sub-page:vertical{background:#fff;border-radius: 0px;}"
            "QScrollBar::add-line:vertical{background:none;}"
            "QScrollBar::sub-line:vertical{background:none;}")));
    }

    // A "%" in a colour text must reach the sheet as it is.
    void colourTextsAreInsertedUnchanged()
    {
        QWidget w;
        // The focus colour is literally %1, so any placeholder substitution inside the setter
        // would change the focus rule.
        setLineEditStyleSheet(&w, "rgba(0, 0, 0, 50%)", "%1");
        QVERIFY(w.styleSheet().contains(QLatin1String("2px solid rgba(0, 0, 0, 50%);")));
        QVERIFY(w.styleSheet().contains(QLatin1String("QLineEdit:focus{border:2px solid %1;}")));
    }
};

ZINTRA_TEST_MAIN(StyleSheetsTest)
#include "tst_stylesheets.moc"
