#pragma once

#include <functional>

namespace tcm::toolkit {

// The program's main sequence, the whole of main: lets the session end the
// program from here on, brings up the application object, lets it
// initialise, has `createForms` create the windows (through
// Application->CreateForm), and runs the message loop. Anything thrown
// before the loop runs is a start-up failure: it is reported ("Application
// Error") and the result is exit code 1. Once the loop runs, errors go
// through the error display and the loop goes on; the result is the loop's:
// 0 when the main window closes or a termination signal ends it, non-zero
// when the desktop takes the window away.
int runMainSequence(const char* programPath, const std::function<void()>& createForms);

}  // namespace tcm::toolkit
