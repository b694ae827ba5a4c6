/*
 * Installs handlers for SIGTERM, SIGHUP and SIGALRM and opens a non-blocking, close-on-exec pipe;
 * the handlers and the main loop share only that pipe and two lock-free atomics. While a
 * TerminationSignals object lives, the first termination signal writes one byte to the pipe and
 * arms a one-shot half-second timer whose SIGALRM exits with 0. The pipe's read end wakes the loop
 * through a QSocketNotifier, and drain empties it and calls onSignal. installTerminationSignals
 * must run before the object is built, or the object never listens.
 */
#include "toolkit/qt/termination_signals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

namespace tcm::toolkit {

namespace {

// How long the loop has, after the first signal, to end the program.
constexpr suseconds_t watchdogMicroseconds = 500'000;

int signalPipe[2] = {-1, -1};
std::atomic<bool> loopListens{false};
std::atomic<int> signalsReceived{0};

static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the signal handler touches only lock-free atomics");

extern "C" void endAtOnce(int)
{
    ::_exit(0);
}

// Runs on whichever thread the signal lands on: only async-signal-safe calls.
extern "C" void onTerminationSignal(int)
{
    // fetch_add returns the count before this signal, so only the first signal reaches the pipe
    // and any later one exits at once.
    if (!loopListens.load() || signalsReceived.fetch_add(1) > 0)
        ::_exit(0);
    // The handler may interrupt code that is about to read errno, and write or setitimer can
    // overwrite it.
    const int saved = errno;
    const char byte = 1;
    if (::write(signalPipe[1], &byte, 1) != 1)
        ::_exit(0);
    // it_interval stays zero, so the alarm fires once.
    itimerval watchdog{};
    watchdog.it_value.tv_usec = watchdogMicroseconds;
    ::setitimer(ITIMER_REAL, &watchdog, nullptr);
    errno = saved;
}

void handle(int signal, void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    // Every signal is blocked while the handler runs, so neither SIGALRM nor a second signal cuts
    // into it halfway.
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void installTerminationSignals()
{
    handle(SIGALRM, endAtOnce);
    handle(SIGTERM, onTerminationSignal);
    handle(SIGHUP, onTerminationSignal);
    // Without the pipe the loop never listens: every signal ends the process.
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        signalPipe[0] = signalPipe[1] = -1;
}

bool terminationSignalReceived()
{
    return signalsReceived.load() > 0;
}

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal))
{
    if (signalPipe[0] < 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::drain);
    // Set only after the notifier is connected, so a byte written by the handler always has a
    // reader.
    loopListens = true;
}

TerminationSignals::~TerminationSignals()
{
    // From here on any signal exits directly instead of writing to a pipe that nobody reads.
    loopListens = false;
}

void TerminationSignals::drain()
{
    char buffer[16];
    // The pipe is non-blocking, so the read fails once it is empty instead of stalling the loop.
    while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    onSignal_();
}

}  // namespace tcm::toolkit
