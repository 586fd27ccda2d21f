#pragma once

#include <QObject>

#include <functional>

class QLabel;
class StdLineedit;

namespace passwordfield {

// A password field with its error label: leaving the field checks it,
// entering it clears the label, Enter runs `submit`.
void wire(StdLineedit *edit, QLabel *label, QObject *context, const std::function<void()> &submit);
// Checks the typed text; a problem goes to the label.
bool check(StdLineedit *edit, QLabel *label);

} // namespace passwordfield
