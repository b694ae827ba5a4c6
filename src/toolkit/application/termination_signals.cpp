/*
 * Turns SIGTERM and SIGHUP into calls on the main thread through a pipe. The signal handler only
 * writes one byte to the non-blocking write end. A QSocketNotifier on the read end calls drain
 * from the event loop, which empties the pipe and runs onSignal. The pipe is a file-scope global
 * because the handler can reach nothing else.
 */
#include "toolkit/application/termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tcm::toolkit {

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int)
{
    // write may change errno, and the interrupted code could be reading it.
    const int saved = errno;
    const char byte = 1;
    // On a full non-blocking pipe the byte is dropped instead of blocking the handler; one unread
    // byte already wakes the notifier.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

void install(int signal)
{
    struct sigaction action{};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are restarted rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void restore(int signal)
{
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal))
{
    // If the pipe cannot be made, no handlers are installed and the signals keep their default
    // action.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::drain);
    install(SIGTERM);
    install(SIGHUP);
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    // The default actions are restored before the pipe is closed, so no handler writes to a closed
    // descriptor.
    restore(SIGTERM);
    restore(SIGHUP);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignals::drain()
{
    char buffer[16];
    // Reads until the non-blocking pipe is empty, so several quick signals lead to one onSignal
    // call.
    while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    onSignal_();
}

}  // namespace tcm::toolkit
