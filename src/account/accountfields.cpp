/*
 * Checks the account form fields locally before anything is sent.
 */
#include "account/accountfields.h"

#include <QRegularExpression>

namespace accountfields {

QString passwordProblem(const QString &typed)
{
    if (typed.isEmpty())
        return AccountText::text(AccountText::kEnterPassword);
    // Length is tested before blanks, so three spaces get the length message and six spaces get
    // the blank one; size counts UTF-16 units.
    if (typed.size() < kPasswordMinLength || typed.size() > kPasswordMaxLength)
        return AccountText::text(AccountText::kPasswordLength);
    if (typed.trimmed().isEmpty())
        return AccountText::text(AccountText::kPasswordBlank);
    return QString();
}

QString cleanedEmail(const QString &typed)
{
    // A blank inside the address survives simplified(), so isEmailValid still refuses it.
    return typed.simplified().remove(QLatin1Char('"'));
}

bool isEmailValid(const QString &text)
{
    // \z, not $: a $ also matches before a final line break.
    static const QRegularExpression pattern(
        QStringLiteral("\\A[A-Za-z0-9._-]+@[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)+\\z"));
    return pattern.match(text).hasMatch();
}

} // namespace accountfields
