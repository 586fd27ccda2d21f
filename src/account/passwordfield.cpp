/*
 * Gives password fields one shared behaviour: check writes any problem passwordProblem finds in
 * the typed text to the label, and wire runs check on focus-out, clears the label on focus-in and
 * calls submit on Enter.
 */
#include "account/passwordfield.h"

#include "account/accountfields.h"
#include "widgets/stdlineedit.h"

#include <QLabel>

namespace passwordfield {

void wire(StdLineedit *edit, QLabel *label, QObject *context, const std::function<void()> &submit)
{
    // With context as receiver, these connections end when context is destroyed.
    QObject::connect(edit, &StdLineedit::sStdLineeditFocusOut, context, [edit, label] { check(edit, label); });
    QObject::connect(edit, &StdLineedit::sStdLineeditFocusIn, context, [label] { label->clear(); });
    QObject::connect(edit, &StdLineedit::sEnter, context, submit);
}

bool check(StdLineedit *edit, QLabel *label)
{
    const QString problem = accountfields::passwordProblem(edit->text());
    if (problem.isEmpty())
        return true;
    label->setText(problem);
    return false;
}

} // namespace passwordfield
