#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QPropertyAnimation;
namespace Ui {
class BallWd;
}

// Red ball that flies from the cursor (or a point) to a target inside its
// parent window, shrinking on the way; hidden after each flight, it can fly
// again and lives as long as its parent.
class BallWd : public QWidget
{
    Q_OBJECT
public:
    explicit BallWd(QWidget *parent = nullptr);
    ~BallWd() override;

    void setTarget(QWidget *target);
    QPropertyAnimation *geometryAnimation() const { return m_animation; }

    static void flyBallTo(const QPoint &targetPt, QWidget *widget);

public slots:
    void animation();
    void animationV2(QPoint startPt);
    void animation(QPoint targetPt);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fly(const QPoint &globalStart, const QSize &startSize, const QPoint &globalEnd, const QSize &endSize,
             int duration, int easing, int closeAfter);
    QPoint toParent(const QPoint &global) const;

    Ui::BallWd *m_ui;
    QPointer<QWidget> m_target;
    QPropertyAnimation *m_animation = nullptr;
    QTimer m_closeTimer;
};
