#pragma once

#include "widgets/dropdownbase.h"

// Grey drop-down with built-in rules and down/up arrow pictures.
class StdIconDropdownGray : public DropdownBase
{
    Q_OBJECT
public:
    explicit StdIconDropdownGray(QWidget *parent = nullptr);

    // The built-in block for the current height.
    QString ownRules() const;

protected:
    QString composeStyleSheet(const QString &styleSheet) const override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
};
