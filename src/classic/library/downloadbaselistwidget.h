#pragma once

#include <QListWidget>

class CustomScrollBar;

// The list under every row list of the classic shell. Its owners keep all
// items in memory and build rows only for a window of them; this list tells
// them when the user pushes on at the bottom or the top, by wheel or by a
// held drag of the scroll bar, so they can bring one more row in.
class DownloadBaseListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit DownloadBaseListWidget(QWidget *parent = nullptr);

    CustomScrollBar *customScrollBar() const { return m_scrollBar; }

signals:
    void sScrollBarMax();
    void sScrollBarMin();
    void sValueChanged(int value);

public slots:
    void onScrollSliderMoving();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    CustomScrollBar *m_scrollBar;
};
