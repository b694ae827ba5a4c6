#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/controls/memo.h"
#include "toolkit/qt/form_widget.h"
#include "toolkit/qt/qt_control_window.h"

#include <QPlainTextEdit>
#include <QWidget>

namespace tcm::test {

// The widget a control lives in on Qt, for QTest and grabbing.
inline QWidget* widget(const toolkit::TControl* control)
{
    return &toolkit::widgetOf(*control);
}

// The window a form lives in on Qt, for QTest, grabbing and its client area.
inline auto* formWindow(const toolkit::TForm& form)
{
    return &toolkit::formWidget(form);
}

// A plain container for controls made outside any window; it owns them.
struct ControlHost : QWidget, toolkit::TContainer {
    void realign() override {}
};

// The platform text box a memo lives in on Qt.
inline QPlainTextEdit* textBox(const toolkit::TMemo* memo)
{
    return static_cast<QPlainTextEdit*>(&toolkit::widgetOf(*memo));
}

}  // namespace tcm::test
