#pragma once

#include "toolkit/native/platform.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

namespace tcm::toolkit {


// Another X client can destroy the main window's native window (as xkill's
// kin do). Qt does not notice: the program would go on with no window. While
// this watch lives, the window's destruction from outside is reported on
// stderr and the loop ends with windowLostExitCode.
class WindowLossWatch : public QAbstractNativeEventFilter {
public:
    explicit WindowLossWatch(QWidget& window);
    ~WindowLossWatch() override;

    WindowLossWatch(const WindowLossWatch&) = delete;
    WindowLossWatch& operator=(const WindowLossWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
    bool lost_ = false;
};

}  // namespace tcm::toolkit
