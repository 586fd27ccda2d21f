#pragma once

#include "widgets/dropdownbase.h"

// The standard drop-down; its dialogs give it their own style sheets.
class StdIconDropdown : public DropdownBase
{
    Q_OBJECT
public:
    explicit StdIconDropdown(QWidget *parent = nullptr);

    void setArrowPixmap(const QPixmap &pixmap);

protected:
    QString composeStyleSheet(const QString &styleSheet) const override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
};
