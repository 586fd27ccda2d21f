/*
 * Tests the frameless, shadowed dialog base and the standard message box built on it, using
 * synthetic mouse and key events from pointer.h. FormDialog sets dialogs up the way derived ones
 * do: a fixed 300x200 content frame inside a 20-pixel shadow margin. showAt places a window and
 * waits until it is really there, so later geometry checks start from known coordinates. Each slot
 * builds its own dialog and checks one behaviour: the drag band, screen clamping, edge resize,
 * maximise and restore, key handling, the mask layer or centring. The last slot, question, gets
 * its answer from a box clicked inside that box's own modal loop.
 */
#include "app/brandconfig.h"
#include "support/testmain.h"
#include "pointer.h"
#include "widgets/basedialog.h"
#include "widgets/stdmessagebox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {
// A dialog as derived dialogs build one: a fixed form in the content frame,
// caption hidden, movable.
class FormDialog : public BaseDialog
{
public:
    // The true second argument gives the shadowed dialog; withoutShadowNothingMoves shows that
    // with false, presses neither drag nor maximise. captionHeight becomes the drag band's height
    // below the shadow margin.
    explicit FormDialog(int captionHeight, QWidget *parent = nullptr)
        : BaseDialog(parent, true)
    {
        // The frame must be sized before adjustToContent so the dialog fits 300x200 plus 20 on
        // each side, giving 340x240.
        m_mainFrame->resize(300, 200);
        m_mainFrame->setMinimumSize(200, 120);
        m_okButton = new QPushButton("OK", m_mainFrame);
        m_okButton->setDefault(true);
        m_okButton->move(10, 10);
        // Sets the draggable strip; with 24 it ends at 20 + 24 = 44 from the dialog's top, as
        // dragBand checks.
        setDragBand(captionHeight);
        adjustToContent();
        setBorderRadius(8);
    }
    // Exposes the protected content frame so tests can read its minimum width and size.
    QFrame *frame() const { return m_mainFrame; }
    // The default button, so Return reaches it when the dialog passes keys through.
    QPushButton *m_okButton;
};

// Moves the window, then waits for it to be exposed and at topLeft, so drag and resize results can
// be compared with fixed points.
void showAt(QWidget *w, const QPoint &topLeft)
{
    w->move(topLeft);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(testsupport::waitUntil([&] { return w->pos() == topLeft; }));
}
} // namespace

// Each slot constructs a fresh dialog on the stack, so no state carries from one slot to the next.
class BaseDialogTest : public QObject
{
    Q_OBJECT
private slots:
    // The kit takes its colours from the brand configuration, as the program does.
    void initTestCase() { QVERIFY(loadBrandConfig()); }

    void buildsTreeAndFitsContent()
    {
        FormDialog dialog(24);
        // 300x200 frame plus the 20-pixel shadow margin on each side gives 340x240.
        QCOMPARE(dialog.size(), QSize(340, 240));
        QCOMPARE(dialog.findChild<QWidget *>("mainCentralWidget")->layout()->contentsMargins(),
                 QMargins(20, 20, 20, 20));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        // The shadow is drawn as a border image sliced 20 pixels in, the same width as the layout
        // margins above.
        QVERIFY(dialog.styleSheet().contains("border-image: url(:/image/main_window_shadow.png) 20"));
        // The rim and the caption pictures are compiled in.
        QVERIFY(!QPixmap(":/image/main_window_shadow.png").isNull());
        QVERIFY(!QPixmap(":/image/logo@2x.png").isNull());
        QVERIFY(!QPixmap(":/image/close.png").isNull());
        QVERIFY(dialog.graphicsEffect());
    }

    // Rows test where the drag band ends: it runs to 20 plus the caption height, so with 24 a
    // press at y 43 starts a drag and y 44 does not.
    void dragBand_data()
    {
        QTest::addColumn<int>("captionHeight");
        QTest::addColumn<int>("pressY");
        QTest::addColumn<bool>("drags");
        QTest::newRow("deep band reaches 520") << 500 << 25 << true;
        QTest::newRow("deep band, low press") << 500 << 230 << true;
        QTest::newRow("24 high band, inside") << 24 << 43 << true;
        QTest::newRow("24 high band ends at 44") << 24 << 44 << false;
    }
    void dragBand()
    {
        QFETCH(int, captionHeight);
        QFETCH(int, pressY);
        QFETCH(bool, drags);
        FormDialog dialog(captionHeight);
        showAt(&dialog, QPoint(200, 150));
        // x 150 lies inside the content frame, so only the y coordinate decides whether the press
        // is in the band.
        pointer::press(&dialog, QPoint(150, pressY));
        QCOMPARE(dialog.isDragging(), drags);
        // Moves the pointer by 40,30 from the press point in global coordinates, so a drag should
        // move the dialog from 200,150 to 240,180.
        pointer::moveGlobal(&dialog, dialog.mapToGlobal(QPoint(150, pressY)) + QPoint(40, 30));
        pointer::release(&dialog, dialog.mapFromGlobal(QCursor::pos()));
        // When the press missed the band, the move is ignored and the dialog stays where showAt
        // put it.
        const QPoint expected = drags ? QPoint(240, 180) : QPoint(200, 150);
        QVERIFY2(testsupport::waitUntil([&] { return dialog.pos() == expected; }),
                 qPrintable(QString("at %1,%2").arg(dialog.x()).arg(dialog.y())));
        // The release must end the drag whether or not one started.
        QVERIFY(!dialog.isDragging());
    }

    void dragIsClampedToTheScreen()
    {
        FormDialog dialog(24);
        showAt(&dialog, QPoint(200, 150));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Grabbed 10 below the top, so a global pointer y of -60 + 10 asks for a top of -60.
        const QPoint grab(150, 10);
        pointer::press(&dialog, grab);
        // Far below the screen: the top stops 50 above the available bottom.
        pointer::moveGlobal(&dialog, QPoint(350, available.bottom() + 400));
        // The requested top is far below the screen, yet the top stops 50 above the available
        // bottom.
        QVERIFY(testsupport::waitUntil([&] { return dialog.y() == available.bottom() - 50; }));
        // A top 60 above the screen is replaced by -40.
        pointer::moveGlobal(&dialog, QPoint(350, -60 + grab.y()));
        QVERIFY(testsupport::waitUntil([&] { return dialog.y() == -40; }));
        // A top 30 above the screen stays where it is asked to be.
        pointer::moveGlobal(&dialog, QPoint(350, -30 + grab.y()));
        QVERIFY(testsupport::waitUntil([&] { return dialog.y() == -30; }));
        pointer::release(&dialog, QPoint(0, 0));
    }

    // Rows pair the pass-through switch with a key; with it off, Escape, Return and Enter are
    // eaten and the dialog stays open.
    void escapeAndEnter_data()
    {
        QTest::addColumn<bool>("passThrough");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("escape swallowed") << false << int(Qt::Key_Escape) << -1 << true;
        QTest::newRow("return swallowed") << false << int(Qt::Key_Return) << -1 << true;
        QTest::newRow("enter swallowed") << false << int(Qt::Key_Enter) << -1 << true;
        QTest::newRow("escape rejects") << true << int(Qt::Key_Escape) << int(QDialog::Rejected) << false;
        QTest::newRow("return presses default") << true << int(Qt::Key_Return) << int(QDialog::Accepted) << false;
    }
    void escapeAndEnter()
    {
        QFETCH(bool, passThrough);
        QFETCH(int, key);
        QFETCH(int, result);
        QFETCH(bool, stillOpen);
        FormDialog dialog(24);
        dialog.setEscEnterEnabled(passThrough);
        connect(dialog.m_okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
        // -1 is neither Accepted (1) nor Rejected (0), so an unchanged result shows that the key
        // was swallowed.
        dialog.setResult(-1);
        showAt(&dialog, QPoint(100, 100));
        // Sent to the dialog itself, as a key no focused child took.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
        QCOMPARE(dialog.isVisible(), stillOpen);
        QCOMPARE(dialog.result(), result);
    }

    void otherKeysReachTheDialog()
    {
        FormDialog dialog(24);
        showAt(&dialog, QPoint(100, 100));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        // Marked accepted first, so finding it unaccepted afterwards proves the dialog ignored the
        // key.
        press.setAccepted(true);
        QApplication::sendEvent(&dialog, &press);
        // QDialog ignores keys it has no use for, so they can travel on.
        QVERIFY(!press.isAccepted());
    }

    void edgeResize()
    {
        FormDialog dialog(24);
        dialog.setResizable(true);
        showAt(&dialog, QPoint(300, 200));
        // w is 340. The hover cursor switches to the horizontal arrow within 15 pixels of the
        // right edge, but a press starts resizing from farther in.
        const int w = dialog.width();
        // 18 from the right edge: a press resizes while the hover cursor is
        // still the arrow; within 15 it is the horizontal arrow.
        pointer::move(&dialog, QPoint(w - 1 - 18, 120));
        QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
        pointer::move(&dialog, QPoint(w - 1 - 10, 120));
        QCOMPARE(dialog.cursor().shape(), Qt::SizeHorCursor);
        pointer::move(&dialog, QPoint(w - 5, dialog.height() - 5));
        QCOMPARE(dialog.cursor().shape(), Qt::SizeFDiagCursor);

        // The press at 18 in from the right edge starts a right-edge resize, not a drag, even
        // though the hover cursor was still the arrow.
        pointer::press(&dialog, QPoint(w - 1 - 18, 120));
        QVERIFY(dialog.isResizing());
        QCOMPARE(dialog.resizeEdges(), int(BaseDialog::EdgeRight));
        QVERIFY(!dialog.isDragging());
        pointer::moveGlobal(&dialog, dialog.mapToGlobal(QPoint(w - 1 - 18, 120)) + QPoint(60, 0));
        // A 60-pixel pointer move to the right widens the dialog from 340 to 400, and its left
        // edge stays at x 300.
        QVERIFY(testsupport::waitUntil([&] { return dialog.width() == w + 60; }));
        QCOMPARE(dialog.x(), 300);
        pointer::release(&dialog, QPoint(0, 0));
        QVERIFY(!dialog.isResizing());
    }

    void leftEdgeStopsAtMinimumWidth()
    {
        FormDialog dialog(24);
        dialog.setResizable(true);
        showAt(&dialog, QPoint(300, 200));
        // The right edge is 300 + 340 - 1 = 639, and a left-edge resize must leave it fixed.
        const int right = dialog.geometry().right();
        pointer::press(&dialog, QPoint(5, 120));
        QCOMPARE(dialog.resizeEdges(), int(BaseDialog::EdgeLeft));
        // The pointer goes far to the right, to global x 805, asking for a width well under the
        // minimum.
        pointer::moveGlobal(&dialog, QPoint(300 + 5 + 500, 320));
        // The frame's minimum width of 200 plus the 40 of shadow margins gives 240, where the
        // shrink must stop.
        const int minWidth = dialog.frame()->minimumWidth() + 40;
        QVERIFY(testsupport::waitUntil([&] { return dialog.width() == minWidth; }));
        QCOMPARE(dialog.geometry().right(), right);
        pointer::release(&dialog, QPoint(0, 0));
    }

    void maximiseAndRestore()
    {
        FormDialog dialog(24);
        dialog.setResizable(true);
        dialog.setDoubleClickMaximize(true);
        showAt(&dialog, QPoint(300, 200));
        const QSize normalSize = dialog.size();
        QSignalSpy states(&dialog, &BaseDialog::windowShowState);
        auto *central = dialog.findChild<QWidget *>("mainCentralWidget");
        // Puts the real cursor inside the dialog so that screenAt below finds the screen the
        // dialog maximises onto.
        QCursor::setPos(dialog.mapToGlobal(QPoint(100, 10)));

        // y 40 is inside the normal band (below 44), so a double-click maximises and emits
        // windowShowState(true).
        pointer::doubleClick(&dialog, QPoint(100, 40));
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.last().at(0).toBool(), true);
        QVERIFY(dialog.isMaximizedState());
        // When maximised, the shadow margins drop to zero and the dialog fills the available area
        // of its screen.
        QCOMPARE(central->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
        QVERIFY(screen);
        QVERIFY(testsupport::waitUntil([&] { return dialog.geometry() == screen->availableGeometry(); }));

        // Maximised: no drag, no edge resize, and the band is the caption alone.
        pointer::press(&dialog, QPoint(100, 10));
        QVERIFY(!dialog.isDragging());
        pointer::moveGlobal(&dialog, dialog.mapToGlobal(QPoint(200, 200)));
        pointer::release(&dialog, QPoint(0, 0));
        QCOMPARE(dialog.geometry(), screen->availableGeometry());
        // A press 3 pixels from the right edge would resize a normal dialog; when maximised the
        // geometry must stay unchanged.
        pointer::press(&dialog, QPoint(dialog.width() - 3, 300));
        pointer::moveGlobal(&dialog, dialog.mapToGlobal(QPoint(dialog.width() - 100, 300)));
        pointer::release(&dialog, QPoint(0, 0));
        QCOMPARE(dialog.geometry(), screen->availableGeometry());
        // With zero margins y 30 is outside the band, so this double-click neither restores nor
        // emits a signal.
        pointer::doubleClick(&dialog, QPoint(100, 30));
        QCOMPARE(states.count(), 1);

        // y 10 is inside the band, so this double-click restores and emits windowShowState(false).
        pointer::doubleClick(&dialog, QPoint(100, 10));
        QCOMPARE(states.count(), 2);
        QCOMPARE(states.last().at(0).toBool(), false);
        QVERIFY(!dialog.isMaximizedState());
        QCOMPARE(central->layout()->contentsMargins(), QMargins(20, 20, 20, 20));
        // Restore brings back the 20-pixel margins and the exact pre-maximise position and size.
        QVERIFY(testsupport::waitUntil([&] { return dialog.geometry() == QRect(QPoint(300, 200), normalSize); }));
    }

    void withoutShadowNothingMoves()
    {
        // Built without the shadow; even with move and double-click-maximise switched on, presses
        // in the top strip do nothing.
        BaseDialog dialog(nullptr, false);
        dialog.setMovable(true);
        dialog.setDoubleClickMaximize(true);
        dialog.resize(300, 200);
        showAt(&dialog, QPoint(100, 100));
        pointer::press(&dialog, QPoint(50, 10));
        QVERIFY(!dialog.isDragging());
        pointer::doubleClick(&dialog, QPoint(50, 10));
        QVERIFY(!dialog.isMaximizedState());
    }

    void hiddenCaptionHeightOnlyMovesTheBand()
    {
        BaseDialog dialog(nullptr, true);
        dialog.setCaptionVisible(false);
        auto *caption = dialog.findChild<QLabel *>("mainCaptionTitle");
        auto *close = dialog.findChild<QPushButton *>("mainCaptionCloseBtn");
        const QSize captionMax = caption->maximumSize();
        const QSize closeMax = close->maximumSize();
        // With the caption hidden, the height only sets the band: the caption and close button
        // keep their maximum sizes.
        dialog.setCaptionHeight(70);
        QCOMPARE(caption->maximumSize(), captionMax);
        QCOMPARE(close->maximumSize(), closeMax);
        QCOMPARE(dialog.captionHeight(), 70);

        dialog.setCaptionVisible(true);
        // A visible caption at height 60 gives a caption label 60 high, indented 56, and a 40x40
        // close button with a 20x20 icon.
        dialog.setCaptionHeight(60);
        QCOMPARE(caption->maximumHeight(), 60);
        QCOMPARE(caption->indent(), 56);
        QCOMPARE(close->size(), QSize(40, 40));
        QCOMPARE(close->iconSize(), QSize(20, 20));
    }

    void contentGeometryStartsAtTheShadowMargin()
    {
        BaseDialog dialog(nullptr, true);
        dialog.setTitle("Title");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.move(100, 80);
        QVERIFY(testsupport::waitUntil([&] { return dialog.pos() == QPoint(100, 80); }));
        const QRect content = dialog.contentGeometry();
        // A dialog at 100,80 has content starting 20 in, at 120,100, matching the shadow margin.
        QCOMPARE(content.topLeft(), QPoint(120, 100));
        QCOMPARE(content.size(), dialog.findChild<QFrame *>("baseMainFrame")->size());
    }

    void maskLayer()
    {
        FormDialog dialog(24);
        // The mask layer is created only on first request, so a new dialog has none.
        QVERIFY(!dialog.maskLayer());
        dialog.setMaskLayerVisible(true, false);
        QWidget *mask = dialog.maskLayer();
        QVERIFY(mask);
        QCOMPARE(mask->styleSheet(), QString("background-color: rgba(16, 20, 23, 0.5); border-radius: 0px;"));
        // The mask covers the content area inside the 20-pixel margins, not the shadow.
        QCOMPARE(mask->geometry(), QRect(20, 20, dialog.width() - 40, dialog.height() - 40));
        // The second argument switches the mask to a fully transparent colour, while it stays
        // shown.
        dialog.setMaskLayerVisible(true, true);
        QCOMPARE(mask->styleSheet(), QString("background-color: rgba(16, 20, 23, 0); border-radius: 0px;"));
        dialog.setMaskLayerVisible(false);
        QVERIFY(mask->isHidden());
        // Hiding keeps the same widget, so later calls reuse it rather than creating another.
        QCOMPARE(dialog.maskLayer(), mask);
    }

    void centring()
    {
        QWidget parent;
        parent.setGeometry(100, 100, 800, 600);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        FormDialog child(24, &parent);
        // With false the dialog centres on its parent: for a 340x240 child in an 800x600 parent
        // the offset is 230,180 from the parent's global origin.
        BaseDialog::centerWidget(&child, false);
        const QPoint p = parent.mapToGlobal(QPoint(0, 0));
        QCOMPARE(child.pos(), QPoint(p.x() + (800 - child.width()) / 2, p.y() + (600 - child.height()) / 2));
        // With true the dialog centres on the primary screen instead of the parent.
        BaseDialog::centerWidget(&child, true);
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(child.pos(), QPoint((s.width() - child.width()) / 2, (s.height() - child.height()) / 2));
    }

    void messageBoxDefaults()
    {
        StdMessageBox box;
        auto *ok = box.findChild<QPushButton *>("deleteMsgBox_deleteBtn");
        QCOMPARE(ok->text(), QString("Delete"));
        // The message box's 552x196 frame plus 40 of margins makes the 592x236 box.
        QCOMPARE(box.findChild<QFrame *>("baseMainFrame")->size(), QSize(552, 196));
        QCOMPARE(box.size(), QSize(592, 236));
        QVERIFY(ok->styleSheet().contains("rgba(90, 72, 243, 1)"));
        QVERIFY(ok->styleSheet().contains("color: rgb(255,255,255)"));
        QVERIFY(!QPixmap(":/image/msg_x.png").isNull());
        QVERIFY(!QPixmap(":/image/std_msg_ask.png").isNull());
        // The close cross keeps the place the form gives it.
        auto *close = box.findChild<QPushButton *>("closeBtn");
        // The close cross keeps the form's 14x14 placement at 431,15.
        QCOMPARE(close->geometry(), QRect(431, 15, 14, 14));
    }

    void messageBoxKeysAndDrag()
    {
        StdMessageBox box;
        box.setMessage("Quit?");
        box.setResult(-1);
        showAt(&box, QPoint(100, 100));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Escape is swallowed by default, so the box remains shown.
        QApplication::sendEvent(&box, &escape);
        QVERIFY(box.isVisible());
        // An empty spot low in the box still starts a drag.
        pointer::press(&box, QPoint(300, 200));
        QVERIFY(box.isDragging());
        pointer::moveGlobal(&box, box.mapToGlobal(QPoint(300, 200)) + QPoint(25, 15));
        pointer::release(&box, QPoint(0, 0));
        // Shifted by 25,15 from its start at 100,100.
        QVERIFY(testsupport::waitUntil([&] { return box.pos() == QPoint(125, 115); }));
    }

    // Rows name the button to click; only the confirm button yields true, and both Cancel and the
    // close cross yield false.
    void question_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("answer");
        QTest::newRow("confirm") << "deleteMsgBox_deleteBtn" << true;
        QTest::newRow("cancel") << "cancelBtn" << false;
        QTest::newRow("close cross") << "closeBtn" << false;
    }
    void question()
    {
        QFETCH(QString, button);
        QFETCH(bool, answer);
        QWidget parent;
        parent.setGeometry(200, 150, 900, 700);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QPoint boxPos;
        QString okText;
        // The zero timer fires inside the modal loop that question starts, so it can find the box,
        // record its position and confirm text, then click the button.
        QTimer::singleShot(0, this, [&] {
            auto *box = parent.findChild<StdMessageBox *>();
            QVERIFY(box);
            QVERIFY(testsupport::waitUntil([&] { return box->isVisible(); }));
            boxPos = box->pos();
            okText = box->findChild<QPushButton *>("deleteMsgBox_deleteBtn")->text();
            QTest::mouseClick(box->findChild<QPushButton *>(button), Qt::LeftButton);
        });
        // Blocks until the click in the timer closes the box; the second argument becomes the
        // confirm button's text.
        const bool result = StdMessageBox::question("Leave the update?", "Leave", "Stay", &parent);
        QCOMPARE(result, answer);
        QCOMPARE(okText, QString("Leave"));
        const QPoint p = parent.mapToGlobal(QPoint(0, 0));
        // Centred on the parent: (900 - 592) / 2 = 154 and (700 - 236) / 2 = 232 from the parent's
        // origin.
        QCOMPARE(boxPos, QPoint(p.x() + (900 - 592) / 2, p.y() + (700 - 236) / 2));
    }
};

// Supplies the application object and runs the slots above in declaration order.
ZINTRA_TEST_MAIN(BaseDialogTest)
#include "tst_basedialog.moc"
