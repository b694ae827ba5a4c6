#pragma once

#include "toolkit/native/control_window.h"

#include <memory>

class QWidget;

namespace tcm::toolkit {

class TControl;

// A control's window on Qt: the control's own widget.
class QtControlWindow : public native::ControlWindow {
public:
    explicit QtControlWindow(QWidget& widget) : widget_(widget) {}

    Bounds bounds() const override;
    void setBounds(Bounds bounds) override;
    void setVisible(bool visible) override;
    void invalidate() override;
    void setOpaque(bool opaque) override;
    std::vector<TControl*> childControls() const override;
    void giveUpFocus() override;
    TContainer* parentContainer() const override;
    void setName(std::string_view name) override;
    void setAccessibleText(std::string_view name, std::string_view description) override;

    QWidget& widget() const { return widget_; }

private:
    QWidget& widget_;
};

// The window of a control being constructed on `widget`.
std::unique_ptr<native::ControlWindow> controlWindow(QWidget& widget);

// The widget a control lives in on Qt, for the Qt side and its tests.
QWidget& widgetOf(const TControl& control);

}  // namespace tcm::toolkit
