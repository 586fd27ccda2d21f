// The row lists' base: edge signals from the wheel and from a held drag of
// the scroll bar, real widgets and real events.
#include "classic/library/customscrollbar.h"
#include "classic/library/downloadbaselistwidget.h"

#include "support/testmain.h"
#include "widgets/pointer.h"

#include <QSignalSpy>
#include <QWheelEvent>

namespace {
// Enough rows of 100 px to scroll a 300 px list.
void fill(QListWidget &list, int rows)
{
    for (int i = 0; i < rows; ++i) {
        auto *item = new QListWidgetItem(QStringLiteral("row %1").arg(i));
        // Each row is 100 px high, so ten rows in a 300 px list leave a range to scroll.
        item->setSizeHint(QSize(0, 100));
        list.addItem(item);
    }
}

void wheel(QWidget *viewport, int delta)
{
    // Sends the wheel event at the viewport's centre; a positive delta is a wheel turned up, a
    // negative one down.
    const QPointF at(viewport->width() / 2, viewport->height() / 2);
    QWheelEvent event(at, viewport->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the event at once, so signals and the bar value can be checked right
    // after the call.
    QApplication::sendEvent(viewport, &event);
}

// A point on the bar's thumb, whatever its place now.
QPoint thumb(CustomScrollBar *bar)
{
    const int span = bar->height();
    const int range = bar->maximum() - bar->minimum();
    // Places the thumb assuming 20 px of end area at each side: y = 20 + (height − 40) × (value −
    // min) / range. With a height of 280 at the halfway value, y = 20 + 240 / 2 = 140; a range of
    // 0 uses the middle.
    const int y = range == 0 ? span / 2 : 20 + (span - 40) * (bar->value() - bar->minimum()) / range;
    // qBound keeps the point at least 2 px inside the bar.
    return QPoint(bar->width() / 2, qBound(2, y, span - 3));
}
} // namespace

class DownloadBaseListWidgetTest : public QObject
{
    Q_OBJECT

    DownloadBaseListWidget *m_list = nullptr;

    CustomScrollBar *bar() const { return m_list->customScrollBar(); }

private slots:
    void init()
    {
        m_list = new DownloadBaseListWidget;
        // Per-pixel scrolling makes the bar's range count pixels, so the ten 100 px rows give it a
        // real maximum.
        m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        m_list->resize(300, 300);
        fill(*m_list, 10);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list));
        // Each test starts only once layout has given the bar a maximum above zero.
        QTRY_VERIFY(bar()->maximum() > 0);
    }

    void cleanup()
    {
        delete m_list;
        m_list = nullptr;
    }

    void barIsInstalled()
    {
        QCOMPARE(m_list->verticalScrollBar(), bar());
        // Owned by the list, through the scroll area's bar container.
        QVERIFY(m_list->isAncestorOf(bar()));
        CustomScrollBar fresh;
        QCOMPARE(fresh.minimum(), 0);
        QCOMPARE(fresh.maximum(), 10000);
    }

    // Only a vertical offset starts a drag; a bare press or a purely sideways move does not.
    void dragStartsOnlyWithVerticalMove_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("drags");
        QTest::newRow("no move") << QPoint(0, 0) << false;
        QTest::newRow("sideways only") << QPoint(4, 0) << false;
        QTest::newRow("down") << QPoint(0, 3) << true;
        QTest::newRow("up and sideways") << QPoint(-3, -2) << true;
    }

    void dragStartsOnlyWithVerticalMove()
    {
        QFETCH(QPoint, offset);
        QFETCH(bool, drags);
        bar()->setValue(bar()->maximum() / 2);
        QSignalSpy moving(bar(), &CustomScrollBar::sSliderMoving);
        const QPoint at = thumb(bar());
        pointer::press(bar(), at);
        if (!offset.isNull())
            pointer::move(bar(), at + offset);
        QTest::qWait(30);
        QCOMPARE(bar()->isDragging(), drags);
        QCOMPARE(!moving.isEmpty(), drags);
        pointer::release(bar(), at + offset);
        QVERIFY(!bar()->isDragging());
        const int count = moving.count();
        QTest::qWait(30);
        // After the release no more sSliderMoving arrives, so the repeating stops with the button.
        QCOMPARE(moving.count(), count);
    }

    void heldDragAtAnEdgeKeepsAsking_data()
    {
        QTest::addColumn<bool>("bottom");
        QTest::newRow("bottom") << true;
        QTest::newRow("top") << false;
    }

    void heldDragAtAnEdgeKeepsAsking()
    {
        QFETCH(bool, bottom);
        QSignalSpy atMax(m_list, &DownloadBaseListWidget::sScrollBarMax);
        QSignalSpy atMin(m_list, &DownloadBaseListWidget::sScrollBarMin);
        const int bound = bottom ? bar()->maximum() : bar()->minimum();
        bar()->setValue(bound);
        // The owner scrolls in its slot; the thumb still ends on the bound.
        const auto owner = [this, bottom] {
            if (bottom)
                m_list->scrollToTop();
            else
                m_list->scrollToBottom();
        };
        connect(m_list, bottom ? &DownloadBaseListWidget::sScrollBarMax : &DownloadBaseListWidget::sScrollBarMin,
                this, owner);
        const QPoint at = thumb(bar());
        pointer::press(bar(), at);
        // Pressing on the thumb and moving past the end keeps the value there.
        pointer::move(bar(), at + QPoint(0, bottom ? 50 : -50));
        // Held past the end, the edge signal repeats at least three times and the opposite edge
        // never fires.
        QTRY_VERIFY((bottom ? atMax : atMin).count() >= 3);
        QCOMPARE((bottom ? atMin : atMax).count(), 0);
        QCOMPARE(bar()->value(), bound);
        // Resting with the button held still asks.
        const int asked = (bottom ? atMax : atMin).count();
        // Even with no further movement the count keeps rising while the button is held.
        QTRY_VERIFY((bottom ? atMax : atMin).count() > asked);
        pointer::release(bar(), at);
        const int done = (bottom ? atMax : atMin).count();
        QTest::qWait(30);
        // The release stops the repeats, so the count stays still over the next 30 ms.
        QCOMPARE((bottom ? atMax : atMin).count(), done);
        disconnect(m_list, nullptr, this, nullptr);
    }

    // A held drag away from both ends keeps repeating sSliderMoving but raises neither edge
    // signal.
    void heldDragInTheMiddleAsksNothing()
    {
        bar()->setValue(bar()->maximum() / 2);
        QSignalSpy moving(bar(), &CustomScrollBar::sSliderMoving);
        QSignalSpy atMax(m_list, &DownloadBaseListWidget::sScrollBarMax);
        QSignalSpy atMin(m_list, &DownloadBaseListWidget::sScrollBarMin);
        const QPoint at = thumb(bar());
        pointer::press(bar(), at);
        pointer::move(bar(), at + QPoint(0, 1));
        QTRY_VERIFY(moving.count() >= 3);
        QVERIFY(bar()->value() != bar()->maximum() && bar()->value() != bar()->minimum());
        QCOMPARE(atMax.count(), 0);
        QCOMPARE(atMin.count(), 0);
        pointer::release(bar(), at);
    }

    // Hiding the list ends a held drag and its repeats; the bar reports visibilityChanged false,
    // then true once the list is shown again.
    void hidingEndsAHeldDrag()
    {
        QSignalSpy visible(bar(), &CustomScrollBar::visibilityChanged);
        QSignalSpy moving(bar(), &CustomScrollBar::sSliderMoving);
        const QPoint at = thumb(bar());
        pointer::press(bar(), at);
        pointer::move(bar(), at + QPoint(0, 5));
        QTRY_VERIFY(!moving.isEmpty());
        m_list->hide();
        QVERIFY(!bar()->isDragging());
        const int count = moving.count();
        QTest::qWait(30);
        QCOMPARE(moving.count(), count);
        QCOMPARE(visible.count(), 1);
        QCOMPARE(visible.first().first().toBool(), false);
        m_list->show();
        QTRY_COMPARE(visible.count(), 2);
        QCOMPARE(visible.last().first().toBool(), true);
    }

    // At the bottom any wheel emits sScrollBarMax once, and at the top sScrollBarMin once, but
    // only a wheel away from the edge scrolls. When all rows fit, the maximum is 0 and only
    // sScrollBarMax fires, in either direction.
    void wheelAsksBeforeItScrolls_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("atBottom");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("maxSignals");
        QTest::addColumn<int>("minSignals");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("bottom, wheel up") << 10 << true << 120 << 1 << 0 << true;
        QTest::newRow("bottom, wheel down") << 10 << true << -120 << 1 << 0 << false;
        QTest::newRow("top, wheel up") << 10 << false << 120 << 0 << 1 << false;
        QTest::newRow("top, wheel down") << 10 << false << -120 << 0 << 1 << true;
        QTest::newRow("all rows fit, up") << 0 << false << 120 << 1 << 0 << false;
        QTest::newRow("all rows fit, down") << 0 << false << -120 << 1 << 0 << false;
    }

    void wheelAsksBeforeItScrolls()
    {
        QFETCH(int, rows);
        QFETCH(bool, atBottom);
        QFETCH(int, delta);
        QFETCH(int, maxSignals);
        QFETCH(int, minSignals);
        QFETCH(bool, scrolls);
        // One 100 px row fits in the 300 px list, so the maximum falls to 0.
        if (rows == 0) {
            m_list->clear();
            fill(*m_list, 1);
            QTRY_COMPARE(bar()->maximum(), 0);
        }
        bar()->setValue(atBottom ? bar()->maximum() : bar()->minimum());
        const int before = bar()->value();
        QSignalSpy atMax(m_list, &DownloadBaseListWidget::sScrollBarMax);
        QSignalSpy atMin(m_list, &DownloadBaseListWidget::sScrollBarMin);
        QSignalSpy changed(m_list, &DownloadBaseListWidget::sValueChanged);
        int valueAtSignal = -1;
        // Records the value when sScrollBarMax fires; it must equal the value before the wheel, so
        // the signal comes before any scrolling.
        connect(m_list, &DownloadBaseListWidget::sScrollBarMax, this, [&] { valueAtSignal = bar()->value(); });
        wheel(m_list->viewport(), delta);
        QCOMPARE(atMax.count(), maxSignals);
        QCOMPARE(atMin.count(), minSignals);
        if (maxSignals)
            QCOMPARE(valueAtSignal, before);
        QCOMPARE(bar()->value() != before, scrolls);
        // sValueChanged fires only when the wheel actually scrolls, and its last value is the
        // bar's final one.
        QCOMPARE(changed.isEmpty(), !scrolls);
        if (scrolls)
            QCOMPARE(changed.last().first().toInt(), bar()->value());
        disconnect(m_list, nullptr, this, nullptr);
    }

    // Both a direct setValue and scrollToBottom are passed on as sValueChanged, each with its new
    // value: 37, then the maximum.
    void valueChangesAreRepeated()
    {
        QSignalSpy changed(m_list, &DownloadBaseListWidget::sValueChanged);
        bar()->setValue(37);
        m_list->scrollToBottom();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).first().toInt(), 37);
        QCOMPARE(changed.at(1).first().toInt(), bar()->maximum());
    }
};

ZINTRA_TEST_MAIN(DownloadBaseListWidgetTest)
#include "tst_downloadbaselistwidget.moc"
