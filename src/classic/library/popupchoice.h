#pragma once

#include <QPointer>
#include <QWidget>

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
