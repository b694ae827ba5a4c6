#pragma once

#include "toolkit/native/window_factory.h"

namespace tcm::toolkit {

// The native windows of controls on Qt: a widget each, a child of the
// widget of the container it lies on; a window's is a top-level widget.
class QtWindowFactory : public native::WindowFactory {
public:
    std::unique_ptr<native::ControlWindow> createPanelWindow(TPanel& panel, TContainer& parent) override;
    std::unique_ptr<native::ControlWindow> createGraphicWindow(TControl& control, TContainer& parent) override;
    native::TextBoxWindow createTextBoxWindow(TMemo& memo, TContainer& parent) override;
    std::unique_ptr<native::FormWindow> createFormWindow(TForm& form, native::FormEvents& events) override;
};

}  // namespace tcm::toolkit
