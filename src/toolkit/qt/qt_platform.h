#pragma once

#include "toolkit/native/platform.h"

#include <QIcon>

#include <functional>
#include <memory>

class QApplication;

namespace tcm::toolkit {

class TerminationSignals;
class WindowLossWatch;

// The running program on Qt 6 Widgets: one QApplication, given only the
// program name, brought up behind the guards that keep it from writing or
// starting anything; the loop; the program icon; error boxes; the session's
// end through SIGTERM and SIGHUP; the main window's loss on X11.
class QtPlatform : public native::Platform {
public:
    QtPlatform(const char* programPath, std::function<void()> handleException);
    ~QtPlatform() override;

    std::string executablePath() const override;
    void initialize() override;
    void listenForTermination(std::function<void()> terminate) override;
    void watchClose(TForm& form, std::function<void()> closed) override;
    void showMainWindow(TForm& form, const std::string& title) override;
    int runLoop() override;
    void quitLoop() override;
    void releaseMouse() override;
    void showErrorBox(const std::string& caption, const std::string& text) override;

    // The program icon, as the application and its windows show it.
    const QIcon& icon() const { return icon_; }

private:
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<TerminationSignals> signals_;
    std::unique_ptr<WindowLossWatch> windowLoss_;
    QIcon icon_;
};

}  // namespace tcm::toolkit
