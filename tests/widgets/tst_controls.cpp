/*
 * Tests the small widgets of the kit: labels, line edits and plain widgets that emit click, enter,
 * leave and focus signals; buttons that swap pictures by state; side-menu entries with counters
 * and elided titles; and the seek slider that maps a click position to a value. Widgets that need
 * focus or activation are placed in Window, which shows and activates a top-level with a vertical
 * layout. The helpers solid, iconColor and labelColor encode each state's picture as one flat
 * colour and read it back from the centre pixel, so a test can tell which picture is shown.
 */
#include "app/brandconfig.h"
#include "support/testmain.h"
#include "pointer.h"
#include "widgets/button.h"
#include "widgets/buttonv2.h"
#include "widgets/focusbutton.h"
#include "widgets/focuslineedit.h"
#include "widgets/iconredpointbutton.h"
#include "widgets/imagebutton.h"
#include "widgets/lslider.h"
#include "widgets/menubutton.h"
#include "widgets/menusubbutton.h"
#include "widgets/stdcheckiconbutton.h"
#include "widgets/stdiconhoverbutton.h"
#include "widgets/stdlabel.h"
#include "widgets/stdlineedit.h"
#include "widgets/stdwidget.h"

#include <QLabel>
#include <QPainterPath>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {
// A 16x16 pixmap of one colour, so the centre pixel identifies which state's picture is shown.
QPixmap solid(const QColor &color)
{
    QPixmap p(16, 16);
    p.fill(color);
    return p;
}
// Reads the centre pixel of the icon rendered at 16x16; 0 stands for no icon.
QRgb iconColor(const QIcon &icon)
{
    if (icon.isNull())
        return 0;
    return icon.pixmap(16, 16).toImage().pixel(8, 8);
}
// Same check for a label's pixmap, returning 0 when the label has none or it is empty.
QRgb labelColor(const QLabel *label)
{
    const QPixmap *p = label->pixmap();
    return p && !p->isNull() ? p->toImage().pixel(p->width() / 2, p->height() / 2) : 0;
}

// A top-level 400x300 host with a vertical layout, for tests that need a second widget to take
// focus.
struct Window {
    QWidget widget;
    QVBoxLayout *layout;
    Window()
        : layout(new QVBoxLayout(&widget))
    {
        widget.setGeometry(100, 100, 400, 300);
    }
    // Activates the window and waits for it to become active, since focus changes are only
    // delivered in an active window.
    bool show()
    {
        widget.show();
        widget.activateWindow();
        return QTest::qWaitForWindowActive(&widget);
    }
};
} // namespace

// Small widgets: labels, line edits and buttons that signal, picture buttons,
// side-menu entries and the seek slider.
class ControlsTest : public QObject
{
    Q_OBJECT
private slots:
    // The kit takes its colours from the brand configuration, as the program does.
    void initTestCase() { QVERIFY(loadBrandConfig()); }

    // A release alone, with no preceding press, counts as a click for both left and right buttons,
    // so each widget reports 2.
    void clicksFromAnyButton()
    {
        StdLabel label;
        StdWidget plain;
        FocusLineEdit edit;
        QSignalSpy labelClicks(&label, &StdLabel::sClicked);
        QSignalSpy plainClicks(&plain, &StdWidget::sClicked);
        QSignalSpy editClicks(&edit, &FocusLineEdit::clicked);
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
            pointer::release(&label, QPoint(2, 2), b);
            pointer::release(&plain, QPoint(2, 2), b);
            pointer::release(&edit, QPoint(2, 2), b);
        }
        QCOMPARE(labelClicks.count(), 2);
        QCOMPARE(plainClicks.count(), 2);
        QCOMPARE(editClicks.count(), 2);
    }

    // The second line edit gives Escape somewhere to send the focus.
    void lineEditKeepsEnterToItself()
    {
        Window window;
        auto *edit = new StdLineedit(&window.widget);
        auto *other = new QLineEdit(&window.widget);
        window.layout->addWidget(edit);
        window.layout->addWidget(other);
        QVERIFY(window.show());
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->setText("typed");
        QSignalSpy enter(edit, &StdLineedit::sEnter);
        QSignalSpy returned(edit, &QLineEdit::returnPressed);
        QSignalSpy focusOut(edit, &StdLineedit::sStdLineeditFocusOut);
        // Return emits sEnter instead of returnPressed and leaves the text and focus in place.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(returned.count(), 0);
        QCOMPARE(edit->text(), QString("typed"));
        QVERIFY(edit->hasFocus());
        // Escape drops the focus and reports the focus loss exactly once.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(focusOut.count(), 1);
    }

    void hoverButtonPictures()
    {
        Window window;
        auto *eye = new StdIconHoverButton(&window.widget);
        window.layout->addWidget(eye);
        eye->setCheckable(true);
        eye->setNormalPixmap(solid(Qt::red));
        eye->setHoverPixmap(solid(Qt::green));
        eye->setCheckedPixmap(solid(Qt::blue));
        eye->setCheckedHoverPixmap(solid(Qt::yellow));
        QVERIFY(window.show());
        // No picture is set until the pointer first enters.
        QVERIFY(eye->icon().isNull());
        pointer::enter(eye);
        QCOMPARE(iconColor(eye->icon()), qRgb(0, 255, 0));
        // The click checks the button while the pointer is over it, giving the checked-hover
        // picture.
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(iconColor(eye->icon()), qRgb(255, 255, 0));
        pointer::leave(eye);
        QCOMPARE(iconColor(eye->icon()), qRgb(0, 0, 255));
        eye->setChecked(false);
        // After unchecking, a further leave refreshes the picture to the normal one.
        pointer::leave(eye);
        QCOMPARE(iconColor(eye->icon()), qRgb(255, 0, 0));
    }

    void checkIconButtonGrowsWithItsHeight()
    {
        Window window;
        auto *check = new StdCheckIconButton(&window.widget);
        check->setText("Subtitles");
        check->setFixedSize(200, 40);
        QVERIFY(window.show());
        // A fixed height of 40 sets the icon size to 40, and the icon label is placed as a 40x40
        // square at the left edge.
        QTRY_COMPARE(check->iconSize(), 40);
        const QLabel *icon = check->findChild<QLabel *>();
        QCOMPARE(icon->size(), QSize(40, 40));
        QCOMPARE(icon->x(), 0);
        QVERIFY(check->styleSheet().contains("padding-left: 32px; text-align: left; font-size: 24px;"));
        check->setStyleSheet(check->styleSheet());
        // Setting the style sheet again must not add a second copy of the button's own block.
        QCOMPARE(check->styleSheet().count("StdCheckIconButton { border: 0;"), 1);
        QVERIFY(!QPixmap(":/image/paste_url/checkbox.png").isNull());
        QVERIFY(!QPixmap(":/image/paste_url/zintra/checkbox_checked.png").isNull());
        const QRgb unchecked = labelColor(icon);
        check->setChecked(true);
        // Checking swaps the label's picture, so its centre colour changes.
        QVERIFY(labelColor(icon) != unchecked);
    }

    void buttonSignals()
    {
        Window window;
        auto *button = new Button(&window.widget);
        auto *other = new QPushButton("other", &window.widget);
        window.layout->addWidget(button);
        window.layout->addWidget(other);
        QVERIFY(window.show());
        QSignalSpy enabled(button, &Button::sEnable);
        QSignalSpy entered(button, &Button::sEnter);
        QSignalSpy left(button, &Button::sLeave);
        QSignalSpy focusOut(button, &Button::sFocusOut);
        QSignalSpy toggled(button, &Button::sToggled);
        button->setEnabled(false);
        button->setEnabled(true);
        // sEnable fires on each change and carries the new state: first false, then true.
        QCOMPARE(enabled.count(), 2);
        QCOMPARE(enabled.at(0).at(0).toBool(), false);
        QCOMPARE(enabled.at(1).at(0).toBool(), true);

        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        // Disabling the focused button takes its focus away, which emits sFocusOut. While it is
        // disabled, enter and leave emit nothing.
        button->setEnabled(false);
        pointer::enter(button);
        pointer::leave(button);
        QCOMPARE(entered.count(), 0);
        QCOMPARE(left.count(), 0);
        QTRY_VERIFY(focusOut.count() >= 1);
        button->setEnabled(true);
        pointer::enter(button);
        QCOMPARE(entered.count(), 1);

        button->setCheckable(true);
        QTest::mouseClick(button, Qt::LeftButton);
        button->setChecked(false);
        // sToggled fires both for a user click and for a programmatic setChecked.
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);
        QCOMPARE(toggled.at(1).at(0).toBool(), false);
    }

    void buttonKeepsItsMnemonic()
    {
        Window window;
        auto *button = new Button(&window.widget);
        button->setText("&Go");
        window.layout->addWidget(button);
        QVERIFY(window.show());
        QSignalSpy clicked(button, &QPushButton::clicked);
        // Alt+G on the window must reach the button through the ampersand in its text.
        QTest::keyClick(&window.widget, Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1);
    }

    void buttonV2Painting()
    {
        ButtonV2 button;
        button.resize(100, 32);
        button.setRadius(4);
        const QPainterPath path = button.outline();
        // The outline is inset by half a pixel, so a 100x32 button gives 0.5,0.5,99x31 and a
        // 1-pixel stroke lands on whole pixels.
        QCOMPARE(path.boundingRect(), QRectF(0.5, 0.5, 99, 31));
        QSignalSpy entered(&button, &ButtonV2::sEnter);
        // The first colour is used while hovered and the second otherwise, which is why red is
        // current before any enter.
        button.setBackgroundColors(Qt::green, Qt::red);
        QCOMPARE(button.currentBackground(), QColor(Qt::red));
        button.setEnabled(false);
        // Even when disabled, entering emits sEnter and switches to the hover colour.
        pointer::enter(&button);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(button.currentBackground(), QColor(Qt::green));
        pointer::leave(&button);
        QCOMPARE(button.currentBackground(), QColor(Qt::red));
        const QImage image = button.grab().toImage();
        QCOMPARE(QColor(image.pixel(50, 16)), QColor(Qt::red));
    }

    void focusButtonKeepsFocusOverTheUserPanel()
    {
        Window window;
        auto *button = new FocusButton(&window.widget);
        auto *other = new QPushButton("other", &window.widget);
        auto *panel = new QWidget(&window.widget);
        // The object name marks the panel; while the cursor is over it, the focus button keeps its
        // focus.
        panel->setObjectName("mid_user_wd");
        panel->setMinimumHeight(60);
        auto *inside = new QWidget(panel);
        inside->setGeometry(0, 0, 200, 60);
        window.layout->addWidget(button);
        window.layout->addWidget(other);
        window.layout->addWidget(panel);
        QVERIFY(window.show());
        QSignalSpy unfocus(button, &FocusButton::sUnfocus);

        QCursor::setPos(inside->mapToGlobal(QPoint(20, 20)));
        QTRY_COMPARE(QApplication::widgetAt(QCursor::pos()), inside);
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        // With the cursor over the panel's child, moving focus to the other button is refused and
        // no sUnfocus is emitted.
        other->setFocus();
        QCOMPARE(unfocus.count(), 0);
        QVERIFY(button->hasFocus());

        // Moves the cursor to a point where no widget lies, after which focus can leave and
        // sUnfocus fires once.
        QCursor::setPos(1590, 990);
        QTRY_VERIFY(!QApplication::widgetAt(QCursor::pos()));
        other->setFocus();
        QCOMPARE(unfocus.count(), 1);
        QVERIFY(other->hasFocus());
    }

    void imageButtonStates()
    {
        ImageButton tab;
        QCOMPARE(tab.text(), QString("123"));
        QVERIFY(tab.styleSheet().contains("color:#797979}"));
        QVERIFY(tab.styleSheet().contains("QLabel:hover{font-weight:460;font-size: 14px;;line-height: 16px;color:#1C8DFC}"));
        // Arguments are the normal, hover and selected icon paths.
        tab.setIcons(":/n", ":/h", ":/s");
        tab.setSelected(true);
        QCOMPARE(tab.shownIcon(), QString(":/s"));
        // Setting the icons again while selected shows the normal one, and enter and leave keep
        // it.
        tab.setIcons(":/n", ":/h", ":/s");
        QCOMPARE(tab.shownIcon(), QString(":/n"));
        pointer::enter(&tab);
        pointer::leave(&tab);
        QCOMPARE(tab.shownIcon(), QString(":/n"));
        tab.setSelected(false);
        // Once deselected, hovering shows the hover icon and the style sheet starts with the blue
        // colour.
        pointer::enter(&tab);
        QCOMPARE(tab.shownIcon(), QString(":/h"));
        QVERIFY(tab.styleSheet().startsWith("QLabel{font-weight:460;font-size: 14px;line-height: 16px;;color:#1C8DFC}"));
        QSignalSpy clicked(&tab, &ImageButton::sClicked);
        // A right-button press alone emits sClicked.
        pointer::press(&tab, QPoint(2, 2), Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
    }

    void redPointButton()
    {
        Window window;
        auto *paste = new IconRedPointButton(&window.widget);
        paste->setFixedSize(40, 32);
        paste->setNormalPixmap(solid(Qt::red));
        paste->setHoverPixmap(solid(Qt::green));
        paste->setPressedPixmap(solid(Qt::blue));
        paste->setDisabledPixmap(solid(Qt::gray));
        QVERIFY(window.show());
        // On a 40x32 button the red point sits at 28,4.
        QTRY_COMPARE(paste->redPoint()->pos(), QPoint(28, 4));
        // The rectangle gives only the point's size: it stays at 28,4 and is 9x9 with radius 4.
        paste->setRedPoint(true, QRect(0, 0, 9, 9));
        QVERIFY(paste->redPoint()->styleSheet().contains("border-radius: 4px;"));
        QVERIFY(paste->redPoint()->styleSheet().contains("rgb(255, 85, 85)"));
        QCOMPARE(paste->redPoint()->geometry(), QRect(28, 4, 9, 9));
        QVERIFY(paste->redPoint()->isVisible());

        pointer::enter(paste);
        // Pressed shows blue; release returns to the hover picture while the pointer is still over
        // the button.
        pointer::press(paste, QPoint(10, 10));
        QCOMPARE(iconColor(paste->icon()), qRgb(0, 0, 255));
        pointer::release(paste, QPoint(10, 10));
        QCOMPARE(iconColor(paste->icon()), qRgb(0, 255, 0));
        pointer::leave(paste);
        QCOMPARE(iconColor(paste->icon()), qRgb(255, 0, 0));
        // Disabled shows grey, even on enter; re-enabling returns to the normal picture.
        paste->setEnabled(false);
        QCOMPARE(iconColor(paste->icon()), QColor(Qt::gray).rgb());
        pointer::enter(paste);
        QCOMPARE(iconColor(paste->icon()), QColor(Qt::gray).rgb());
        paste->setEnabled(true);
        QCOMPARE(iconColor(paste->icon()), qRgb(255, 0, 0));
    }

    // Rows: above 99 the counter reads "99+" and keeps the given 24 width; smaller numbers narrow
    // it to 20, and 0 hides it.
    void menuButtonNumber_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("visible");
        QTest::newRow("100") << 100u << "99+" << 24 << true;
        QTest::newRow("99") << 99u << "99" << 20 << true;
        QTest::newRow("0") << 0u << "0" << 20 << false;
    }
    void menuButtonNumber()
    {
        QFETCH(uint, count);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, visible);
        QWidget host;
        auto *entry = new MenuButton(&host);
        auto *sub = new MenuSubButton(&host);
        host.show();
        // Both entry kinds share the counter code through MenuButtonBase, so each must give the
        // same text, geometry and visibility.
        for (MenuButtonBase *b : {static_cast<MenuButtonBase *>(entry), static_cast<MenuButtonBase *>(sub)}) {
            b->setNumberGeometry(QRect(139, 10, 24, 13));
            b->setNumber(count);
            QCOMPARE(b->numberLabel()->text(), text);
            QCOMPARE(b->numberLabel()->geometry(), QRect(139, 10, width, 13));
            QCOMPARE(b->numberLabel()->isVisible(), visible);
        }
    }

    void menuButtonChecking()
    {
        QWidget host;
        auto *home = new MenuButton(&host);
        auto *downloads = new MenuButton(&host);
        downloads->move(0, 40);
        host.resize(220, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        home->setHeadPixmaps(solid(Qt::red), solid(Qt::blue));
        // The head icon is 16x16 at 11,8; the title fills the space from x 36 to the right edge,
        // 200 - 36 = 164 wide.
        QCOMPARE(home->headLabel()->geometry(), QRect(11, 8, 16, 16));
        home->setTitle("Home");
        QCOMPARE(home->titleLabel()->geometry(), QRect(36, 0, 164, 32));
        QVERIFY(home->styleSheet().contains("background:rgb(255, 85, 85)"));
        // Checked in the brand's accent.
        QVERIFY(home->styleSheet().contains("QPushButton:checked{ background: rgb(83, 170, 255); }"));

        // Checked shows the tail, the second head picture and white title text; hover and leave
        // keep these.
        home->setChecked(true);
        QVERIFY(home->tailLabel()->isVisible());
        QCOMPARE(labelColor(home->headLabel()), qRgb(0, 0, 255));
        QCOMPARE(home->titleLabel()->styleSheet(), QString("color: #FFFFFF;"));
        pointer::enter(home);
        pointer::leave(home);
        QCOMPARE(labelColor(home->headLabel()), qRgb(0, 0, 255));
        QCOMPARE(home->titleLabel()->styleSheet(), QString("color: #FFFFFF;"));

        // Entries exclude each other.
        downloads->setChecked(true);
        QVERIFY(!home->isChecked());
        QVERIFY(!home->tailLabel()->isVisible());
        QCOMPARE(labelColor(home->headLabel()), qRgb(255, 0, 0));
        QCOMPARE(home->titleLabel()->styleSheet(), QString("color: #5C5C5C;"));

        // A title longer than the entry ends in "…" with the whole title as
        // tool-tip, and follows the entry's width.
        const QString longTitle = QStringLiteral("Wird heruntergeladen, bitte warten");
        downloads->setTitle(longTitle);
        downloads->resize(150, 32);
        // The title follows the width: 150 - 36 = 114, too narrow for the text, which is then
        // elided with the full text as tool-tip.
        QCOMPARE(downloads->titleLabel()->geometry(), QRect(36, 0, 114, 32));
        QTRY_VERIFY(downloads->titleLabel()->text().endsWith(QChar(0x2026)));
        QCOMPARE(downloads->titleLabel()->toolTip(), longTitle);
        // At 600 wide the full title fits again and the tool-tip is cleared.
        downloads->resize(600, 32);
        QCOMPARE(downloads->titleLabel()->geometry(), QRect(36, 0, 564, 32));
        QTRY_COMPARE(downloads->titleLabel()->text(), longTitle);
        QCOMPARE(downloads->titleLabel()->toolTip(), QString());

        auto *sub = new MenuSubButton(&host);
        sub->setChecked(true);
        // The sub-entry was checked before its pictures were set, yet it shows the first picture;
        // its head is 14x14 at 11,9.
        sub->setHeadPixmaps(solid(Qt::red), solid(Qt::blue));
        QCOMPARE(sub->headLabel()->geometry(), QRect(11, 9, 14, 14));
        QCOMPARE(labelColor(sub->headLabel()), qRgb(255, 0, 0));
    }

    // Rows derive the value as minimum + range * x / 200: 50 of 200 over 0..1000 gives 250, 199
    // over 0..100 gives 99.5, truncated to 99, 100 over 10..110 gives 60, and x outside the slider
    // clamps to an end.
    void sliderValue_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("value");
        QTest::newRow("quarter") << 0 << 1000 << 50 << 250;
        QTest::newRow("truncates") << 0 << 100 << 199 << 99;
        QTest::newRow("left of the slider") << 0 << 1000 << -10 << 0;
        QTest::newRow("right of its end") << 0 << 1000 << 210 << 1000;
        QTest::newRow("minimum kept") << 10 << 110 << 0 << 10;
        QTest::newRow("range with a minimum") << 10 << 110 << 100 << 60;
    }
    void sliderValue()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, x);
        QFETCH(int, value);
        LSlider slider(Qt::Horizontal);
        slider.setRange(minimum, maximum);
        slider.resize(200, 20);
        QSignalSpy seek(&slider, &LSlider::clickvValueChanged);
        // The press is kept inside the 200-wide slider while the release carries the raw x, and
        // exactly one seek signal must result.
        pointer::press(&slider, QPoint(qBound(0, x, 199), 10), Qt::RightButton);
        pointer::release(&slider, QPoint(x, 10), Qt::RightButton);
        QCOMPARE(seek.count(), 1);
        QCOMPARE(seek.first().at(0).toInt(), value);
    }

    void verticalSliderUsesItsHeight()
    {
        LSlider slider(Qt::Vertical);
        slider.setRange(0, 100);
        slider.resize(20, 200);
        // Vertical values count from the bottom: y 150 of 200 leaves 50, giving 25, and y 0 gives
        // the maximum 100.
        QCOMPARE(slider.valueAt(QPoint(5, 150)), 25);
        QCOMPARE(slider.valueAt(QPoint(5, 0)), 100);
        LSlider empty(Qt::Horizontal);
        empty.setRange(5, 50);
        // A zero-width slider returns its minimum instead of dividing by its size.
        empty.resize(0, 20);
        QCOMPARE(empty.valueAt(QPoint(3, 3)), 5);
    }

    void widgetSignalsPointerAndFocus()
    {
        Window window;
        auto *plain = new StdWidget(&window.widget);
        plain->setFocusPolicy(Qt::StrongFocus);
        auto *other = new QLineEdit(&window.widget);
        window.layout->addWidget(plain);
        window.layout->addWidget(other);
        QVERIFY(window.show());
        QSignalSpy entered(plain, &StdWidget::sEnter);
        QSignalSpy left(plain, &StdWidget::sLeave);
        QSignalSpy focusOut(plain, &StdWidget::sFocusOut);
        // Enter, leave and the focus moving to the line edit each emit their signal exactly once.
        pointer::enter(plain);
        pointer::leave(plain);
        plain->setFocus();
        QTRY_VERIFY(plain->hasFocus());
        other->setFocus();
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
        QCOMPARE(focusOut.count(), 1);
    }
};

// Supplies the application object and runs the slots above in declaration order.
ZINTRA_TEST_MAIN(ControlsTest)
#include "tst_controls.moc"
