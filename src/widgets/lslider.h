#pragma once

#include <QSlider>

// Slider that reports where along its length a mouse button was released,
// as a value of its own range, so a click anywhere on a seek bar jumps there.
class LSlider : public QSlider
{
    Q_OBJECT
public:
    explicit LSlider(QWidget *parent = nullptr);
    LSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

    // The value for a point in the slider's coordinates, within its range.
    int valueAt(const QPoint &pos) const;

signals:
    void clickvValueChanged(int val);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
