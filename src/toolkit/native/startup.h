#pragma once

#include <string>

namespace tcm::toolkit {

// What the main sequence asks of the platform before and around the
// application object. Each platform implements these in its own folder.

// The session (SIGTERM and SIGHUP on Linux, the end of the log-on on
// Windows) may end the program at any moment from here on with exit code 0.
// Until the running program listens (Platform::listenForTermination), such
// a request ends the process at once: there is nothing to save, and the
// program writes nothing.
void installTerminationSignals();

// Whether the session has asked the program to end: it then ends with 0,
// also when it was reporting a start-up failure.
bool terminationSignalReceived();

// Throws EOutOfMemory when the process cannot have what the program needs
// to start (an address-space limit too low for the libraries underneath).
void checkAddressSpace();

// The start-up failure report of the exception being handled: its class,
// the module and code offset that raised it, its message. Call it only
// inside a catch block.
std::string currentExceptionReport();

// Reports the exception being handled as a start-up failure: an ownerless
// box captioned "Application Error", or the standard error stream where the
// platform could not be brought up. Call it only inside a catch block.
void reportStartupFailure();

}  // namespace tcm::toolkit
