/*
 * Qt Test cases for the self-closing feedback widgets, run against one shown window that
 * initTestCase creates and publishes through mainWindowPointer. Widgets that delete themselves are
 * watched through a QPointer that must become null. Those meant for reuse must instead end up
 * hidden while their pointer stays valid. Further checks cover modal and non-modal showing,
 * placement arithmetic from an anchor rect or point, and per-tip shown counters that refuse a tip
 * once its limit is reached. They also cover hover-driven bubble visibility, the ball's flight
 * rectangles and the full-screen hint's opacity sequence.
 */
#include "app/brandconfig.h"
#include "support/testmain.h"
#include "pointer.h"
#include "widgets/arrowwidget.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosefloattip.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/ballwd.h"
#include "widgets/bubbletipswidget.h"
#include "widgets/fullscreennotification.h"
#include "widgets/kitsupport.h"

#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMainWindow>
#include <QPainterPath>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QSignalSpy>

// Waits go through QTRY_*, whose qWait also delivers deferred deletions.
// Self-closing feedback widgets: toasts, floating tips, the arrow tip, bubble
// tips, the ball and the full-screen hint. Their lifetimes run at a
// hundredth of their real length here.
class FeedbackTest : public QObject
{
    Q_OBJECT
private:
    // Shared parent for the toasts and tips, also published as mainWindowPointer, so tips parented
    // to the main window end up under it.
    QWidget *m_window = nullptr;

    // Collects the visible descendants of type T; hidden leftovers from earlier cases are skipped,
    // so the count and the first element belong to the tip just shown.
    template<typename T>
    QList<T *> visibleChildren(QObject *parent)
    {
        QList<T *> out;
        const auto all = parent->findChildren<T *>();
        for (T *w : all) {
            if (w->isVisible())
                out << w;
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        // At 0.01 a 2000 ms toast waits about 20 ms, which the elapsed-time check in
        // modalToastBlocksUntilClosed relies on.
        kit::setFeedbackDelayScale(0.01);
        m_window = new QWidget;
        m_window->setGeometry(100, 100, 900, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // Set only after the window is exposed, and cleared in cleanupTestCase before the window
        // is deleted.
        mainWindowPointer = m_window;
    }
    void cleanupTestCase()
    {
        mainWindowPointer = nullptr;
        delete m_window;
    }

    // An asked lifetime of 0 falls back to 2500 ms, and other values are kept as given. The failed
    // box takes no lifetime argument and reports 2500.
    void toastLifetime_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("expected");
        QTest::newRow("0 means 2500") << 0 << 2500;
        QTest::newRow("400") << 400 << 400;
        QTest::newRow("800") << 800 << 800;
    }
    void toastLifetime()
    {
        QFETCH(int, asked);
        QFETCH(int, expected);
        QPointer<AutoCloseMessageBox> toast = new AutoCloseMessageBox(m_window, asked);
        QCOMPARE(toast->lifetime(), expected);
        QPointer<AutoCloseFailedBox> failed = new AutoCloseFailedBox(m_window);
        QCOMPARE(failed->lifetime(), 2500);
        // Both boxes carry the m_bNoUseMaskLayer property with the value true, read here through
        // the property system as a string.
        QVERIFY(toast->property("m_bNoUseMaskLayer").toString() == "true");
        QVERIFY(failed->property("m_bNoUseMaskLayer").toString() == "true");
        toast->show();
        failed->show();
        // Closed by their timers and released, not kept hidden.
        QTRY_VERIFY_WITH_TIMEOUT(toast.isNull() && failed.isNull(), 10000);
    }

    void modalToastBlocksUntilClosed()
    {
        QPointer<AutoCloseMessageBox> seen;
        bool wasModal = false;
        // Runs inside the nested event loop of the blocking showTip call, so it sees the toast
        // while it is up and can check that it is the active modal widget.
        QTimer::singleShot(0, this, [&] {
            seen = m_window->findChild<AutoCloseMessageBox *>();
            wasModal = seen && seen->isVisible() && QApplication::activeModalWidget() == seen;
        });
        QElapsedTimer clock;
        clock.start();
        // The sixth argument is false (not left-aligned) and the last is true, which makes the
        // call block until the toast has closed.
        AutoCloseMessageBox::showTip("Saved.", m_window->geometry(), m_window, 0, 2000, false, true);
        QVERIFY(wasModal);
        // Returned only after the toast lived its (scaled) 2000 ms, and the
        // toast is gone once the call returns.
        QVERIFY(clock.elapsed() >= 19);
        QVERIFY(seen.isNull());
    }

    void nonModalToastReturnsAtOnce()
    {
        // With the last argument false the call returns while the toast is still up, so exactly
        // one visible failed box is found.
        AutoCloseFailedBox::showTip("Failed.", m_window->geometry(), m_window, false);
        const auto shown = visibleChildren<AutoCloseFailedBox>(m_window);
        QCOMPARE(shown.size(), 1);
        QPointer<AutoCloseFailedBox> toast = shown.first();
        QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 10000);
    }

    void toastPlacement_data()
    {
        QTest::addColumn<bool>("leftAligned");
        QTest::newRow("centred") << false;
        QTest::newRow("left aligned") << true;
    }
    void toastPlacement()
    {
        QFETCH(bool, leftAligned);
        const QRect anchor(300, 200, 600, 300);
        const QString text = "Your email has been changed.";
        AutoCloseMessageBox::showTip(text, anchor, m_window, 0, 5000, leftAligned, false);
        auto *toast = visibleChildren<AutoCloseMessageBox>(m_window).value(0);
        QVERIFY(toast);
        // The expected width is the text's advance plus 68, the width setMessage reports for an
        // empty text. For a centred 300 px estimate, x = 300 + (600 - 300) / 2 = 450.
        const int estimate = QFontMetrics(AutoCloseMessageBox::messageFont()).horizontalAdvance(text) + 68;
        const int x = leftAligned ? anchor.left() : anchor.left() + (anchor.width() - estimate) / 2;
        // The toast is taken as 32 px tall and centred vertically: y = 200 + (300 - 32) / 2 = 334.
        QCOMPARE(toast->pos(), QPoint(x, anchor.top() + (anchor.height() - 32) / 2));
        toast->close();
    }

    void toastEstimatesAndElides()
    {
        auto *toast = new AutoCloseMessageBox(nullptr, 800);
        // setMessage returns the estimated width, so for an empty message only the fixed 68 px
        // remains.
        QCOMPARE(toast->setMessage(QString()), 68);
        delete toast;
        const QFont font = AutoCloseMessageBox::messageFont();
        // messageFont gives the same font on each call, with a 14 px pixel size.
        QCOMPARE(font, AutoCloseMessageBox::messageFont());
        QCOMPARE(font.pixelSize(), 14);
        QVERIFY(QApplication::topLevelWidgets().size() >= 1);
        // Any AutoCloseMessageBox still listed as a top-level widget must be hidden at this point.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<AutoCloseMessageBox *>(w) || !w->isVisible());

        const QString path = "/home/user/Pictures/Zintra/a-very-long-folder-name/another-one/photo.jpg";
        // The long path is elided in the middle: the label keeps the leading /home and the
        // trailing file name with an ellipsis between them.
        AutoCloseMessageBox::showTip(path, m_window->geometry(), m_window, 200, 5000, false, false);
        auto *shown = visibleChildren<AutoCloseMessageBox>(m_window).value(0);
        QVERIFY(shown);
        const QString label = shown->findChild<QLabel *>("msgText")->text();
        QVERIFY(label.contains(QChar(0x2026)));
        QVERIFY(label.startsWith("/home"));
        QVERIFY(label.endsWith("photo.jpg"));
        shown->close();
    }

    void floatTipCounters()
    {
        // The counters persist between calls, so each is reset first. After one showing, the
        // multi-select tip is refused and its counter stays at 1.
        kit::setTipShownCount(kit::TipCounter::BatchDownload, 0);
        AutoCloseFloatTip::showMultiSelectTip(QPoint(400, 300));
        QPointer<AutoCloseFloatTip> first = AutoCloseFloatTip::multiSelectTip();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->parentWidget(), m_window);
        QCOMPARE(kit::tipShownCount(kit::TipCounter::BatchDownload), 1);
        AutoCloseFloatTip::closeMultiSelectTip();
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 10000);
        AutoCloseFloatTip::showMultiSelectTip(QPoint(400, 300));
        QVERIFY(!AutoCloseFloatTip::multiSelectTip());
        QCOMPARE(kit::tipShownCount(kit::TipCounter::BatchDownload), 1);

        kit::setTipShownCount(kit::TipCounter::HowToDownload, 0);
        // The browser-download tip is allowed twice. Both tips coexist with separate timers, and a
        // third request leaves b as the tracked tip.
        AutoCloseFloatTip::showBrowserDownloadTip(QPoint(400, 300));
        QPointer<AutoCloseFloatTip> a = AutoCloseFloatTip::browserDownloadTip();
        AutoCloseFloatTip::showBrowserDownloadTip(QPoint(400, 300));
        QPointer<AutoCloseFloatTip> b = AutoCloseFloatTip::browserDownloadTip();
        // Two in a row stay both until their own timers.
        QVERIFY(a && b && a != b && a->isVisible() && b->isVisible());
        QCOMPARE(kit::tipShownCount(kit::TipCounter::HowToDownload), 2);
        AutoCloseFloatTip::showBrowserDownloadTip(QPoint(400, 300));
        QCOMPARE(AutoCloseFloatTip::browserDownloadTip(), b.data());
        QTRY_VERIFY_WITH_TIMEOUT(a.isNull() && b.isNull(), 10000);
        QVERIFY(!AutoCloseFloatTip::browserDownloadTip());

        // showHiResTip returns the counter value it found. At 3 no tip is created; at 0 the tip is
        // placed 20 px left of the point, (380, 300), with its triangle at (20, 30).
        kit::setTipShownCount(kit::TipCounter::ParseDownload, 3);
        QCOMPARE(AutoCloseFloatTip::showHiResTip(QPoint(400, 300)), 3);
        QVERIFY(!AutoCloseFloatTip::hiResTip());
        kit::setTipShownCount(kit::TipCounter::ParseDownload, 0);
        QCOMPARE(AutoCloseFloatTip::showHiResTip(QPoint(400, 300)), 0);
        auto *hiRes = AutoCloseFloatTip::hiResTip();
        QVERIFY(hiRes);
        QCOMPARE(hiRes->pos(), QPoint(380, 300));
        QCOMPARE(hiRes->trianglePos(), QPoint(20, 30));
        AutoCloseFloatTip::closeHiResTip();
    }

    void selectTipReplacesTheTrackedOne()
    {
        AutoCloseFloatTip::closeSelectTip();
        AutoCloseFloatTip::showSelectTip(QPoint(500, 300));
        QPointer<AutoCloseFloatTip> first = AutoCloseFloatTip::selectTip();
        // A second request replaces the tracked tip, and the first tip is closed and deleted.
        AutoCloseFloatTip::showSelectTip(QPoint(500, 300));
        QPointer<AutoCloseFloatTip> second = AutoCloseFloatTip::selectTip();
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 10000);
        QVERIFY(second && second->isVisible());
        // The triangle sits at half the text width and the tip is shifted left by that half plus
        // 20. For tw = 120 that gives a triangle x of 60 and a position of 500 - 60 - 20 = 420.
        const int tw = QFontMetrics(second->findChild<QLabel *>("msgText")->font()).horizontalAdvance("Select to download");
        QCOMPARE(second->trianglePos(), QPoint(tw / 2, 30));
        QCOMPARE(second->pos(), QPoint(500 - tw / 2 - 20, 300));
        AutoCloseFloatTip::closeSelectTip();
        // Closing again, with nothing tracked, does nothing.
        AutoCloseFloatTip::closeSelectTip();
        QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), 10000);
    }

    void arrowWidgetVisibility()
    {
        ArrowWidget arrow(m_window);
        arrow.setGeometry(10, 10, 200, 80);
        arrow.show();
        // Until setCanShow(true) is called, show leaves the arrow hidden.
        QVERIFY(arrow.isHidden());
        arrow.setCanShow(true);
        arrow.show();
        QVERIFY(arrow.isVisible());
        // Closes itself after its (scaled) 3000 ms, but stays alive.
        QTRY_VERIFY_WITH_TIMEOUT(arrow.isHidden(), 10000);
        // With auto-close off the arrow outlasts the scaled delay. A click hides it and marks it
        // closed by the user, after which show is refused until setCanShow(true) is called again.
        arrow.setAutoClose(false);
        arrow.show();
        QTest::qWait(100);
        QVERIFY(arrow.isVisible());
        QTest::mouseClick(&arrow, Qt::LeftButton);
        QVERIFY(arrow.isHidden());
        QVERIFY(arrow.isClosedByUser());
        arrow.show();
        QVERIFY(arrow.isHidden());
        arrow.setCanShow(true);
        arrow.show();
        QVERIFY(arrow.isVisible());
    }

    void arrowWidgetShape()
    {
        ArrowWidget arrow;
        arrow.resize(200, 80);
        arrow.setDirection(ArrowWidget::Top);
        const QPainterPath path = arrow.shapePath();
        // Top arrow over x 50 to 65, tip at (57, 15), body from y 25.
        QVERIFY(path.contains(QPointF(57.5, 17)));
        // A point just above the tip, and one beside the arrow above the body's top edge, lie
        // outside the shape.
        QVERIFY(!path.contains(QPointF(57, 13)));
        QVERIFY(!path.contains(QPointF(48, 23)));
        QVERIFY(path.contains(QPointF(100, 40)));
        // A bottom arrow that overlaps the body leaves no hole in it.
        arrow.resize(200, 90);
        arrow.setDirection(ArrowWidget::Bottom);
        QVERIFY(arrow.shapePath().contains(QPointF(57, 68)));
    }

    void bubblePlacement()
    {
        QWidget host(nullptr, Qt::FramelessWindowHint);
        host.setGeometry(400, 200, 300, 200);
        auto *anchorWidget = new QWidget(&host);
        anchorWidget->setGeometry(100, 100, 100, 30);
        QWidget &anchor = *anchorWidget;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The anchor's global origin is the host's (400, 200) plus the anchor's (100, 100).
        QCOMPARE(anchor.mapToGlobal(QPoint(0, 0)), QPoint(500, 300));
        QPointer<BubbleTipsWidget> bubble = new BubbleTipsWidget(nullptr, false);
        bubble->setFixedSize(200, 40);
        // With no hover widget set, showAtHoverWidget shows nothing.
        bubble->showAtHoverWidget();
        QVERIFY(!bubble->isVisible());
        bubble->setHoverWidget(&anchor);
        pointer::enter(&anchor);
        QVERIFY(bubble->isVisible());
        // y 260 puts the bottom of the 40 px bubble on the anchor's top edge at 300.
        QCOMPARE(bubble->pos(), QPoint(400, 260));
        // Reaching the bubble hides it.
        pointer::enter(bubble);
        QVERIFY(!bubble->isVisible());
        pointer::enter(&anchor);
        QVERIFY(bubble->isVisible());
        pointer::leave(&anchor);
        QVERIFY(!bubble->isVisible());
        bubble->close();
        QTRY_VERIFY_WITH_TIMEOUT(bubble.isNull(), 10000);
    }

    void manualBubbleIgnoresHover()
    {
        QWidget anchor;
        anchor.setGeometry(500, 300, 100, 30);
        anchor.show();
        // A bubble built with true ignores hover on its anchor and appears only through
        // showAtHoverWidget. Its close button hides it and emits sTipResult once.
        auto *bubble = new BubbleTipsWidget(nullptr, true);
        bubble->setHoverWidget(&anchor);
        pointer::enter(&anchor);
        QVERIFY(!bubble->isVisible());
        QVERIFY(bubble->closeButton() && !bubble->closeButton()->isHidden());
        QCOMPARE(bubble->contentsMargins(), QMargins(8, 4, 4, 4));
        bubble->showAtHoverWidget();
        QVERIFY(bubble->isVisible());
        QSignalSpy result(bubble, &BubbleTipsWidget::sTipResult);
        QTest::mouseClick(bubble->closeButton(), Qt::LeftButton);
        QVERIFY(!bubble->isVisible());
        QCOMPARE(result.count(), 1);
        delete bubble;
    }

    void bubbleTextWidthWins()
    {
        BubbleTipsWidget bubble(nullptr, false);
        bubble.setText("Hint", Qt::white, false);
        // setTextWidth fixes the label at 170 px and turns on word wrap, even for a short text.
        bubble.setTextWidth(170);
        QVERIFY(bubble.textLabel()->wordWrap());
        QCOMPARE(bubble.textLabel()->width(), 170);
    }

    void ballFlight()
    {
        QMainWindow window;
        window.setGeometry(150, 120, 800, 500);
        QWidget *target = new QWidget(&window);
        target->setGeometry(590, 30, 40, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<BallWd> ball = new BallWd(&window);
        ball->setTarget(nullptr);
        // With no target, animation() leaves the ball hidden.
        ball->animation();
        QVERIFY(!ball->isVisible());

        ball->setTarget(target);
        // The cursor is moved and waited for, because the flight starts at the cursor's position
        // in the window.
        QCursor::setPos(window.mapToGlobal(QPoint(100, 100)));
        QTRY_VERIFY_WITH_TIMEOUT(QCursor::pos() == window.mapToGlobal(QPoint(100, 100)), 10000);
        ball->animation();
        QVERIFY(ball->isVisible());
        QPropertyAnimation *flight = ball->geometryAnimation();
        // The ball starts as a 20x20 square at the cursor's window position and ends as a 3x3
        // square at (600, 40), which is the target's (590, 30) plus 10.
        QCOMPARE(flight->startValue().toRect(), QRect(100, 100, 20, 20));
        QCOMPARE(flight->endValue().toRect(), QRect(600, 40, 3, 3));
        QCOMPARE(flight->duration(), 1500);
        QCOMPARE(flight->easingCurve().type(), QEasingCurve::OutInQuad);
        // Hidden after its (scaled) 2100 ms, and still there to fly again.
        QTRY_VERIFY_WITH_TIMEOUT(!ball.isNull() && ball->isHidden(), 10000);
        // animationV2 starts from a given global point instead of the cursor, and reuses the same
        // geometry animation object.
        ball->animationV2(window.mapToGlobal(QPoint(50, 60)));
        QVERIFY(ball->isVisible());
        QCOMPARE(flight->startValue().toRect(), QRect(50, 60, 20, 20));
        QCOMPARE(ball->geometryAnimation(), flight);
        QTRY_VERIFY_WITH_TIMEOUT(!ball.isNull() && ball->isHidden(), 10000);
    }

    void flyBallToNeedsAMainWindow()
    {
        QWidget plain;
        auto *inner = new QWidget(&plain);
        // inner has no QMainWindow ancestor, so no ball is created.
        BallWd::flyBallTo(QPoint(10, 10), inner);
        QVERIFY(!plain.findChild<BallWd *>());

        QMainWindow window;
        auto *central = new QWidget(&window);
        window.setCentralWidget(central);
        window.show();
        BallWd::flyBallTo(window.mapToGlobal(QPoint(300, 40)), central);
        QPointer<BallWd> ball = window.findChild<BallWd *>();
        QVERIFY(ball);
        // The end point is the given global point mapped back into the window, (300, 40), as a 5x5
        // square.
        QCOMPARE(ball->geometryAnimation()->endValue().toRect(), QRect(300, 40, 5, 5));
        QTRY_VERIFY_WITH_TIMEOUT(!ball.isNull() && ball->isHidden(), 10000);
    }

    void fullScreenHintRunsEachShowing()
    {
        QWidget page;
        page.resize(800, 600);
        page.show();
        FullScreenNotification hint(&page);
        // The hint lets mouse events pass through to the page below.
        QVERIFY(hint.testAttribute(Qt::WA_TransparentForMouseEvents));
        QSignalSpy shown(&hint, &FullScreenNotification::shown);
        hint.show();
        QCOMPARE(shown.count(), 1);
        // A second show while the hint is already visible does not emit shown again.
        hint.show();
        QCOMPARE(shown.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(hint.isHidden(), 10000);
        // Once the sequence ends and the hint hides, the effect's opacity is left at 0.
        QCOMPARE(hint.opacityEffect()->opacity(), 0.0);
        // The second showing starts opaque and runs the whole sequence again.
        hint.show();
        QCOMPARE(shown.count(), 2);
        QCOMPARE(hint.opacityEffect()->opacity(), 1.0);
        QCOMPARE(hint.animationGroup()->state(), QAbstractAnimation::Running);
        QTRY_VERIFY_WITH_TIMEOUT(hint.isHidden(), 10000);
    }
};

ZINTRA_TEST_MAIN(FeedbackTest)
#include "tst_feedback.moc"
