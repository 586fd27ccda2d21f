#pragma once

#include "widgets/menubuttonbase.h"

namespace Ui {
class MenuButton;
}

// One entry of the side menu: checkable, auto-exclusive, with a white title
// while checked and a grey one otherwise.
class MenuButton : public MenuButtonBase
{
    Q_OBJECT
public:
    explicit MenuButton(QWidget *parent = nullptr);
    ~MenuButton() override;

    void setHeadPixmaps(const QPixmap &normal, const QPixmap &checked);

public slots:
    void onToggled(bool checked) override;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Ui::MenuButton *m_ui;
};
