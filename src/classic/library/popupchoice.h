#pragma once

#include "widgets/basedialog.h"

#include <QPointer>
#include <QWidget>

// The row menus: frameless, rounded, deleted once closed, closing when they
// lose the focus. `buildForm` fills the content frame.
template<typename BuildForm>
void setUpRowMenu(BaseDialog *menu, BuildForm buildForm)
{
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setCaptionHeight(0);
    menu->setCaptionVisible(false);
    buildForm();
    menu->adjustToContent();
    menu->setBorderRadius(6);
    menu->setFocusPolicy(Qt::StrongFocus);
    menu->setFocus();
}

// Reports a choice made in a pop-up, then closes the pop-up. A slot may run a
// modal loop (a question, a toast) in which the pop-up loses the focus,
// closes and is deleted; then there is nothing left to close.
template<typename Popup, typename... Args>
void reportAndClose(Popup *popup, void (Popup::*signal)(Args...), Args... args)
{
    const QPointer<QWidget> alive(popup);
    emit(popup->*signal)(args...);
    if (alive)
        popup->close();
}
