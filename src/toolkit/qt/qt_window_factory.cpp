#include "toolkit/qt/qt_window_factory.h"

#include "toolkit/qt/control_tree.h"
#include "toolkit/qt/graphic_widget.h"
#include "toolkit/qt/panel_widget.h"
#include "toolkit/qt/qt_control_window.h"

namespace tcm::toolkit {

std::unique_ptr<native::ControlWindow> QtWindowFactory::createPanelWindow(TPanel& panel, TContainer& parent)
{
    return controlWindow(*new PanelWidget(panel, &containerWidget(parent)));
}

std::unique_ptr<native::ControlWindow> QtWindowFactory::createGraphicWindow(TControl& control, TContainer& parent)
{
    return controlWindow(*new GraphicWidget(control, &containerWidget(parent)));
}

}  // namespace tcm::toolkit
