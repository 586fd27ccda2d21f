#pragma once

#include "widgets/menubuttonbase.h"

namespace Ui {
class MenuSubButton;
}

// Plainer side-menu entry for sub-entries; applies no sheet of its own.
class MenuSubButton : public MenuButtonBase
{
    Q_OBJECT
public:
    explicit MenuSubButton(QWidget *parent = nullptr);
    ~MenuSubButton() override;

    // Stores both pictures; the head shows the normal one until the next toggle.
    void setHeadPixmaps(const QPixmap &normal, const QPixmap &checked);

public slots:
    void onToggled(bool checked) override;

private:
    Ui::MenuSubButton *m_ui;
};
