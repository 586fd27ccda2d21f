/*
 * Qt Test cases for the dropdown widgets. Most slots place a box inside a shown host window and
 * drive it with showPopup, mouse clicks, key presses, resizes or wheel events, then check what the
 * box reports back. The checks cover the popup container's window flags and minimum height, the
 * cap of about six rows before scrolling, and a style sheet rebuilt from a margin that depends on
 * height. They also cover the arrow pixmap swapping between down and up images, and the item view
 * placing icons on the right. Label pixmaps and resource images are both converted to ARGB32, so
 * QImage comparisons fail only on pixels.
 */
#include "support/testmain.h"
#include "pointer.h"
#include "widgets/comboview.h"
#include "widgets/icondropdown.h"
#include "widgets/stdicondropdown.h"
#include "widgets/stdicondropdowngray.h"

#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>

namespace {
// Returns the label's pixmap as an ARGB32 image, or a null QImage when the label has none, so a
// missing pixmap makes the comparison fail instead of dereferencing null.
QImage shown(const QLabel *label)
{
    const QPixmap *pixmap = label->pixmap();
    return pixmap ? pixmap->toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
}
// Loads an image, here from Qt resources, in the same ARGB32 format as shown(), so that equal
// pixels compare equal whatever format the file was stored in.
QImage picture(const char *path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Makes the protected viewOptions of ComboView public, so listPutsIconsRight can inspect the style
// option the view builds for its items.
class OpenComboView : public ComboView
{
public:
    using ComboView::viewOptions;
};

// A solid 16x16 red icon for tests that need an item whose icon would visibly change the
// rendering.
QIcon redIcon()
{
    QPixmap p(16, 16);
    p.fill(Qt::red);
    return QIcon(p);
}
} // namespace

class DropdownsTest : public QObject
{
    Q_OBJECT
private slots:
    void firstDropdownTurnsOffComboAnimation()
    {
        // Switched on first, so the check below proves that constructing the box turns the
        // application-wide combo animation off.
        QApplication::setEffectEnabled(Qt::UI_AnimateCombo, true);
        StdIconDropdown box;
        QVERIFY(!QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
        QVERIFY(qobject_cast<ComboView *>(box.view()));
        QWidget *popup = box.popupContainer();
        // Masks the flags so only the three popup flags are compared, whatever other window flags
        // the container carries.
        QCOMPARE(popup->windowFlags() & (Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
                 Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(box.maxVisibleItems(), 6);
    }

    // Expected minimum heights are 10 plus 28 per item: 1 item gives 38, 3 give 94 and 6 give 178.
    // They stop growing at eight items' worth, 234, so twelve items expect the same as eight.
    void popupHeight_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("minimumHeight");
        QTest::newRow("empty") << 0 << 10;
        QTest::newRow("one") << 1 << 38;
        QTest::newRow("three") << 3 << 94;
        QTest::newRow("six") << 6 << 178;
        QTest::newRow("eight") << 8 << 234;
        QTest::newRow("twelve") << 12 << 234;
    }
    void popupHeight()
    {
        QFETCH(int, items);
        QFETCH(int, minimumHeight);
        QWidget host;
        auto *box = new IconDropdown(&host);
        box->setGeometry(10, 10, 200, 30);
        host.resize(300, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (int i = 0; i < items; ++i)
            box->addItem(QString("Language %1").arg(i));
        // Sized for all of its items when it opens, not one item behind.
        box->showPopup();
        QWidget *popup = box->popupContainer();
        // Checked before the event loop runs, so the minimum height must already count the items
        // that were added just before showPopup.
        QCOMPARE(popup->minimumHeight(), minimumHeight);
        // For the empty row only the minimum height is checked; visibility and actual height are
        // compared only when there are items.
        if (items > 0) {
            QTRY_VERIFY(popup->isVisible());
            QVERIFY(popup->height() >= minimumHeight);
        }
        box->hidePopup();
    }

    void sixRowsThenScrolling()
    {
        QWidget host;
        auto *box = new StdIconDropdownGray(&host);
        box->setGeometry(10, 10, 200, 30);
        host.resize(300, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (int i = 0; i < 10; ++i)
            box->addItem(QString("Item %1").arg(i));
        box->showPopup();
        QTRY_VERIFY(box->popupContainer()->isVisible());
        // Ten items are more than the popup shows at once, so the vertical scroll bar must have a
        // range.
        QVERIFY(box->view()->verticalScrollBar()->maximum() > 0);
        const int row = box->view()->visualRect(box->model()->index(0, 0)).height();
        QVERIFY(row > 0);
        // Measured against the first row's height; a bound of seven rows leaves one row of slack
        // over six and would still fail if all ten rows were shown.
        QVERIFY(box->view()->viewport()->height() <= 7 * row);
        box->hidePopup();
    }

    void templateFollowsHeight()
    {
        QWidget host;
        auto *box = new IconDropdown(&host);
        // Before the box is shown, its style sheet is exactly the filled template with a 6px top
        // margin.
        const QString t6 = box->filledTemplate();
        QVERIFY(t6.contains("margin: 6px 0 0 0;"));
        QCOMPARE(box->styleSheet(), t6);
        box->setGeometry(10, 10, 200, 30);
        host.resize(300, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Raising the height from 30 to 40 moves the margin to 8px, and the style sheet then holds
        // the new template ahead of the old one, t8 + t6.
        box->setGeometry(10, 10, 200, 40);
        QTRY_VERIFY(box->filledTemplate().contains("margin: 8px 0 0 0;"));
        const QString t8 = box->filledTemplate();
        QCOMPARE(box->styleSheet(), t8 + t6);
        QCOMPARE(box->arrowLabel()->size(), QSize(12, 12));
        // Going back to 30 restores the 6px template, but the style sheet stays t8 + t6 instead of
        // gaining a third copy.
        box->setGeometry(10, 10, 200, 30);
        QTRY_COMPARE(box->filledTemplate(), t6);
        QCOMPARE(box->styleSheet(), t8 + t6);
        // A sheet that holds the template is applied as it is.
        const QString own = "padding-left: 0 12px;" + t6;
        box->setStyleSheet(own);
        QCOMPARE(box->styleSheet(), own);
    }

    void grayBlockFollowsHeight()
    {
        QWidget host;
        auto *box = new StdIconDropdownGray(&host);
        // The gray box keeps its own rules at the start of its style sheet, and the margin rule
        // inside them moves to 8px once the box is 40 px tall.
        QVERIFY(box->styleSheet().startsWith(box->ownRules()));
        QVERIFY(box->ownRules().contains("margin: 6px 0 0 0;"));
        host.resize(300, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        box->setGeometry(10, 10, 200, 40);
        QTRY_VERIFY(box->ownRules().contains("margin: 8px 0 0 0;"));
        QVERIFY(box->styleSheet().startsWith(box->ownRules()));
        // The gray box has an 8x5 arrow and a 26x26 icon, against the 12x12 arrow of IconDropdown
        // above.
        QCOMPARE(box->arrowLabel()->size(), QSize(8, 5));
        QCOMPARE(box->iconLabel()->size(), QSize(26, 26));
    }

    void arrowFollowsThePopup()
    {
        QWidget host;
        auto *box = new IconDropdown(&host);
        box->setGeometry(10, 10, 200, 30);
        box->addItem("None");
        box->addItem("English");
        host.resize(300, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(shown(box->arrowLabel()), picture(":/image/std_dropdown.png"));
        // A click in the middle of the 200x30 box opens the popup, and the arrow must already be
        // the up image before the container becomes visible.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
        QVERIFY(box->isPopupOpen());
        QCOMPARE(shown(box->arrowLabel()), picture(":/image/std_dropup.png"));
        QTRY_VERIFY(box->popupContainer()->isVisible());
        // Escape sent to the list view closes the popup, after which the open flag and the down
        // arrow must both be back.
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QTRY_VERIFY(!box->popupContainer()->isVisible());
        QVERIFY(!box->isPopupOpen());
        QCOMPARE(shown(box->arrowLabel()), picture(":/image/std_dropdown.png"));
    }

    void grayArrowPixmapGivesWayToTheUpArrow()
    {
        QWidget host;
        auto *box = new StdIconDropdownGray(&host);
        box->setGeometry(10, 10, 200, 30);
        box->addItem("One");
        host.resize(300, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QPixmap custom(8, 5);
        custom.fill(Qt::green);
        // A custom arrow replaces the default while closed. Opening still shows the up image, and
        // closing shows the standard down image rather than the custom one.
        box->setArrowPixmap(custom);
        QCOMPARE(shown(box->arrowLabel()), custom.toImage().convertToFormat(QImage::Format_ARGB32));
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
        QCOMPARE(shown(box->arrowLabel()), picture(":/image/std_dropup.png"));
        box->hidePopup();
        QCOMPARE(shown(box->arrowLabel()), picture(":/image/std_dropdown.png"));
    }

    void wheelNeverChangesTheChoice()
    {
        StdIconDropdown box;
        box.addItems({"a", "b", "c"});
        box.setCurrentIndex(1);
        // One wheel notch downwards (angle delta -120) is sent straight to the box, and the
        // current index must stay at 1.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
        QCOMPARE(box.currentIndex(), 1);
    }

    void closedBoxNeverDrawsTheItemIcon()
    {
        StdIconDropdown plain;
        StdIconDropdown withIcon;
        plain.addItem("English");
        withIcon.addItem(redIcon(), "English");
        plain.resize(200, 30);
        withIcon.resize(200, 30);
        // The two boxes differ only in the item's icon, so identical grabs prove the closed box
        // does not paint it.
        QCOMPARE(withIcon.grab().toImage(), plain.grab().toImage());
    }

    void listPutsIconsRight()
    {
        OpenComboView view;
        QStandardItemModel model;
        model.appendRow(new QStandardItem(redIcon(), "English"));
        view.setModel(&model);
        const QStyleOptionViewItem option = view.viewOptions();
        // The text is left-aligned and vertically centred, and the decoration is placed to the
        // right of the text.
        QCOMPARE(option.displayAlignment, Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(option.decorationPosition, QStyleOptionViewItem::Right);
        QCOMPARE(option.decorationAlignment, Qt::AlignRight | Qt::AlignCenter);
    }
};

ZINTRA_TEST_MAIN(DropdownsTest)
#include "tst_dropdowns.moc"
