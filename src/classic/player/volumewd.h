#pragma once

#include <QDialog>

class QLabel;
class QSlider;

// The volume pop-up: a white bubble with a downward arrow holding a vertical
// slider and the volume in per cent. Reports 0..100; the slider's own range
// stops at 99, so its top counts as 100.
class VolumeWd : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMargin = 15;
    static constexpr int kRadius = 4;
    static constexpr int kArrowWidth = 12;
    static constexpr int kArrowHeight = 6;
    static constexpr int kWheelStep = 5;

    explicit VolumeWd(QWidget *parent = nullptr);

    void setVolumeText(int volume);
    QSlider *slider() const { return m_slider; }

signals:
    void changeCurrentVolume(int val);

public slots:
    void onVolumeChanged(int value);
    void onNotifyHistoryVolume(int volume);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QSlider *m_slider;
    QLabel *m_valueLabel;
};
