/*
 * Renders the painted widgets into transparent images and checks chosen pixels, geometry and timer
 * state: the dot spinner, its overlay, the progress ring, the shadow effect and the network error
 * page. renderOf paints a widget with its children into a fresh image. largestDotAt reads from
 * such an image which spinner dot is drawn biggest. near compares colour channels with a
 * tolerance. Pixel checks render off screen, while timer and visibility checks show a host window
 * and wait for it to be exposed.
 */
#include "app/brandconfig.h"
#include "support/testmain.h"
#include "widgets/customshadoweffect.h"
#include "widgets/loadingwd.h"
#include "widgets/networkerror.h"
#include "widgets/ringsprogressbar.h"
#include "widgets/stdloading.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <cmath>

namespace {
QImage renderOf(QWidget *widget)
{
    // Premultiplied ARGB filled with transparent, so any pixel the widget leaves unpainted reads
    // alpha 0, which several checks rely on.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Rendering counts as a paint, and for StdLoading each paint advances step(), so every
    // renderOf call also moves the animation one frame.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The ring position whose dot covers the most pixels: the dots are 14 px
// apart, so a 9 x 9 box around a centre holds that dot alone.
int largestDotAt(const QImage &image, const StdLoading &spinner)
{
    const QVector<QPointF> centres = spinner.dotCentres();
    int best = -1;
    long bestCoverage = -1;
    for (int i = 0; i < centres.size(); ++i) {
        // Centres are floored to whole pixels, and the box runs from 4 before to 4 after each
        // centre on both axes: 81 pixels, clipped at the image edge.
        const QPoint c(int(std::floor(centres[i].x())), int(std::floor(centres[i].y())));
        long coverage = 0;
        for (int y = c.y() - 4; y <= c.y() + 4; ++y) {
            for (int x = c.x() - 4; x <= c.x() + 4; ++x) {
                if (image.rect().contains(x, y))
                    coverage += qAlpha(image.pixel(x, y));
            }
        }
        // Strictly greater, so on equal coverage the lowest index wins. The -1 starting values
        // mean an empty centre list returns -1.
        if (coverage > bestCoverage) {
            bestCoverage = coverage;
            best = i;
        }
    }
    return best;
}

// Alpha is ignored: only red, green and blue must each lie within the tolerance, 12 by default.
bool near(QRgb pixel, const QColor &color, int tolerance = 12)
{
    return qAbs(qRed(pixel) - color.red()) <= tolerance && qAbs(qGreen(pixel) - color.green()) <= tolerance
           && qAbs(qBlue(pixel) - color.blue()) <= tolerance;
}
} // namespace

// Painted widgets checked on their pixels: the dot spinner and its overlay,
// the loading ring, the shadow halo and the network error page.
class PaintedTest : public QObject
{
    Q_OBJECT
private slots:
    // The kit takes its colours from the brand configuration, as the program does.
    void initTestCase() { QVERIFY(loadBrandConfig()); }

    void spinnerGeometry()
    {
        StdLoading spinner;
        spinner.resize(48, 48);
        renderOf(&spinner);
        // For a 48 x 48 widget the ring radius is 19, which puts dot 0's centre at x = 24 + 19 =
        // 43.
        QCOMPARE(spinner.ringRadius(), 19.0f);
        const QVector<float> radii = spinner.dotRadii();
        QCOMPARE(radii.size(), 8);
        for (int i = 0; i < 8; ++i)
            QVERIFY(qAbs(radii[i] - (4.0f - i * 5.0f / 14.0f)) < 1e-5f);
        QVERIFY(qAbs(radii.last() - 1.5f) < 1e-5f);
        // Dot 0 at the right, the others clockwise on screen every 45
        // degrees, 19 pixels from the centre (24, 24).
        QVERIFY(qAbs(spinner.dotCentres()[0].x() - 43) < 1e-4);
        const auto centres = spinner.dotCentres();
        QCOMPARE(centres.size(), 8);
        for (int i = 0; i < 8; ++i) {
            // The angle is negated and y is subtracted because screen y grows downward: dot 2 at
            // -90 degrees lands at (24, 24 + 19) = (24, 43), below the centre, which is clockwise
            // on screen.
            const double angle = -45.0 * i * M_PI / 180.0;
            QVERIFY2(qAbs(centres[i].x() - (24 + 19 * std::cos(angle))) < 1e-3
                         && qAbs(centres[i].y() - (24 - 19 * std::sin(angle))) < 1e-3,
                     qPrintable(QStringLiteral("dot %1 at %2, %3").arg(i).arg(centres[i].x()).arg(centres[i].y())));
        }
    }

    void largestDotRunsClockwise()
    {
        StdLoading spinner;
        spinner.resize(48, 48);
        // Ten paints cover a full turn of eight plus two more, so paint 8 must wrap back to dot 0
        // and paint 9 to dot 1.
        for (int paint = 0; paint < 10; ++paint) {
            const QImage image = renderOf(&spinner);
            QCOMPARE(largestDotAt(image, spinner), paint % 8);
        }
        // Each of the ten renders moved the step by exactly one.
        QCOMPARE(spinner.step(), 10);
    }

    void dotCountAfterResizeStaysBounded()
    {
        StdLoading spinner;
        spinner.resize(48, 48);
        renderOf(&spinner);
        // A count set after the last resize must not make a paint read past
        // the eight precomputed dots.
        spinner.setDotCount(12);
        for (int paint = 0; paint < 12; ++paint) {
            const QImage image = renderOf(&spinner);
            for (const QPointF &c : spinner.dotCentres())
                QVERIFY(qAlpha(image.pixel(c.toPoint())) > 200);
        }
        QCOMPARE(spinner.dotCentres().size(), 8);
    }

    void nonSquareUsesTheSmallerSide()
    {
        StdLoading spinner;
        spinner.resize(80, 48);
        const QImage image = renderOf(&spinner);
        // In an 80 x 48 widget the ring is sized from the 48 side and sits at the left. Dot 0 is
        // at (43, 24) as in the square case, and x = 70 stays empty.
        QVERIFY(qAlpha(image.pixel(43, 24)) > 200);
        QCOMPARE(qAlpha(image.pixel(70, 24)), 0);
    }

    void spinnerTimer()
    {
        StdLoading spinner;
        spinner.resize(48, 48);
        spinner.show();
        QVERIFY(!spinner.isRunning());
        spinner.start();
        const int before = spinner.step();
        // QTRY_VERIFY runs the event loop until at least three timer ticks have advanced the step,
        // or until it times out.
        QTRY_VERIFY(spinner.step() >= before + 3);
        spinner.stop();
        // The frozen step is read only after a short wait, so a tick already under way cannot
        // change it afterwards.
        QTest::qWait(20);
        const int frozen = spinner.step();
        QTest::qWait(200);
        QCOMPARE(spinner.step(), frozen);
        // A forced repaint still advances the step once: painting moves the frame, not only the
        // timer.
        spinner.repaint();
        QCOMPARE(spinner.step(), frozen + 1);
    }

    void overlayVeilAndCentredSpinner()
    {
        LoadingWd overlay;
        // The overlay's spinner is running straight after construction, before any resize or show.
        QVERIFY(overlay.spinner()->isRunning());
        overlay.resize(600, 400);
        const QImage image = renderOf(&overlay);
        // Both corners carry alpha 20, a faint veil over the whole area.
        QCOMPARE(qAlpha(image.pixel(2, 2)), 20);
        QCOMPARE(qAlpha(image.pixel(597, 397)), 20);
        // The 48 x 48 spinner is centred: (600 - 48) / 2 = 276 and (400 - 48) / 2 = 176.
        QCOMPARE(overlay.spinner()->geometry(), QRect(276, 176, 48, 48));
    }

    void ring_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<bool>("filled");
        // Each row probes one ring pixel: filled means theme blue, otherwise track grey. The rows
        // fit values running clockwise from twelve, where 30 passes three o'clock but not nine,
        // 100 reaches nine, and 150 still shows a full ring.
        QTest::newRow("0: track at the top") << 0 << QPoint(53, 4) << false;
        QTest::newRow("30: just past twelve") << 30 << QPoint(53, 4) << true;
        QTest::newRow("30: three o'clock") << 30 << QPoint(96, 50) << true;
        QTest::newRow("30: nine o'clock") << 30 << QPoint(4, 50) << false;
        QTest::newRow("100: nine o'clock") << 100 << QPoint(4, 50) << true;
        QTest::newRow("150: full ring") << 150 << QPoint(4, 50) << true;
    }
    void ring()
    {
        QFETCH(int, value);
        QFETCH(QPoint, probe);
        QFETCH(bool, filled);
        RingsProgressbar ring;
        ring.resize(100, 100);
        ring.setValue(value);
        const QImage image = renderOf(&ring);
        // Theme blue marks progress and grey marks the unfilled track.
        const QColor theme(81, 177, 243);
        const QColor track(97, 117, 118);
        QVERIFY(near(image.pixel(probe), filled ? theme : track));
        // The middle is cleared with the window colour.
        QVERIFY(near(image.pixel(50, 18), ring.palette().color(QPalette::Window)));
    }

    void wideRingSitsAtTheLeft()
    {
        RingsProgressbar ring;
        ring.resize(200, 100);
        ring.setValue(50);
        const QImage image = renderOf(&ring);
        // In a 200 x 100 widget the ring stays a 100 x 100 circle at the left: its three o'clock
        // point (96, 50) is filled and (150, 50) stays transparent.
        QVERIFY(near(image.pixel(96, 50), QColor(81, 177, 243)));
        QCOMPARE(qAlpha(image.pixel(150, 50)), 0);
    }

    void ringRepaintsOnlyOnChange()
    {
        RingsProgressbar ring;
        ring.resize(100, 100);
        ring.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ring));
        int paints = 0;
        // Counts paint events reaching the ring. Returning false lets each paint go on to the
        // widget.
        struct Counter : QObject {
            int *count;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    ++*count;
                return false;
            }
        } counter;
        counter.count = &paints;
        ring.installEventFilter(&counter);
        ring.setValue(40);
        // One real change yields exactly one paint once the event loop has run.
        QTRY_COMPARE(paints, 1);
        // Setting the same value again must schedule no paint. The 100 ms wait gives a stray
        // update time to show up.
        ring.setValue(40);
        QTest::qWait(100);
        QCOMPARE(paints, 1);
    }

    void shadowHaloSurroundsTheWidget()
    {
        QWidget host;
        host.setObjectName("host");
        host.setStyleSheet("QWidget#host { background: #FFFFFF; }");
        host.resize(240, 180);
        auto *panel = new QWidget(&host);
        panel->setObjectName("panel");
        panel->setStyleSheet("QWidget#panel { background: #FFFFFF; }");
        panel->setAttribute(Qt::WA_StyledBackground);
        // The panel spans x 90 to 150 and y 70 to 110 inside the host.
        panel->setGeometry(90, 70, 60, 40);
        auto *effect = new CustomShadowEffect(panel);
        effect->setBlurRadius(12);
        effect->setDistance(4);
        effect->setColor(QColor(0, 0, 0, 255));
        panel->setGraphicsEffect(effect);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The probes sit 4 px left of the left edge (86), 3 px right of the right edge (153), 4 px
        // above (66) and 3 px below (113). The panel centre (120, 90) must stay pure white.
        const QImage image = host.grab().toImage();
        // Dark just outside every edge of the panel, white far from it: the
        // halo sits under the panel even though the panel is not at (0, 0).
        for (const QPoint &p : {QPoint(86, 90), QPoint(153, 90), QPoint(120, 66), QPoint(120, 113)})
            QVERIFY2(qRed(image.pixel(p)) < 200, qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        QCOMPARE(image.pixel(20, 20), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(220, 160), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(120, 90), qRgb(255, 255, 255));
    }

    void shadowOffDrawsTheWidgetAsIs()
    {
        QWidget host;
        host.setObjectName("host");
        host.setStyleSheet("QWidget#host { background: #FFFFFF; }");
        host.resize(200, 150);
        auto *panel = new QWidget(&host);
        panel->setObjectName("panel");
        panel->setStyleSheet("QWidget#panel { background: #00FF00; }");
        panel->setAttribute(Qt::WA_StyledBackground);
        panel->setGeometry(70, 50, 60, 40);
        auto *effect = new CustomShadowEffect(panel);
        // With blur and distance both zero no halo may appear: (66, 70), 4 px left of the panel,
        // stays white, and the panel keeps its own green.
        effect->setBlurRadius(0);
        effect->setDistance(0);
        effect->setColor(QColor(0, 0, 0, 255));
        panel->setGraphicsEffect(effect);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QImage image = host.grab().toImage();
        QCOMPARE(image.pixel(66, 70), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(100, 70), qRgb(0, 255, 0));
    }

    void shadowBounds()
    {
        QWidget widget;
        setCustomShadow(&widget);
        auto *effect = qobject_cast<CustomShadowEffect *>(widget.graphicsEffect());
        QVERIFY(effect);
        // setCustomShadow's settings grow a 100 x 50 rect by 26 on every side: 100 + 2 * 26 = 152
        // and 50 + 2 * 26 = 102.
        QCOMPARE(effect->boundingRectFor(QRectF(0, 0, 100, 50)), QRectF(-26, -26, 152, 102));
        effect->setColor(Qt::red);
        // The colour does not affect the bounds.
        QCOMPARE(effect->boundingRectFor(QRectF(0, 0, 100, 50)), QRectF(-26, -26, 152, 102));
        effect->setDistance(10);
        // A distance of 10 widens the margin to 30 per side: 100 + 60 = 160 and 50 + 60 = 110.
        QCOMPARE(effect->boundingRectFor(QRectF(0, 0, 100, 50)), QRectF(-30, -30, 160, 110));
    }

    void spinnerAnimatesOnlyWhileShown()
    {
        QWidget host;
        host.resize(100, 100);
        auto *spinner = new StdLoading(&host);
        spinner->setGeometry(10, 10, 48, 48);
        // isRunning follows start and stop. isAnimating tells whether the timer actually ticks,
        // which also needs the spinner to be visible.
        spinner->start();
        // Started before anything is on screen: running, but no timer wakes.
        QVERIFY(spinner->isRunning());
        QVERIFY(!spinner->isAnimating());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(spinner->isAnimating());
        const int before = spinner->step();
        QTRY_VERIFY(spinner->step() >= before + 3);

        // Hiding only the spinner pauses the ticks but keeps it running, so showing it resumes
        // them without a new start.
        spinner->hide();
        QVERIFY(!spinner->isAnimating());
        QVERIFY(spinner->isRunning());
        spinner->show();
        QVERIFY(spinner->isAnimating());

        // Hiding the window hides the spinner with it.
        host.hide();
        QVERIFY(!spinner->isAnimating());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(spinner->isAnimating());

        // A stopped spinner stays still when it is shown again.
        spinner->stop();
        host.hide();
        host.show();
        QVERIFY(!spinner->isAnimating());
    }

    void networkErrorRetry()
    {
        QWidget host;
        auto *page = new NetworkError(&host);
        page->resize(264, 355);
        StdLoading *spinner = page->spinner();
        auto *hint = page->findChild<QLabel *>("labelCheck");
        // The page builds its spinner hidden yet already running, so it only ticks once it becomes
        // visible.
        QVERIFY(spinner->isHidden());
        QVERIFY(spinner->isRunning());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The idle page shows nothing that moves, so nothing wakes it.
        QVERIFY(!spinner->isVisible());
        QVERIFY(!spinner->isAnimating());
        auto *retry = page->findChild<QPushButton *>("retryBtn");
        // The retry button never takes keyboard focus.
        QCOMPARE(retry->focusPolicy(), Qt::NoFocus);
        // The error picture must load from resources, and the retry button must carry an icon.
        QVERIFY(!QPixmap(":/image/webview_network_error.png").isNull());
        QVERIFY(!retry->icon().isNull());

        QSignalSpy retries(page, &NetworkError::sRetry);
        // One click emits sRetry once and reveals the spinner, which then animates.
        QTest::mouseClick(retry, Qt::LeftButton);
        QCOMPARE(retries.count(), 1);
        QVERIFY(spinner->isVisible());
        QVERIFY(spinner->isAnimating());
        // The hint stays on screen beside the spinner.
        QVERIFY(hint->isVisible());
        // A second click while loading emits again and keeps the spinner up.
        QTest::mouseClick(retry, Qt::LeftButton);
        QCOMPARE(retries.count(), 2);
        QVERIFY(spinner->isVisible());

        // hideLoading hides the spinner, which stops its ticks, and leaves the hint shown.
        page->hideLoading();
        QVERIFY(!spinner->isVisible());
        QVERIFY(!spinner->isAnimating());
        QVERIFY(hint->isVisible());
        // This third click shows the spinner again. Even so, after the page is hidden and shown it
        // is expected to be hidden and still.
        QTest::mouseClick(retry, Qt::LeftButton);
        page->hide();
        QVERIFY(!spinner->isAnimating());
        page->show();
        QVERIFY(!spinner->isVisible());
        QVERIFY(!spinner->isAnimating());
    }

    void networkErrorSpinnerPlace_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("spinner");
        // The rows fit x = width / 2 - 40 and y = height / 2 + 20, with halves rounded down. 264 x
        // 355 gives 132 - 40 = 92 and 177 + 20 = 197; 265 x 357 gives 92 and 178 + 20 = 198.
        QTest::newRow("form size") << QSize(264, 355) << QRect(92, 197, 40, 40);
        QTest::newRow("large") << QSize(800, 600) << QRect(360, 320, 40, 40);
        QTest::newRow("odd sides round down") << QSize(265, 357) << QRect(92, 198, 40, 40);
    }
    void networkErrorSpinnerPlace()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, spinner);
        QWidget host;
        host.resize(1000, 800);
        auto *page = new NetworkError(&host);
        page->resize(200, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The page is resized after it is shown, and the click must place the spinner for the new
        // size.
        page->resize(size);
        QTest::mouseClick(page->findChild<QPushButton *>("retryBtn"), Qt::LeftButton);
        QCOMPARE(page->spinner()->geometry(), spinner);
        // Where the panel sits in its parent does not move the spinner.
        page->move(30, 40);
        QCOMPARE(page->spinner()->geometry(), spinner);
    }

    void networkErrorRetranslates()
    {
        NetworkError page;
        auto *title = page.findChild<QLabel *>("labelError");
        title->setText("stale");
        // A LanguageChange event must restore the translated texts over the stale label and must
        // not stop the spinner.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&page, &change);
        QCOMPARE(title->text(), QString("Network Error"));
        QCOMPARE(page.findChild<QPushButton *>("retryBtn")->text(), QString(" Retry"));
        QVERIFY(page.spinner()->isRunning());
    }
};

ZINTRA_TEST_MAIN(PaintedTest)
#include "tst_painted.moc"
