/*
 * Animates the geometry of a small red ellipse between two global points mapped into its parent,
 * then hides it after a delay. setTarget creates the geometry animation and must run before
 * animation() or animationV2(), which return early without it. animation(QPoint) calls setTarget
 * itself. flyBallTo walks up to the nearest QMainWindow and creates a fresh ball there. fly
 * converts the points, restarts the animation and schedules the hide.
 */
#include "widgets/ballwd.h"

#include "ui_ballwd.h"
#include "common/logging.h"
#include "widgets/kitsupport.h"

#include <QCursor>
#include <QEasingCurve>
#include <QMainWindow>
#include <QPainter>
#include <QPropertyAnimation>

BallWd::BallWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::BallWd)
{
    m_ui->setupUi(this);
    // A sub-window type keeps the ball a child of its parent.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground);
    // Hidden after a flight, ready for the next; the parent owns it.
    m_closeTimer.setSingleShot(true);
    connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::hide);
}

BallWd::~BallWd()
{
    if (m_animation)
        m_animation->stop();
    // The animation was made with no QObject parent, so the ball deletes it itself, after stopping
    // it.
    delete m_animation;
    delete m_ui;
}

void BallWd::setTarget(QWidget *target)
{
    // A zero rect keeps the ball invisible until a flight gives it a start rectangle.
    setGeometry(0, 0, 0, 0);
    m_target = target;
    if (!m_animation)
        m_animation = new QPropertyAnimation(this, "geometry", nullptr);
}

QPoint BallWd::toParent(const QPoint &global) const
{
    QWidget *parent = parentWidget();
    // Without a parent the ball is top-level, whose geometry is already in global coordinates.
    return parent ? parent->mapFromGlobal(global) : global;
}

void BallWd::fly(const QPoint &globalStart, const QSize &startSize, const QPoint &globalEnd, const QSize &endSize,
                 int duration, int easing, int closeAfter)
{
    const QPoint start = toParent(globalStart);
    const QPoint end = toParent(globalEnd);
    show();
    m_animation->stop();
    m_animation->setDuration(duration);
    m_animation->setStartValue(QRect(start, startSize));
    m_animation->setEndValue(QRect(end, endSize));
    m_animation->setEasingCurve(QEasingCurve::Type(easing));
    m_animation->start();
    // Restarting the single-shot timer on each flight pushes back the hide scheduled by an earlier
    // one.
    m_closeTimer.start(kit::feedbackDelay(closeAfter));
}

void BallWd::animation()
{
    if (!m_target || !m_animation)
        return;
    // Example: a 20x20 ball at the cursor shrinks to 3x3 at the target's point (10,10) over 1500
    // ms, and the hide is scheduled from 2100.
    fly(QCursor::pos(), QSize(20, 20), m_target->mapToGlobal(QPoint(10, 10)), QSize(3, 3), 1500, QEasingCurve::OutInQuad,
        2100);
}

void BallWd::animationV2(QPoint startPt)
{
    if (!m_target || !m_animation)
        return;
    fly(startPt, QSize(20, 20), m_target->mapToGlobal(QPoint(10, 10)), QSize(3, 3), 1500, QEasingCurve::OutInQuad,
        2100);
}

void BallWd::animation(QPoint targetPt)
{
    const QPoint start = toParent(QCursor::pos());
    const QPoint end = toParent(targetPt);
    qCDebug(lcWidgets, "[animation] %d, %d, %d, %d", start.x(), start.y(), end.x(), end.y());
    move(start);
    // This creates the animation that fly needs and clears any earlier target.
    setTarget(nullptr);
    fly(QCursor::pos(), QSize(15, 15), targetPt, QSize(5, 5), 1200, QEasingCurve::OutInSine, 1400);
}

void BallWd::flyBallTo(const QPoint &targetPt, QWidget *widget)
{
    // If no ancestor is a QMainWindow, nothing is created. Otherwise every call makes a new ball
    // owned by that window.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<QMainWindow *>(w)) {
            auto *ball = new BallWd(w);
            ball->animation(targetPt);
            return;
        }
    }
}

void BallWd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(QColor(255, 0, 0), Qt::SolidPattern));
    // Trimming 2 px keeps the 1 px white pen of the ellipse inside the widget's rect.
    painter.drawEllipse(rect().adjusted(0, 0, -2, -2));
}
