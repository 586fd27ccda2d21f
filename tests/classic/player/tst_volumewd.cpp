// The volume pop-up reports 0..100 from a slider that stops at 99, from the
// wheel and from a remembered volume.
#include "classic/player/volumewd.h"

#include "support/testmain.h"

#include <QCursor>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QWheelEvent>

namespace {
// Takes the first QLabel child, which is expected to be the percentage label.
QString labelText(const VolumeWd &popup)
{
    return popup.findChild<QLabel *>()->text();
}

// Builds a vertical-only wheel event with angle delta as given (120 is one notch) and sends it
// straight to the pop-up, whatever the pointer position.
void turnWheel(VolumeWd &popup, int delta)
{
    const QPointF inside(10, 10);
    QWheelEvent event(inside, popup.mapToGlobal(inside.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&popup, &event);
}
} // namespace

class VolumeWdTest : public QObject
{
    Q_OBJECT

private slots:
    // The slider tops out at 99 while the reported volume reaches 100, as the tests below show.
    void startsAtHalf()
    {
        VolumeWd popup;
        QCOMPARE(labelText(popup), QStringLiteral("50%"));
        QCOMPARE(popup.slider()->value(), 50);
        QCOMPARE(popup.slider()->maximum(), 99);
    }

    // The two top slider steps both report 100: 99 and 98 give 100, while 97 reports itself.
    void slider_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("reported");
        QTest::newRow("top") << 99 << 100;
        QTest::newRow("one below the top") << 98 << 100;
        QTest::newRow("two below the top") << 97 << 97;
        QTest::newRow("bottom") << 0 << 0;
    }
    void slider()
    {
        QFETCH(int, value);
        QFETCH(int, reported);
        VolumeWd popup;
        QSignalSpy spy(&popup, &VolumeWd::changeCurrentVolume);
        popup.slider()->setValue(value);
        // One setValue yields exactly one report, so nothing reports twice for a single change.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), reported);
        QCOMPARE(labelText(popup), QString::number(reported) + "%");
    }

    // One notch moves five steps, clamped to 0..99: 40 goes to 45, 99 down to 94, 96 up stops at
    // 99 and reports 100. A wheel that leaves the slider where it was, at the top or with no
    // vertical delta, reports nothing.
    void wheel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("reported"); // -1: nothing

        QTest::newRow("up to the top") << 95 << 120 << 99 << "100%" << 100;
        QTest::newRow("up past the top") << 96 << 120 << 99 << "100%" << 100;
        QTest::newRow("up at the top") << 99 << 120 << 99 << "100%" << -1;
        QTest::newRow("up") << 40 << 120 << 45 << "45%" << 45;
        QTest::newRow("down below zero") << 4 << -120 << 0 << "0%" << 0;
        QTest::newRow("down to zero") << 5 << -120 << 0 << "0%" << 0;
        QTest::newRow("down from the top") << 99 << -120 << 94 << "94%" << 94;
        QTest::newRow("sideways") << 40 << 0 << 40 << "40%" << -1;
    }
    void wheel()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, slider);
        QFETCH(QString, label);
        QFETCH(int, reported);

        VolumeWd popup;
        popup.slider()->setValue(start);
        // The spy starts after the start value is set, so only the wheel's report is counted.
        QSignalSpy spy(&popup, &VolumeWd::changeCurrentVolume);
        turnWheel(popup, delta);
        QCOMPARE(popup.slider()->value(), slider);
        QCOMPARE(labelText(popup), label);
        QCOMPARE(spy.count(), reported < 0 ? 0 : 1);
        if (reported >= 0)
            QCOMPARE(spy.first().at(0).toInt(), reported);
    }

    // A remembered volume equal to the current 50 reports nothing; 100 puts the slider at 99 yet
    // reports 100.
    void rememberedVolume()
    {
        VolumeWd popup;
        QSignalSpy spy(&popup, &VolumeWd::changeCurrentVolume);
        popup.onNotifyHistoryVolume(50);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(labelText(popup), QStringLiteral("50%"));
        popup.onNotifyHistoryVolume(100);
        QCOMPARE(popup.slider()->value(), 99);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toInt(), 100);
        popup.onNotifyHistoryVolume(30);
        QCOMPARE(spy.last().at(0).toInt(), 30);
        QCOMPARE(labelText(popup), QStringLiteral("30%"));
    }

    // Losing focus hides the pop-up only when the pointer is outside it; with the pointer over it,
    // focus returns and it stays.
    void hidesWhenTheFocusLeavesWithThePointerElsewhere()
    {
        QWidget window;
        window.resize(600, 400);
        auto *other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        other->setGeometry(0, 0, 50, 50);
        auto *popup = new VolumeWd(&window);
        popup->move(400, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        popup->show();

        // Pointer over the pop-up: the focus comes back and it stays.
        QCursor::setPos(popup->mapToGlobal(QPoint(40, 100)));
        popup->setFocus();
        QTRY_VERIFY(popup->hasFocus());
        other->setFocus();
        QVERIFY(popup->isVisible());
        QTRY_VERIFY(popup->hasFocus());

        QCursor::setPos(window.mapToGlobal(QPoint(5, 5)));
        other->setFocus();
        QTRY_VERIFY(!popup->isVisible());
    }

    void bubbleAndArrowArePainted()
    {
        VolumeWd popup;
        // Removing the graphics effect makes the grab show only what the pop-up paints: a white
        // bubble and arrow on a transparent background.
        popup.setGraphicsEffect(nullptr);
        const QImage image = popup.grab().toImage();
        QCOMPARE(image.size(), QSize(94, 242));
        QCOMPARE(image.pixelColor(20, 120), QColor(Qt::white));
        QCOMPARE(image.pixelColor(47, 230), QColor(Qt::white));
        QCOMPARE(image.pixelColor(5, 5).alpha(), 0);
        QCOMPARE(image.pixelColor(20, 232).alpha(), 0);
    }
};

ZINTRA_TEST_MAIN(VolumeWdTest)
#include "tst_volumewd.moc"
