/*
 * Draws and drives the volume pop-up. A vertical slider reports through onVolumeChanged, which
 * turns its top values into 100, updates the per-cent label and emits changeCurrentVolume. The
 * wheel moves the slider in steps of kWheelStep, and onNotifyHistoryVolume sets a stored volume
 * from outside. paintEvent draws the white bubble and its arrow inside the margins that leave room
 * for the drop shadow. Losing focus hides the pop-up unless the pointer is still over it.
 */
#include "classic/player/volumewd.h"

#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QWheelEvent>

namespace {
constexpr int kFullVolume = 100;
// The slider's top values stand for full volume.
constexpr int kTopOfSlider = 98;
constexpr int kStartVolume = 50;
const char kAccent[] = "rgba(90, 72, 243, 1)";
const char kSliderRules[] =
    "QSlider::groove:vertical {    background: transparent;    width: 4px;    border-radius: 2px; top: 6px; "
    "bottom: 6px;}"
    "QSlider::handle:vertical {    height: 12px;    width: 12px;    margin: -4px -4px;    border: 0px;    "
    "border-radius: 6px;    background: %1;}"
    "QSlider::sub-page:vertical {    background: rgba(239, 239, 239, 1);    border-radius: 2px;}"
    "QSlider::add-page:vertical {    background:%1;    border-radius: 2px;}";
const char kLabelRules[] = "font-size:14px;font-weight:460;font-family:Open Sans;color:rgba(16, 20, 23, 1)";
} // namespace

VolumeWd::VolumeWd(QWidget *parent)
    : QDialog(parent)
    , m_slider(new QSlider(Qt::Vertical, this))
    , m_valueLabel(new QLabel(this))
{
    // Only the frameless hint: with a parent the pop-up is a child widget
    // placed in the main window's coordinates.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The margins hold the shadow and the bubble: kMargin 15 gives 94 by 242 px, and the bubble is
    // 64 by 212 px inside that.
    setFixedSize(2 * kMargin + 64, 2 * kMargin + 206 + kArrowHeight);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 38));
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);

    m_slider->setGeometry(kMargin + 22, kMargin + 14, 20, 148);
    m_slider->setStyleSheet(QString::fromLatin1(kSliderRules).arg(QLatin1String(kAccent)));
    m_valueLabel->setGeometry(kMargin, kMargin + 172, 64, 16);
    m_valueLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_valueLabel->setStyleSheet(QLatin1String(kLabelRules));

    setVolumeText(kStartVolume);
    // The start value is set before the connection, so building the pop-up emits no volume change.
    m_slider->setValue(kStartVolume);
    connect(m_slider, &QSlider::valueChanged, this, &VolumeWd::onVolumeChanged);
}

void VolumeWd::setVolumeText(int volume)
{
    m_valueLabel->setText(QString::number(volume) + QLatin1Char('%'));
}

void VolumeWd::onVolumeChanged(int value)
{
    // The slider stops at 99, so values 98 and 99 both report 100, and 97 reports 97.
    if (value >= kTopOfSlider)
        value = kFullVolume;
    setVolumeText(value);
    emit changeCurrentVolume(value);
}

void VolumeWd::onNotifyHistoryVolume(int volume)
{
    setVolumeText(volume);
    // Setting the slider also reaches onVolumeChanged whenever the value differs from the
    // slider's, so the stored volume is emitted back as a change.
    m_slider->setValue(volume);
}

void VolumeWd::wheelEvent(QWheelEvent *event)
{
    QDialog::wheelEvent(event);
    int value = m_slider->value();
    const int delta = event->angleDelta().y();
    // Each notch moves by 5 and is clamped to 0..100. From 50 a notch up gives 55, and the
    // slider's valueChanged reports it. From 97 it gives 100, which the slider holds as 99, and
    // the label is then set to 100 directly.
    if (delta > 0)
        value = value <= kFullVolume - kWheelStep ? value + kWheelStep : kFullVolume;
    else if (delta < 0)
        value = value >= kWheelStep ? value - kWheelStep : 0;
    m_slider->setValue(value);
    setVolumeText(value);
}

void VolumeWd::focusOutEvent(QFocusEvent *event)
{
    const QRect onScreen(mapToGlobal(QPoint(0, 0)), size());
    // Clicking on the pop-up's own area can take focus from it; the focus is then taken back
    // instead of hiding.
    if (onScreen.contains(QCursor::pos()))
        setFocus();
    else
        hide();
    QDialog::focusOutEvent(event);
}

void VolumeWd::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    // The bubble fills everything inside the margins. The arrow hangs below it in the bottom
    // margin.
    painter.drawRoundedRect(QRect(kMargin, kMargin, width() - 2 * kMargin, height() - 2 * kMargin), kRadius,
                            kRadius, Qt::AbsoluteSize);
    const int base = height() - kMargin;
    QPainterPath arrow;
    arrow.setFillRule(Qt::OddEvenFill);
    // With width 94 the arrow's base runs from x 41 to 53 and its tip is at x 47, kArrowHeight
    // below the bubble.
    arrow.moveTo((width() - kArrowWidth) / 2, base);
    arrow.lineTo(width() / 2, base + kArrowHeight);
    arrow.lineTo((width() + kArrowWidth) / 2, base);
    arrow.closeSubpath();
    painter.drawPath(arrow);
}
