#include "classic/library/downloadbaselistwidget.h"

#include "classic/library/customscrollbar.h"

DownloadBaseListWidget::DownloadBaseListWidget(QWidget *parent)
    : QListWidget(parent)
    , m_scrollBar(new CustomScrollBar(this))
{
    setVerticalScrollBar(m_scrollBar);
    connect(m_scrollBar, &CustomScrollBar::sSliderMoving, this, &DownloadBaseListWidget::onScrollSliderMoving);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &DownloadBaseListWidget::sValueChanged);
}

void DownloadBaseListWidget::onScrollSliderMoving()
{
    const int maximum = m_scrollBar->maximum();
    const int minimum = m_scrollBar->minimum();
    const int value = m_scrollBar->value();
    // The thumb goes back to the bound read before the owner's slot ran,
    // whatever the slot did to the list.
    if (value == maximum) {
        emit sScrollBarMax();
        m_scrollBar->setValue(maximum);
    } else if (value == minimum) {
        emit sScrollBarMin();
        m_scrollBar->setValue(minimum);
    }
}

void DownloadBaseListWidget::wheelEvent(QWheelEvent *event)
{
    // Tested before the wheel scrolls, whatever its direction.
    const QScrollBar *bar = verticalScrollBar();
    const int maximum = bar->maximum();
    const int minimum = bar->minimum();
    const int value = bar->value();
    if (value == maximum)
        emit sScrollBarMax();
    else if (value == minimum)
        emit sScrollBarMin();
    QListWidget::wheelEvent(event);
}
