#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tcm::toolkit {

// SIGTERM and SIGHUP (the desktop ending the session) end the program with
// exit code 0 at any moment. Call this first thing in main: until a
// TerminationSignals listens, a signal ends the process at once (there is
// nothing to save, and the program writes nothing).
void installTerminationSignals();

// Whether SIGTERM or SIGHUP has arrived: the program then ends with 0, also
// when it was reporting a start-up failure.
bool terminationSignalReceived();

// While it lives, a signal becomes a call on the main thread: the handler
// writes one byte to a pipe, the loop reads it and runs `onSignal`. Should
// the loop be blocked, or the program not be gone shortly after, a watchdog
// timer ends the process with 0; so does a second signal.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals() override;

private:
    void drain();

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tcm::toolkit
