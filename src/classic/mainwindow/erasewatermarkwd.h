#pragma once

#include <QWidget>

namespace Ui {
class EraseWatermarkWdClass;
}

// Placeholder page of the middle area; its menu entry stays hidden.
class EraseWatermarkWd : public QWidget
{
    Q_OBJECT
public:
    explicit EraseWatermarkWd(QWidget *parent = nullptr);
    ~EraseWatermarkWd() override;

private:
    Ui::EraseWatermarkWdClass *m_ui;
};
