#pragma once

#include "toolkit/application/form_loader.h"
#include "toolkit/controls/form.h"
#include "toolkit/rules/exceptions.h"

#include <QIcon>
#include <QObject>

#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace tcm::toolkit {

class TerminationSignals;
class WindowLossWatch;

// The one application object: it owns the Qt application, the windows it
// creates and the message loop, and reports exceptions that escape message
// processing.
class TApplication : public QObject {
    Q_OBJECT

public:
    // Brings up Qt with the program name as its only argument.
    explicit TApplication(const char* programPath);
    ~TApplication() override;

    // The first step of the main sequence: registers the control classes and
    // picture formats, reads the program icon and starts listening for
    // termination signals. What fails here is a start-up failure.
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
    // loop's exit code: 0, or windowLostExitCode when another program
    // destroyed the main window.
    int Run();
    void Terminate();

    void HandleException(QObject* sender);
    void ShowException(const Exception& e);

    TForm* MainForm() const { return mainForm_; }
    const std::string& Title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const QIcon& Icon() const { return icon_; }
    bool ShowMainForm = true;

    // The show command the program was started with.
    int startupShowMode = launcherShowMode();

private:
    void adoptForm(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<TerminationSignals> signals_;
    std::unique_ptr<WindowLossWatch> windowLoss_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    std::string title_;
    QIcon icon_;
};

// The process-wide application object, set while one exists.
extern TApplication* Application;

}  // namespace tcm::toolkit
