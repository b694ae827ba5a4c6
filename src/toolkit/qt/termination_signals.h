#pragma once

#include "toolkit/native/startup.h"

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tcm::toolkit {

// installTerminationSignals (toolkit/native/startup.h): SIGTERM and SIGHUP,
// the desktop ending the session, end the program with exit code 0.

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
