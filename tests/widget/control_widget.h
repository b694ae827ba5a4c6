#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/qt/qt_control_window.h"

#include <QWidget>

namespace tcm::test {

// The widget a control lives in on Qt, for QTest and grabbing.
inline QWidget* widget(const toolkit::TControl* control)
{
    return &toolkit::widgetOf(*control);
}

}  // namespace tcm::test
