#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tcm::toolkit {

class TForm;

namespace native {

// The platform's side of the running program, under TApplication: the
// message loop, the main window's showing and loss, the program icon, the
// error display and the session's end. Each platform implements it in its
// own folder (src/toolkit/qt/ on Linux).
class Platform {
public:
    virtual ~Platform() = default;

    // The executable's path, from which the default title is made.
    virtual std::string executablePath() const = 0;
    // Reads the program icon (or takes a generic one) and lets assistive
    // technology see the controls for what they are.
    virtual void initialize() = 0;
    // From now on a request of the session to end the program calls
    // `terminate` on the loop's thread.
    virtual void listenForTermination(std::function<void()> terminate) = 0;
    // Calls `closed` whenever `form` is closed, by any route.
    virtual void watchClose(TForm& form, std::function<void()> closed) = 0;
    // Shows `form` as the main window in its window state, with the program
    // icon and `title` where the desktop names the program; from then on
    // the desktop taking the window away ends the loop with
    // windowLostExitCode.
    virtual void showMainWindow(TForm& form, const std::string& title) = 0;
    // Runs the message loop until quitLoop; returns its exit code.
    virtual int runLoop() = 0;
    // Ends the loop in its next turn, after the current message.
    virtual void quitLoop() = 0;
    // Gives back a mouse grab, so that an error box can take the input.
    virtual void releaseMouse() = 0;
    // A modal error box with one OK button; returns when it is dismissed.
    // Both texts are in the locale's character set.
    virtual void showErrorBox(const std::string& caption, const std::string& text) = 0;
};

// Exit code of the program when the desktop takes its main window away.
inline constexpr int windowLostExitCode = 1;

// Brings up the platform, with the program's path as its only argument.
// `handleException` is called inside a catch block for each exception that
// escapes an event handler; the loop goes on.
std::unique_ptr<Platform> startPlatform(const char* programPath, std::function<void()> handleException);

}  // namespace native
}  // namespace tcm::toolkit
