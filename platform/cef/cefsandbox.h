#pragma once

#include <QString>

// Chromium's sandbox keeps a hostile page inside its renderer. It stays on
// wherever it can run; these say why it cannot.

// Why the web views of this process must run without the sandbox, or empty
// text when it can run. QTWEBENGINE_DISABLE_SANDBOX set by the user (or a
// test harness) counts as a reason. Asks the system once per process.
QString chromiumSandboxOffReason();
// The decision from its facts: Chromium will not run sandboxed as root, and
// Qt WebEngine has no setuid helper, so without user namespaces there is
// no sandbox either.
QString chromiumSandboxOffReason(bool disabledByEnvironment, bool root, bool userNamespaces);
// Whether an unprivileged process of this user can make the user, PID and
// network namespaces the sandbox builds and map its ids in them. Tried in a
// short-lived child process.
bool canCreateUserNamespaces();
