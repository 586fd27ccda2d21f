#pragma once

#include <QWidget>

// A ring that fills clockwise from twelve o'clock with the percentage in
// its middle.
class RingsProgressbar : public QWidget
{
    Q_OBJECT
public:
    explicit RingsProgressbar(QWidget *parent = nullptr);

    void setValue(int value);
    int value() const { return m_value; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_value = 0;
    int m_angle = 0;
};
