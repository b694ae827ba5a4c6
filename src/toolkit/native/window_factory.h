#pragma once

#include "toolkit/native/control_window.h"
#include "toolkit/native/form_window.h"
#include "toolkit/native/text_box.h"

#include <memory>

namespace tcm::toolkit {

class TContainer;
class TControl;
class TForm;
class TMemo;
class TPanel;

namespace native {

// A text box's native window, and the text box it is, which lives as long.
struct TextBoxWindow {
    std::unique_ptr<ControlWindow> window;
    TextBox* box = nullptr;
};

// Makes the native windows of the controls that have one of their own. The
// platform sets its factory when it comes up; a control created before that
// is a fault of the program.
class WindowFactory {
public:
    virtual ~WindowFactory() = default;

    // A panel's window on `parent`, painted by TPanel::paint and telling the
    // panel of each change of size. The window owns the panel from then on:
    // the panel goes when its window does (with the window's own parent).
    virtual std::unique_ptr<ControlWindow> createPanelWindow(TPanel& panel, TContainer& parent) = 0;
    // The area of `parent` that a graphic control (one without a window of
    // its own) is painted in, by TControl::paint; it owns the control as a
    // panel's window does.
    virtual std::unique_ptr<ControlWindow> createGraphicWindow(TControl& control, TContainer& parent) = 0;
    // A text box's window on `parent`, owning the memo as a panel's window does.
    virtual TextBoxWindow createTextBoxWindow(TMemo& memo, TContainer& parent) = 0;
    // The top-level window of `form`, reporting to `events`; the form owns it.
    virtual std::unique_ptr<FormWindow> createFormWindow(TForm& form, FormEvents& events) = 0;
};

// The platform's factory; throws std::logic_error while none is set.
WindowFactory& windowFactory();
void setWindowFactory(WindowFactory* factory);

}  // namespace native
}  // namespace tcm::toolkit
