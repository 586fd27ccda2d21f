#pragma once

#include <QString>

// Fixed English texts of the account dialogs' local checks and of network
// failures; they are shown as written, not translated.
namespace AccountText {
inline constexpr char kEnterEmail[] = "Please enter your email.";
inline constexpr char kValidEmail[] = "Please enter a valid email address.";
inline constexpr char kEnterPassword[] = "Please enter your password.";
inline constexpr char kPasswordLength[] = "Password must be 6-18 characters.";
inline constexpr char kPasswordBlank[] = "Password cannot be only spaces.";
inline constexpr char kPasswordMismatch[] = "The password does not match the previous one.";
inline constexpr char kEnterName[] = "Please enter your name.";
inline constexpr char kNetworkError[] = "Network error. Please try again.";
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
