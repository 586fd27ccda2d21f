/*
 * Turns SIGTERM and SIGINT into a call on the event loop. The handler only sets a flag and writes
 * one byte to a socket pair, and a QSocketNotifier on the read end runs the callback on the
 * context's thread. A signal that arrives after the first restores the default action and raises
 * it again.
 */
#include "os/terminationrequest.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int s_pipe[2] = {-1, -1};
volatile sig_atomic_t s_requested = 0;

void onSignal(int sig)
{
    if (s_requested) {
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    s_requested = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(s_pipe[1], &byte, 1);
}
} // namespace

void installTerminationRequestHandler(QObject *context, std::function<void()> onRequest)
{
    // Installs at most once; if the socket pair cannot be made, no handler is set.
    if (s_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_pipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [notifier, onRequest] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(s_pipe[0], &byte, 1);
        notifier->setEnabled(false);
        onRequest();
    });
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}
