#pragma once

#include "widgets/dropdownbase.h"

// Drop-down drawn from a style template whose pop-up grows with its items.
class IconDropdown : public DropdownBase
{
    Q_OBJECT
public:
    explicit IconDropdown(QWidget *parent = nullptr);

    void addItem(const QString &text, const QVariant &userData = QVariant());
    // The template filled for the current height.
    QString filledTemplate() const;
    void showPopup() override;

protected:
    QString composeStyleSheet(const QString &styleSheet) const override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updatePopupHeight();
};
