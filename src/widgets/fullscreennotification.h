#pragma once

#include <QLabel>

class QGraphicsOpacityEffect;
class QSequentialAnimationGroup;

// "Press ESC to quit" hint over a full-screen view: opaque for three
// seconds, then fades out over two and hides itself.
class FullScreenNotification : public QLabel
{
    Q_OBJECT
public:
    explicit FullScreenNotification(QWidget *parent = nullptr);

    QGraphicsOpacityEffect *opacityEffect() const { return m_effect; }
    QSequentialAnimationGroup *animationGroup() const { return m_animations; }

signals:
    void shown();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_previouslyVisible = false;
    QGraphicsOpacityEffect *m_effect = nullptr;
    QSequentialAnimationGroup *m_animations = nullptr;
};
