#pragma once

#include <functional>

class QObject;

// A polite end request from the session (SIGTERM at log-out, SIGINT from a
// terminal) runs `onRequest` on the GUI thread's event loop instead of
// killing the process, so the program can finish its writes. A second
// request while the first is handled ends the process at once. Call once,
// after the application object exists; `context` owns the notifier.
void installTerminationRequestHandler(QObject *context, std::function<void()> onRequest);
