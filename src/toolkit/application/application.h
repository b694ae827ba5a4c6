#pragma once

#include "toolkit/application/load_description.h"
#include "toolkit/native/platform.h"
#include "toolkit/objects/object.h"
#include "toolkit/rules/exceptions.h"
#include "toolkit/rules/show_mode.h"

#include <memory>
#include <string>
#include <vector>

namespace tcm::toolkit {

class TForm;

// The one application object: it owns the platform's side of the running
// program, the windows it creates and the message loop, and reports
// exceptions that escape message processing.
class TApplication {
public:
    // Brings up the platform with the program name as its only argument.
    explicit TApplication(const char* programPath);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The first step of the main sequence: registers the control classes and
    // picture formats, reads the program icon and starts listening for the
    // session's end. What fails here is a start-up failure.
    void Initialize();

    // Allocates a window, stores it in `reference` at once, then builds it
    // from its stored description. On failure the reference is cleared and
    // the exception goes on to the caller. The first window becomes MainForm.
    template <class T>
    void CreateForm(T*& reference)
    {
        auto form = std::make_unique<T>();
        reference = form.get();
        try {
            loadDescription(*form);
        } catch (...) {
            reference = nullptr;
            throw;
        }
        adoptForm(std::move(form));
    }

    // Shows the main window by the start-up show mode and runs the message
    // loop until Terminate, which closing the main window calls. Returns the
    // loop's exit code: 0, or native::windowLostExitCode when another
    // program destroyed the main window.
    int Run();
    void Terminate();

    // Called from a catch block: reports the exception in flight (EAbort
    // silently, a toolkit exception by ShowException, anything else as the
    // "Application Error" report).
    void HandleException(TObject* sender);
    void ShowException(const Exception& e);

    TForm* MainForm() const { return mainForm_; }
    // In the locale's character set.
    const std::string& Title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    bool ShowMainForm = true;

    // The show command the program was started with.
    int startupShowMode = launcherShowMode();

    native::Platform& platform() const { return *platform_; }

private:
    void adoptForm(std::unique_ptr<TForm> form);

    std::unique_ptr<native::Platform> platform_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    std::string title_;
};

// The process-wide application object, set while one exists.
extern TApplication* Application;

}  // namespace tcm::toolkit
