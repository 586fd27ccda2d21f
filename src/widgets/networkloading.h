/*
 * Declares a white panel that wraps the form's loading ring; setValue passes the value to the ring
 * unchanged.
 */
#pragma once

#include <QWidget>

namespace Ui {
class NetworkLoading;
}

// White panel holding one loading ring.
class NetworkLoading : public QWidget
{
    Q_OBJECT
public:
    explicit NetworkLoading(QWidget *parent = nullptr);
    ~NetworkLoading() override;

    void setValue(int value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::NetworkLoading *m_ui;
};
