#include "toolkit/qt/qt_window_factory.h"

#include "toolkit/qt/control_tree.h"
#include "toolkit/controls/panel.h"
#include "toolkit/qt/control_surface.h"
#include "toolkit/qt/form_widget.h"
#include "toolkit/qt/memo_widget.h"
#include "toolkit/qt/qt_control_window.h"

namespace tcm::toolkit {

std::unique_ptr<native::ControlWindow> QtWindowFactory::createPanelWindow(TPanel& panel, TContainer& parent)
{
    // A widget of its own: a panel's window, holding its controls' widgets.
    return controlWindow(*new ControlSurface(panel, &containerWidget(parent)));
}

std::unique_ptr<native::ControlWindow> QtWindowFactory::createGraphicWindow(TControl& control, TContainer& parent)
{
    // Qt paints a child widget without a native window of its own inside its
    // parent's, as the platform paints a graphic control.
    return controlWindow(*new ControlSurface(control, &containerWidget(parent)));
}

native::TextBoxWindow QtWindowFactory::createTextBoxWindow(TMemo& memo, TContainer& parent)
{
    auto* box = new MemoWidget(memo, &containerWidget(parent));
    return {controlWindow(*box), box};
}

std::unique_ptr<native::FormWindow> QtWindowFactory::createFormWindow(TForm& form, native::FormEvents& events)
{
    return std::make_unique<FormWidget>(form, events);
}

}  // namespace tcm::toolkit
