/*
 * Builds a label with a fixed message that mouse clicks pass through, plus an opacity effect. A
 * sequence pauses, fades the opacity from 1 to 0 and hides the label when it finishes. showEvent
 * emits shown only on a change from hidden to visible, and that restarts the sequence from full
 * opacity.
 */
#include "widgets/fullscreennotification.h"

#include "widgets/kitsupport.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

FullScreenNotification::FullScreenNotification(QWidget *parent)
    : QLabel(parent)
    , m_effect(new QGraphicsOpacityEffect)
    , m_animations(new QSequentialAnimationGroup(this))
{
    setText(tr("You are now in full screen mode. Press ESC to quit!"));
    setStyleSheet("font-size: 24px;color: white;background-color: black;border-color: white;border-width: 2px;"
                  "border-style: solid;padding: 100px");
    // Mouse events go to the view underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_effect->setOpacity(1.0);
    // The label takes ownership of the effect, which was created without a parent.
    setGraphicsEffect(m_effect);

    m_animations->addPause(kit::feedbackDelay(3000));
    auto *fade = new QPropertyAnimation(m_effect, "opacity", m_animations);
    fade->setDuration(kit::feedbackDelay(2000));
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::OutQuad);
    m_animations->addAnimation(fade);

    // Each showing starts opaque, also after an earlier fade left it at 0.
    connect(this, &FullScreenNotification::shown, m_animations, [this] {
        m_animations->stop();
        m_effect->setOpacity(1.0);
        m_animations->start();
    });
    // Hiding after the fade resets m_previouslyVisible through hideEvent, so the next show starts
    // the sequence again.
    connect(m_animations, &QAbstractAnimation::finished, this, &QWidget::hide);
}

void FullScreenNotification::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (!m_previouslyVisible && isVisible())
        emit shown();
    m_previouslyVisible = isVisible();
}

void FullScreenNotification::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    // Without this a second showing would never restart the sequence.
    m_previouslyVisible = false;
}
