#pragma once

#include <QCoreApplication>
#include <QString>

// Texts of the account dialogs' local checks and of network failures; kept
// in English here and translated in the "AccountText" context where shown.
namespace AccountText {
inline constexpr const char *kEnterEmail = QT_TRANSLATE_NOOP("AccountText", "Please enter your email.");
inline constexpr const char *kValidEmail = QT_TRANSLATE_NOOP("AccountText", "Please enter a valid email address.");
inline constexpr const char *kEnterPassword = QT_TRANSLATE_NOOP("AccountText", "Please enter your password.");
inline constexpr const char *kPasswordLength = QT_TRANSLATE_NOOP("AccountText", "Password must be 6-18 characters.");
inline constexpr const char *kPasswordBlank = QT_TRANSLATE_NOOP("AccountText", "Password cannot be only spaces.");
inline constexpr const char *kPasswordMismatch = QT_TRANSLATE_NOOP("AccountText", "The password does not match the previous one.");
inline constexpr const char *kEnterName = QT_TRANSLATE_NOOP("AccountText", "Please enter your name.");
inline constexpr const char *kNetworkError = QT_TRANSLATE_NOOP("AccountText", "Network error. Please try again.");

inline QString text(const char *source)
{
    return QCoreApplication::translate("AccountText", source);
}
} // namespace AccountText

namespace accountfields {

inline constexpr int kPasswordMinLength = 6;
inline constexpr int kPasswordMaxLength = 18;

// A password is sent exactly as typed, so it is checked as typed: empty
// text, a length outside 6..18 and blanks only are refused. Empty result
// when it may be sent, else the message for the field.
QString passwordProblem(const QString &typed);

// The address as sent: white space trimmed and runs of it made one blank,
// double quotes removed.
QString cleanedEmail(const QString &typed);

// Local part, "@", and a domain of at least two dotted labels.
bool isEmailValid(const QString &text);

} // namespace accountfields
